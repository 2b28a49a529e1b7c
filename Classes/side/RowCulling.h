#pragma once

#include <functional>

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

// Rows of a scrolled list drawn only while they can be seen: the friend
// panel and the search layers hide the rows outside their visible band.
namespace RowCulling {

// Calls `check` for each row of the view's content: its children, and the
// children of the sprite batches among them. Nothing for a null view or one
// without content.
void forEachRow(engine::ScrollView* view, const std::function<void(engine::Node*)>& check);

// Shown when the node overlaps the band between the two screen heights,
// hidden otherwise.
void cullRow(engine::Node* node, float bandTop, float bandBottom);

}  // namespace RowCulling
