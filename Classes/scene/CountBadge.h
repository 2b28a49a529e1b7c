#pragma once

namespace engine {
class LabelAtlas;
class Scale9Sprite;
}  // namespace engine

// The red count badge of the status bar's mailbox and the menu board's
// challenge and friend buttons: a nine-slice of "letter_badge.png" that
// widens with the number of digits, with the number (badge digits) inside.
namespace CountBadge {

// The badge at the frame's own size with a number centred in it; null
// when the frame is missing. `number` receives the number label, or null.
engine::Scale9Sprite* create(engine::LabelAtlas** number);

// Shows n (1 or more): the frame's width below 10, 1.7 times it up to 99,
// twice it from 100 with the number moved a little left. Visibility is the
// caller's.
void setCount(engine::Scale9Sprite* badge, engine::LabelAtlas* number, int n);

}  // namespace CountBadge
