/*
 * Builds the status bar at the top of an aquarium scene in one of two layouts, chosen once when
 * the layer is created. Both layouts share helpers that make the gauge, star, labels and buttons.
 * The finished labels are then handed to the atlas manager, which has to happen after they exist
 * and is undone in the destructor. A node that could not be made, or that the layout does not
 * have, stays null, so later calls check the pointers first. Button taps come back through one
 * click handler that sorts them by tag and passes them to the scene.
 */
#include "scene/StatusLayer.h"

#include <new>

#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/ProgressBar.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "bridge/GameApp.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "model/AtlasManager.h"
#include "model/FavoriteManager.h"
#include "model/GameCore.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"
#include "model/VisitRow.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/CountBadge.h"
#include "shop/PurchaseLayer.h"

using engine::Vec2;

namespace {

float resizeX(float value) { return WindowUtility::resizeX(value); }
float resizeY(float value) { return WindowUtility::resizeY(value); }

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kMonthDays = 30;
// Each pulse step lasts 0.04 s and the closing step 0.02 s. Seven pairs therefore take 7 * 2 *
// 0.04 + 0.02 = 0.58 s, and the two pairs of the level-up pulse take 0.18 s.
constexpr float kPulseStep = 0.04f;
constexpr float kPulseEnd = 0.02f;
constexpr int kBuyPulsePairs = 7;
constexpr float kLabelScaleAbove99 = 0.9f;

// A null node counts as having no size, so the layout arithmetic still works when a picture could
// not be made.
float widthOf(const engine::Node* node) { return node ? node->getContentSize().width : 0.f; }
float heightOf(const engine::Node* node) { return node ? node->getContentSize().height : 0.f; }

// Places a node by its top-left corner (anchor centre kept).
void placeTopLeft(engine::Node* node, float x, float y) {
    // Positions refer to the node's centre and y grows upwards, so half the height is subtracted.
    // A node of 100 by 40 placed at (10, 500) gets its centre at (60, 480).
    node->setPosition(x + widthOf(node) / 2, y - heightOf(node) / 2);
}

// Mirror of placeTopLeft: x is the right edge, so a node 100 wide placed at x = 600 has its centre
// at 550.
void placeTopRight(engine::Node* node, float x, float y) {
    node->setPosition(x - widthOf(node) / 2, y - heightOf(node) / 2);
}

// The position is in the parent's coordinates. A null label is skipped, which lets callers pass
// the result of a label factory without checking it.
void addLabel(engine::Node* parent, engine::LabelAtlas* label, const Vec2& anchor, const Vec2& point) {
    if (!label) return;
    label->setAnchorPoint(anchor);
    label->setPosition(point);
    if (parent) parent->addChild(label);
}

bool appIsJapanese() {
    const GameApp* app = GameApp::sharedApp();
    return app && app->isAppJapanese();
}

// The signed-in player's values; zeros before set-up.
struct OwnValues {
    int level = 0, experience = 0, span = 0, gold = 0, diamond = 0;
};

// A snapshot for building the layout. Both layouts use it, so a visit also shows the signed-in
// player's numbers here, not the friend's.
OwnValues ownValues() {
    OwnValues values;
    if (const Player* player = GameCore::sharedGameCore()->getPlayer()) {
        values.level = player->getLevel();
        values.experience = player->getExperience();
        values.span = player->getNextLevelExperience();
        values.gold = player->getGold();
        values.diamond = player->getDiamond();
    }
    return values;
}

// One vertical wobble of the gauge: up, then down.
engine::FiniteTimeAction* pulsePair() {
    // ScaleTo aims at an absolute scale, so repeated pairs swing between 1.005 and 0.995 and do
    // not build up. The x scale stays at 1.
    return engine::Sequence::create(engine::ScaleTo::create(kPulseStep, 1.f, 1.005f),
                                    engine::ScaleTo::create(kPulseStep, 1.f, 0.995f));
}

// Makes 2 * pairs + 1 steps. The last one is needed because every pair ends at 0.995; without it
// the gauge would stay slightly squashed.
engine::Action* pulse(int pairs) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < pairs; ++i) steps.push_back(pulsePair());
    steps.push_back(engine::ScaleTo::create(kPulseEnd, 1.f));
    return engine::Sequence::create(steps);
}

}  // namespace

