/*
 * Pushes the signed-in player's numbers into whatever labels and gauges are registered at the
 * moment. Each value has its own registry with an add, a remove and a refresh; nothing here
 * watches the model, so whoever changes a value calls its refresh. A refresh stops early when its
 * registry is empty, then reads the value once and writes it to each entry. Labels are formatted
 * by the type in their tag, so the tag has to be set before the first refresh.
 */
#include "model/AtlasManager.h"

#include <algorithm>

#include "Util/PNAtlas.h"
#include "Util/ProgressBar.h"
#include "engine/Array.h"
#include "engine/draw/LabelAtlas.h"
#include "model/GameCore.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace {

// The tag is cast without a check, so a registered label must carry a valid PNATLAS_TYPE value.
PNAtlas::PNATLAS_TYPE typeOf(const engine::LabelAtlas* label) {
    return static_cast<PNAtlas::PNATLAS_TYPE>(label->getTag());
}

// Always the signed-in player's own values, also while a friend is visited.
Player* ownPlayer() {
    return GameCore::sharedGameCore()->getPlayer();
}

// The current aquarium of the player's own set; null before set-up.
WaterBox* ownCurrentWaterBox() {
    WaterBoxManager* waterBoxes = GameCore::sharedGameCore()->getWaterBoxManager_I();
    return waterBoxes ? waterBoxes->getCurrentWaterBox() : nullptr;
}

// A null object is ignored, so the add methods accept a label that could not be created.
void registerObject(engine::Array* registry, engine::Ref* object) {
    if (object) registry->addObject(object);
}

// Null is ignored here too, which keeps removal symmetrical with registration.
void unregisterObject(engine::Array* registry, engine::Ref* object) {
    if (object) registry->removeObject(object);
}

// The cast is unchecked, so only registries of labels may be passed, never the one of experience
// bars. The action runs in the middle of the iteration and must not register or unregister
// anything.
template <typename Action>
void forEachLabel(engine::Array* registry, Action action) {
    for (engine::Ref* object : *registry) action(static_cast<engine::LabelAtlas*>(object));
}

// The string is made anew for each label, because two labels of one registry may have different
// types and so different formats.
void showNumber(engine::Array* registry, int value) {
    forEachLabel(registry, [value](engine::LabelAtlas* label) {
        label->setString(PNAtlas::createAtlasIntToString(typeOf(label), value));
    });
}

// An amount of money as a digit strip shows it: the server may send a
// negative one, which is kept as sent but never shown below 0.
int shownAmount(int amount) {
    return std::max(0, amount);
}

// Writes a pair such as 12 out of 30 in the format of each label's type; neither number is clamped
// here.
void showCountOfCapacity(engine::Array* registry, int count, int capacity) {
    forEachLabel(registry, [count, capacity](engine::LabelAtlas* label) {
        label->setString(PNAtlas::createAtlasIntSlashIntToString(typeOf(label), count, capacity));
    });
}

}  // namespace

// The registries exist from construction on, so the add, remove and refresh methods use them
// without a null check.
AtlasManager::AtlasManager()
    : _levelAtlases(new engine::Array()),
      _experienceAtlases(new engine::Array()),
      _goldAtlases(new engine::Array()),
      _diamondAtlases(new engine::Array()),
      _fishHolderAtlases(new engine::Array()),
      _itemHolderAtlases(new engine::Array()),
      _friendHolderAtlases(new engine::Array()),
      _experienceBars(new engine::Array()) {}

// Gives up the manager's own reference to each registry made in the constructor.
AtlasManager::~AtlasManager() {
    engine::releaseAndClear(_levelAtlases);
    engine::releaseAndClear(_experienceAtlases);
    engine::releaseAndClear(_goldAtlases);
    engine::releaseAndClear(_diamondAtlases);
    engine::releaseAndClear(_fishHolderAtlases);
    engine::releaseAndClear(_itemHolderAtlases);
    engine::releaseAndClear(_friendHolderAtlases);
    engine::releaseAndClear(_experienceBars);
}

void AtlasManager::addLevelAtlases(engine::LabelAtlas* label) {
    registerObject(_levelAtlases, label);
}

void AtlasManager::removeLevelAtlases(engine::LabelAtlas* label) {
    unregisterObject(_levelAtlases, label);
}

void AtlasManager::refreshLevelAtlases() {
    // Leaving early keeps the refresh usable while nothing is on screen, even before there is a
    // player; with a label registered, the player must exist.
    if (_levelAtlases->empty()) return;
    const int level = ownPlayer()->getLevel();
    // Level 99 keeps full size and level 100 shrinks to 0.9. The scale is written on each refresh,
    // so it replaces any other scale a screen gave the label.
    const float scale = level > 99 ? 0.9f : 1.0f;
    forEachLabel(_levelAtlases, [level, scale](engine::LabelAtlas* label) {
        label->setString(PNAtlas::createAtlasIntToString(typeOf(label), level));
        label->setScale(scale);
    });
}

