#pragma once

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class Array;
class FiniteTimeAction;
class LabelAtlas;
class Sprite;
}  // namespace engine
class ProgressBar;
class TToggleSprite;

// The base of every fish. A fish is a model object, not a node: it owns its
// swimming sprite (made and released by the species class) and the fish
// window board with its gauges, and holds the identity, hunger, growth and
// price state and the flags through which pairs, schools, food mode and the
// edit modes take control of it. Species classes derive from it directly and
// are made only by FishFactory::createFish.
class Fish : public engine::Ref {
public:
    // The species, 1 to 224.
    typedef int FISH_TYPE;
    // 0 normal, 1 rare, 2 super-rare.
    typedef int FISH_RANK;
    // 0 normal, 1 gold; any other non-zero kind counts as gold.
    typedef int FISH_KIND_TYPE;
    // The size the player chose for a full-grown fish: 0 full (scale 1.0),
    // 1 scale 0.7, 2 scale 0.85.
    typedef int SCALE_TYPE;
    // A column of the price table: 0 buy price in coins, 1 buy price in
    // diamonds, 2 gold-ticket price of the gold kind, 3 sell price of a
    // full-grown normal fish, 4 that of a gold one, 5 the player level from
    // which the species is sold, 6 minutes to full growth.
    typedef int PARAMS_TYPE;
    // Which picture a name stands for: 0 shop icon, 1 shop name, 2 fish-window
    // icon, 3 its rare variant, 4 fish-window name, 5 shop icon rare, 6 shop
    // icon gold, 7 shop name gold, 8 fish-window icon gold, 9 fish-window name
    // gold, 10 fish-window icon super-rare, 11 shop icon super-rare.
    typedef int THUMBNAIL_TYPE;

    // Action tags on the sprite.
    static constexpr int kSwimAnimationTag = 1;
    static constexpr int kSwimTag = 2;
    static constexpr int kPairShowTag = 3;
    // The edit-mode highlight, a child of the sprite.
    static constexpr int kFocusTag = 123;

    // The sprite-frame name of a species' picture, or "" for a species outside
    // 1 to 224 or a picture the species has no name for. The text lives for
    // the whole run.
    static const char* thumbnailFile(FISH_TYPE type, THUMBNAIL_TYPE thumbnail);
    static const char* shopThumbnailFile(FISH_TYPE type);
    static const char* shopNameFile(FISH_TYPE type);
    static const char* fishWindowThumbnailFile(FISH_TYPE type);
    static const char* fishWindowThumbnailRareFile(FISH_TYPE type);
    static const char* fishWindowNameFile(FISH_TYPE type);
    static const char* sellThumbnailRareFile(FISH_TYPE type);
    static const char* shopThumbnailFileG(FISH_TYPE type);
    static const char* shopNameFileG(FISH_TYPE type);
    static const char* fishWindowThumbnailFileG(FISH_TYPE type);
    static const char* fishWindowNameFileG(FISH_TYPE type);
    static const char* fishWindowThumbnailSRareFile(FISH_TYPE type);
    static const char* sellThumbnailSRareFile(FISH_TYPE type);

    // A value of the species' price row; 0 for a species or column out of range.
    static int params(FISH_TYPE type, PARAMS_TYPE column);
    static int buyPrice(FISH_TYPE type);
    static int buyDiamond(FISH_TYPE type);
    static int buyGoldTicket(FISH_TYPE type);
    static int sellPrice(FISH_TYPE type);
    static int sellGoldTicket(FISH_TYPE type);
    static int buyPossibleLevel(FISH_TYPE type);
    static int growTimeMinute(FISH_TYPE type);

    // Every test of "is this fish gold" goes through here: gold is any kind
    // other than 0, not only 1.
    static bool isGoldKind(FISH_KIND_TYPE kind) { return kind != 0; }

    Fish();
    // Releases the board, the gauges, the list pieces and the sparkle; the
    // species class releases the sprite. Nothing is taken out of the display
    // tree: whoever shows the pieces removes them first.
    ~Fish() override;
    Fish(const Fish&) = delete;
    Fish& operator=(const Fish&) = delete;

