/*
 * Turns a level-up response into a board and runs it from drop-in to close. showLevelUpBoard has
 * readContents sort the rewards into Contents, _buildBoard lays them out, and an action sequence
 * ends in _endAnimation, which clears the flag that makes onTouchBegan ignore taps. The next tap
 * runs _close, which empties and hides the board and tells the delegate last. The board sprite is
 * kept for the next showing if the size still fits. The members pointing at its children are not
 * owners and are reset whenever those children are removed.
 */
#include "scene/LevelUpLayer.h"

#include <cstdio>
#include <new>

#include "Util/ModalBackdrop.h"
#include "Util/PNAtlas.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "bridge/GameApp.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/GameCore.h"
#include "model/Player.h"

using engine::Vec2;

namespace {

// Out of 255, so the backdrop is 80 percent opaque.
constexpr std::uint8_t kDimOpacity = 204;
// At this scale three digits take the width of 2.4 full-size ones.
constexpr float kLevelScaleFrom100 = 0.8f;

float resizeX(float value) { return WindowUtility::resizeX(value); }
float resizeY(float value) { return WindowUtility::resizeY(value); }

// The pattern must hold exactly one int conversion: "levelup_bonus_fish_%d" with index 2 reads
// "levelup_bonus_fish_2". The value counts only when the result is true. The longest key used
// below has 29 characters, well within the buffer.
bool readIndexed(const JsonMap& response, const char* pattern, int index, int* value) {
    char key[64];
    std::snprintf(key, sizeof key, pattern, index);
    return readJsonInt(response, key, *value);
}

// A missing app object counts as not Japanese, which selects the other layout.
bool appIsJapanese() {
    const GameApp* app = GameApp::sharedApp();
    return app && app->isAppJapanese();
}

// A picture of the sheets centred at the point of the parent; skipped when missing.
engine::Sprite* addPicture(engine::Node* parent, const char* frameName, const Vec2& point) {
    // Turned away before a sprite is created, because a thumbnail lookup gives an empty name for a
    // type it does not hold.
    if (!frameName || !*frameName) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    sprite->setPosition(point);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

// Yields at most two frames, to match the two caption places on the board. New goods with a gift
// give "new" and "bonus"; when all three flags are set, "bonus" is the one dropped. The order
// decides which caption stands higher.
std::vector<const char*> LevelUpLayer::Contents::captions() const {
    std::vector<const char*> frames;
    if (newGoods) frames.push_back("txt_lvup_new.png");
    if (holder) frames.push_back("txt_lvup_max.png");
    if (gift && !(newGoods && holder)) frames.push_back("txt_lvup_bonus.png");
    return frames;
}

// Icons fill a limited number of places in a fixed order of precedence: fish, items, holders,
// diamonds. Whatever comes after the places run out gets no icon.
LevelUpLayer::Contents LevelUpLayer::readContents(const JsonMap& response) {
    Contents contents;
    int value = 0;
    for (int i = 0; i < kMaxIcons; ++i) {
        // The catalogue names no picture for a type it does not hold.
        if (readIndexed(response, "levelup_bonus_fish_%d", i, &value) && *Fish::shopThumbnailFile(value)) {
            contents.icons.push_back({Icon::kFish, value});
        }
    }
    const int fish = static_cast<int>(contents.icons.size());
    // Runs once for each place the fish left free: with 3 places and 1 fish it reads items 0 and
    // 1, and with 3 fish it does not run. An unknown item still uses up its index, so a later one
    // is not read in its stead.
    for (int i = 0; i <= kMaxIcons - 1 - fish; ++i) {
        if (readIndexed(response, "levelup_bonus_item_%d", i, &value) && *Item::shopThumbnailFile(value)) {
            contents.icons.push_back({Icon::kItem, value});
        }
    }
    // Has to be taken here, while the list holds just fish and items; after the next loop holders
    // would count as new goods.
    contents.newGoods = !contents.icons.empty();
    const struct {
        const char* key;
        Icon::Kind kind;
    } holders[] = {{"levelup_bonus_fish_holder_%d", Icon::kFishHolder},
                   {"levelup_bonus_item_holder_%d", Icon::kItemHolder},
                   {"levelup_bonus_friend_holder_%d", Icon::kFriendHolder}};
    for (const auto& holder : holders) {
        // Stops before the flag is set, so the "max" caption appears only when a holder icon is
        // really on the board.
        if (contents.icons.size() >= kMaxIcons) break;
        if (!readIndexed(response, holder.key, 0, &value)) continue;
        contents.icons.push_back({holder.kind, value});
        contents.holder = true;
    }
    if (contents.icons.size() < kMaxIcons && readIndexed(response, "levelup_bonus_diamond_%d", 0, &value)) {
        contents.icons.push_back({Icon::kDiamond, value});
        contents.gift = true;
    }
    // Coins have their own line on the board and take no icon place, so they are read even when
    // the places are full.
    contents.hasCoins = readIndexed(response, "levelup_bonus_gold_%d", 0, &contents.coins);
    return contents;
}

LevelUpLayer* LevelUpLayer::create(LevelUpLayerDelegate* delegate) {
    return createWithDelegate<LevelUpLayer>(delegate);
}

// The layer starts hidden and deaf to touches; showLevelUpBoard switches both on and _close
// switches them off. Swallowing keeps a claimed touch from the layers beneath.
bool LevelUpLayer::init() {
    if (!MasterLayer::init()) return false;
    _dimSprite = ModalBackdrop::create(kDimOpacity);
    if (_dimSprite) {
        _dimSprite->setVisible(false);
        addChild(_dimSprite);
    }
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(false);
    return true;
}

// The backdrop's visibility serves as the shown state, so the answer is already true while the
// board is still dropping.
bool LevelUpLayer::isShowBoard() const { return _dimSprite && _dimSprite->isVisible(); }

// Every kind shares one base picture, with its parts added in that picture's coordinates. A part
// placed at height h is centred on the top edge and sticks out half above it.
engine::Sprite* LevelUpLayer::_makeIcon(const Icon& icon) {
    engine::Sprite* sprite = ModalBackdrop::spriteFrameOrEmpty("ng_lvup_icon.png");
    const engine::Size size = sprite->getContentSize();
    const float w = size.width;
    const float h = size.height;
    const Vec2 centre(w / 2, h / 2);
    // Puts the plus on the top edge, left of the middle, and the number just right of it with
    // their bottoms level. A plus centred at x 50 and 20 wide ends at 60, so the number starts at
    // 62 if resizeX leaves values unchanged. If the plus is missing, the number uses the same
    // point with a width of zero.
    const auto holderIcon = [&](const char* picture, float plusOffset) {
        addPicture(sprite, picture, centre);
        engine::Sprite* plus = addPicture(sprite, "lvup_plus.png", Vec2(w / 2 - resizeX(plusOffset), h));
        engine::LabelAtlas* label = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LEVEL_UP_LEVEL_YELLOW, icon.value);
        if (!label) return;
        const engine::Size plusSize = plus ? plus->getContentSize() : engine::Size();
        const Vec2 plusAt = plus ? plus->getPosition() : Vec2(w / 2 - resizeX(plusOffset), h);
        label->setAnchorPoint(Vec2(0.f, 0.f));
        label->setPosition(plusAt.x + plusSize.width / 2 + resizeX(2), plusAt.y - plusSize.height / 2);
        sprite->addChild(label);
    };
    switch (icon.kind) {
        case Icon::kFish:
        case Icon::kItem:
            addPicture(sprite, icon.kind == Icon::kFish ? Fish::shopThumbnailFile(icon.value)
                                                        : Item::shopThumbnailFile(icon.value),
                       centre);
            addPicture(sprite, "lvup_new.png", Vec2(w / 2, h));
            break;
        case Icon::kFishHolder:
            holderIcon("icon_lvup_fish.png", 30);
            break;
        case Icon::kItemHolder:
            holderIcon("icon_lvup_interior.png", 20);
            break;
        case Icon::kFriendHolder:
            holderIcon("icon_lvup_friend.png", 20);
            break;
        case Icon::kDiamond:
            addPicture(sprite, "icon_lvup_diamond.png", centre);
            // Diamonds show their amount centred on the top edge, with no plus before it.
            if (engine::LabelAtlas* label =
                    PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_EXPERIENCE_AMOUNT, icon.value)) {
                label->setAnchorPoint(Vec2(0.5f, 0.5f));
                label->setPosition(w / 2, h);
                sprite->addChild(label);
            }
            break;
    }
    return sprite;
}

