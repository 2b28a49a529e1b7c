#pragma once
// The road of a server answer from its bytes to the model, without a game
// server: a command request is queued the way every command operation queues
// it, and the answer bytes are handed to the server client's completion as
// the HTTP client delivers an answer. The game-server address is cleared
// first, so the HTTP client refuses the request itself and nothing leaves
// the machine; that refusal's own completion, delivered by `drain`, only
// stops the indicator, since the request has already been answered.
//
// The target's success handler sets the game core up from the answer, as
// the sign-in scene does.

#include <chrono>
#include <utility>
#include <vector>

#include "engine/FrameHooks.h"
#include "engine/Ref.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "model/GameCore.h"
#include "network/CustomHttpRequest.h"
#include "network/RequestDictionary.h"
#include "network/Server.h"
#include "network/ServerSettings.h"

namespace testsupport {

class SignInTarget : public engine::Ref {
public:
    void onSignIn(JsonMap response) {
        GameCore::sharedGameCore()->initSetUp(response);
        ++signIns;
    }
    void onError() { ++errors; }

    int signIns = 0;
    int errors = 0;
};

class AnswerRoad {
public:
    AnswerRoad() { ServerSettings::setGameServerBaseUrl(""); }
    ~AnswerRoad() {
        drain();
        ServerSettings::reloadFromEnvironment();
    }
    AnswerRoad(const AnswerRoad&) = delete;
    AnswerRoad& operator=(const AnswerRoad&) = delete;

    // Queues the sign-in command of `target`; the request is in flight.
    CustomHttpRequest* queue(SignInTarget* target) {
        Server* server = Server::sharedServer();
        CustomHttpRequest* request =
            server->_createPostRequest(RequestDictionary::create("sign_in"), target,
                                       jsonhandler_sel(SignInTarget::onSignIn), errorhandler_sel(SignInTarget::onError));
        request->retain();  // kept until answered
        server->_send(request);
        ++_refusals;
        return request;
    }

    // The completion of `request` with this body: the verdict, the game
    // core's hook and the handlers run now.
    static void answer(CustomHttpRequest* request, std::vector<char> body, bool succeeded = true, long status = 200) {
        auto* response = new engine::HttpResponse(request);
        response->setSucceed(succeeded);
        response->setResponseCode(status);
        response->setResponseData(std::move(body));
        Server::sharedServer()->onHttpRequestCompleted(engine::HttpClient::getInstance(), response);
        response->release();
        request->release();
    }

    // Delivers the HTTP client's own refusals of the requests queued so far.
    void drain() {
        if (_refusals == 0) return;
        engine::HttpClient::getInstance()->waitForCompletions(_refusals, std::chrono::seconds(10));
        engine::runFrameHooks();
        _refusals = 0;
    }

private:
    std::size_t _refusals = 0;
};

}  // namespace testsupport
