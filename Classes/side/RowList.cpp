/*
 * Sets up and releases the row array and batch node that the derived lists fill.
 */
#include "side/RowList.h"

#include "engine/Array.h"
#include "engine/draw/SpriteBatchNode.h"

RowList::~RowList() { engine::releaseAndClear(_rows); }

bool RowList::initRows(const engine::Size& size, unsigned capacity) {
    if (!AppList::init()) return false;
    _rows = engine::Array::create();
    _rows->retain();
    setListWidth(size.width);
    setListHeight(size.height);
    _batchNode = engine::SpriteBatchNode::create("sheet_challenge.png", capacity);
    // The caller then deletes the list, and the destructor releases the rows retained above.
    if (!_batchNode) return false;
    addChild(_batchNode);
    return true;
}
