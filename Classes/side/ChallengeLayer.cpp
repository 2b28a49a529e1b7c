/*
 * Builds the challenge panel at each opening, slides it in from below the screen and tears it down
 * once it has slid out. open() runs generateLayer, and the end of the slide calls _opened_step,
 * which either unlocks the panel or first shows a help picture. _close slides the panel away, then
 * _closed hands over to destoryLayer. Between openings the row labels, the chosen tab and the
 * challenge list's scroll offset stay, while the pointers to built parts are null, which the null
 * checks in the methods rely on. Buttons and lists stay locked during both slides.
 */
#include "side/ChallengeLayer.h"

#include <new>

#include "Util/AppToolBox.h"
#include "Util/BandCulling.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/PNAtlas.h"
#include "Util/ProgressBar.h"
#include "Util/ShopTabButton.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeAD.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "model/AtlasManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "shop/PurchaseLayer.h"
#include "side/ChallengeList.h"
#include "side/DailyList.h"
#include "side/ListRows.h"
#include "side/MessageTable.h"

namespace {

constexpr std::uint8_t kHelpOpacity = 204;
const char kHelpPicture[] = "txt_tutorial_challenge.png";
constexpr float kLabelSize = 22.5f;

// Row texts of a list file, made once for the panel's whole life.
engine::Array* makeLabels(const char* listFile, std::string (*message)(int), bool scaleJapanese) {
    engine::Array* labels = engine::Array::create();
    // The array comes autoreleased, so it is retained here and released in the layer's destructor;
    // it has to outlive many openings and closings.
    labels->retain();
    const bool japanese = MessageTable::isJapanese();
    for (const engine::PlistValue& row : ListRows::read(listFile)) {
        const int id = ListRows::value(row, "id");
        engine::LabelTTF* label = AppToolBox::generateLabel(message(id), kLabelSize);
        // A text that yields no label still gets an empty one, so a label's position in the array
        // keeps matching its row in the list file.
        if (!label) label = engine::LabelTTF::create();
        label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        if (japanese && scaleJapanese) label->setScale(ChallengeList::japaneseTextScale(id, true));
        labels->addObject(label);
    }
    return labels;
}

// The node's top edge in screen coordinates. The positions of its parents count, so the result
// depends on where the background stands at the time of the call.
float worldTop(const engine::Node* node) {
    return node->convertToWorldSpace(engine::Vec2(0, node->getContentSize().height)).y;
}

}  // namespace

ChallengeLayer* ChallengeLayer::create(ChallengeLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) ChallengeLayer();
    if (layer && layer->initWithDelegate(delegate)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The list may outlive the layer if something else still retains it, so its pointer back is
// cleared before the layer goes.
ChallengeLayer::~ChallengeLayer() {
    if (_challengeList) _challengeList->setDelegate(nullptr);
    engine::releaseAndClear(_messageLabels);
    engine::releaseAndClear(_dailyMessageLabels);
}

bool ChallengeLayer::initWithDelegate(ChallengeLayerDelegate* delegate) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    _messageLabels = makeLabels(ListRows::kChallengeList, &ChallengeList::getChallengeMessage, true);
    _dailyMessageLabels = makeLabels(ListRows::kDailyList, &DailyList::getDailyMessage, false);
    return true;
}

