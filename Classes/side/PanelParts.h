#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class MenuButton;
class MenuButtonDelegate;

// What the mailbox and like panels build alike: their sheet "sheet_info",
// the sea background with the status strip, the board at the top of the
// window, the close button on its corner, and the slides in and out.
namespace PanelParts {

constexpr int kCloseTag = 109;
constexpr int kControlPriority = -112;

// Loads the panel sheet in 16-bit colour.
void loadSheet();
// Drops the sheet's texture and frames.
void unloadSheet();
// The sea background centred on the window, as the layer's child; null when missing.
engine::Sprite* addBackground(engine::Node* layer);
// A nine-slice board of `frame`, anchor at its top centre, at the window's centre x and `top`.
engine::Scale9Sprite* addBoard(engine::Node* layer, const char* frame, const engine::Size& size, float top);
// The close button at a point of the layer, drawn above the lists.
MenuButton* addCloseButton(engine::Node* layer, MenuButtonDelegate* delegate, const engine::Vec2& position);
// Moves the layer to y in the panels' slide time, then calls `arrived` on it.
void slideTo(engine::Node* layer, float y, engine::SEL_CallFunc arrived);

}  // namespace PanelParts
