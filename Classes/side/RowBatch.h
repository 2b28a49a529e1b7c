#pragma once

namespace engine {
class Node;
class SpriteBatchNode;
}  // namespace engine

// The row batch of the side screens' lists: every row sprite and title of a
// list in one batch node of the panel sheet "sheet_info.png".
namespace RowBatch {

// A batch node of the sheet added as the list's first child; null when the sheet is missing.
engine::SpriteBatchNode* addTo(engine::Node* list);
// Removes every child of the list but the batch, and every row of the batch.
void clear(engine::Node* list, engine::SpriteBatchNode* batch);

}  // namespace RowBatch
