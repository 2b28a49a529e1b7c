#pragma once

#include <vector>

#include "Util/DelegateLayer.h"
#include "network/JsonMap.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

// What LevelUpLayer reports to the scene that shows it; the operation does
// nothing unless the scene overrides it.
class LevelUpLayerDelegate {
public:
    virtual ~LevelUpLayerDelegate() = default;

    // The board was closed by a tap.
    virtual void delegate_clickedLevelUpCloseButton() {}
};

// The board that announces a new level: it drops in from above over a dimmed
// screen with the level, up to three icons of what the level brings (new
// fish and interior goods, larger holders, a diamond gift), one or two
// captions and a coin gift. A tap anywhere after the drop-in and a short wait
// closes it. The board sprite is made on the first show and kept, and made
// again only when the other size is needed.
class LevelUpLayer : public DelegateLayer<LevelUpLayerDelegate> {
public:
    static constexpr int kTouchPriority = -200;
    static constexpr float kDropSeconds = 0.3f;
    static constexpr float kGuardSeconds = 0.5f;
    // The board's tag: which picture it is.
    enum { kMiniBoard = 0, kLargeBoard = 1 };
    static constexpr int kMaxIcons = 3;

    // What an answer brings, as the board shows it.
    struct Icon {
        enum Kind { kFish, kItem, kFishHolder, kItemHolder, kFriendHolder, kDiamond };
        Kind kind;
        int value;  // the type of a good, else the amount
    };
    struct Contents {
        std::vector<Icon> icons;
        bool newGoods = false;
        bool holder = false;
        bool gift = false;
        bool hasCoins = false;
        int coins = 0;
        bool large() const { return newGoods || holder || gift; }
        // The caption frames, at most two, in order.
        std::vector<const char*> captions() const;
    };
    // The icons by the rules: new fish first, then new items while there is
    // room, then the holders and the diamonds. A type outside the catalogue
    // counts as absent.
    static Contents readContents(const JsonMap& response);

    static LevelUpLayer* create(LevelUpLayerDelegate* delegate);

    // Builds the board for the level-up answer and drops it in.
    virtual void showLevelUpBoard(const JsonMap& response);
    bool isShowBoard() const;
    // True from the start of the drop-in until the wait after it has ended.
    bool isAnimating() const { return _animating; }

    // Swallows every touch while the board shows; a touch after the guard closes it.
    bool onTouchBegan(engine::Touch* touch) override;
    void _endAnimation();

    engine::Sprite* getBoard() const { return _board; }
    engine::Sprite* getDimSprite() const { return _dimSprite; }
    // The icons of the board shown, left to right.
    const std::vector<engine::Sprite*>& getIconSprites() const { return _iconSprites; }
    const std::vector<engine::Sprite*>& getCaptionSprites() const { return _captionSprites; }
    engine::Sprite* getTitleSprite() const { return _titleSprite; }
    engine::Node* getLevelLabel() const { return _levelLabel; }
    engine::Node* getCoinLabel() const { return _coinLabel; }

protected:
    friend class DelegateLayer<LevelUpLayerDelegate>;
    LevelUpLayer() = default;
    bool init() override;

private:
    void _close();
    void _buildBoard(const Contents& contents);
    engine::Sprite* _makeIcon(const Icon& icon);

    bool _animating = false;
    // Held by the display tree.
    engine::Sprite* _dimSprite = nullptr;
    engine::Sprite* _board = nullptr;
    // Children of the board while it shows.
    std::vector<engine::Sprite*> _iconSprites;
    std::vector<engine::Sprite*> _captionSprites;
    engine::Sprite* _titleSprite = nullptr;
    engine::Node* _levelLabel = nullptr;
    engine::Node* _coinLabel = nullptr;
};