    // --- accessors: each getter returns its field, each setter only stores
    virtual int getId() const { return _id; }
    virtual void setId(int id) { _id = id; }
    virtual FISH_TYPE getFishType() const { return _fishType; }
    virtual int getSpeedType() const { return _speedType; }
    virtual engine::Sprite* getSprite() const { return _sprite; }
    virtual engine::Sprite* getGoldEffect() const { return _goldEffect; }
    virtual TToggleSprite* getLock() const { return _lock; }
    virtual engine::Vec2 getEditModeAdjustPosition() const { return _editModeAdjustPosition; }
    virtual void setEditModeAdjustPosition(const engine::Vec2& position) { _editModeAdjustPosition = position; }
    virtual float getMoveMinY() const { return _moveMinY; }
    virtual float getMoveMaxY() const { return _moveMaxY; }
    virtual engine::Sprite* getFishWindowBoard() const { return _fishWindowBoard; }
    virtual ProgressBar* getHungryBarNode() const { return _hungryBarNode; }
    virtual ProgressBar* getGrowBarListNode() const { return _growBarListNode; }
    virtual engine::LabelAtlas* getSellPriceListAtlas() const { return _sellPriceListAtlas; }
    // The sell price in coins and the diamonds for finishing the growth at
    // once, as last worked out; commands send them as they stand.
    virtual int getLastCalculatePrice() const { return _lastCalculatePrice; }
    virtual void setLastCalculatePrice(int price) { _lastCalculatePrice = price; }
    virtual int getLastCalculateDirectGrowDiamond() const { return _lastCalculateDirectGrowDiamond; }
    virtual void setLastCalculateDirectGrowDiamond(int diamond) { _lastCalculateDirectGrowDiamond = diamond; }
    // Game-clock seconds.
    virtual int64_t getBuyTimeStamp() const { return _buyTimeStamp; }
    virtual void setBuyTimeStamp(int64_t timeStamp) { _buyTimeStamp = timeStamp; }
    virtual int64_t getHungryPercentUpdateTimestampBase() const { return _hungryPercentUpdateTimestampBase; }
    virtual void setHungryPercentUpdateTimestampBase(int64_t timeStamp) { _hungryPercentUpdateTimestampBase = timeStamp; }
    virtual int64_t getHungryPercentUpdateTimestamp() const { return _hungryPercentUpdateTimestamp; }
    virtual void setHungryPercentUpdateTimestamp(int64_t timeStamp) { _hungryPercentUpdateTimestamp = timeStamp; }
    // Fullness, 0 (starving) to 100 (full); other values are clamped.
    virtual int getHungryPercent() const { return _hungryPercent; }
    virtual void setHungryPercent(int percent);
    virtual int64_t getFullGrownTimestamp() const { return _fullGrownTimestamp; }
    virtual void setFullGrownTimestamp(int64_t timeStamp) { _fullGrownTimestamp = timeStamp; }
    virtual int64_t getShortestBornTimestamp() const { return _shortestBornTimestamp; }
    virtual void setShortestBornTimestamp(int64_t timeStamp) { _shortestBornTimestamp = timeStamp; }
    virtual bool getParing() const { return _paring; }
    virtual void setParing(bool paring) { _paring = paring; }
    virtual bool getBorn() const { return _born; }
    virtual bool getFullGrown() const { return _fullGrown; }
    virtual bool getNotControl() const { return _notControl; }
    virtual void setNotControl(bool notControl) { _notControl = notControl; }
    // Rank and kind as the species constructor stored them; setting them
    // redraws nothing.
    virtual FISH_RANK getRank() const { return _rank; }
    virtual void setRank(FISH_RANK rank) { _rank = rank; }
    virtual FISH_KIND_TYPE getKindType() const { return _kindType; }
    virtual void setKindType(FISH_KIND_TYPE kindType) { _kindType = kindType; }
    virtual bool getFormation() const { return _formation; }
    virtual void setFormation(bool formation) { _formation = formation; }
    virtual bool getSelling() const { return _selling; }
    virtual void setSelling(bool selling) { _selling = selling; }
    virtual engine::Vec2 getMemoryPoint() const { return _memoryPoint; }

