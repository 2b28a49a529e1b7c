// The committed challenge and daily-mission lists and their texts are the
// generator's output.
#include "support/GeneratorOutput.h"

namespace {

TEST(ChallengeListGeneratorTest, ReproducesTheCommittedLists) {
    testsupport::expectGeneratorReproduces("tools/challenge_list/make_challenge_list.py",
                                           {"challenge.plist", "challenge_text.plist", "daily.plist", "daily_text.plist"});
}

}  // namespace