// The layer goes into the autorelease pool before it is built, so a failed build can simply return
// null and the pool frees the object. The delegate is set before init runs. The caller gets an
// autoreleased layer and must add it to a parent or retain it to keep it.
StatusLayer* StatusLayer::create(StatusLayerDelegate* delegate) {
    StatusLayer* layer = new (std::nothrow) StatusLayer();
    if (!layer) return nullptr;
    layer->autorelease();
    layer->_delegate = delegate;
    const bool built = GameCore::sharedGameCore()->isHome() ? layer->init() : layer->initFriend();
    return built ? layer : nullptr;
}

// Runs before the base class destructor, so nodes still held by the display tree are alive while
// they are unregistered. The removals mirror _registerLabels one for one; a label added there
// needs its removal here, before the manager is released.
StatusLayer::~StatusLayer() {
    if (_atlasManager) {
        _atlasManager->removeLevelAtlases(_levelLabel);
        _atlasManager->removeExperienceAtlases(_experienceLabel);
        _atlasManager->removeExperienceBars(_experienceGauge);
        _atlasManager->removeGoldAtlases(_goldLabel);
        _atlasManager->removeDiamondAtlases(_diamondLabel);
        _atlasManager->removeFishHolderAtlases(_fishHolderLabel);
        _atlasManager->removeItemHolderAtlases(_itemHolderLabel);
        _atlasManager->release();
    }
    // existingGameCore may give null, so the core is checked here, unlike the sharedGameCore calls
    // elsewhere.
    if (GameCore* core = GameCore::existingGameCore()) core->clearMyStatusLayer(this);
}

// --- layouts

MenuButton* StatusLayer::_addButton(const char* frameName, int tag, bool ownSound) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frameName, this);
    if (!button) return nullptr;
    button->setTag(tag);
    if (!ownSound) button->soundOff();
    addChild(button);
    _menuButtonList->addObject(button);
    return button;
}

// The point is the gauge's place in layer coordinates. The home flag selects both the label style
// and the label's parent.
void StatusLayer::_buildGauge(const char* bg, const char* bar, const char* line, const Vec2& point, bool home) {
    _experienceGauge = ProgressBar::create(bg, bar, line, point);
    if (_experienceGauge) addChild(_experienceGauge);
    const OwnValues own = ownValues();
    if (_experienceGauge) {
        // The cast comes before the division because two ints would give 0 for any unfinished
        // level: 30 of 120 gives 0.25. A span of zero, as before the player is set up, gives an
        // empty gauge instead of a division by zero.
        _experienceGauge->setProgressBarRatio(own.span > 0 ? static_cast<float>(own.experience) / own.span : 0.f);
    }
    _experienceLabel = PNAtlas::createAtlasIntSlashInt(
        home ? PNAtlas::PNATLAS_TYPE_EXPERIENCE : PNAtlas::PNATLAS_TYPE_VISIT_EXPERIENCE, own.experience, own.span);
    // At home the label rides on the gauge (the gauge node lies at the origin).
    engine::Node* parent = home && _experienceGauge ? static_cast<engine::Node*>(_experienceGauge) : this;
    // With the gauge node at the origin, the same coordinates hold for either parent. As a child
    // of the gauge, the label also scales with its pulses and is hidden along with it.
    addLabel(parent, _experienceLabel, Vec2(0.5f, 0.5f), Vec2(point.x, point.y - resizeY(1)));
}

// The level label is a child of the star and is placed from the star's own size, so the star has
// to be made first. The label type arrives as an int because the header does not include PNAtlas,
// and it is cast back here.
void StatusLayer::_buildStar(const char* frameName, engine::Node* parent, int levelType) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _star = engine::Sprite::createWithSpriteFrameName(frameName);
    if (_star) {
        placeTopLeft(_star, resizeX(6), window.height - resizeY(4));
        parent->addChild(_star);
    }
    const int level = ownValues().level;
    _levelLabel = PNAtlas::createAtlasInt(static_cast<PNAtlas::PNATLAS_TYPE>(levelType), level);
    // Three digits are drawn at 90 percent size: level 99 keeps full scale, level 100 gets 0.9.
    if (_levelLabel && level > 99) _levelLabel->setScale(kLabelScaleAbove99);
    addLabel(_star, _levelLabel, Vec2(0.5f, 0.5f),
             Vec2(widthOf(_star) / 2 - resizeX(8), heightOf(_star) / 2 - resizeY(2)));
}

