#pragma once

#include <string>

#include "engine/Node.h"
#include "side/MenuNodeInterface.h"

namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// The help browser's third level: one help page. A short text sits on the
// small board, a longer one on a large board, a text taller than that in a
// scroll view on a large board, and an empty text shows the menu picture.
class DetailNode : public engine::Node, public MenuNodeInterface {
public:
    static DetailNode* create();

    // Shows the text (or the picture) on the board it fits.
    void setMessage(const std::string& text);
    // Hiding also empties the page; showing shows only the node.
    void setVisible(bool visible) override;

    float sizeHeight() override { return 0.f; }
    void lock() override;
    // Touches reach the scroll view only while its board shows.
    void unlock() override;

    engine::Sprite* getSmallBoard() const { return _smallBoard; }
    engine::Sprite* getLargeBoard() const { return _largeBoard; }
    engine::Sprite* getScrollBoard() const { return _scrollBoard; }
    engine::ScrollView* getScrollView() const { return _scrollView; }
    engine::Sprite* getPictureBoard() const { return _pictureBoard; }
    // The text shown, or null.
    engine::LabelTTF* getMessageLabel() const;

protected:
    DetailNode() = default;
    bool init() override;

private:
    void _hideBoards();
    void _removeMessages();

    // Children of this node (the scroll view of the scroll board).
    engine::Sprite* _smallBoard = nullptr;
    engine::Sprite* _largeBoard = nullptr;
    engine::Sprite* _scrollBoard = nullptr;
    engine::ScrollView* _scrollView = nullptr;
    engine::Sprite* _pictureBoard = nullptr;
};