// Rebuilds everything on the board from the contents. The caller still has to place the board and
// make it visible, since _close may have left it hidden.
void LevelUpLayer::_buildBoard(const Contents& contents) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const int kind = contents.large() ? kLargeBoard : kMiniBoard;
    // The tag remembers which size the board was made in, so the sprite is replaced only when the
    // size changes.
    if (_board && _board->getTag() != kind) {
        _board->removeFromParentAndCleanup(true);
        _board = nullptr;
    }
    if (!_board) {
        _board = ModalBackdrop::spriteFrameOrEmpty(kind == kLargeBoard ? "bg_lvup.png" : "bg_lvup_mini.png");
        _board->setPosition(window.width / 2, window.height / 2);
        addChild(_board);
    }
    _board->setTag(kind);
    // Removing the children may destroy them, so every member that pointed at one is reset right
    // after, before new ones are made.
    _board->removeAllChildrenWithCleanup(true);
    _iconSprites.clear();
    _captionSprites.clear();
    _titleSprite = nullptr;
    _levelLabel = nullptr;
    _coinLabel = nullptr;

    const float B = _board->getContentSize().width;
    const float BH = _board->getContentSize().height;
    const bool japanese = appIsJapanese();
    // The level comes from the player model and not from the response, so the model has to be up
    // to date before the board is shown. Without a player it reads 0.
    const Player* player = GameCore::sharedGameCore()->getPlayer();
    const int level = player ? player->getLevel() : 0;
    const bool threeDigits = level >= 100;

    _titleSprite = engine::Sprite::createWithSpriteFrameName("txt_lvup_1.png");
    if (_titleSprite) {
        _titleSprite->setAnchorPoint(Vec2(0.5f, 1.f));
        // From level 100 the title moves left to make room for the third digit.
        _titleSprite->setPosition(B / 2 - (threeDigits ? resizeX(22) : 0.f),
                                  BH - resizeY(kind == kLargeBoard ? 174 : 212));
        _board->addChild(_titleSprite);
        engine::LabelAtlas* label = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LEVEL_UP_LEVEL, level);
        if (label) {
            // The number is a child of the title, so these offsets count from the title's lower
            // left corner and follow it when it moves. The number's place within the title differs
            // by language.
            label->setAnchorPoint(Vec2(0.f, 0.f));
            if (japanese) {
                label->setPosition(resizeX(304), threeDigits ? 0.f : -resizeY(1));
            } else {
                label->setPosition(threeDigits ? resizeX(368) : resizeX(370), threeDigits ? -resizeY(1) : -resizeY(2));
            }
            if (threeDigits) label->setScale(kLevelScaleFrom100);
            _titleSprite->addChild(label);
            _levelLabel = label;
        }
    }

    const float iconY = BH - resizeY(244);
    // Icons are all made before any is placed, because the spacing depends on how many there are.
    for (const Icon& icon : contents.icons) _iconSprites.push_back(_makeIcon(icon));
    const std::size_t count = _iconSprites.size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::Sprite* sprite = _iconSprites[i];
        const float w = sprite->getContentSize().width;
        float x = B / 2;
        // Both layouts leave a gap of 20 around the middle of the board. With a board 600 wide,
        // icons 100 wide and resizeX leaving values unchanged, two icons are centred at 240 and
        // 360, and three at 180, 300 and 420. A single icon stays at 300.
        if (count == 2) x = i == 0 ? B / 2 - resizeX(10) - w / 2 : B / 2 + resizeX(10) + w / 2;
        if (count == 3) x = B / 2 + (static_cast<float>(i) - 1.f) * (resizeX(20) + w);
        sprite->setAnchorPoint(Vec2(0.5f, 1.f));
        sprite->setPosition(x, iconY);
        _board->addChild(sprite);
    }

    // Heights above the board's lower edge, the first caption higher. The bound of 2 in the loop
    // protects this array should captions() ever return more.
    const float captionY[] = {resizeY(164), resizeY(126)};
    const std::vector<const char*> captions = contents.captions();
    for (std::size_t i = 0; i < captions.size() && i < 2; ++i) {
        if (engine::Sprite* caption = addPicture(_board, captions[i], Vec2(B / 2, captionY[i]))) {
            _captionSprites.push_back(caption);
        }
    }

    // Leaves the coin label null, as it was reset above.
    if (!contents.hasCoins) return;
    const float y = resizeY(kind == kLargeBoard ? 90 : 180);
    engine::LabelAtlas* coins = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_EXPERIENCE_AMOUNT, contents.coins);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("txt_lvup_coin.png");
    // A part that could not be created counts as zero wide, so the other is still placed.
    const float numberWidth = coins ? coins->getContentSize().width : 0.f;
    const float pictureWidth = picture ? picture->getContentSize().width : 0.f;
    // Number first, then the picture, centred as a pair. On a board 600 wide, a number of 60, a
    // gap of 8 and a picture of 40 make 108, so the number starts at 246 and the picture at 314,
    // ending at 354.
    if (japanese) {
        const float start = B / 2 - (numberWidth + resizeX(8) + pictureWidth) / 2;
        if (coins) {
            coins->setAnchorPoint(Vec2(0.f, 0.5f));
            coins->setPosition(start, y);
        }
        if (picture) {
            picture->setAnchorPoint(Vec2(0.f, 0.5f));
            picture->setPosition(start + numberWidth + resizeX(8), y - resizeY(2));
        }
    } else {
        // Here the picture comes first and ends at the middle, while the number starts 14 to its
        // right and grows rightwards, so the pair is not centred as a whole.
        if (coins) {
            coins->setAnchorPoint(Vec2(0.f, 0.5f));
            coins->setPosition(B / 2 + resizeX(14), y);
        }
        if (picture) {
            picture->setAnchorPoint(Vec2(1.f, 0.5f));
            picture->setPosition(B / 2, y - resizeY(2));
        }
    }
    if (coins) _board->addChild(coins);
    if (picture) _board->addChild(picture);
    _coinLabel = coins;
}