// Builds all parts with the background at its resting place in the middle of the screen, measures
// the lists there, and at the very end moves the background below the screen, hidden and locked.
// It overwrites the part pointers without looking at them, so the panel must be closed when it
// runs.
void ChallengeLayer::generateLayer() {
    ChallengeList::loadSheet();
    GameCore* core = GameCore::sharedGameCore();
    Player* player = core->getPlayer();
    AtlasManager* atlases = core->getAtlasManager();
    const engine::Size window = engine::Director::getInstance()->getWinSize();

    _background = ModalBackdrop::fileOrEmpty("bg_shop_sea.png");
    _background->setPosition(window.width / 2, window.height / 2);
    addChild(_background);
    const engine::Size backgroundSize = _background->getContentSize();
    // g and h are how far the centred background reaches past the screen on each side. With a
    // background 1136 wide and a window 960 wide, g is (1136 - 960) / 2 = 88, so the screen's left
    // edge lies at x = 88 in the background.
    const float g = (backgroundSize.width - window.width) / 2;
    const float h = (backgroundSize.height - window.height) / 2;

    engine::Sprite* strip = ModalBackdrop::spriteFrameOrEmpty("bg_shop_status.png");
    strip->setAnchorPoint(engine::Vec2(0.5f, 1));
    strip->setPosition(backgroundSize.width / 2, backgroundSize.height);
    _background->addChild(strip);
    const float stripHeight = strip->getContentSize().height;
    // The strip hangs from the background's top, so its upper h units are off the screen. m is the
    // middle of the part that shows, counted from the strip's bottom: for a strip 120 high and h =
    // 40, 80 units show and m is 40.
    const float m = (stripHeight - h) / 2;

    const int span = player->getNextLevelExperience();
    const engine::Vec2 gaugeAt =
        AppToolBox::deviceAdjustPosition(1, engine::Vec2(g + WindowUtility::resizeX(190), m - WindowUtility::resizeY(4)));
    _experienceGauge = ProgressBar::create("ex_gauge_bg.png", "ex_gauge_bar.png", "ex_gauge_line.png", gaugeAt);
    if (_experienceGauge) {
        // A span of zero gives an empty gauge instead of a division by zero. The cast keeps the
        // fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
        _experienceGauge->setProgressBarRatio(span > 0 ? static_cast<float>(player->getExperience()) / span : 0.f);
        strip->addChild(_experienceGauge);
        // The gauge and the status labels are registered with the atlas manager here and taken out
        // again in destoryLayer; a part added to one place needs its counterpart in the other.
        atlases->addExperienceBars(_experienceGauge);
    }
    _experienceLabel = PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_EXPERIENCE, player->getExperience(), span);
    if (_experienceLabel) {
        _experienceLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _experienceLabel->setPosition(gaugeAt.x, gaugeAt.y - WindowUtility::resizeY(1));
        strip->addChild(_experienceLabel);
        atlases->addExperienceAtlases(_experienceLabel);
    }

    engine::Sprite* star = ModalBackdrop::spriteFrameOrEmpty("star.png");
    const engine::Size starSize = star->getContentSize();
    star->setPosition(AppToolBox::deviceAdjustPosition(
        1, engine::Vec2(g + WindowUtility::resizeX(6) + starSize.width / 2, m)));
    strip->addChild(star);
    _levelLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LEVEL, player->getLevel());
    if (_levelLabel) {
        _levelLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _levelLabel->setPosition(starSize.width / 2 - WindowUtility::resizeX(8),
                                 starSize.height / 2 - WindowUtility::resizeY(2));
        // From level 100 on the number has a third digit and is drawn a little smaller to fit the
        // star.
        _levelLabel->setScale(player->getLevel() >= 100 ? 0.9f : 1.f);
        star->addChild(_levelLabel);
        atlases->addLevelAtlases(_levelLabel);
    }

    struct Money {
        const char* frame;
        int tag;
        float left;
        bool adjusted;
        PNAtlas::PNATLAS_TYPE type;
        int amount;
        engine::LabelAtlas** label;
    };
    // Each entry carries the address of the member that keeps its label, so the loop fills
    // _goldLabel and _diamondLabel itself. If a button or label cannot be made, the member stays
    // null and is not registered below.
    const Money money[] = {
        {"bg_money.png", kCoinTag, 440, true, PNAtlas::PNATLAS_TYPE_COIN, player->getGold(), &_goldLabel},
        {"bg_diamond.png", kDiamondTag, 696, false, PNAtlas::PNATLAS_TYPE_DIAMOND, player->getDiamond(), &_diamondLabel},
    };
    for (const Money& entry : money) {
        MenuButton* button = MenuButton::createWithSpriteFrameName(entry.frame, this);
        if (!button) continue;
        button->setTag(entry.tag);
        const engine::Size size = button->getContentSize();
        engine::Vec2 at(g + WindowUtility::relocationX(entry.left) + size.width / 2, m);
        if (entry.adjusted) at = AppToolBox::deviceAdjustPosition(1, at);
        button->setPosition(at);
        strip->addChild(button);
        _menuButtonList->addObject(button);
        *entry.label = PNAtlas::createAtlasInt(entry.type, entry.amount);
        if (!*entry.label) continue;
        (*entry.label)->setAnchorPoint(engine::Vec2(1, 0.5f));
        (*entry.label)->setPosition(size.width - WindowUtility::resizeX(42), size.height / 2 - WindowUtility::resizeY(5));
        button->addChild(*entry.label);
    }
    if (_goldLabel) atlases->addGoldAtlases(_goldLabel);
    if (_diamondLabel) atlases->addDiamondAtlases(_diamondLabel);

    // The two boards lie on one another; the tab in front decides which shows.
    const engine::Size boardSize(WindowUtility::resizeX(820), WindowUtility::resizeY(608));
    const engine::Vec2 boardAt(backgroundSize.width / 2,
                               backgroundSize.height - stripHeight - WindowUtility::resizeY(46) - boardSize.height / 2);
    engine::Node* boards[2] = {};
    for (engine::Node*& board : boards) {
        // The inner 40 by 40 square, starting 30 units in from the picture's edge, is stretched to
        // the board's size while the corners keep theirs. A missing frame gives a plain node, so
        // the code below can use both boards without a null check.
        engine::Scale9Sprite* frame =
            engine::Scale9Sprite::createWithSpriteFrameName("bg_shop_mini.png", engine::Rect(30, 30, 40, 40));
        board = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
        board->setContentSize(boardSize);
        board->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        board->setPosition(boardAt);
        _background->addChild(board);
    }
    _challengeBoard = boards[0];
    _dailyBoard = boards[1];

    _closeButton = MenuButton::createWithSpriteFrameName("btn_cancel_shop.png", this);
    if (_closeButton) {
        _closeButton->setTag(kCloseTag);
        _closeButton->setPosition(boardAt.x + boardSize.width / 2, boardAt.y + boardSize.height / 2);
        // Order 2 keeps the close button above both boards, which trade orders 0 and 1 as the tabs
        // change.
        _background->addChild(_closeButton, 2);
        _menuButtonList->addObject(_closeButton);
    }
    struct Tab {
        const char* frame;
        int tag;
        float x;
        engine::Node* board;
    };
    for (const Tab& tab : {Tab{"btn_challenge_main.png", kChallengeTab, 130, _challengeBoard},
                           Tab{"btn_challenge_dairy.png", kDailyTab, 310, _dailyBoard}}) {
        ShopTabButton* button = ShopTabButton::createWithSpriteFrameName(tab.frame, this);
        if (!button) continue;
        button->setTag(tab.tag);
        button->changeTouchPriority(kTabTouchPriority);
        button->setPosition(WindowUtility::resizeX(tab.x), boardSize.height - WindowUtility::resizeY(18));
        // Each tab button is a child of its own board, so it moves to the front or back together
        // with it.
        tab.board->addChild(button);
        _menuButtonList->addObject(button);
    }

    // The band is the stretch of screen in which rows show, from the height reserved for the ad up
    // to the board's top. Both edges are set before the scroll views are made, because
    // scrollViewDidScroll reads them.
    _bandBottom = AppToolBox::deviceAdjust(2, AppToolBox::getADynamicHeight());
    _bandTop = worldTop(_challengeBoard);

    // The list reaches from 24 scaled units under the board's top down to the band's bottom. With
    // the top at 600, the bottom at 100 and a gap of 24, its height is 600 - 100 - 24 = 476.
    _challengeList = ChallengeList::create(this, engine::Size(boardSize.width, worldTop(_challengeBoard) - _bandBottom -
                                                                                 WindowUtility::resizeY(24)));
    _challengeScroll = _makeScrollView(_challengeBoard, _challengeList);
    _dailyList = DailyList::create(this, engine::Size(boardSize.width, worldTop(_dailyBoard) - _bandBottom -
                                                                        WindowUtility::resizeY(24)));
    _dailyScroll = _makeScrollView(_dailyBoard, _dailyList);
    // An x of 999 marks that no offset has been saved yet, and the list then stays at its top.
    // After a first close, _scrollOffset holds the place where the challenge list was left.
    if (_challengeScroll && _scrollOffset != engine::Vec2(999, 0)) _challengeScroll->setContentOffset(_scrollOffset);

    // _currentTab outlives the built parts, so the panel opens again on the tab it was closed
    // with. Touches and list buttons are left off here; _switchTab turns them on after the slide.
    const bool daily = _currentTab == kDailyTab;
    _background->reorderChild(_challengeBoard, daily ? 0 : 1);
    _background->reorderChild(_dailyBoard, daily ? 1 : 0);
    if (_challengeList) _challengeList->setVisible(!daily);
    if (_dailyList) _dailyList->setVisible(daily);

    engine::Sprite* countPicture = ModalBackdrop::spriteFrameOrEmpty("count_challenge.png");
    countPicture->setAnchorPoint(engine::Vec2(0, 1));
    countPicture->setPosition(WindowUtility::resizeX(MessageTable::isJapanese() ? 416 : 416 + 72),
                              boardSize.height + WindowUtility::resizeY(38));
    _challengeBoard->addChild(countPicture);
    _countLabel = PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_CHALLENGE_PROGRESS, 999, 999);
    if (_countLabel) {
        const engine::Size size = countPicture->getContentSize();
        // The count picture is anchored at its top left corner, so its x plus its width is its
        // right edge, and its y less half its height is its middle line. The label is centred on
        // that line.
        _countLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _countLabel->setPosition(countPicture->getPositionX() + size.width + WindowUtility::resizeX(64),
                                 countPicture->getPositionY() - size.height / 2);
        _challengeBoard->addChild(_countLabel);
    }

    // This has to come after the measuring above: the band edges and the lists' top and bottom are
    // screen coordinates, and taken from down here they would be wrong for the open panel.
    _background->setPositionY(-backgroundSize.height / 2);
    setVisible(false);
    _lockAll();
}

