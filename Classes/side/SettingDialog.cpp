/*
 * Builds the dimmer and buttons of a dialog and runs its opening and hiding. Buttons come in
 * untouchable; runOpening grows the board and ends in a callback, where finishOpening can unlock
 * them, and hide locks them again.
 */
#include "side/SettingDialog.h"

#include "Util/MasterLayer.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/draw/Sprite.h"

namespace SettingDialog {

namespace {
constexpr std::uint8_t kDimmerOpacity = 204;
constexpr float kOpenSeconds = 0.1f;
}  // namespace

void addDimmer(engine::Node* dialog) {
    if (engine::Sprite* dimmer = ModalBackdrop::create(kDimmerOpacity)) dialog->addChild(dimmer);
}

MenuButton* addButton(MasterLayer* dialog, MenuButtonDelegate* delegate, engine::Node* parent,
                      const std::string& frameName, int tag, const engine::Vec2& position) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frameName, delegate);
    if (!button) return nullptr;
    button->setTag(tag);
    button->setPosition(position);
    button->touchOff();
    parent->addChild(button);
    dialog->getMenuButtonList()->addObject(button);
    return button;
}

void runOpening(engine::Node* dialog, engine::Node* board, engine::SEL_CallFunc opened) {
    // Dropping the old actions and starting from scale 0 makes a repeated opening look like the
    // first.
    board->stopAllActions();
    board->setScale(0.f);
    dialog->setVisible(true);
    board->runAction(engine::Sequence::create(engine::ScaleTo::create(kOpenSeconds, 1.f),
                                              engine::CallFunc::create(dialog, opened)));
}

void finishOpening(MasterLayer* dialog) {
    dialog->menuButtonUnlock();
    dialog->menuButtonRefreshFixBoundingBox();
}

bool hide(MasterLayer* dialog, engine::Node* board) {
    // Stopping first also drops the waiting `opened` call, which could otherwise unlock the
    // buttons of a hidden dialog. The lock applies even when the result is false.
    board->stopAllActions();
    dialog->menuButtonLock();
    if (!dialog->isVisible()) return false;
    dialog->setVisible(false);
    return true;
}

}  // namespace SettingDialog
