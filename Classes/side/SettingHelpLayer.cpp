/*
 * Moves between the help levels by sliding one node out and another in while the header goes up
 * and comes down with a new title. A choice in a list or a tap on back locks the lists, changes
 * `_depth` at once and queues two callbacks on the header: one at the top of its path swaps title
 * and level, one at the end gives touches back. `_depth`, `_category` and `_topic` together select
 * the title picture. open() must come first, since the other steps use nodes that exist only from
 * then until the end of close().
 */
#include "side/SettingHelpLayer.h"

#include <new>

#include "Util/AppToolBox.h"
#include "Util/ModalBackdrop.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/draw/Menu.h"
#include "engine/draw/MenuItem.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/TextureCache.h"
#include "side/DetailNode.h"
#include "side/HelpMenu.h"
#include "side/ListNode.h"
#include "side/SecondMenuNode.h"
#include "side/SettingHelpLayerDelegate.h"
#include "side/TopMenuNode.h"

namespace {

// One leg of a slide. The old level leaves while the header rises and the new one enters while it
// falls, so a change of level takes two legs, 0.28 s.
constexpr float kMoveSeconds = 0.14f;
constexpr float kHeaderHeight = 116;
constexpr float kTitleBoardY = 4;
constexpr float kHeaderButtonX = 51;
constexpr float kHeaderButtonY = 18;
// These flags also go to deviceAdjustPosition, so the values are more than local markers.
constexpr int kAdjustRight = 1;
constexpr int kAdjustLeft = 4;

constexpr const char* kDepthZeroTitle = "txt_ttl_help_help.png";
// Indexed by `_category`, so the order must follow the tag values of the top menu, and the length
// must match the 4 in _decoHeaderLabel.
constexpr const char* kCategoryTitles[] = {
    "txt_ttl_help_game.png",
    "txt_ttl_help_hint.png",
    "txt_ttl_help_likesystem.png",
    "txt_ttl_help_etc.png",
};

// An engine menu of one picture item, at the menu's origin until placed.
engine::Menu* headerButton(const char* normalFrame, const char* pressedFrame, engine::Ref* target,
                           engine::SEL_MenuHandler selector) {
    engine::Menu* menu = engine::Menu::create();
    if (!menu) return nullptr;
    menu->setPosition(0, 0);
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(normalFrame);
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName(pressedFrame);
    // Without the normal picture the menu comes back with no item rather than as null.
    if (normal) {
        if (engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, pressed, target, selector)) {
            menu->addChild(item);
        }
    }
    return menu;
}

// The menu's one item, or null.
engine::Node* itemOf(engine::Menu* menu) {
    engine::Array* children = menu->getChildren();
    return children->count() > 0 ? static_cast<engine::Node*>(children->objectAtIndex(0)) : nullptr;
}

void placeHeaderButton(engine::Menu* menu, int adjustFlag, float x) {
    engine::Node* item = itemOf(menu);
    if (!item) return;
    const engine::Size size = item->getContentSize();
    const float y = WindowUtility::resizeY(kHeaderButtonY) + size.height / 2;
    // The item is placed by its centre, while x names its outer edge. For x = 51 and an item 60
    // wide, kAdjustRight gives 81, so the item spans 51 to 111; the other flag makes x the right
    // edge.
    const float centreX = adjustFlag == kAdjustRight ? x + size.width / 2 : x - size.width / 2;
    item->setPosition(AppToolBox::deviceAdjustPosition(adjustFlag, engine::Vec2(centreX, y)));
}

}  // namespace