// Wraps a list in a vertical scroll view on its board and tells the list which stretch of the
// screen it covers. Returns null without a list or a view, and callers check for that. The view
// must be on the board before its position is converted to screen coordinates.
engine::ScrollView* ChallengeLayer::_makeScrollView(engine::Node* board, AppList* list) {
    if (!list) return nullptr;
    const engine::Size viewSize(board->getContentSize().width, list->getListHeight());
    engine::ScrollView* view = engine::ScrollView::create(viewSize, list);
    if (!view) return nullptr;
    view->setDirection(engine::ScrollViewDirection::VERTICAL);
    view->setPosition(0, board->getContentSize().height - WindowUtility::resizeY(24) - viewSize.height);
    view->setDelegate(this);
    board->addChild(view);
    const engine::Vec2 bottom = view->convertToWorldSpace(engine::Vec2(0, 0));
    list->setTopY(bottom.y + viewSize.height);
    list->setBottomY(bottom.y);
    view->setContentSize(list->getListContentSize());
    // Puts the top of the content at the top of the view. For a view 476 high and content 1200
    // high the offset is 476 - 1200 = -724; content 300 high gets +176, so a short list also hangs
    // from the top.
    view->setContentOffset(engine::Vec2(0, viewSize.height - list->getListContentSize().height));
    view->setTouchEnabled(false);
    return view;
}

