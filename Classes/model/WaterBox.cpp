/*
 * Holds one aquarium's state and passes most calls on to the holder in charge: fish, items, moss,
 * drops and schools each have their own. Answers from the server enter through the convert
 * methods, which change a value only when its key could be read. Light level and storage flag
 * exist twice: the next methods change the pending copy, the decision methods commit it, and the
 * hasChanged methods compare the two. A fish that leaves must be taken out of the holder, its
 * pairs and its school together, so removals go through removeFish or removeFishAll.
 */
#include "model/WaterBox.h"

#include <cstdio>

#include "Util/AppToolBox.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "item/ItemFactory.h"
#include "model/DropItemHolder.h"
#include "model/FishHolder.h"
#include "model/FormationManager.h"
#include "model/GameCore.h"
#include "model/ItemHolder.h"
#include "model/MossHolder.h"
#include "model/PairBox.h"
#include "model/WaterBoxManager.h"

namespace {

// The item types existBubble looks for; another bubble item has to be added here to be found.
bool isBubbleItem(Item::ITEM_TYPE type) {
    return type == 7 || type == 218 || type == 263;
}

}  // namespace

// Each holder made here starts with the one reference that the destructor gives back. The fish
// holders also get this aquarium itself as their delegate.
WaterBox::WaterBox(const JsonMap& waterBox)
    : _fishHolder(new FishHolder(this)),
      _itemHolder(new ItemHolder()),
      _mossHolder(new MossHolder()),
      _knockTimestamp(GameCore::sharedGameCore()->nowTimeStamp()),
      _pairBoxes(new engine::Array()),
      _formationManager(new FormationManager()),
      _dropItemHolder(new DropItemHolder()),
      _willFishHolder(new FishHolder(this)),
      _willItemHolder(new ItemHolder()) {
    readJsonInt(waterBox, "w_i", _waterBoxId);
}

WaterBox::~WaterBox() {
    // A pair that outlives the aquarium (a timer or a request still holds it)
    // must not reach its fish or the aquarium any more.
    for (engine::Ref* pair : *_pairBoxes) static_cast<PairBox*>(pair)->cancel();
    engine::releaseAndClear(_fishHolder);
    engine::releaseAndClear(_itemHolder);
    engine::releaseAndClear(_mossHolder);
    engine::releaseAndClear(_pairBoxes);
    engine::releaseAndClear(_formationManager);
    engine::releaseAndClear(_dropItemHolder);
    engine::releaseAndClear(_willFishHolder);
    engine::releaseAndClear(_willItemHolder);
}

// --- fish

engine::Array* WaterBox::getFishes() {
    return _fishHolder->getRowset();
}

engine::Array* WaterBox::getFishesOrderBuy() {
    return _fishHolder->getRowsetOrderBuy();
}

engine::Array* WaterBox::getFishGroups() {
    return _fishHolder->getGroupRowset();
}

int WaterBox::getFishHolderCount() {
    return static_cast<int>(_fishHolder->count());
}

engine::Array* WaterBox::convertFish(const JsonMap& response) {
    return _fishHolder->convert(response);
}

void WaterBox::addFish(Fish* fish) {
    _fishHolder->addRow(fish);
}

void WaterBox::removeFish(Fish* fish) {
    if (!fish) return;
    // The school still needs the fish while it lets it go.
    fish->retain();
    _fishHolder->removeRow(fish);
    _releasePairsOf(fish);
    // Schools are formed again only when one broke up, and only now, when the holder handed to the
    // formation no longer contains the fish.
    if (_formationManager->removeFish(fish)) formationCheck();
    fish->release();
}

void WaterBox::removeFishAll() {
    // Taken before the holder is emptied: this separate array keeps the fish alive and reachable
    // for the loop below. No new formation follows, as no fish is left to school.
    engine::Array* fishes = getFishes();
    _fishHolder->removeAllRow();
    for (engine::Ref* fish : *fishes) {
        _releasePairsOf(static_cast<Fish*>(fish));
        _formationManager->removeFish(static_cast<Fish*>(fish));
    }
}