void AtlasManager::addExperienceAtlases(engine::LabelAtlas* label) {
    registerObject(_experienceAtlases, label);
}

void AtlasManager::removeExperienceAtlases(engine::LabelAtlas* label) {
    unregisterObject(_experienceAtlases, label);
}

// Shows progress within the current level, for example 50 of 200, from the same two player values
// that fill the experience bars.
void AtlasManager::refreshExperienceAtlases() {
    if (_experienceAtlases->empty()) return;
    const Player* player = ownPlayer();
    showCountOfCapacity(_experienceAtlases, player->getExperience(), player->getNextLevelExperience());
}

void AtlasManager::addGoldAtlases(engine::LabelAtlas* label) {
    registerObject(_goldAtlases, label);
}

void AtlasManager::removeGoldAtlases(engine::LabelAtlas* label) {
    unregisterObject(_goldAtlases, label);
}

void AtlasManager::refreshGoldAtlases() {
    if (_goldAtlases->empty()) return;
    // Clamped only for display: a balance of -20 is shown as 0 while the player's value stays -20.
    showNumber(_goldAtlases, shownAmount(ownPlayer()->getGold()));
}

void AtlasManager::addDiamondAtlases(engine::LabelAtlas* label) {
    registerObject(_diamondAtlases, label);
}

void AtlasManager::removeDiamondAtlases(engine::LabelAtlas* label) {
    unregisterObject(_diamondAtlases, label);
}

// Follows the same path as the gold labels, including the floor at 0.
void AtlasManager::refreshDiamondAtlases() {
    if (_diamondAtlases->empty()) return;
    showNumber(_diamondAtlases, shownAmount(ownPlayer()->getDiamond()));
}

void AtlasManager::addFishHolderAtlases(engine::LabelAtlas* label) {
    registerObject(_fishHolderAtlases, label);
}

void AtlasManager::removeFishHolderAtlases(engine::LabelAtlas* label) {
    unregisterObject(_fishHolderAtlases, label);
}

// The count comes from the current aquarium but the capacity from the player, so a change of
// either, or a switch of aquarium, calls for a refresh.
void AtlasManager::refreshFishHolderAtlases() {
    if (_fishHolderAtlases->empty()) return;
    WaterBox* waterBox = ownCurrentWaterBox();
    // Without an aquarium there is nothing to count, and the labels keep their previous text.
    if (!waterBox) return;
    showCountOfCapacity(_fishHolderAtlases, waterBox->getFishHolderCount(), ownPlayer()->fishHolderCount());
}

void AtlasManager::addItemHolderAtlases(engine::LabelAtlas* label) {
    registerObject(_itemHolderAtlases, label);
}

void AtlasManager::removeItemHolderAtlases(engine::LabelAtlas* label) {
    unregisterObject(_itemHolderAtlases, label);
}

// Works like the fish labels: items are counted in the current aquarium, and the limit is the
// player's.
void AtlasManager::refreshItemHolderAtlases() {
    if (_itemHolderAtlases->empty()) return;
    WaterBox* waterBox = ownCurrentWaterBox();
    if (!waterBox) return;
    showCountOfCapacity(_itemHolderAtlases, waterBox->getItemHolderCount(), ownPlayer()->itemHolderCount());
}

void AtlasManager::addFriendHolderAtlases(engine::LabelAtlas* label) {
    registerObject(_friendHolderAtlases, label);
}

void AtlasManager::removeFriendHolderAtlases(engine::LabelAtlas* label) {
    unregisterObject(_friendHolderAtlases, label);
}

void AtlasManager::refreshFriendHolderAtlases() {
    if (_friendHolderAtlases->empty()) return;
    Player* player = ownPlayer();
    // Only entries under STATUS_FRIEND are counted, so other relations the player may hold do not
    // use up the shown capacity.
    const int friends = static_cast<int>(player->getFriends(OtherPlayerInfo::STATUS_FRIEND)->count());
    showCountOfCapacity(_friendHolderAtlases, friends, player->friendHolderCount());
}

// Bars sit in a registry of their own because they take a ratio rather than a formatted string.
void AtlasManager::addExperienceBars(ProgressBar* bar) {
    registerObject(_experienceBars, bar);
}

void AtlasManager::removeExperienceBars(ProgressBar* bar) {
    unregisterObject(_experienceBars, bar);
}

// Turns experience into a share of the level's span: 50 of 200 gives 0.25. The division is done in
// double and narrowed to float only at the end, which avoids cutting off fractions as integer
// division would.
void AtlasManager::refreshExperienceBars() {
    if (_experienceBars->empty()) return;
    const Player* player = ownPlayer();
    const int span = player->getNextLevelExperience();
    // Hand-set lines may leave no span: an empty gauge rather than a division by zero.
    const float ratio = span > 0 ? static_cast<float>(static_cast<double>(player->getExperience()) / span) : 0.f;
    for (engine::Ref* object : *_experienceBars) static_cast<ProgressBar*>(object)->setProgressBarRatio(ratio);
}
