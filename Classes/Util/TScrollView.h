#pragma once

#include "engine/input/ScrollView.h"

// A scroll view that hides the rows lying far outside its window on every
// scroll, so that long lists draw only what can be seen.
class TScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    // A view of the given size around `container` (a node of its own when
    // null); null when the scroll view cannot be set up.
    static TScrollView* create(const engine::Size& viewSize, engine::Node* container = nullptr);

    // A row stays visible while its anchor lies within resizeY(100) of the window.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

protected:
    TScrollView() = default;
};