void WaterBox::formationCheck() {
    _formationManager->formation(_fishHolder, _itemHolder);
    _formationManager->execut();
}

void WaterBox::formationDissolution(engine::Array* fishes) {
    if (!fishes) return;
    bool brokeUp = false;
    // outFish stands left of the || so that it runs for every fish. With brokeUp first, the fish
    // after the first broken school would be skipped and stay in their schools.
    for (engine::Ref* fish : *fishes) brokeUp = _formationManager->outFish(static_cast<Fish*>(fish)) || brokeUp;
    if (brokeUp) formationCheck();
}

// The fish waits in a holder of its own, so getFishes and the fish count leave it out.
// WaterBoxManager::fishMovedReload empties that holder once the answer is in.
void WaterBox::willAddFish(Fish* fish) {
    _willFishHolder->addRow(fish);
}

// --- items

engine::Array* WaterBox::getItems() {
    return _itemHolder->getRowset();
}

int WaterBox::getItemHolderCount() {
    return static_cast<int>(_itemHolder->getRowset()->count());
}

void WaterBox::addItem(Item* item) {
    _itemHolder->addRow(item);
}

void WaterBox::removeItem(Item* item) {
    _itemHolder->removeRow(item);
}

void WaterBox::removeItemAll() {
    _itemHolder->removeAllRow();
}

void WaterBox::willAddItem(Item* item) {
    _willItemHolder->addRow(item);
}

void WaterBox::convertItem(const JsonMap& response) {
    engine::Array* items = ItemFactory::createRowset(_waterBoxId, response);
    if (!items) return;
    for (engine::Ref* item : *items) {
        // Checked before each item, so the limit covers items already held: with 1498 held and
        // five new ones, two are added and the rest dropped.
        if (_itemHolder->getRowset()->count() >= kMaxItems) break;
        addItem(static_cast<Item*>(item));
    }
}

// --- moss and drops

void WaterBox::convertMoss(const JsonMap& waterBox) {
    int count = 0;
    // Without the key nothing is generated, so the starting 0 is never taken for a count.
    if (readJsonInt(waterBox, "m_c", count)) _mossHolder->generate(count);
}

void WaterBox::generateTutorialMoss(int n) {
    _mossHolder->generateNormal(n);
}

int WaterBox::countMoss() const {
    return _mossHolder->count();
}

engine::Array* WaterBox::getMosses() {
    return _mossHolder->getMosses();
}

void WaterBox::cleanMoss(MossSprite* sprite) {
    _mossHolder->clean(sprite);
}

void WaterBox::convertDropItem(const JsonMap& waterBox) {
    int amount = 0;
    if (readJsonInt(waterBox, "d_e_c", amount)) _dropItemHolder->generateExp(amount);
    // The variable is shared, but diamonds are generated only after their own key was read, so a
    // star amount can't pass for a diamond amount.
    if (readJsonInt(waterBox, "d_d_c", amount)) _dropItemHolder->generateDiamond(amount);
}

// --- light level and storage flag

void WaterBox::convertLightDarkLevel(const JsonMap& waterBox) {
    uint32_t level = 0;
    if (!readJsonUint32(waterBox, "w_l_d_l", level)) return;
    _lightDarkLevel = level;
    // The pending level follows the server's, so a fresh answer discards an unconfirmed choice and
    // hasChangedLightDarkLevel turns false.
    _lightDarkLevelTmp = level;
}

void WaterBox::nextLightDarkLevel() {
    // Pressing runs 0, 1, 2, 0; a level above 2 from an answer also goes back to 0.
    _lightDarkLevelTmp = _lightDarkLevelTmp < 2 ? _lightDarkLevelTmp + 1 : 0;
}

void WaterBox::decisionLightDarkLevel() {
    _lightDarkLevel = _lightDarkLevelTmp;
}