void ChallengeLayer::open() {
    _opened = false;
    generateLayer();
    setVisible(true);
    if (_challengeList) _challengeList->reload();
    if (_dailyList) _dailyList->reload();
    // Locked once more because the lists were filled again after generateLayer locked them; no row
    // button should react during the slide.
    _lockAll();
    _refreshCount();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _background->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2(window.width / 2, window.height / 2)),
        engine::CallFunc::create(this, callfunc_sel(ChallengeLayer::_opened_step)), nullptr));
}

// Runs at the end of the slide, and a second time from _closeHelp if the help was shown. Until the
// help has been seen, the panel stays locked and _opened stays false, so the back key does nothing
// under the overlay.
void ChallengeLayer::_opened_step() {
    if (GameCore::sharedGameCore()->haveShowedChallengeHelp()) {
        _opened = true;
        dovunative::NativeCodeAD::displayADynamic(true);
        dovunative::NativeCodeAD::displayDovucon();
        menuButtonUnlock();
        // Only the list in front scrolls and reacts; the one behind stays still.
        _switchTab(_currentTab);
        menuButtonRefreshFixBoundingBox();
    } else if (!getChildByTag(kHelpTag)) {
        engine::Sprite* overlay = ModalBackdrop::create(kHelpOpacity);
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        overlay->setPosition(window.width / 2, window.height / 2);
        addChild(overlay, 10, kHelpTag);
        engine::Sprite* picture = ModalBackdrop::fileOrEmpty(kHelpPicture);
        picture->setPosition(window.width / 2, window.height / 2);
        overlay->addChild(picture);
        // Not in the button list: it stays usable while the panel's buttons are locked.
        if (MenuButton* close = MenuButton::createWithSpriteFrameName("btn_cancel_shop.png", this)) {
            close->setTag(kHelpTag);
            // The help's close button is placed exactly over the panel's own: that button's
            // position goes to screen coordinates and from there into the overlay's. Without a
            // panel button it takes the screen's top right corner.
            const engine::Vec2 world = _closeButton ? _closeButton->getParent()->convertToWorldSpace(
                                                          _closeButton->getPosition())
                                                    : engine::Vec2(window.width, window.height);
            close->setPosition(overlay->convertToNodeSpace(world));
            overlay->addChild(close);
        }
    }
    if (_delegate) _delegate->delegate_openedChallengeLayer();
}

