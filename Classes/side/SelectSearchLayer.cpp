/*
 * Offers two kinds of search on a board and owns the layers that carry them out. A press locks the
 * chooser's buttons and shows the matching search layer on top; when that layer closes,
 * delegate_closeLayer unlocks them again. The close button hides the chooser and tells its
 * delegate, leaving the buttons locked until the next show(). Either search layer may be missing,
 * and the methods here test for that.
 */
#include "side/SelectSearchLayer.h"

#include <new>

#include "Util/AppToolBox.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "side/IdSearchLayer.h"
#include "side/RandomSearchLayer.h"
#include "side/SelectSearchLayerDelegate.h"

namespace {

constexpr std::uint8_t kDimOpacity = 204;
constexpr float kButtonGap = 16;
constexpr float kButtonY = 124;

}  // namespace

SelectSearchLayer* SelectSearchLayer::create(SelectSearchLayerDelegate* delegate, const engine::Size& size,
                                             const engine::Vec2& point) {
    auto* layer = new (std::nothrow) SelectSearchLayer();
    if (!layer || !layer->initWithDelegate(delegate, size, point)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SelectSearchLayer::initWithDelegate(SelectSearchLayerDelegate* delegate, const engine::Size& size,
                                         const engine::Vec2& point) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    if (engine::Sprite* dim = ModalBackdrop::create(kDimOpacity)) addChild(dim);

    // The board centred in the screen area above the advertising banner.
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float banner = AppToolBox::getADynamicHeight();
    engine::Sprite* board = ModalBackdrop::spriteFrameOrEmpty("board_search.png");
    // For a window 960 high and a banner of 100 the centre lies at 100 + 860 / 2 = 530.
    board->setPosition(engine::Vec2(window.width / 2, banner + (window.height - banner) / 2));
    addChild(board);
    const engine::Size boardSize = board->getContentSize();
    const float y = WindowUtility::resizeY(kButtonY);
    const float gap = WindowUtility::resizeX(kButtonGap);
    // Created at x 0 because the final place depends on the button's width, known only once its
    // picture is loaded.
    _codeButton = addBoardButton(board, "btn_search_code.png", TAG_CODE_SEARCH, engine::Vec2(0, y));
    if (_codeButton) {
        // Leaves one gap between the button and the board's middle. With a board 600 wide, a gap
        // of 16 and a button 200 wide the centre is at 300 - 16 - 100 = 184; the random button
        // mirrors this at 416.
        _codeButton->setPositionX(boardSize.width / 2 - gap - _codeButton->getContentSize().width / 2);
    }
    _randomButton = addBoardButton(board, "btn_search_random.png", TAG_RANDOM_SEARCH, engine::Vec2(0, y));
    if (_randomButton) {
        _randomButton->setPositionX(boardSize.width / 2 + gap + _randomButton->getContentSize().width / 2);
    }
    _closeButton = addBoardButton(board, "btn_cancel_shop.png", TAG_CLOSE,
                                  engine::Vec2(boardSize.width, boardSize.height));

    // Added after the board, so that the search layers draw over it. A layer that could not be
    // made is left out and the chooser still works.
    _idSearchLayer = IdSearchLayer::create(this, size, point);
    if (_idSearchLayer) addChild(_idSearchLayer);
    _randomSearchLayer = RandomSearchLayer::create(this, size, point);
    if (_randomSearchLayer) addChild(_randomSearchLayer);
    menuButtonLock();
    setVisible(false);
    return true;
}

// Joining _menuButtonList is what puts the button under the layer's common lock and unlock.
MenuButton* SelectSearchLayer::addBoardButton(engine::Sprite* board, const char* picture, int tag,
                                              const engine::Vec2& position) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(picture, this);
    if (!button) return nullptr;
    button->setTag(tag);
    button->setPosition(position);
    board->addChild(button);
    _menuButtonList->addObject(button);
    return button;
}

void SelectSearchLayer::show() {
    setVisible(true);
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
}

void SelectSearchLayer::close() {
    // The order matters: the chooser stays visible beneath an open search, so testing it first
    // would close it instead of the search.
    if (_randomSearchLayer && _randomSearchLayer->isVisible()) {
        _randomSearchLayer->close();
    } else if (_idSearchLayer && _idSearchLayer->isVisible()) {
        _idSearchLayer->close();
    } else {
        delegateClickedMenuButton(_closeButton);
    }
}

void SelectSearchLayer::reloadSearchList() {
    if (_idSearchLayer) _idSearchLayer->reload();
    if (_randomSearchLayer && _randomSearchLayer->isVisible()) _randomSearchLayer->reload();
}

void SelectSearchLayer::delegateClickedMenuButton(engine::Sprite* button) {
    // close() passes _closeButton, which may be null; a null button therefore counts as a press of
    // close.
    const int tag = button ? button->getTag() : TAG_CLOSE;
    BaseSearchLayer* search = tag == TAG_CODE_SEARCH     ? static_cast<BaseSearchLayer*>(_idSearchLayer)
                              : tag == TAG_RANDOM_SEARCH ? static_cast<BaseSearchLayer*>(_randomSearchLayer)
                                                         : nullptr;
    // Locked before the search layer shows, so the chooser's buttons do not answer beneath it.
    // Only the branch for a missing search unlocks them here.
    menuButtonLock();
    if (search) {
        search->show();
        return;
    }
    if (tag == TAG_CODE_SEARCH || tag == TAG_RANDOM_SEARCH) {
        // That search could not be made: the chooser stays as it was.
        menuButtonUnlock();
        return;
    }
    setVisible(false);
    if (_delegate) _delegate->delegate_closeSearchLayer();
}

void SelectSearchLayer::delegate_closeLayer() { menuButtonUnlock(); }
