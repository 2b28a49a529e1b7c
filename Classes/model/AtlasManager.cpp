#include "model/AtlasManager.h"

#include "Util/PNAtlas.h"
#include "Util/ProgressBar.h"
#include "engine/Array.h"
#include "engine/draw/LabelAtlas.h"
#include "model/GameCore.h"
#include "model/Player.h"

namespace {

PNAtlas::PNATLAS_TYPE typeOf(const engine::LabelAtlas* label) {
    return static_cast<PNAtlas::PNATLAS_TYPE>(label->getTag());
}

const Player* ownPlayer() {
    return GameCore::sharedGameCore()->getPlayer();
}

}  // namespace

AtlasManager::AtlasManager()
    : _levelAtlases(new engine::Array()),
      _experienceAtlases(new engine::Array()),
      _goldAtlases(new engine::Array()),
      _experienceBars(new engine::Array()) {}

AtlasManager::~AtlasManager() {
    engine::releaseAndClear(_levelAtlases);
    engine::releaseAndClear(_experienceAtlases);
    engine::releaseAndClear(_goldAtlases);
    engine::releaseAndClear(_experienceBars);
}

void AtlasManager::addLevelAtlases(engine::LabelAtlas* label) {
    _levelAtlases->addObject(label);
}

void AtlasManager::removeLevelAtlases(engine::LabelAtlas* label) {
    _levelAtlases->removeObject(label);
}

void AtlasManager::refreshLevelAtlases() {
    if (_levelAtlases->empty()) return;
    const int level = ownPlayer()->getLevel();
    const float scale = level > 99 ? 0.9f : 1.0f;
    for (engine::Ref* object : *_levelAtlases) {
        auto* label = static_cast<engine::LabelAtlas*>(object);
        label->setString(PNAtlas::createAtlasIntToString(typeOf(label), level));
        label->setScale(scale);
    }
}

void AtlasManager::addExperienceAtlases(engine::LabelAtlas* label) {
    _experienceAtlases->addObject(label);
}

void AtlasManager::removeExperienceAtlases(engine::LabelAtlas* label) {
    _experienceAtlases->removeObject(label);
}

void AtlasManager::refreshExperienceAtlases() {
    if (_experienceAtlases->empty()) return;
    const Player* player = ownPlayer();
    const int experience = player->getExperience();
    const int span = player->getNextLevelExperience();
    for (engine::Ref* object : *_experienceAtlases) {
        auto* label = static_cast<engine::LabelAtlas*>(object);
        label->setString(PNAtlas::createAtlasIntSlashIntToString(typeOf(label), experience, span));
    }
}

void AtlasManager::addGoldAtlases(engine::LabelAtlas* label) {
    _goldAtlases->addObject(label);
}

void AtlasManager::removeGoldAtlases(engine::LabelAtlas* label) {
    _goldAtlases->removeObject(label);
}

void AtlasManager::refreshGoldAtlases() {
    if (_goldAtlases->empty()) return;
    const int gold = ownPlayer()->getGold();
    for (engine::Ref* object : *_goldAtlases) {
        auto* label = static_cast<engine::LabelAtlas*>(object);
        label->setString(PNAtlas::createAtlasIntToString(typeOf(label), gold));
    }
}

void AtlasManager::addExperienceBars(ProgressBar* bar) {
    _experienceBars->addObject(bar);
}

void AtlasManager::removeExperienceBars(ProgressBar* bar) {
    _experienceBars->removeObject(bar);
}

void AtlasManager::refreshExperienceBars() {
    if (_experienceBars->empty()) return;
    const Player* player = ownPlayer();
    const int span = player->getNextLevelExperience();
    // Hand-set lines may leave no span: an empty gauge rather than a division by zero.
    const float ratio = span > 0 ? static_cast<float>(static_cast<double>(player->getExperience()) / span) : 0.f;
    for (engine::Ref* object : *_experienceBars) static_cast<ProgressBar*>(object)->setProgressBarRatio(ratio);
}

void AtlasManager::refreshDiamondAtlases() {}

void AtlasManager::refreshFishHolderAtlases() {}

void AtlasManager::refreshItemHolderAtlases() {}

void AtlasManager::refreshFriendHolderAtlases() {}