// Call this last in a layout, since it passes on the label pointers as they stand at that moment.
// The visit layout has no holder labels and passes null for those two. The retain is paired with
// the release in the destructor; without a manager both are skipped.
void StatusLayer::_registerLabels() {
    GameCore* core = GameCore::sharedGameCore();
    _atlasManager = core->getAtlasManager();
    if (!_atlasManager) return;
    _atlasManager->retain();
    _atlasManager->addLevelAtlases(_levelLabel);
    _atlasManager->addExperienceAtlases(_experienceLabel);
    _atlasManager->addExperienceBars(_experienceGauge);
    _atlasManager->addGoldAtlases(_goldLabel);
    _atlasManager->addDiamondAtlases(_diamondLabel);
    _atlasManager->addFishHolderAtlases(_fishHolderLabel);
    _atlasManager->addItemHolderAtlases(_itemHolderLabel);
}

// The number label comes back through the second argument, and the badge is the return value. The
// position is in the button's coordinates, 2 units in from its top-right corner, so the badge
// moves and hides with the button.
engine::Scale9Sprite* StatusLayer::_addBadge(MenuButton* button, engine::LabelAtlas** number) {
    engine::Scale9Sprite* badge = CountBadge::create(number);
    if (!badge || !button) return badge;
    badge->setPosition(widthOf(button) - resizeX(2), heightOf(button) - resizeY(2));
    button->addChild(badge);
    return badge;
}

bool StatusLayer::init() {
    if (!MasterLayer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float W = window.width;
    const float H = window.height;
    const OwnValues own = ownValues();

    // The gauge has to exist before the star, because at home the star is attached to it and
    // shares its pulses and visibility.
    _buildGauge("ex_gauge_bg.png", "ex_gauge_bar.png", "ex_gauge_line.png",
                Vec2(resizeX(190), H - resizeY(50)), true);
    _buildStar("star.png", _experienceGauge ? static_cast<engine::Node*>(_experienceGauge) : this,
               PNAtlas::PNATLAS_TYPE_LEVEL);

    _holderButton = _addButton("bg_item.png", kHolderTag, true);
    if (_holderButton) {
        placeTopLeft(_holderButton, resizeX(68), H - resizeY(77));
        // Both counts stay 0 when there is no aquarium manager or no current aquarium, so the
        // labels are still created.
        int fish = 0, items = 0;
        WaterBoxManager* ownAquariums = GameCore::sharedGameCore()->getWaterBoxManager_I();
        if (WaterBox* waterBox = ownAquariums ? ownAquariums->getCurrentWaterBox() : nullptr) {
            fish = waterBox->getFishHolderCount();
            items = waterBox->getItemHolderCount();
        }
        const Player* player = GameCore::sharedGameCore()->getPlayer();
        const float w = widthOf(_holderButton);
        const float h = heightOf(_holderButton);
        // The first number belongs to the current aquarium, the second to the player. A fish count
        // of 3 with a player value of 10 is passed as the pair 3 and 10.
        _fishHolderLabel = PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_HOLDER_COUNT, fish,
                                                           player ? player->fishHolderCount() : 0);
        addLabel(_holderButton, _fishHolderLabel, Vec2(0.5f, 0.5f), Vec2(resizeX(82), h / 2 - resizeY(9)));
        _itemHolderLabel = PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_HOLDER_COUNT, items,
                                                           player ? player->itemHolderCount() : 0);
        addLabel(_holderButton, _itemHolderLabel, Vec2(0.5f, 0.5f), Vec2(w - resizeX(70), h / 2 - resizeY(9)));
    }

    _infoButton = _addButton("letter.png", kMailBoxTag, false);
    if (_infoButton) placeTopLeft(_infoButton, resizeX(388), H - resizeY(24));
    _infoBadge = _addBadge(_infoButton, &_infoBadgeNumber);

    _rankingButton = _addButton("btn_ranking.png", kRankingTag, false);
    if (_rankingButton) placeTopLeft(_rankingButton, resizeX(632), H - resizeY(24));
    // A local is enough here because the favourite manager is given the number label and updates
    // it. The mailbox number is kept in a member because reloadInfoBadge needs it later.
    engine::LabelAtlas* favoriteNumber = nullptr;
    _favoriteBadge = _addBadge(_rankingButton, &favoriteNumber);
    // The badge and its number are handed over before the reload, so that the reload can work on
    // them.
    if (FavoriteManager* likes = GameCore::sharedGameCore()->getFavoriteManager()) {
        likes->setStatusLayerFavoHistoryBadge(_favoriteBadge);
        likes->setStatusLayerFavoHistoryAtlas(favoriteNumber);
        likes->reloadHistoryBadges();
    }

    _goldButton = _addButton("bg_money.png", kGoldTag, true);
    // Read outside the null check because the diamond button below needs it too; it is 0 when the
    // coin button could not be made.
    const float goldHeight = heightOf(_goldButton);
    if (_goldButton) {
        placeTopRight(_goldButton, W - resizeX(24), H - resizeY(20));
        _goldLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_COIN, own.gold);
        // The anchor is on the label's right edge, so longer amounts grow to the left and the last
        // digit stays in place.
        addLabel(_goldButton, _goldLabel, Vec2(1.f, 0.5f),
                 Vec2(widthOf(_goldButton) - resizeX(42), goldHeight / 2 - resizeY(5)));
    }
    _diamondButton = _addButton("bg_diamond.png", kDiamondTag, true);
    if (_diamondButton) {
        // Placed by the coin button's height, so both stand on one grid.
        _diamondButton->setPosition(W - resizeX(24) - widthOf(_diamondButton) / 2,
                                    H - resizeY(84) - goldHeight / 2);
        _diamondLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_DIAMOND, own.diamond);
        addLabel(_diamondButton, _diamondLabel, Vec2(1.f, 0.5f),
                 Vec2(widthOf(_diamondButton) - resizeX(42), heightOf(_diamondButton) / 2 - resizeY(5)));
    }
    _registerLabels();
    return true;
}

