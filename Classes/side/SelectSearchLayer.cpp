#include "side/SelectSearchLayer.h"

#include <new>

#include "Util/AppToolBox.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "side/SelectSearchLayerDelegate.h"

namespace {

constexpr std::uint8_t kDimOpacity = 204;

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
    _listSize = size;
    _listPoint = point;
    if (engine::Sprite* dim = ModalBackdrop::create(kDimOpacity)) addChild(dim);

    // The board centred in the screen area above the advertising banner.
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float banner = AppToolBox::getADynamicHeight();
    engine::Sprite* board = ModalBackdrop::spriteFrameOrEmpty("board_search.png");
    board->setPosition(engine::Vec2(window.width / 2, banner + (window.height - banner) / 2));
    addChild(board);
    const engine::Size boardSize = board->getContentSize();
    _closeButton = MenuButton::createWithSpriteFrameName("btn_cancel_shop.png", this);
    if (_closeButton) {
        _closeButton->setTag(TAG_CLOSE);
        _closeButton->setPosition(engine::Vec2(boardSize.width, boardSize.height));
        board->addChild(_closeButton);
        _menuButtonList->addObject(_closeButton);
    }
    menuButtonLock();
    setVisible(false);
    return true;
}

void SelectSearchLayer::show() {
    setVisible(true);
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
}

void SelectSearchLayer::close() {
    delegateClickedMenuButton(_closeButton);
}

void SelectSearchLayer::delegateClickedMenuButton(engine::Sprite* /*button*/) {
    menuButtonLock();
    setVisible(false);
    if (_delegate) _delegate->delegate_closeSearchLayer();
}
