/*
 * Walks a list container one level deep, or two through batch nodes, and sets the visibility of
 * its rows from their world position. It has to run again after the list scrolls, as nothing is
 * remembered.
 */
#include "Util/BandCulling.h"

#include "engine/Array.h"
#include "engine/Node.h"
#include "engine/draw/SpriteBatchNode.h"

namespace {

void cullRow(engine::Node* node, float top, float bottom) {
    const float y = node->getParent()->convertToWorldSpace(node->getPosition()).y;
    const float height = node->getBoundingBox().size.height;
    // With top 500 and height 40, a row at y 515 reaches down to 495 and shows; at 521 it ends at
    // 501 and is hidden.
    node->setVisible(y - height / 2 <= top && y + height / 2 >= bottom);
}

}  // namespace

void cullRowsToBand(engine::Node* container, float top, float bottom) {
    if (!container) return;
    const engine::Array* children = container->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<engine::Node*>(children->objectAtIndex(i));
        if (dynamic_cast<engine::SpriteBatchNode*>(child)) {
            const engine::Array* rows = child->getChildren();
            for (unsigned j = 0; rows && j < rows->count(); ++j) {
                cullRow(static_cast<engine::Node*>(rows->objectAtIndex(j)), top, bottom);
            }
        } else {
            cullRow(child, top, bottom);
        }
    }
}
