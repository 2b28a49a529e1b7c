/*
 * Applies one step to the buttons of a layer's list: lock, unlock or measure. Subclasses have to
 * append buttons and nothing else, since a foreign element hides those behind it from the walk.
 */
#include "Util/MasterLayer.h"

#include "Util/MenuButton.h"
#include "engine/Array.h"

namespace {

template <typename Step>
void eachButton(const engine::Array* list, Step step) {
    for (engine::Ref* object : *list) {
        MenuButton* button = dynamic_cast<MenuButton*>(object);
        if (!button) return;
        step(button);
    }
}

}  // namespace

// The reference from new is the layer's own, given back by the destructor.
MasterLayer::MasterLayer() : _menuButtonList(new engine::Array()) {}

MasterLayer::~MasterLayer() { _menuButtonList->release(); }

void MasterLayer::menuButtonLock() {
    eachButton(_menuButtonList, [](MenuButton* b) { b->touchOff(); });
}

void MasterLayer::menuButtonUnlock() {
    eachButton(_menuButtonList, [](MenuButton* b) { b->touchOn(); });
}

void MasterLayer::menuButtonRefreshFixBoundingBox() {
    eachButton(_menuButtonList, [](MenuButton* b) { b->refreshFixBoundingBox(); });
}