// Creates no buttons, so the button pointers and the mailbox badge stay null and getButton finds
// nothing. The methods shared with the home layout depend on their null checks for this case.
bool StatusLayer::initFriend() {
    if (!MasterLayer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float W = window.width;
    const float H = window.height;
    const OwnValues own = ownValues();

    _buildGauge("visit_ex_gauge_bg.png", "visit_ex_gauge_bar.png", "visit_ex_gauge_line.png",
                Vec2(resizeX(144), H - resizeY(39)), false);
    _buildStar("visit_star.png", this, PNAtlas::PNATLAS_TYPE_VISIT_LEVEL);

    // One row for each amount board. The last field points at the member that receives the label,
    // so the loop can fill _goldLabel and _diamondLabel with the same code.
    struct Board {
        const char* frame;
        float x;
        PNAtlas::PNATLAS_TYPE type;
        int value;
        engine::LabelAtlas** label;
    };
    for (const Board& b : {Board{"bg_visit_money.png", 6, PNAtlas::PNATLAS_TYPE_VISIT_COIN, own.gold, &_goldLabel},
                           Board{"bg_visit_diamond.png", 234, PNAtlas::PNATLAS_TYPE_VISIT_DIAMOND, own.diamond,
                                 &_diamondLabel}}) {
        engine::Sprite* board = engine::Sprite::createWithSpriteFrameName(b.frame);
        // A board that cannot be made leaves its label member null, and the other board is still
        // built.
        if (!board) continue;
        placeTopLeft(board, resizeX(b.x), H - resizeY(70));
        addChild(board);
        *b.label = PNAtlas::createAtlasInt(b.type, b.value);
        addLabel(board, *b.label, Vec2(1.f, 0.5f),
                 Vec2(widthOf(board) - resizeX(22), heightOf(board) / 2 - resizeY(2)));
    }

    _friendBoard = engine::Sprite::createWithSpriteFrameName("bg_visit_status.png");
    if (_friendBoard) {
        placeTopRight(_friendBoard, W - resizeX(6), H - resizeY(16));
        addChild(_friendBoard);
        // Converts design units to a point inside the friend board, measured from the board's
        // lower-left corner.
        const auto at = [](float x, float y) {
            const engine::Size p = WindowUtility::resize(x, y);
            return Vec2(p.width, p.height);
        };
        if (engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("visit_txt_aquarium.png")) {
            title->setPosition(at(310, 56));
            _friendBoard->addChild(title);
        }
        Player* friendPlayer = GameCore::sharedGameCore()->getFriend();
        const int friendLevel = friendPlayer ? friendPlayer->getLevel() : 0;
        // A three-digit level pushes the items on its right further out.
        const bool wide = friendLevel > 99;
        if (engine::LabelTTF* name =
                engine::LabelTTF::create(friendPlayer ? friendPlayer->getName() : "", "Arial", resizeX(24))) {
            name->setPosition(at(144, 57));
            _friendBoard->addChild(name);
        }
        // Starts without a picture; reloadRelation supplies it. The bottom-centre anchor keeps
        // pictures of different widths centred on x = 90.
        _relationSprite = engine::Sprite::create();
        if (_relationSprite) {
            _relationSprite->setAnchorPoint(Vec2(0.5f, 0.f));
            _relationSprite->setPosition(at(90, 10));
            _friendBoard->addChild(_relationSprite);
            // Has to come after _relationSprite is set, because reloadRelation returns at once
            // while that is null.
            reloadRelation();
        }
        if (engine::Sprite* levelMark = engine::Sprite::createWithSpriteFrameName("status_level.png")) {
            levelMark->setAnchorPoint(Vec2(0.f, 0.f));
            // From level 100 on, the mark moves left from 160 to 150 and the number from 230 to
            // 216, while the time moves right from 302 to 308. The space from the number's start
            // to the time's right edge grows from 72 to 92 units for the third digit.
            levelMark->setPosition(at(wide ? 150 : 160, 10));
            _friendBoard->addChild(levelMark);
        }
        _friendLevelLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_ELAPSED_TIME, friendLevel);
        addLabel(_friendBoard, _friendLevelLabel, Vec2(0.f, 0.f), at(wide ? 216 : 230, 10));

        // Without a friend this stays 0, which elapsedTime turns into one hour.
        int64_t elapsed = 0;
        if (friendPlayer) {
            const int64_t now = GameCore::sharedGameCore()->nowTimeStamp();
            // The builtin returns true when the difference does not fit in 64 bits. The largest
            // value is used then, so the result falls in the over-30-days case and never wraps
            // round to a short time.
            if (__builtin_sub_overflow(now, friendPlayer->getSignInTimestamp(), &elapsed)) elapsed = INT64_MAX;
        }
        const ElapsedTime time = elapsedTime(elapsed, appIsJapanese());
        _timeLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_VISIT_LAST_SIGN_IN, time.value);
        // The number is anchored on its right and the unit on its left, 4 units further on (302
        // and 306, or 308 and 312), so the gap is the same for one digit or two.
        addLabel(_friendBoard, _timeLabel, Vec2(1.f, 0.f), at(wide ? 308 : 302, 10));
        // An empty frame name means there is no unit picture; the lookup is skipped and
        // _timeUnitSprite stays null.
        if (time.unitFrame[0] != '\0') {
            _timeUnitSprite = engine::Sprite::createWithSpriteFrameName(time.unitFrame);
            if (_timeUnitSprite) {
                _timeUnitSprite->setAnchorPoint(Vec2(0.f, 0.f));
                _timeUnitSprite->setPosition(at(wide ? 312 : 306, 10));
                _friendBoard->addChild(_timeUnitSprite);
            }
        }
    }
    _registerLabels();
    return true;
}

