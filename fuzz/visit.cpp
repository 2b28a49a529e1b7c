// A friend's visit: from home, set up by a realistic sign-in, a visit to a
// row is asked for and its answer sets up the friend's account and
// aquariums, twice (a second answer replaces the first); the shown aquariums
// step a frame, then the visit ends. Whatever the answer holds, the player's
// own account stays as it was and the live labels still draw.
#include <cstdlib>

#include "FuzzLabels.h"
#include "FuzzSupport.h"
#include "model/Player.h"
#include "model/VisitRow.h"
#include "model/WaterBoxManager.h"

namespace {

struct OwnValues {
    int gold;
    int diamond;
    int totalExperience;
    WaterBoxManager* waterBoxes;

    static OwnValues of(GameCore* core) {
        Player* player = core->getPlayer();
        return {player->getGold(), player->getDiamond(), player->getTotalExperience(), core->getWaterBoxManager_I()};
    }
    bool operator==(const OwnValues& other) const {
        return gold == other.gold && diamond == other.diamond && totalExperience == other.totalExperience &&
               waterBoxes == other.waterBoxes;
    }
};

}  // namespace

CORALUNE_FUZZ_TARGET {
    JsonMap answer;
    if (!fuzzsupport::parseAnswer(data, size, answer)) return;
    GameCore* core = fuzzsupport::signedInHome();
    const OwnValues before = OwnValues::of(core);

    auto* row = new VisitRow();
    row->setMemberId(900);
    core->accessFriend(row);
    row->release();
    for (int pass = 0; pass < 2; ++pass) {
        core->initSetUpFriend(answer);
        if (!core->getFriend() || core->getWaterBoxManager() != core->getWaterBoxManager_You()) std::abort();
    }
    core->getWaterBoxManager()->step();
    core->getFriend()->getExperience();
    if (!(OwnValues::of(core) == before)) std::abort();
    fuzzsupport::refreshEveryLabel(core);
    core->accessHome();
    core->releaseFriend();
}
