/*
 * Builds the pieces that several panels share and adds them to the layer the caller passes in. The
 * sheet has to be loaded before the board, the status strip or the close button is made, since
 * they take their pictures from sprite frames by name. The builders return null when their main
 * picture cannot be made, and add nothing to the layer then.
 */
#include "side/PanelParts.h"

#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace {
constexpr char kSheetPlist[] = "sheet_info.plist";
constexpr char kSheetTexture[] = "sheet_info.png";
constexpr float kSlideSeconds = 0.3f;
}  // namespace

namespace PanelParts {

void loadSheet() {
    // The default format is global state: it is switched just for this load and then set to
    // RGBA8888, whatever it was before. Without the second call, later textures would load in 16
    // bits as well.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheetPlist, kSheetTexture);
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
}

void unloadSheet() {
    // Texture and frames sit in two separate caches, so both are cleared, under the names
    // loadSheet used.
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheetPlist);
}

engine::Sprite* addBackground(engine::Node* layer) {
    engine::Sprite* background = engine::Sprite::create("bg_shop_sea.png");
    if (!background) return nullptr;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    background->setPosition(win.width / 2, win.height / 2);
    layer->addChild(background);
    // The strip is optional: without its frame the plain background is still returned.
    if (engine::Sprite* status = engine::Sprite::createWithSpriteFrameName("bg_shop_status.png")) {
        const engine::Size size = background->getContentSize();
        status->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        status->setPosition(size.width / 2, size.height);
        background->addChild(status);
    }
    return background;
}

engine::Scale9Sprite* addBoard(engine::Node* layer, const char* frame, const engine::Size& size, float top) {
    // The rectangle is the stretching middle, 40 by 40 starting at 30, 30 before resizing; the
    // borders around it keep their thickness at any board size.
    engine::Scale9Sprite* board = engine::Scale9Sprite::createWithSpriteFrameName(
        frame, engine::Rect(WindowUtility::resizeX(30), WindowUtility::resizeY(30), WindowUtility::resizeX(40),
                            WindowUtility::resizeY(40)));
    if (!board) return nullptr;
    board->setContentSize(size);
    board->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    board->setPosition(engine::Director::getInstance()->getWinSize().width / 2, top);
    layer->addChild(board, 1);
    return board;
}

MenuButton* addCloseButton(engine::Node* layer, MenuButtonDelegate* delegate, const engine::Vec2& position) {
    MenuButton* button = MenuButton::createWithSpriteFrameName("btn_cancel_shop.png", delegate);
    if (!button) return nullptr;
    button->setTag(kCloseTag);
    button->changeTouchPriority(kControlPriority);
    button->setPosition(position);
    // Order 4 puts the button above the board, which has order 1.
    layer->addChild(button, 4);
    return button;
}

void slideTo(engine::Node* layer, float y, engine::SEL_CallFunc arrived) {
    layer->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(0.f, y)),
                                              engine::CallFunc::create(layer, arrived)));
}

}  // namespace PanelParts