// The default branch covers STATUS_NONE and any state not listed, so every value yields a frame
// name.
const char* StatusLayer::relationFrameName(int status) {
    switch (status) {
        case OtherPlayerInfo::STATUS_FRIEND:
            return "status_friend.png";
        case OtherPlayerInfo::STATUS_REQUEST_SENT:
            return "status_request.png";
        case OtherPlayerInfo::STATUS_REQUEST_RECEIVED:
            return "status_wait.png";
        default:
            return "status_nora.png";
    }
}

// The limits are inclusive and divisions round down. Up to 3600 s gives 1 hour, 7199 s still 1
// hour, 7200 s gives 2, and 86400 s gives 24 hours; 86401 s becomes 1 day and 2592000 s gives 30
// days. Anything longer stays at 30. The tests must run from short to long, and they keep the
// values small enough for the cast to int.
StatusLayer::ElapsedTime StatusLayer::elapsedTime(int64_t seconds, bool japanese) {
    // A sign-in time later than the current time gives a negative difference, which is shown as
    // one hour.
    if (seconds < 0) seconds = 0;
    if (seconds <= kHour) return {1, "log_hour_y.png"};
    if (seconds <= kDay) return {static_cast<int>(seconds / kHour), "log_hour_y.png"};
    if (seconds <= kMonthDays * kDay) return {static_cast<int>(seconds / kDay), "log_day_y.png"};
    return {static_cast<int>(kMonthDays), japanese ? "log_day_over_y.png" : ""};
}