SettingHelpLayer* SettingHelpLayer::create(SettingHelpLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) SettingHelpLayer();
    if (layer && layer->initWithDelegate(delegate)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool SettingHelpLayer::initWithDelegate(SettingHelpLayerDelegate* delegate) {
    if (!engine::Layer::init()) return false;
    _delegate = delegate;
    // Nothing is built yet: until open() `_header` stays null, and close() does nothing.
    setVisible(false);
    return true;
}

// --- building

bool SettingHelpLayer::generateLayer() {
    _depth = 0;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The title and buttons lie above the header's origin, so with the origin at the window's top
    // edge they are off screen. On a window 960 high, without scaling, the shown origin is 960 -
    // 116 = 844.
    _headerHiddenPoint = engine::Vec2(0, window.height);
    _headerShownPoint = engine::Vec2(0, window.height - WindowUtility::resizeY(kHeaderHeight));
    // Levels leave to the right and enter from the right, whether the player goes on or back.
    _levelHiddenPoint = engine::Vec2(window.width, 0);
    _levelShownPoint = engine::Vec2(0, 0);

    if (engine::Sprite* background = engine::Sprite::create("bg_newgame.png")) {
        background->setPosition(window.width / 2, window.height / 2);
        addChild(background);
        // Only this sprite keeps the picture.
        engine::TextureCache::getInstance()->removeTextureForKey("bg_newgame.png");
    }

    _header = engine::Node::create();
    _header->setPosition(_headerHiddenPoint);
    // Order 1 keeps the header above the level nodes, which are added later with the default
    // order.
    addChild(_header, 1);
    _titleBoard = ModalBackdrop::spriteFrameOrEmpty("bg_ttl_help.png");
    _titleBoard->setAnchorPoint(engine::Vec2(0.5f, 0));
    _titleBoard->setPosition(window.width / 2, WindowUtility::resizeY(kTitleBoardY));
    _header->addChild(_titleBoard);
    _backButton = headerButton("btn_help_back_off.png", "btn_help_back_on.png", this,
                               menu_sel(SettingHelpLayer::_clickedBack));
    _closeButton = headerButton("btn_help_close_off.png", "btn_help_close_on.png", this,
                                menu_sel(SettingHelpLayer::_clickedClose));
    for (engine::Menu* button : {_backButton, _closeButton}) {
        button->setEnabled(false);
        button->setVisible(false);
        _header->addChild(button);
    }
    placeHeaderButton(_backButton, kAdjustRight, WindowUtility::resizeX(kHeaderButtonX));
    placeHeaderButton(_closeButton, kAdjustLeft, window.width - WindowUtility::resizeX(kHeaderButtonX));

    _topMenuNode = TopMenuNode::create(this);
    _secondMenuNode = SecondMenuNode::create(this);
    _detailNode = DetailNode::create();
    if (!_backButton || !_closeButton || !_topMenuNode || !_secondMenuNode || !_detailNode) {
        _empty();
        return false;
    }
    for (engine::Node* level : {static_cast<engine::Node*>(_topMenuNode), static_cast<engine::Node*>(_secondMenuNode),
                                static_cast<engine::Node*>(_detailNode)}) {
        level->setPosition(_levelHiddenPoint);
        level->setVisible(false);
        addChild(level);
    }
    _lockAll();
    setVisible(false);
    return true;
}

void SettingHelpLayer::_empty() {
    // Cleanup also drops actions still running on the children, so no queued callback arrives
    // after the pointers are cleared.
    removeAllChildrenWithCleanup(true);
    _header = nullptr;
    _titleBoard = nullptr;
    _backButton = nullptr;
    _closeButton = nullptr;
    _topMenuNode = nullptr;
    _secondMenuNode = nullptr;
    _detailNode = nullptr;
}

engine::Node* SettingHelpLayer::_nodeOfDepth(int depth) const {
    switch (depth) {
    case 0:
        return _topMenuNode;
    case 1:
        return _secondMenuNode;
    default:
        return _detailNode;
    }
}

void SettingHelpLayer::_lockAll() {
    _topMenuNode->lock();
    _secondMenuNode->lock();
    _detailNode->lock();
}

// Unlocks only the level of the present depth; the other two stay as _lockAll left them, so a list
// off screen takes no choice.
void SettingHelpLayer::_unlockDepth() {
    switch (_depth) {
    case 0:
        _topMenuNode->unlock();
        break;
    case 1:
        _secondMenuNode->unlock();
        break;
    default:
        _detailNode->unlock();
        break;
    }
}

void SettingHelpLayer::_setHeaderTouchable(bool touchable) {
    _backButton->setEnabled(touchable);
    _closeButton->setEnabled(touchable);
}

void SettingHelpLayer::_moveLevelOut(engine::Node* level) {
    // A slide in may still be running, and two moves on one node would fight over its position.
    level->stopAllActions();
    level->runAction(engine::MoveTo::create(kMoveSeconds, _levelHiddenPoint));
}

void SettingHelpLayer::_moveLevelIn(engine::Node* level) {
    level->setVisible(true);
    level->stopAllActions();
    level->runAction(engine::MoveTo::create(kMoveSeconds, _levelShownPoint));
}

// The header goes up, `between` runs, it comes down again, then `after`.
void SettingHelpLayer::_moveHeaderUpAndDown(engine::SEL_CallFunc between, engine::SEL_CallFunc after) {
    // Dropping the old sequence drops its callbacks too, so the end of an earlier move cannot
    // unlock anything during this one.
    _header->stopAllActions();
    _header->runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, _headerHiddenPoint),
                                                engine::CallFunc::create(this, between),
                                                engine::MoveTo::create(kMoveSeconds, _headerShownPoint),
                                                engine::CallFunc::create(this, after)));
}

