#pragma once

#include <new>

#include "Util/AppList.h"
#include "engine/Geometry.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
class LabelAtlas;
class SpriteBatchNode;
}  // namespace engine
class FavoriteBoard;
class MenuButtonDelegate;

// A scrolling list of the like panel, filled from the "favorite_page"
// answer: its rows and titles in one batch of the panel's sheet, their
// number and name labels above it.
class FavoriteList : public AppList {
public:
    ~FavoriteList() override;
    bool init() override;

    virtual engine::SpriteBatchNode* getBatchNode() const { return _batchNode; }
    virtual engine::Size getScrollViewSize() const { return _scrollViewSize; }
    virtual void setScrollViewSize(const engine::Size& size) { _scrollViewSize = size; }
    virtual engine::Array* getBoards() const { return _boards; }
    virtual void generate(const JsonMap& response) = 0;

    void _removeAllSprite();
    void lock();
    void unlock();

protected:
    FavoriteList() = default;

    template <typename List>
    static List* createList(List* list) {
        if (!list || !list->init()) {
            delete list;
            return nullptr;
        }
        list->autorelease();
        return list;
    }

    // The row's level, its name and its visit button (unless the row is the
    // player's own and `ownWithoutVisit`); the labels go to the list.
    void addPlayerParts(FavoriteBoard* board, MenuButtonDelegate* delegate, float levelX, float levelY,
                        const engine::Vec2& nameAt, bool ownWithoutVisit);
    // A number label at a point of the list, anchor and scale given; skipped when missing.
    engine::LabelAtlas* addNumber(int type, int value, const engine::Vec2& anchor, const engine::Vec2& position);

private:
    engine::SpriteBatchNode* _batchNode = nullptr;  // a child
    engine::Size _scrollViewSize;
    engine::Array* _boards = nullptr;  // owned
};