void StatusLayer::reloadRelation() {
    // At home there is no relation sprite, so the call does nothing.
    if (!_relationSprite) return;
    VisitRow* row = GameCore::sharedGameCore()->getVisitRow();
    // A missing visit row or missing player info is treated as no relation, so a picture is still
    // chosen.
    const OtherPlayerInfo* info = row ? row->getOtherPlayerInfo() : nullptr;
    const char* frameName = relationFrameName(info ? info->getStatus() : OtherPlayerInfo::STATUS_NONE);
    // If the frame is not in the cache, the sprite keeps the picture it had.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        _relationSprite->setDisplayFrame(frame);
    }
}

// --- clicks

void StatusLayer::delegateClickedMenuButton(engine::Sprite* button) {
    // The scene may implement both delegate interfaces, so this casts across from one to the other
    // at run time. The result is null when there is no delegate or the scene lacks the purchase
    // side, and the three purchase taps then do nothing.
    PurchaseLayerDelegate* purchase = dynamic_cast<PurchaseLayerDelegate*>(_delegate);
    switch (button->getTag()) {
        case kHolderTag:
            if (purchase) purchase->delegate_clickedOpenHolderPurchaseButton();
            break;
        case kMailBoxTag:
            // The mailbox and ranking buttons were made with their own sound off, so it is played
            // here, even when no delegate is set.
            Sound::button2();
            if (_delegate) _delegate->delegate_clickedMailBoxButton();
            break;
        case kRankingTag:
            Sound::button2();
            if (_delegate) _delegate->delegate_clickedFavoriteButton();
            break;
        case kGoldTag:
            if (purchase) purchase->delegate_clickedOpenGoldPurchaseButton();
            break;
        case kDiamondTag:
            if (purchase) purchase->delegate_clickedOpenDiamondPurchaseButton();
            break;
        default:
            break;
    }
}

// Returns null for an unknown tag. The cast relies on the list holding nothing but MenuButtons,
// which is what _addButton puts there.
MenuButton* StatusLayer::getButton(int tag) const {
    for (engine::Ref* object : *_menuButtonList) {
        auto* button = static_cast<MenuButton*>(object);
        if (button->getTag() == tag) return button;
    }
    return nullptr;
}

// --- showing

void StatusLayer::show() {
    _shown = true;
    // Only direct children are switched. A badge sits inside its button and keeps its own visible
    // flag, so an empty mailbox badge does not reappear.
    for (engine::Ref* child : *getChildren()) static_cast<engine::Node*>(child)->setVisible(true);
}

void StatusLayer::showFadeIn() {
    show();
    // Clears the lock just as unlock does, so a bar locked earlier is usable after this call,
    // apart from the two buttons switched off below until the fade ends.
    _locked = false;
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
    for (MenuButton* button : {_goldButton, _diamondButton}) {
        if (!button) continue;
        button->touchOff();
        button->setOpacity(0);
    }
    for (engine::LabelAtlas* label : {_goldLabel, _diamondLabel}) {
        if (!label) continue;
        label->setOpacity(0);
        label->runAction(engine::FadeIn::create(kFadeInSeconds));
    }
    if (_goldButton) _goldButton->runAction(engine::FadeIn::create(kFadeInSeconds));
    if (_diamondButton) {
        // The fades all last the same time, so one callback at the end of this sequence can finish
        // the buttons and labels together.
        _diamondButton->runAction(engine::Sequence::create(
            engine::FadeIn::create(kFadeInSeconds),
            engine::CallFunc::create(this, callfunc_sel(StatusLayer::_showedFadeIn))));
    } else {
        // With no diamond button, as during a visit, there is no sequence to carry the callback,
        // so the finishing step runs directly.
        _showedFadeIn();
    }
}

