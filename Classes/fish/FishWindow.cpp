// The fish window: the board that the fish-detail pager shows for a fish,
// with its icon, lock, rank text, name, gauges, sell price and growth
// countdown. Pictures the caches lack are left out.
#include "Util/PNAtlas.h"
#include "Util/ProgressBar.h"
#include "Util/TToggleSprite.h"
#include "Util/WindowUtility.h"
#include "bridge/GameApp.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "fish/FishSpriteFrameManager.h"

namespace {

const engine::Vec2 kRightMiddle(1.f, 0.5f);

// Design units of the board.
engine::Vec2 at(float x, float y) { return engine::Vec2(WindowUtility::resizeX(x), WindowUtility::resizeY(y)); }

// Without a shared app object this answers false, so the gauges take the non-Japanese column.
bool appIsJapanese() {
    const GameApp* app = GameApp::sharedApp();
    return app && app->isAppJapanese();
}

// Adds the frame to the board at the point; null when the frame is missing.
engine::Sprite* addFrame(engine::Sprite* board, const char* frameName, const engine::Vec2& point) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    sprite->setPosition(point);
    board->addChild(sprite);
    return sprite;
}

// Passes the node back under its own type, so sprites and atlases can share this and still be
// stored in typed fields. A null node stays null and nothing is added. No position is set here.
template <typename T>
T* addHidden(engine::Sprite* board, T* node, const engine::Vec2& anchor) {
    if (!node) return nullptr;
    node->setAnchorPoint(anchor);
    node->setVisible(false);
    board->addChild(node);
    return node;
}

// The window pictures by the variant drawn.
enum WindowPicture { kIcon = 2, kIconRare = 3, kName = 4, kIconGold = 8, kNameGold = 9, kIconSuperRare = 10 };

}  // namespace

// The choice goes by the effective variant, not by the raw rank and kind. Gold is tested first and
// so wins over any rank: a gold variant of rank 1 gets picture 8, not 3. Ranks other than 1 and 2
// fall back to the plain icon.
const char* Fish::_windowThumbnailName() const {
    const FishVariant variant = FishSpriteFrameManager::getEffectiveVariant(_fishType, _rank, _kindType);
    if (isGoldKind(variant.kind)) return thumbnailFile(_fishType, kIconGold);
    if (variant.rank == 1) return thumbnailFile(_fishType, kIconRare);
    if (variant.rank == 2) return thumbnailFile(_fishType, kIconSuperRare);
    return thumbnailFile(_fishType, kIcon);
}

void Fish::_buildFishWindow() {
    // The fish's row of the sell list adds these two itself.
    engine::assignRetained(_growBarListNode,
                           ProgressBar::create("gauge_bg.png", "gauge_blue.png", "gauge_line.png", at(94, 13)));
    engine::assignRetained(_sellPriceListAtlas,
                           PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_FISH_WINDOW_SELL_PRICE, 0));

    engine::Sprite* board = engine::Sprite::create("bg_fish_window.png");
    // Without the background nothing else is built: the two list nodes above are already replaced,
    // while the board fields keep their former values.
    if (!board) return;
    const engine::Vec2 iconAt = at(90, 172);
    // The order of adding is the drawing order: the glow first, the rank glow over it and the icon
    // on top.
    addFrame(board, "effect_fish_window.png", iconAt);
    // A gold fish gets no rank glow. For the others rank 1 takes the rare picture and any further
    // non-zero rank the super rare one.
    if (!isGoldKind(_kindType) && _rank != 0) {
        addFrame(board, _rank == 1 ? "effect_fish_window_rare.png" : "effect_fish_window_srare.png", iconAt);
    }
    addFrame(board, _windowThumbnailName(), iconAt);

    // This and the other pieces put on the board are stored without a retain of their own; the
    // board, as their parent, keeps them alive.
    _lock = TToggleSprite::createWithSpriteFrameName("btn_lock_on.png", "btn_lock_off.png");
    if (_lock) {
        _lock->setPosition(at(154, 237));
        board->addChild(_lock);
    }
    // Unlike the glow, the rank text does not look at the kind, so a gold fish with a rank shows
    // it too.
    if (_rank != 0) {
        addFrame(board, _rank == 1 ? "txt_fish_window_rare.png" : "txt_fish_window_srare.png",
                 engine::Vec2(iconAt.x, iconAt.y - WindowUtility::resizeY(80)));
    }
    addFrame(board, thumbnailFile(_fishType, isGoldKind(_kindType) ? kNameGold : kName), at(350, 237));

    // Both gauges share this column, 8 units further left in the Japanese app.
    const float gaugeX = appIsJapanese() ? 378.f : 386.f;
    _fishWindowGrowBar = ProgressBar::create("gauge_bg.png", "gauge_blue.png", "gauge_line.png", at(gaugeX, 184));
    if (_fishWindowGrowBar) board->addChild(_fishWindowGrowBar);
    _fishWindowHungryBar = ProgressBar::create("gauge_bg.png", "gauge_yellow.png", "gauge_line.png", at(gaugeX, 146));
    if (_fishWindowHungryBar) board->addChild(_fishWindowHungryBar);

    _fishWindowSellPriceAtlas = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_FISH_WINDOW_SELL_PRICE, 0);
    if (_fishWindowSellPriceAtlas) {
        // Anchored at its right edge, the price keeps that edge at 469 and grows to the left as
        // digits are added.
        _fishWindowSellPriceAtlas->setAnchorPoint(kRightMiddle);
        _fishWindowSellPriceAtlas->setPosition(at(469, 104));
        board->addChild(_fishWindowSellPriceAtlas);
    }
    _growMaxSprite = addHidden(board, engine::Sprite::createWithSpriteFrameName("grow_max.png"),
                               engine::Vec2(0.5f, 0.5f));
    // This sits at the height of the growth gauge, but its column is fixed at 378 whatever the
    // language.
    if (_growMaxSprite) _growMaxSprite->setPosition(at(378, 184));
    // The countdown pieces from here on get an anchor but no position, so they must be placed
    // before they are shown.
    _growRestSprite = addHidden(board, engine::Sprite::createWithSpriteFrameName("grow_ato.png"), kRightMiddle);
    _growHourSprite = addHidden(board, engine::Sprite::createWithSpriteFrameName("grow_hour.png"), kRightMiddle);
    _growMinuteSprite = addHidden(board, engine::Sprite::createWithSpriteFrameName("grow_minute.png"), kRightMiddle);
    _growHourAtlas =
        addHidden(board, PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_FISH_WINDOW_GROW_HOURS, 99), kRightMiddle);
    _growMinuteAtlas =
        addHidden(board, PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_FISH_WINDOW_GROW_MINUTES, 99), kRightMiddle);
    // The board is retained only once it is complete. On a rebuild the old board is let go here,
    // after the fields above already point at the new pieces.
    engine::assignRetained(_fishWindowBoard, board);
}
