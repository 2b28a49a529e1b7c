#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

// The pieces the help browser's menus share.
namespace HelpMenu {

// One button of a menu: its tag and the picture of its text.
struct Entry {
    int tag;
    const char* picture;
};

// A sheet frame, else a picture file of that name; null when neither exists.
engine::Sprite* picture(const std::string& name);

// A vertical menu of the entries in order, each item "btn_help_off.png"
// (pressed "btn_help_on.png") with its text picture on it, resizeY(8) apart,
// its top edge resizeY(119) below the window's top. An entry whose button
// picture is missing is left out. `height` receives the menu's height.
engine::Menu* createMenu(const std::vector<Entry>& entries, engine::Ref* target, engine::SEL_MenuHandler selector,
                         float* height);

// The y of the top of every board and menu of the browser's levels.
float levelTop();

}  // namespace HelpMenu
