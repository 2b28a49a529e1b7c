#pragma once

#include <cstdint>

#include "engine/Ref.h"

// The fish base class. So far the identity types, the static catalogue of
// the species (picture names and prices) and a fish's server id and kind;
// sprites, swimming, hunger and growth come with the fish family.
class Fish : public engine::Ref {
public:
    // The species, 1 to 224.
    typedef int FISH_TYPE;
    // 0 normal, 1 rare, 2 super-rare.
    typedef int FISH_RANK;
    // 0 normal, 1 gold.
    typedef int FISH_KIND_TYPE;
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
    // The display size chosen for a full-grown fish: 0, 1 or 2 (sprite scale
    // 1.0, 0.7 or 0.85).
    typedef int SCALE_TYPE;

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

    Fish() = default;
    Fish(FISH_TYPE type, FISH_RANK rank, FISH_KIND_TYPE kindType) : _fishType(type), _rank(rank), _kindType(kindType) {}
    Fish(const Fish&) = delete;
    Fish& operator=(const Fish&) = delete;

    // The server's id of the fish, unique per player.
    virtual int getId() const { return _id; }
    virtual void setId(int id) { _id = id; }
    virtual FISH_TYPE getFishType() const { return _fishType; }
    virtual FISH_KIND_TYPE getKindType() const { return _kindType; }
    virtual FISH_RANK getRank() const { return _rank; }
    // The sell price in coins and the diamonds for finishing the growth at
    // once, as last worked out for the fish window; commands send them as
    // they stand.
    virtual int getLastCalculatePrice() const { return _lastCalculatePrice; }
    virtual int getLastCalculateDirectGrowDiamond() const { return _lastCalculateDirectGrowDiamond; }
    virtual SCALE_TYPE getScaleType() const { return _scaleType; }
    virtual void setScaleType(SCALE_TYPE scaleType) { _scaleType = scaleType; }
    // Fullness in percent, 0 to 100, and the game-clock time from which it
    // is counted down.
    virtual int getHungryPercent() const { return _hungryPercent; }
    virtual void setHungryPercent(int percent) { _hungryPercent = percent < 0 ? 0 : percent > 100 ? 100 : percent; }
    virtual int64_t getHungryPercentUpdateTimestamp() const { return _hungryPercentUpdateTimestamp; }
    virtual void setHungryPercentUpdateTimestamp(int64_t timestamp) { _hungryPercentUpdateTimestamp = timestamp; }

protected:
    int _id = 0;
    FISH_TYPE _fishType = 0;
    FISH_RANK _rank = 0;
    FISH_KIND_TYPE _kindType = 0;
    int _lastCalculatePrice = 0;
    int _lastCalculateDirectGrowDiamond = 0;
    SCALE_TYPE _scaleType = 0;
    int _hungryPercent = 100;
    int64_t _hungryPercentUpdateTimestamp = 0;
};
