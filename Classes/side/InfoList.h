#pragma once

#include <new>

#include "Util/AppList.h"
#include "engine/Geometry.h"

namespace engine {
class Array;
class SpriteBatchNode;
}  // namespace engine
class InfoBoard;

// A scrolling list of mailbox boards: the boards in one batch of the panel's
// sheet, their labels above it. Board 0 is the lowest row.
class InfoList : public AppList {
public:
    ~InfoList() override;
    bool init() override;

    virtual engine::SpriteBatchNode* getBatchNode() const { return _batchNode; }
    virtual engine::Size getScrollViewSize() const { return _scrollViewSize; }
    virtual void setScrollViewSize(const engine::Size& size) { _scrollViewSize = size; }
    virtual engine::Array* getBoards() const { return _boards; }
    virtual void generate(engine::Array* boards) = 0;

    void lock();
    void unlock();
    void changeAlreadyReadTextures();
    void _removeAllSprite();
    bool contain(const engine::Vec2& point) const;

protected:
    InfoList() = default;

    // Makes, initialises and autoreleases a list; null when it cannot be initialised.
    template <typename List>
    static List* createList() {
        List* list = new (std::nothrow) List();
        if (!list || !list->init()) {
            delete list;
            return nullptr;
        }
        list->autorelease();
        return list;
    }

    // Which label rule a list applies: its own kind, or each board's.
    static constexpr int kRuleOfEachBoard = -1;
    // Lays the boards out from the bottom up and places their labels by `rule`.
    void layOut(engine::Array* boards, int rule);

private:
    void placeLabels(InfoBoard* board, int rule);
    void addLabel(engine::Node* label, float x, float y);

    engine::SpriteBatchNode* _batchNode = nullptr;  // a child
    engine::Size _scrollViewSize;
    engine::Array* _boards = nullptr;  // owned
};