void ChallengeLayer::_closeHelp() {
    removeChildByTag(kHelpTag, true);
    engine::TextureCache::getInstance()->removeTextureForKey(kHelpPicture);
    // The help is recorded as shown before _opened_step runs again, since that call asks for this
    // record to choose between unlocking the panel and showing the help.
    GameCore::sharedGameCore()->showedChallengeHelp();
    _opened_step();
}

void ChallengeLayer::delegateClickedMenuButton(engine::Sprite* button) {
    switch (button->getTag()) {
        case kCoinTag:
        case kDiamondTag: {
            // The scene can take purchase taps if it also implements PurchaseLayerDelegate, a
            // class unrelated to ChallengeLayerDelegate, hence the dynamic cast. For another
            // scene, or none, the cast gives null and the tap does nothing.
            auto* purchase = dynamic_cast<PurchaseLayerDelegate*>(_delegate);
            if (!purchase) return;
            if (button->getTag() == kCoinTag) {
                purchase->delegate_clickedOpenGoldPurchaseButton();
            } else {
                purchase->delegate_clickedOpenDiamondPurchaseButton();
            }
            return;
        }
        case kChallengeTab:
        case kDailyTab:
            _switchTab(button->getTag());
            return;
        case kHelpTag:
            // The button goes with its overlay; it finishes its touch first.
            button->retain();
            button->autorelease();
            _closeHelp();
            return;
        default:
            _close();
    }
}

// Brings one board to the front and makes its list the one that scrolls, reacts and shows. It sets
// both sides in full whatever the state before, so _opened_step can call it with the current tab
// to switch that list on after _lockAll.
void ChallengeLayer::_switchTab(int tab) {
    _currentTab = tab;
    const bool daily = tab == kDailyTab;
    struct Side {
        engine::Node* board;
        engine::ScrollView* view;
        AppList* list;
        bool front;
    };
    for (const Side& side : {Side{_challengeBoard, _challengeScroll, _challengeList, !daily},
                             Side{_dailyBoard, _dailyScroll, _dailyList, daily}}) {
        if (side.board && _background) _background->reorderChild(side.board, side.front ? 1 : 0);
        if (side.view) side.view->setTouchEnabled(side.front);
        if (!side.list) continue;
        if (side.front) {
            side.list->menuButtonUnlock();
        } else {
            side.list->menuButtonLock();
        }
        side.list->setVisible(side.front);
    }
}

void ChallengeLayer::countChallenges(int* cleared, int* total) {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    *total = static_cast<int>(ListRows::read(ListRows::kChallengeList).size());
    *cleared = player->countClearAchievement();
    // These four challenges count just while cleared and claimed differ. Cleared and claimed drops
    // one from both numbers; neither drops one from the total. With 40 rows and 10 cleared, if 19
    // is cleared and claimed, 14 is cleared but unclaimed, and 15 and 16 are neither, the result
    // is 9 of 37.
    for (int id : {19, 14, 15, 16}) {
        const bool isCleared = player->isClearedAchievement(id);
        const bool claimed = player->isReceivedAchievement(id);
        if (isCleared && claimed) {
            --*total;
            --*cleared;
        } else if (!isCleared && !claimed) {
            --*total;
        }
    }
}

void ChallengeLayer::_refreshCount() {
    if (!_countLabel) return;
    int cleared = 0;
    int total = 0;
    countChallenges(&cleared, &total);
    _countLabel->setString(PNAtlas::createAtlasIntSlashIntToString(PNAtlas::PNATLAS_TYPE_CHALLENGE_PROGRESS, cleared, total));
}