    // Swim bounds, start point, the hunger gauge and the fish window; the
    // factory calls it once, right after the species constructor, on a fish
    // that has its sprite.
    virtual bool init();
    virtual void setRandomPosition();
    // Starts the species' frame animation on the sprite (tag 1).
    virtual void startSwimAnimation() = 0;
    // Design points per second, by speed type and hunger.
    virtual float _swimSpeed();
    // Starts free swimming: the next swim leg.
    virtual void move();
    // Stops the swim leg (tag 2).
    virtual void stopSwim();
    virtual engine::Rect getFoodSensorArea();
    virtual engine::Rect getEatArea();
    // The touch rectangle.
    virtual engine::Rect box();
    // The breeding show of a species that stays in place; nothing here.
    virtual void specialPairBoxExecute(bool flip, const engine::Vec2& point, engine::FiniteTimeAction* callback);

    // --- display size of a full-grown fish
    // Stores the type; a full-grown fish shows it at once (an unknown type
    // shows full size and is stored as 0). A growing fish keeps its growth scale.
    void setScaleType(SCALE_TYPE scaleType);
    SCALE_TYPE getScaleType() const { return _scaleType; }
    // Full-grown fish only: the next type, 0 → 1 → 2 → 0.
    void resize();
    // Full-grown fish only: the scale of the stored type again.
    void resizeSpriteScale();

    // --- species sets
    // Bottom dwellers: food and taps keep to the sand.
    bool isDropType() const;
    // The large fish that cross the whole aquarium.
    bool isTunaType() const;
    // The garden eel, which never swims.
    bool isHoldType() const;

    // --- fish edit mode
    // A pulsing copy of the shown frame over the fish (child tag 123).
    void focus();
    void unFocus();
    // The highlight takes the sprite's current depth.
    void reloadFocusVertexZ();
    void memory();
    // Glides back to the remembered point in 0.2 s.
    void rollback();
    // Stops every action of the sprite (animation and swimming).
    void pauseAnimation();
    void resumeAnimation();

    // Appends the frame of the printf pattern filled with the index, when the
    // sprite-frame cache holds it; a missing frame is skipped.
    void _addSwimAnimationFrame(engine::Array* frames, const char* format, int index);

    // --- gold sparkle
    void initGoldEffect();
    // Called every 5 s: a gold fish whose sparkle rests starts it once in six calls.
    void startGoldEffect();

    void fishVisibleFalse();
    // Takes the sprite (and a gold fish's sparkle) off the screen; the fish
    // and its other pieces stay.
    void removeFishSprite();

    // --- swimming
    void startSwim(engine::FiniteTimeAction* action);
    void _moved();
    void changeTargetPointAction(const engine::Vec2& target, bool animated);
    void refreshRandomFishVertexZ();
    void knock(const engine::Vec2& point);
    void moveToTarget(const engine::Vec2& target, engine::FiniteTimeAction* callback);
    void _movedToTarget();
    void moveToTargetFoodModeStart(const engine::Vec2& target, engine::FiniteTimeAction* callback);

    // --- hunger, growth and prices
    void refreshHungryParam(int64_t now);
    void refreshHungryBar();
    void stepHungryClippingNodePosition();
    bool eat();
    void refreshGrowParam(int64_t now);
    void refreshFishSize();
    void fullGrown();
    void refreshFullGrown();
    void born();
    void calculateSellPrice();
    void calculateDirectGrowDiamond();

