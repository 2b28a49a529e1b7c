/*
 * A scroll view that acts as its own delegate and, on each scroll, hides the container's children
 * that lie well above or below the view.
 */
#include "Util/TScrollView.h"

#include <new>

#include "Util/WindowUtility.h"
#include "engine/Array.h"

namespace {
constexpr float kCullingMargin = 100.f;
}

TScrollView* TScrollView::create(const engine::Size& viewSize, engine::Node* container) {
    TScrollView* view = new (std::nothrow) TScrollView();
    if (view && view->initWithViewSize(viewSize, container)) {
        view->setDelegate(view);
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

void TScrollView::scrollViewDidScroll(engine::ScrollView*) {
    engine::Node* container = getContainer();
    if (!container) return;
    // View edges and rows are compared in world coordinates, as they have different parents.
    const float bottom = (getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition()).y;
    const float top = bottom + getViewSize().height;
    const float margin = WindowUtility::resizeY(kCullingMargin);
    for (engine::Ref* object : *container->getChildren()) {
        engine::Node* row = static_cast<engine::Node*>(object);
        const float y = container->convertToWorldSpace(row->getPosition()).y;
        // Only the row's position counts, not its height. With bottom 200, height 400 and margin
        // 100, rows from 100 to 700 stay visible.
        row->setVisible(bottom - margin <= y && y <= top + margin);
    }
}

void TScrollView::scrollViewDidZoom(engine::ScrollView*) {}