// --- opening

void SettingHelpLayer::open() {
    // A tree left from an earlier opening must go first, because generateLayer only adds.
    _empty();
    _closing = false;
    if (!generateLayer()) {
        // The settings screen locks its buttons before this call and unlocks them on this message,
        // so a failed opening is reported like a close.
        if (_delegate) _delegate->delegate_closedSettingHelpLayer();
        return;
    }
    _topMenuNode->setVisible(true);
    setVisible(true);
    _depth = 0;
    _setHeaderTouchable(false);
    _lockAll();
    _decoHeaderLabel();
    _backButton->setVisible(false);
    _closeButton->setVisible(true);
    _header->runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, _headerShownPoint),
                                                engine::CallFunc::create(this, callfunc_sel(SettingHelpLayer::_opened))));
    _moveLevelIn(_topMenuNode);
}

void SettingHelpLayer::_opened() {
    // The back button stays off, as depth 0 has no level to return to.
    _closeButton->setEnabled(true);
    _topMenuNode->unlock();
}

// --- choosing

void SettingHelpLayer::delegate_clickedListButton(TopMenuNode::MENU_TAG tag) {
    // `_depth` changes as soon as a choice is taken, so a second tap on the same list during the
    // slide fails this check and cannot skip a level.
    if (_depth != 0 || _closing) return;
    Sound::button2();
    _category = tag;
    // Switched before the slide so that the right list comes in. The title at depth 2 is asked
    // from this same list.
    _secondMenuNode->switchListNode(tag);
    _next();
}

void SettingHelpLayer::delegate_clickedListButton(const std::string& text, int tag) {
    if (_depth != 1 || _closing) return;
    Sound::button2();
    // Kept for the title alone; the page itself needs only the text.
    _topic = tag;
    _detailNode->setMessage(text);
    _next();
}

void SettingHelpLayer::_next() {
    _setHeaderTouchable(false);
    _lockAll();
    // Must come before the depth is raised, or _nodeOfDepth would name the level that is about to
    // enter.
    _moveLevelOut(_nodeOfDepth(_depth));
    ++_depth;
    _moveHeaderUpAndDown(callfunc_sel(SettingHelpLayer::_nexting), callfunc_sel(SettingHelpLayer::_nexted));
}

