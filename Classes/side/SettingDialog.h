#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class Node;
}
class MasterLayer;
class MenuButton;
class MenuButtonDelegate;

// The pieces the settings screen's small dialogs share.
namespace SettingDialog {

// The window-sized black sprite at opacity 204 behind a dialog's board.
void addDimmer(engine::Node* dialog);

// A button of `frameName` with the tag, added to `parent` at `position` and
// to the dialog's button list, locked until the dialog has opened; null (and
// nothing added) when the frame is missing.
MenuButton* addButton(MasterLayer* dialog, MenuButtonDelegate* delegate, engine::Node* parent,
                      const std::string& frameName, int tag, const engine::Vec2& position);

// Shows the dialog with its board grown from nothing in 0.1 s, then calls
// `opened` on the dialog.
void runOpening(engine::Node* dialog, engine::Node* board, engine::SEL_CallFunc opened);
// The end of the opening: the buttons take touches where they now lie.
void finishOpening(MasterLayer* dialog);

// Locks the buttons and hides the dialog, stopping an opening under way;
// false when it was hidden already, so that its owner is told only once.
bool hide(MasterLayer* dialog, engine::Node* board);

}  // namespace SettingDialog