bool WaterBox::hasChangedLightDarkLevel() const {
    return _lightDarkLevelTmp != _lightDarkLevel;
}

void WaterBox::convertBoxFlag(const JsonMap& waterBox) {
    double flag = 0;
    if (!readJsonDouble(waterBox, "w_b_f", flag)) return;
    // Any number other than 0 switches the flag on.
    _boxFlag = flag != 0;
    _boxFlagTmp = _boxFlag;
}

void WaterBox::nextBoxFlag() {
    _boxFlagTmp = !_boxFlagTmp;
}

void WaterBox::decisionBoxFlag() {
    _boxFlag = _boxFlagTmp;
}

bool WaterBox::hasChangedBoxFlag() const {
    return _boxFlagTmp != _boxFlag;
}

// --- thumbnail

std::string WaterBox::getCapFileName() {
    char name[32];
    // The longest id, -2147483648, gives 25 characters and the closing zero, which fits the 32
    // bytes.
    std::snprintf(name, sizeof name, "water_cap_%d.png", _waterBoxId);
    return name;
}

engine::Sprite* WaterBox::getCap() {
    if (!GameCore::sharedGameCore()->isHome()) return engine::Sprite::createWithSpriteFrameName("fish_intank.png");
    engine::Sprite* cap = engine::Sprite::create(AppToolBox::getPlistPath(getCapFileName()));
    // Rejects a picture that couldn't be loaded and one without size, which would make the
    // divisions below divide by zero.
    if (cap && cap->getContentSize().width > 0 && cap->getContentSize().height > 0) {
        // Width and height are scaled separately, so the picture fills the frame even if its
        // proportions differ: at a target width of 116, a 232 wide file gets scale 0.5.
        cap->setScaleX(WindowUtility::resizeX(116) / cap->getContentSize().width);
        cap->setScaleY(WindowUtility::resizeY(68) / cap->getContentSize().height);
        return cap;
    }
    return engine::Sprite::createWithSpriteFrameName("waterbox_cap_sample.png");
}

int WaterBox::knock(const engine::Vec2& point) {
    const int64_t now = GameCore::sharedGameCore()->nowTimeStamp();
    const engine::Vec2 tap(point.x, point.y - AppToolBox::deviceAdjust(2, 0));
    // Times are whole seconds. A tap at 100 starts a count and a second tap at 100 startles; taps
    // at 101 and 102 are ignored, and 103 starts anew.
    if (now - _knockTimestamp > 2) {
        _knockTimestamp = now;
        _knockPoint = tap;
        _knockCount = 1;
        return 0;
    }
    // One or two seconds later the tap neither counts nor starts a new count.
    if (now != _knockTimestamp) return 0;
    // Only the second tap acts; a third within the same second raises the count to 3 and does
    // nothing.
    if (++_knockCount != 2) return 0;
    const float side = WindowUtility::resizeX(200);
    // Centred on the first tap, not the second; a side of 200 reaches 100 each way. A fish counts
    // as soon as its bounding box touches the square.
    const engine::Rect square(_knockPoint.x - side / 2, _knockPoint.y - side / 2, side, side);
    int startled = 0;
    for (engine::Ref* object : *getFishes()) {
        auto* fish = static_cast<Fish*>(object);
        engine::Sprite* sprite = fish->getSprite();
        if (!sprite || !sprite->getBoundingBox().intersectsRect(square)) continue;
        fish->knock(_knockPoint);
        ++startled;
    }
    return startled;
}

bool WaterBox::existBubble() {
    WaterBoxManager* shown = GameCore::sharedGameCore()->getWaterBoxManager();
    // Null both when no set is shown and when the set doesn't hold its current id.
    WaterBox* current = shown ? shown->getCurrentWaterBox() : nullptr;
    if (!current) return false;
    for (engine::Ref* item : *current->getItems()) {
        if (isBubbleItem(static_cast<Item*>(item)->getItemType())) return true;
    }
    return false;
}
