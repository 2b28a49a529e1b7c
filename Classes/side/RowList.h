#pragma once

#include <new>

#include "Util/AppList.h"
#include "engine/Geometry.h"

namespace engine {
class Array;
class SpriteBatchNode;
}  // namespace engine

// What the two lists of the challenge panel share: the rows shown, in
// display order, drawn by one batch node of the panel's sheet.
class RowList : public AppList {
public:
    ~RowList() override;

    engine::Array* getRows() const { return _rows; }
    engine::SpriteBatchNode* getBatchNode() const { return _batchNode; }

protected:
    RowList() = default;
    // The empty rows and the batch node for a list of the size.
    bool initRows(const engine::Size& size, unsigned capacity);

    template <typename List, typename Delegate>
    static List* createList(Delegate* delegate, const engine::Size& size) {
        auto* list = new (std::nothrow) List();
        if (list && list->initWithDelegate(delegate, size)) {
            list->autorelease();
            return list;
        }
        delete list;
        return nullptr;
    }

    engine::Array* _rows = nullptr;  // retained
    engine::SpriteBatchNode* _batchNode = nullptr;
};
