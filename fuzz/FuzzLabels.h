#pragma once
// One live label of each registry, so that the refreshes draw whatever
// numbers an answer left in the model (the gauges' ratio is worked out too,
// with no gauge registered), and the signed-in home that has them.

#include <cstdlib>

#include "FuzzSupport.h"
#include "Util/PNAtlas.h"
#include "engine/draw/LabelAtlas.h"
#include "model/AtlasManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "support/AnswerTexts.h"

namespace fuzzsupport {

inline void registerEveryLabel(GameCore* core) {
    AtlasManager* atlases = core->getAtlasManager();
    atlases->addLevelAtlases(PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LEVEL, 1));
    atlases->addExperienceAtlases(PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_EXPERIENCE, 0, 3));
    atlases->addGoldAtlases(PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_COIN, 0));
    atlases->addDiamondAtlases(PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_DIAMOND, 0));
    atlases->addFishHolderAtlases(PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_HOLDER_COUNT, 0, 0));
    atlases->addItemHolderAtlases(PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_HOLDER_COUNT, 0, 0));
    atlases->addFriendHolderAtlases(PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_FRIEND_COUNT, 0, 0));
}

// What the labels show stays within what their digit strips can draw: the
// experience within the level runs from 0 to the level's span.
inline void checkShownValues(GameCore* core) {
    const Player* player = core->getPlayer();
    const int experience = player->getExperience();
    if (experience < 0 || experience > player->getNextLevelExperience()) std::abort();
}

inline void refreshEveryLabel(GameCore* core) {
    checkShownValues(core);
    AtlasManager* atlases = core->getAtlasManager();
    atlases->refreshLevelAtlases();
    atlases->refreshExperienceAtlases();
    atlases->refreshGoldAtlases();
    atlases->refreshDiamondAtlases();
    atlases->refreshFishHolderAtlases();
    atlases->refreshItemHolderAtlases();
    atlases->refreshFriendHolderAtlases();
    atlases->refreshExperienceBars();
}

// A new game core set up by a realistic sign-in, its labels registered
// first: the home that the readers of later answers start from.
inline GameCore* signedInHome() {
    static const JsonMap signIn = fixedAnswer(testsupport::signInAnswerText(testsupport::smallSignIn()));
    GameCore* core = GameCore::sharedGameCore();
    registerEveryLabel(core);
    core->initSetUp(signIn);
    return core;
}

}  // namespace fuzzsupport