void SettingHelpLayer::_nexting() {
    // The header is out of sight here, so the title changes unseen. After a choice of category 2,
    // `_depth` is 1 and the third picture of kCategoryTitles is set.
    _decoHeaderLabel();
    _backButton->setVisible(true);
    _closeButton->setVisible(true);
    if (_depth == 1) {
        _topMenuNode->setVisible(false);
        _moveLevelIn(_secondMenuNode);
    } else {
        _secondMenuNode->setVisible(false);
        _moveLevelIn(_detailNode);
    }
}

void SettingHelpLayer::_nexted() {
    // Going forward ends at depth 1 or 2, so the back button needs no check here, unlike in
    // _backed.
    _setHeaderTouchable(true);
    _unlockDepth();
}

// --- going back

void SettingHelpLayer::_clickedBack(engine::Ref*) {
    if (_depth == 0 || _closing) return;
    Sound::button1();
    _back();
}

void SettingHelpLayer::_back() {
    _setHeaderTouchable(false);
    _lockAll();
    // From depth 2 the page is sent out, `_depth` becomes 1, and _backing then brings in the topic
    // list still switched to the chosen category.
    _moveLevelOut(_nodeOfDepth(_depth));
    --_depth;
    _moveHeaderUpAndDown(callfunc_sel(SettingHelpLayer::_backing), callfunc_sel(SettingHelpLayer::_backed));
}

void SettingHelpLayer::_backing() {
    _decoHeaderLabel();
    _closeButton->setVisible(true);
    if (_depth == 1) {
        _backButton->setVisible(true);
        _detailNode->setVisible(false);
        _moveLevelIn(_secondMenuNode);
    } else {
        _backButton->setVisible(false);
        _secondMenuNode->setVisible(false);
        _moveLevelIn(_topMenuNode);
    }
}

void SettingHelpLayer::_backed() {
    _closeButton->setEnabled(true);
    if (_depth == 1) _backButton->setEnabled(true);
    _unlockDepth();
}

// --- closing

void SettingHelpLayer::_clickedClose(engine::Ref*) { close(); }

void SettingHelpLayer::close() {
    // `_header` is null while nothing is open, and `_closing` swallows a second call during the
    // slide, so the owner is told once.
    if (!_header || _closing) return;
    _closing = true;
    Sound::button1();
    _setHeaderTouchable(false);
    _lockAll();
    // The owner's back key can close the browser in the middle of a change of level. The waiting
    // callbacks go with the old sequence, and the level of the already changed `_depth` is sent
    // out below.
    _header->stopAllActions();
    _header->runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, _headerHiddenPoint),
                                                engine::CallFunc::create(this, callfunc_sel(SettingHelpLayer::_closed))));
    _moveLevelOut(_nodeOfDepth(_depth));
}

void SettingHelpLayer::_closed() {
    setVisible(false);
    // The state is reset before the owner is told, so the callback finds the browser empty.
    _empty();
    _closing = false;
    if (_delegate) _delegate->delegate_closedSettingHelpLayer();
}

// --- title

void SettingHelpLayer::_decoHeaderLabel() {
    _titleBoard->removeAllChildrenWithCleanup(true);
    std::string name = kDepthZeroTitle;
    float scale = 1.f;
    // A category outside 0 to 3 would miss the table; it keeps the general help title.
    if (_depth == 1 && _category >= 0 && _category < 4) {
        name = kCategoryTitles[_category];
    } else if (_depth >= 2) {
        ListNode* list = _secondMenuNode->getCurrentList();
        // With no current list the name is empty and the title board stays blank.
        name = list ? list->titlePicture(_topic) : std::string();
        scale = list ? list->titleScale(_topic) : 1.f;
    }
    engine::Sprite* title = name.empty() ? nullptr : HelpMenu::picture(name);
    if (!title) return;
    const engine::Size size = _titleBoard->getContentSize();
    title->setPosition(size.width / 2, size.height / 2);
    title->setScale(scale);
    _titleBoard->addChild(title);
}