    // The picture of the stored type, kind and rank; "" when none fits.
    const char* _windowThumbnailName() const;
    // The stem of the frames of the variant drawn: the file key plus "_g",
    // "_r", "_sr" or nothing, by the stored type, rank and kind.
    const char* _frameStem() const;

protected:
    // The species constructor's last steps: the sprite on the first frame of
    // its variant, retained, and for the gold variant the sparkle of the
    // given size. A missing first frame leaves the sprite null, which the
    // factory refuses.
    void _makeSpeciesSprite(int goldEffectSize);
    // Runs the frames of the variant drawn, in order, each for `delay`
    // seconds, for ever, tagged 1.
    void _runSwimAnimation(const int* indices, int count, float delay);
    // Whether the variant drawn is the gold one.
    bool _drawsGold() const;

    void _buildFishWindow();
    float _scaleOf(SCALE_TYPE scaleType) const;

    // --- swimming: the leg every swimmer ends with (FishSwimming.cpp)
    // Turns toward the target and glides there at the swim speed (tag 2);
    // arriving ends the leg in _moved.
    void _swimLegTo(const engine::Vec2& target);
    // A new depth, −100 to −10, for the sprite and a gold fish's sparkle.
    void _setRandomVertexZ();
    // A random x of the swim area, moveMinX to moveMaxX.
    int _randomSwimX() const;

    // --- the species families with their own leg (FishOwnSwimming.cpp)
    // How a sometimes-bottom swimmer chooses between the sand and a free leg.
    enum SometimesBottomVariant { kSometimesBottomThirds, kSometimesBottomHalves, kSometimesBottomFifths,
                                  kSometimesBottomSevenths };
    // A leg to a random point of the sand band (bottom walkers).
    void _moveOnTheSand();
    // The start point of a bottom walker, on the sand.
    void _setRandomPositionOnTheSand();
    // Before each leg: the sand or a free leg, by the variant's odds.
    void _moveSometimesBottom(SometimesBottomVariant variant);
    // A leg across the whole tank, out of sight at the far side (edge crossers).
    void _moveAcrossTheTank();

    int _moveMinX = 0;
    int _moveMaxX = 0;
    int _goldEffectSize = 0;
    ProgressBar* _fishWindowGrowBar = nullptr;
    ProgressBar* _fishWindowHungryBar = nullptr;
    engine::LabelAtlas* _fishWindowSellPriceAtlas = nullptr;
    engine::Sprite* _growMaxSprite = nullptr;
    engine::Sprite* _growRestSprite = nullptr;
    engine::Sprite* _growHourSprite = nullptr;
    engine::Sprite* _growMinuteSprite = nullptr;
    engine::LabelAtlas* _growHourAtlas = nullptr;
    engine::LabelAtlas* _growMinuteAtlas = nullptr;
    SCALE_TYPE _scaleType = 0;
    int _id = 0;
    FISH_TYPE _fishType = 0;
    int _speedType = 0;
    engine::Sprite* _sprite = nullptr;      // retained by the species class
    engine::Sprite* _goldEffect = nullptr;  // retained
    TToggleSprite* _lock = nullptr;         // a child of the board
    engine::Vec2 _editModeAdjustPosition;
    float _moveMinY = 0.f;
    float _moveMaxY = 0.f;
    engine::Sprite* _fishWindowBoard = nullptr;  // retained
    ProgressBar* _hungryBarNode = nullptr;       // retained
    ProgressBar* _growBarListNode = nullptr;     // retained
    engine::LabelAtlas* _sellPriceListAtlas = nullptr;  // retained
    int _lastCalculatePrice = 0;
    int _lastCalculateDirectGrowDiamond = 0;
    int64_t _buyTimeStamp = 0;
    int64_t _hungryPercentUpdateTimestampBase = 0;
    int64_t _hungryPercentUpdateTimestamp = 0;
    int _hungryPercent = 0;
    int64_t _fullGrownTimestamp = 0;
    int64_t _shortestBornTimestamp = 0;
    bool _paring = false;
    bool _born = false;
    bool _fullGrown = false;
    bool _notControl = false;
    FISH_RANK _rank = 0;
    FISH_KIND_TYPE _kindType = 0;
    bool _formation = false;
    bool _selling = false;
    engine::Vec2 _memoryPoint;
};
