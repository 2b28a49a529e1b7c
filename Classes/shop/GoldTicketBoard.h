#pragma once

#include "shop/ShopListBoard.h"

namespace engine {
class Sprite;
class SpriteBatchNode;
}  // namespace engine
class GoldTicketListLayer;
class MenuButton;

// One row of the gold-ticket list: a gold fish species or an interior item.
// The batch nodes and the list are set by the list and not retained.
class GoldTicketBoard : public ShopListBoard {
public:
    enum { MODE_FISH = 0, MODE_ITEM = 1 };

    GoldTicketBoard() = default;

    // Autoreleased rows; null when the row picture is missing.
    static GoldTicketBoard* createTypeFish(int fishType);
    static GoldTicketBoard* createTypeItem(int itemType);

    virtual int getMode() { return _mode; }
    virtual int getType() { return _type; }
    virtual engine::SpriteBatchNode* getIconBatchNode() { return _iconBatchNode; }
    virtual void setIconBatchNode(engine::SpriteBatchNode* batch) { _iconBatchNode = batch; }
    virtual engine::SpriteBatchNode* getNameBatchNode() { return _nameBatchNode; }
    virtual void setNameBatchNode(engine::SpriteBatchNode* batch) { _nameBatchNode = batch; }
    virtual engine::SpriteBatchNode* getLockBatchNode() { return _lockBatchNode; }
    virtual void setLockBatchNode(engine::SpriteBatchNode* batch) { _lockBatchNode = batch; }
    virtual GoldTicketListLayer* getGoldTicketListLayer() { return _list; }
    virtual void setGoldTicketListLayer(GoldTicketListLayer* list) { _list = list; }
    // The buy button; null while locked.
    virtual MenuButton* getMenuButton() { return _menuButton; }

    int goodType() override { return _type; }
    bool isFish() const { return _mode == MODE_FISH; }

    // The good's level, prices and pictures, by mode.
    int buyPossibleLevel() const;
    int buyGoldTicket() const;
    int sellValue() const;
    bool boughtBefore() const;

    // Places the icon, name, prices, growth time and the buy button or the lock, by the player's level.
    void layout();
    // The level is reached since the layout: the cover goes, the buy button and the marker come.
    void unlock();

private:
    static GoldTicketBoard* create(int mode, int type);
    void addBuyParts();
    void placeOnList(engine::SpriteBatchNode* batch, engine::Sprite* sprite);

    int _mode = MODE_FISH;
    int _type = 0;
    engine::SpriteBatchNode* _iconBatchNode = nullptr;
    engine::SpriteBatchNode* _nameBatchNode = nullptr;
    engine::SpriteBatchNode* _lockBatchNode = nullptr;
    GoldTicketListLayer* _list = nullptr;
    MenuButton* _menuButton = nullptr;  // a child of the row
};
