#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "model/FishHolderDelegate.h"
#include "model/PairBoxDelegate.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine
class DropItemHolder;
class Fish;
class FishHolder;
class FormationManager;
class Item;
class ItemHolder;
class MossHolder;
class MossSprite;
class WaterLayer;

// One aquarium of a player: its fish, items, moss and dropped stars and
// diamonds, the fish and items waiting to be moved into it, its breeding
// pairs and schools, and its light level and storage flag, each held as the
// committed value and the pending one the screen's buttons change.
class WaterBox : public engine::Ref, public PairBoxDelegate, public FishHolderDelegate {
public:
    // From an aquarium object of an answer: the id from "w_i"; everything else empty.
    explicit WaterBox(const JsonMap& waterBox);
    ~WaterBox() override;
    WaterBox(const WaterBox&) = delete;
    WaterBox& operator=(const WaterBox&) = delete;

    int delegate_getWaterBoxId() override { return _waterBoxId; }
    virtual int getWaterBoxId() { return _waterBoxId; }
    virtual void setWaterBoxId(int waterBoxId) { _waterBoxId = waterBoxId; }
    // The viewing player has liked this aquarium.
    virtual bool getFavoriteStatus() { return _favoriteStatus; }
    virtual void setFavoriteStatus(bool favoriteStatus) { _favoriteStatus = favoriteStatus; }
    // The layer showing this aquarium, not retained.
    virtual WaterLayer* getWaterLayer() { return _waterLayer; }
    virtual void setWaterLayer(WaterLayer* waterLayer) { _waterLayer = waterLayer; }
    virtual engine::Array* getPairBoxes() { return _pairBoxes; }
    virtual FormationManager* getFormationManager() { return _formationManager; }
    virtual DropItemHolder* getDropItemHolder() { return _dropItemHolder; }
    virtual uint32_t getLightDarkLevel() { return _lightDarkLevel; }
    virtual uint32_t getLightDarkLevelTmp() { return _lightDarkLevelTmp; }
    virtual bool getBoxFlag() { return _boxFlag; }
    virtual bool getBoxFlagTmp() { return _boxFlagTmp; }
    // Fish and items dropped onto this aquarium in an edit mode, waiting for the sync.
    virtual FishHolder* getWillFishHolder() { return _willFishHolder; }
    virtual ItemHolder* getWillItemHolder() { return _willItemHolder; }
    // A new thumbnail is due when this aquarium next becomes current.
    virtual bool getReservedCap() { return _reservedCap; }
    virtual void setReservedCap(bool reservedCap) { _reservedCap = reservedCap; }
    void delegate_showHeartParticle(engine::ParticleSystem* particle) override;
    void delegate_bornSuccess(PairBox* pair, const JsonMap& response) override;

    // More items than this in one aquarium come from a broken answer.
    static constexpr unsigned kMaxItems = 1500;

    // --- fish
    // New arrays: group after group; by ascending id (purchase order).
    engine::Array* getFishes();
    engine::Array* getFishesOrderBuy();
    // The holder's own groups.
    engine::Array* getFishGroups();
    int getFishHolderCount();
    // The fish made anew from the answer's records for this aquarium; the
    // fish held are brought up to date.
    engine::Array* convertFish(const JsonMap& response);
    // A fish made elsewhere joins the holder (retained).
    void addFish(Fish* fish);
    // Out of the holder, out of any breeding pair, then out of its school; a
    // school that broke up is formed again.
    void removeFish(Fish* fish);
    // Every fish leaves, and with them every pair and school.
    void removeFishAll();
    // Forms the schools from the holders and starts them.
    void formationCheck();
    // Each fish leaves its school; when a school broke up, the schools are formed again.
    void formationDissolution(engine::Array* fishes);
    void willAddFish(Fish* fish);

    // --- items
    // The item holder's own array.
    engine::Array* getItems();
    int getItemHolderCount();
    void addItem(Item* item);
    void removeItem(Item* item);
    void removeItemAll();
    void willAddItem(Item* item);
    // Adds the items the item factory makes from the records naming this aquarium.
    void convertItem(const JsonMap& response);

    // --- moss and drops, from an aquarium object; a missing key changes nothing
    void convertMoss(const JsonMap& waterBox);
    void generateTutorialMoss(int n);
    int countMoss() const;
    engine::Array* getMosses();
    void cleanMoss(MossSprite* sprite);
    // Stars from "d_e_c" first, then diamonds topped up to "d_d_c".
    void convertDropItem(const JsonMap& waterBox);

    // --- light level (0 to 2) and storage flag
    // Both the committed and the pending value, from "w_l_d_l" and "w_b_f".
    void convertLightDarkLevel(const JsonMap& waterBox);
    // The light button: pending 0 to 1 to 2, anything else to 0.
    void nextLightDarkLevel();
    void decisionLightDarkLevel();
    bool hasChangedLightDarkLevel() const;
    void convertBoxFlag(const JsonMap& waterBox);
    // The storage button: the pending flag flips.
    void nextBoxFlag();
    void decisionBoxFlag();
    bool hasChangedBoxFlag() const;

    // --- thumbnail
    // "water_cap_%d.png" with the id, in the writable directory.
    std::string getCapFileName();
    // The switcher's picture, autoreleased: during a visit "fish_intank.png";
    // at home the thumbnail file at 116 × 68, else "waterbox_cap_sample.png";
    // null when none of them exists.
    engine::Sprite* getCap();

    // A tap on the glass: the second tap within the same clock second
    // startles the fish near the first one. The number of fish startled.
    int knock(const engine::Vec2& point);

    // A bubble item is in the current aquarium of the shown set, whichever
    // aquarium is asked.
    bool existBubble();

    // --- breeding pairs (WaterBoxPairs.cpp)
    // Forms at most one new pair of full-grown fish of one species and kind.
    void checkPairFish();
    void pairFish(Fish* fish1, Fish* fish2);
    // One frame of every pair; a pair whose time has come asks for the birth.
    void chase();
    // Releases the pairs of which a fish has bred meanwhile.
    void reloadPairBox();
    void removeAllPairBox();
    // A chasing pair's birth is due within 2 seconds, or overdue.
    bool checkBornSoonPair();

private:
    // A fish leaves the aquarium: every pair holding it ends, and the fish
    // stops the swim the pair gave it.
    void _releasePairsOf(Fish* fish);

    FishHolder* _fishHolder = nullptr;
    ItemHolder* _itemHolder = nullptr;
    MossHolder* _mossHolder = nullptr;
    int64_t _knockTimestamp = 0;
    engine::Vec2 _knockPoint;
    int64_t _knockCount = 0;
    int _waterBoxId = 0;
    bool _favoriteStatus = false;
    WaterLayer* _waterLayer = nullptr;
    engine::Array* _pairBoxes = nullptr;
    FormationManager* _formationManager = nullptr;
    DropItemHolder* _dropItemHolder = nullptr;
    uint32_t _lightDarkLevel = 0;
    uint32_t _lightDarkLevelTmp = 0;
    bool _boxFlag = false;
    bool _boxFlagTmp = false;
    FishHolder* _willFishHolder = nullptr;
    ItemHolder* _willItemHolder = nullptr;
    bool _reservedCap = false;
};
