// The whole road of an answer: its bytes as the HTTP client delivers them to
// the server client's completion (parse, the result code's verdict, the game
// core's per-response hook) and, on success, the sign-in handler's set-up.
#include <vector>

#include "FuzzSupport.h"
#include "support/AnswerRoad.h"

CORALUNE_FUZZ_TARGET {
    static testsupport::AnswerRoad* road = new testsupport::AnswerRoad();
    auto* target = new testsupport::SignInTarget();
    CustomHttpRequest* request = road->queue(target);
    testsupport::AnswerRoad::answer(request, std::vector<char>(data, data + size));
    target->release();
    road->drain();
}
