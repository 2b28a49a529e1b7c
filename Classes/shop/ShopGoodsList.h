#pragma once

#include <functional>
#include <vector>

#include "Util/AppList.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
class SpriteBatchNode;
class Sprite;
}  // namespace engine
class MenuButton;
class ShopListBoard;

// The three batch nodes every shop list draws from: rows, icons and the
// overlay of lock covers and "new" markers (in front of the rows).
class List {
public:
    engine::SpriteBatchNode* getRowsBatch() const { return _rowsBatch; }
    engine::SpriteBatchNode* getIconsBatch() const { return _iconsBatch; }
    engine::SpriteBatchNode* getOverlayBatch() const { return _overlayBatch; }

protected:
    engine::SpriteBatchNode* _rowsBatch = nullptr;     // children of the list
    engine::SpriteBatchNode* _iconsBatch = nullptr;
    engine::SpriteBatchNode* _overlayBatch = nullptr;
};

// What every list of goods shares: buy buttons, "new" markers, lock covers
// and the growth time of fish rows.
class ShopRowsList : public AppList, public List, public MenuButtonDelegate {
public:
    // The world rectangle of the first buy button of the type; all zero when there is none.
    engine::Rect buyButtonRect(int type) const;

    engine::SpriteBatchNode* getNamesBatch() const { return _namesBatch; }

protected:
    // The buy button of a row, also in the button array.
    MenuButton* addBuyButton(ShopListBoard* row, int type, const char* frame);
    void addNewMarker(ShopListBoard* row, float rowY, const char* frame, engine::SpriteBatchNode* batch);
    // The cover of a row locked below the level, and the level's label.
    void addLockCover(ShopListBoard* row, float rowY, int level);
    // Unlocks the row and takes its cover and label away.
    void removeLockCover(ShopListBoard* row);
    // The buy price label buyDy above the row's centre, the sell price label below.
    void addPriceLabels(int buyValue, int sellValue, float rowY, float buyDy);
    // A fish row's growth time: minutes alone under an hour, else hours and two-digit minutes.
    void addGrowthTime(ShopListBoard* row, int fishType, float rowY);
    // After a purchase: the row loses its marker when the history takes the
    // type for the first time.
    void dropMarkerOfBought(ShopListBoard* row, engine::SpriteBatchNode* markers, int type,
                            const std::function<bool(int)>& writeHistory);
    void dropMarkerOfBought(engine::SpriteBatchNode* rows, engine::SpriteBatchNode* markers, int type,
                            const std::function<bool(int)>& writeHistory);
    static ShopListBoard* findRow(engine::SpriteBatchNode* batch, int type);
    // True when the current aquarium's fish or item holder has room, else
    // shows why (the level of the next extension, or none) and gives false.
    static bool roomInHolder(bool fish);
    // A purchase answer taken into the model: the cashier sounds, the player
    // is saved, and the new fish join the current aquarium (refreshing the
    // holder labels), or the new items are made for it; never null.
    static engine::Array* takeBoughtFish(const JsonMap& response);
    static engine::Array* takeBoughtItems(const JsonMap& response);
    // Whether the released button lies inside the list's visible band.
    bool insideBand(engine::Sprite* button) const;
    // A batch node of the sheet as a child of the list; null when the sheet is missing.
    engine::SpriteBatchNode* addBatch(const char* picture, int capacity, int z);

    engine::SpriteBatchNode* _namesBatch = nullptr;
};

// What the fish and the interior list share: rows built from the packaged
// list of types, locks above the player's level, "new" markers for types
// never bought, and the buy checks. The subclass names the catalogue.
class ShopGoodsList : public ShopRowsList {
public:
    void delegateClickedMenuButton(engine::Sprite* sprite) override;

    // Markers pulse; rows whose level has been reached since the build unlock.
    virtual void willOpen();
    // The type numbers of the packaged list that the catalogue knows, in the file's order.
    static std::vector<int> readTypes(const char* fileName, int firstType, int lastType);

protected:
    // The catalogue of the list's goods.
    virtual const char* dataFile() const = 0;
    virtual int lastType() const = 0;
    virtual const char* iconSheet() const = 0;
    virtual const char* nameSheet() const = 0;
    virtual int rowPicturesPerRow() const = 0;
    virtual int buyPrice(int type) const = 0;
    virtual int buyDiamond(int type) const = 0;
    virtual int sellPrice(int type) const = 0;
    virtual int buyPossibleLevel(int type) const = 0;
    virtual const char* iconFile(int type) const = 0;
    virtual const char* nameFile(int type) const = 0;
    virtual bool boughtBefore(int type) const = 0;
    virtual ShopListBoard* createRow(int type) = 0;
    // Extra pictures of a row (the fish's growth time).
    virtual void decorateRow(ShopListBoard*, int, float) {}
    // The holder check: true when there is room, else shows why and gives false.
    virtual bool checkHolderSpace() = 0;
    // A coin good passed its checks.
    virtual void buyWithCoins(int type) = 0;
    // A diamond good passed its checks.
    virtual void buyWithDiamonds(int type) = 0;

    // Builds the rows; false when the list cannot be built.
    bool buildRows(const engine::Size& size);
    using ShopRowsList::addPriceLabels;
    void addPriceLabels(int type, int diamonds, float rowY);

    float _lastRowHeight = 0.f;
    float _topRowY = 0.f;
    float _topRowHeight = 0.f;
    int _rowCount = 0;
};