void StatusLayer::_showedFadeIn() {
    // The list type is spelled out because buttons and labels are different pointer types, and the
    // compiler could not deduce a common one from the braces.
    for (engine::Node* node : std::initializer_list<engine::Node*>{_goldButton, _diamondButton, _goldLabel,
                                                                   _diamondLabel}) {
        if (node) node->setOpacity(255);
    }
    if (_goldButton) _goldButton->touchOn();
    if (_diamondButton) _diamondButton->touchOn();
}

void StatusLayer::hidden() {
    _shown = false;
    for (engine::Ref* object : *getChildren()) {
        auto* child = static_cast<engine::Node*>(object);
        // At home the star and the experience label normally sit inside the gauge, so sparing the
        // gauge spares them too. During a visit all three are direct children and each needs its
        // own test. They are only skipped, not switched on: after hiddenAll they stay hidden until
        // show.
        if (child == _experienceGauge || child == _star || child == _experienceLabel) continue;
        child->setVisible(false);
    }
}

void StatusLayer::hiddenAll() {
    _shown = false;
    for (engine::Ref* child : *getChildren()) static_cast<engine::Node*>(child)->setVisible(false);
}

// The flag only records the state for isLocked; the inherited calls act on the buttons, with the
// bounding boxes refreshed after the lock is set. Visibility is left alone.
void StatusLayer::lock() {
    _locked = true;
    menuButtonLock();
    menuButtonRefreshFixBoundingBox();
}

void StatusLayer::unlock() {
    _locked = false;
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
}

// Neither layout calls this, so the badge keeps its initial state until the first call. During a
// visit there is no mailbox button and nothing happens.
void StatusLayer::reloadInfoBadge() {
    if (!_infoButton) return;
    Player* player = GameCore::sharedGameCore()->getPlayer();
    const int n = player ? player->getInfoHolderUnreadCount() : 0;
    // Having no player counts as having no unread notices.
    if (n <= 0) {
        if (_infoBadge) _infoBadge->setVisible(false);
        // Dimmed, but still the way into the mailbox.
        _infoButton->setOpacity(kNoMailOpacity);
        return;
    }
    if (_infoBadge) _infoBadge->setVisible(true);
    _infoButton->setOpacity(255);
    CountBadge::setCount(_infoBadge, _infoBadgeNumber, n);
    // Checked so that a notice arriving while the bar is hidden updates the badge without bringing
    // the button back on screen.
    if (_shown) _infoButton->setVisible(true);
}

// The button's box with a margin of 3 units left and right and 1 above and below. The size grows
// by twice the margin because the origin moves too: at a scale of 1, a box at (100, 200) of 300 by
// 80 becomes (97, 199) of 306 by 82. Without the button the rectangle is empty.
engine::Rect StatusLayer::getStatusHolderInfoRect() const {
    if (!_holderButton) return engine::Rect();
    const engine::Rect box = _holderButton->boundingBox();
    return engine::Rect(box.origin.x - resizeX(3), box.origin.y - resizeY(1), box.size.width + resizeX(6),
                        box.size.height + resizeY(2));
}

engine::Rect StatusLayer::getInfoButtonRect() const {
    return _infoButton ? _infoButton->boundingBox() : engine::Rect();
}

// --- pulses

void StatusLayer::levelupEffect() {
    // The tag marks a running level-up pulse, so repeated gains during its 0.18 s do not stack up.
    if (!_experienceGauge || _experienceGauge->getActionByTag(kLevelupEffectTag)) return;
    engine::Action* action = pulse(2);
    action->setTag(kLevelupEffectTag);
    _experienceGauge->runAction(action);
}

void StatusLayer::buyExpEffect() {
    if (!_experienceGauge) return;
    // Also ends a level-up pulse in progress. Stopping halfway may leave the gauge at an odd
    // scale, but the new pulse uses absolute scales and finishes at 1.
    _experienceGauge->stopAllActions();
    _experienceGauge->runAction(pulse(kBuyPulsePairs));
}