// The board starts with its centre half a window above the top edge and drops to just above the
// middle: in a window 960 high, from 1440 to 480 plus the resized 20.
void LevelUpLayer::showLevelUpBoard(const JsonMap& response) {
    _buildBoard(readContents(response));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (_dimSprite) _dimSprite->setVisible(true);
    // A sequence left from an earlier showing would go on moving the board and could end the tap
    // guard too soon.
    _board->stopAllActions();
    _board->setPosition(window.width / 2, window.height * 1.5f);
    _board->setVisible(true);
    _board->setOpacity(0);
    // The move and the fade run together, then the delay holds. Taps are ignored for the sum of
    // both times, so a tap meant for the play beneath does not close the board unread.
    _board->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::MoveTo::create(kDropSeconds, Vec2(window.width / 2, window.height / 2 + resizeY(20))),
            engine::FadeIn::create(kDropSeconds)),
        engine::DelayTime::create(kGuardSeconds),
        engine::CallFunc::create(this, callfunc_sel(LevelUpLayer::_endAnimation))));
    _animating = true;
    setTouchEnabled(true);
    Sound::levelup();
}

void LevelUpLayer::_endAnimation() { _animating = false; }

// Claims the touch even while the board is dropping, so nothing below reacts to it in the
// meantime.
bool LevelUpLayer::onTouchBegan(engine::Touch*) {
    if (!_animating) _close();
    return true;
}

// The emptied board stays as a hidden child, ready for _buildBoard to reuse.
void LevelUpLayer::_close() {
    if (_dimSprite) _dimSprite->setVisible(false);
    setTouchEnabled(false);
    if (_board) {
        _board->removeAllChildrenWithCleanup(true);
        _board->setVisible(false);
    }
    _iconSprites.clear();
    _captionSprites.clear();
    _titleSprite = nullptr;
    _levelLabel = nullptr;
    _coinLabel = nullptr;
    // The number textures are released after the labels using them have been taken off the board.
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_LEVEL_UP_LEVEL_YELLOW);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_LEVEL_UP_LEVEL);
    dovunative::NativeCodeLauncher::releaseMemory();
    // Comes last, so the delegate finds the layer fully closed and can start something new from
    // inside the call.
    if (_delegate) _delegate->delegate_clickedLevelUpCloseButton();
}
