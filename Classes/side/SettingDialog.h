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

}  // namespace SettingDialog