void ChallengeLayer::reload() {
    if (!_challengeList) return;
    _challengeList->reload();
    _refreshCount();
}

void ChallengeLayer::reloadDailyList() {
    if (_dailyList) _dailyList->reload();
}

void ChallengeLayer::keyBackClickedForLayer() {
    // _opened is false during both slides and under the help overlay, so the key cannot start a
    // close there.
    if (_opened) _close();
}

void ChallengeLayer::delegate_clickedReviewButton() {
    _close();
    dovunative::NativeCodeLauncher::review();
}

void ChallengeLayer::delegate_receivedLevelup() {
    if (_delegate) _delegate->delegate_receivedLevelup();
}

void ChallengeLayer::_lockAll() {
    menuButtonLock();
    if (_challengeList) _challengeList->menuButtonLock();
    if (_dailyList) _dailyList->menuButtonLock();
}

void ChallengeLayer::_close() {
    // No background means the panel is already torn down, so there is nothing to slide.
    if (!_background) return;
    // Cleared first, so a back key during the slide out does not start a second close.
    _opened = false;
    if (_delegate) _delegate->delegate_beganCloseChallengeLayer();
    if (_challengeScroll) _challengeScroll->setTouchEnabled(false);
    if (_dailyScroll) _dailyScroll->setTouchEnabled(false);
    _lockAll();
    dovunative::NativeCodeAD::displayADynamic(false);
    dovunative::NativeCodeAD::nonDisplayDovucon();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Drops a slide in that may still be running; otherwise two moves would pull the background in
    // opposite directions.
    _background->stopAllActions();
    _background->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds,
                               engine::Vec2(window.width / 2, -_background->getContentSize().height / 2)),
        engine::CallFunc::create(this, callfunc_sel(ChallengeLayer::_closed)), nullptr));
}

void ChallengeLayer::_closed() {
    setVisible(false);
    // Read before destoryLayer clears the view pointer. The daily list's offset is not kept, so
    // that list starts at its top at each opening.
    if (_challengeScroll) _scrollOffset = _challengeScroll->getContentOffset();
    destoryLayer();
    if (_delegate) _delegate->delegate_endedCloseChallengeLayer();
}

// Undoes generateLayer: registrations first, then the display tree, then the pictures. The labels
// must leave the atlas manager while their pointers are still valid. The retained row labels are
// left alone for the next opening.
void ChallengeLayer::destoryLayer() {
    AtlasManager* atlases = GameCore::sharedGameCore()->getAtlasManager();
    if (_levelLabel) atlases->removeLevelAtlases(_levelLabel);
    if (_experienceLabel) atlases->removeExperienceAtlases(_experienceLabel);
    if (_experienceGauge) atlases->removeExperienceBars(_experienceGauge);
    if (_goldLabel) atlases->removeGoldAtlases(_goldLabel);
    if (_diamondLabel) atlases->removeDiamondAtlases(_diamondLabel);
    _menuButtonList->removeAllObjects();
    // A reward answer still on its way finds no panel to tell.
    if (_challengeList) _challengeList->setDelegate(nullptr);
    removeAllChildrenWithCleanup(true);
    engine::TextureCache::getInstance()->removeTextureForKey("sheet_challenge.png");
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("sheet_challenge.plist");
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_CHALLENGE_PROGRESS);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_REWARD_AMOUNT);
    // These pointers own nothing, and the tree that held the parts has just let them go. Setting
    // them to null is what makes reload, reloadDailyList and _close do nothing while the panel is
    // closed.
    _background = nullptr;
    _closeButton = nullptr;
    _levelLabel = _experienceLabel = _goldLabel = _diamondLabel = _countLabel = nullptr;
    _experienceGauge = nullptr;
    _challengeBoard = _dailyBoard = nullptr;
    _challengeScroll = _dailyScroll = nullptr;
    _challengeList = nullptr;
    _dailyList = nullptr;
    dovunative::NativeCodeLauncher::releaseMemory();
}

void ChallengeLayer::scrollViewDidScroll(engine::ScrollView* view) { _cull(view->getContainer()); }

void ChallengeLayer::_cull(engine::Node* container) { cullRowsToBand(container, _bandTop, _bandBottom); }
