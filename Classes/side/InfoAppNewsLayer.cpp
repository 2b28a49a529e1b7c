/*
 * Puts a news page in the host's native web view on top of a board drawn by the engine. create
 * builds the dimmer, board and close button once and leaves the layer hidden, locked and deaf to
 * touches. open takes the native-view focus, turns the board's place into window fractions and
 * hands them with the page address to NativeCodeLauncher. close reverses those steps and tells the
 * delegate, so the focus taken in open is given back there.
 */
#include "side/InfoAppNewsLayer.h"

#include <cstdio>
#include <new>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "model/GameCore.h"
#include "model/NewsRow.h"
#include "network/ServerSettings.h"

using dovunative::NativeCodeLauncher;

namespace {
constexpr std::uint8_t kDimmerOpacity = 204;
}  // namespace

InfoAppNewsLayer* InfoAppNewsLayer::create(InfoAppNewsLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) InfoAppNewsLayer();
    if (!layer || !layer->initWithDelegate(delegate)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool InfoAppNewsLayer::initWithDelegate(InfoAppNewsLayerDelegate* delegate) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    // A missing picture costs its decoration, not the layer: init still succeeds without dimmer,
    // board or button.
    if (engine::Sprite* dimmer = ModalBackdrop::create(kDimmerOpacity)) addChild(dimmer);

    // Centred in the window above the banner.
    const float banner = AppToolBox::getADynamicHeight();
    _newsBoard = engine::Scale9Sprite::createWithSpriteFrameName(
        "bg_developer_news_mini.png", engine::Rect(WindowUtility::resizeX(80), WindowUtility::resizeY(80),
                                                   WindowUtility::resizeX(40), WindowUtility::resizeY(40)));
    if (_newsBoard) {
        _newsBoard->setContentSize(WindowUtility::resize(810, 500));
        // With a window 1000 high and a banner of 100 the middle is 100 + 900 / 2 = 550.
        _newsBoard->setPosition(win.width / 2, banner + (win.height - banner) / 2);
        addChild(_newsBoard);
        _closeButton = MenuButton::createWithSpriteFrameName("btn_cancel_shop.png", this);
        if (_closeButton) {
            const engine::Size board = _newsBoard->getContentSize();
            _closeButton->setTag(kTagClose);
            // One below the layer's own -150, so the button is asked before the layer swallows the
            // touch.
            _closeButton->changeTouchPriority(kCloseButtonPriority);
            _closeButton->setPosition(board.width + WindowUtility::resizeX(4), board.height - WindowUtility::resizeY(38));
            _newsBoard->addChild(_closeButton);
            _menuButtonList->addObject(_closeButton);
        }
    }

    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    menuButtonLock();
    setVisible(false);
    setTouchEnabled(false);
    return true;
}

std::string InfoAppNewsLayer::newsPageUrl(int newsId) {
    std::string base = ServerSettings::getGameServerBaseUrl();
    while (!base.empty() && base.back() == '/') base.pop_back();
    char page[32];
    // Id 12 gives page_12.php; the longest int makes 20 characters, which fit the buffer.
    std::snprintf(page, sizeof page, "page_%d.php", newsId);
    return base + "/news/" + Language::lanIdentifier() + "/" + page;
}

void InfoAppNewsLayer::open(NewsRow* row) {
    if (!row) return;
    GameCore::sharedGameCore()->focusInfoCustomWebView();
    setTouchEnabled(true);
    setVisible(true);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Without a board the window's top edge stands in, and the page starts 44 scaled units below
    // it.
    float boardTop = win.height;
    if (_newsBoard) {
        const engine::Rect box = _newsBoard->getBoundingBox();
        boardTop = box.getMinY() + box.size.height;
    }
    // The page lies under the board's title bar, 44 units below its top edge.
    const engine::Size page = WindowUtility::resize(718, 408);
    // Measured as a fraction from the window's top: height 1000, board top 800 and an offset of 44
    // give (44 + 200) / 1000 = 0.244.
    const float y = (WindowUtility::resizeY(44) + win.height - boardTop) / win.height;
    NativeCodeLauncher::openCustomWebView(newsPageUrl(row->getNewsId()), 0.5f, y, page.width / win.width,
                                          page.height / win.height);
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
}

void InfoAppNewsLayer::close() {
    NativeCodeLauncher::closeCustomWebView();
    menuButtonLock();
    setVisible(false);
    setTouchEnabled(false);
    // The delegate hears of it while the native-view focus is still held; the focus goes back
    // last.
    if (_delegate) _delegate->delegate_closedInfoAppNewsLayer();
    GameCore::sharedGameCore()->unfocusNativeView();
}

void InfoAppNewsLayer::delegateClickedMenuButton(engine::Sprite* sprite) {
    if (sprite && sprite->getTag() == kTagClose) close();
}

// Nothing of the mailbox below reacts while the page shows.
bool InfoAppNewsLayer::onTouchBegan(engine::Touch*) { return true; }
