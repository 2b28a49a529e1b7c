/*
 * Walks the rows of a scrolled list and switches each one's visibility by its place on the screen.
 */
#include "side/RowCulling.h"

#include "engine/Array.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/input/ScrollView.h"

void RowCulling::forEachRow(engine::ScrollView* view, const std::function<void(engine::Node*)>& check) {
    if (!view || !view->getContainer()) return;
    engine::Array* children = view->getContainer()->getChildren();
    if (!children) return;
    for (engine::Ref* object : *children) {
        auto* child = static_cast<engine::Node*>(object);
        // A batch is entered rather than checked itself, since hiding it would hide all its rows
        // at once.
        if (dynamic_cast<engine::SpriteBatchNode*>(child) && child->getChildren()) {
            for (engine::Ref* inner : *child->getChildren()) check(static_cast<engine::Node*>(inner));
        } else {
            check(child);
        }
    }
}

void RowCulling::cullRow(engine::Node* node, float bandTop, float bandBottom) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    const float half = size.height * node->getScaleY() / 2;
    // Touching an edge still counts as visible. A row 100 high at scale 0.5 with its centre at 200
    // spans 175 to 225: it is hidden for a band top of 170 but shown for 175.
    node->setVisible(!(centre.y - half > bandTop || centre.y + half < bandBottom));
}
