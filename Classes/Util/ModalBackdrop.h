#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

// Pieces the modal layers share.
namespace ModalBackdrop {

// A black sprite the size of the window at the given opacity, centred in it.
engine::Sprite* create(std::uint8_t opacity);

// Makes a layer modal: the dimmer at opacity 204 as its first child, every
// touch taken at the priority while shown, hidden with touches off for now.
// Returns the dimmer (null when it cannot be made).
engine::Sprite* setUpModalLayer(engine::Layer* layer, int touchPriority);

// The sheet frame, or an empty sprite when the frame is not loaded, so that
// a board still holds its text and buttons without its picture.
engine::Sprite* spriteFrameOrEmpty(const std::string& frameName);
// The same for a picture file.
engine::Sprite* fileOrEmpty(const std::string& fileName);

// Loads a screen's sheet in 16-bit colour, which takes half the memory, and
// leaves the default pixel format at RGBA 8888.
void loadSheet16(const std::string& plist, const std::string& picture);

}  // namespace ModalBackdrop
