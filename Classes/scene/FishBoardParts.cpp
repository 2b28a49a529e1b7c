/*
 * Holds small helpers over the game's current state and the fish pictures, so that the boards
 * sharing them look up, draw and set up things alike.
 */
#include "scene/FishBoardParts.h"

#include "Util/MenuButton.h"
#include "model/GameCore.h"
#include "model/WaterBoxManager.h"

WaterBox* FishBoardParts::shownWaterBox() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    return manager ? manager->getCurrentWaterBox() : nullptr;
}

// The gold kind is tested first, so a gold fish's rank does not matter. Among the others, ranks
// besides 0 and 1 share the last picture. The fish must not be null.
const char* FishBoardParts::salePicture(const Fish* fish) {
    if (Fish::isGoldKind(fish->getKindType())) return Fish::shopThumbnailFileG(fish->getFishType());
    switch (fish->getRank()) {
        case 0: return Fish::shopThumbnailFile(fish->getFishType());
        case 1: return Fish::sellThumbnailRareFile(fish->getFishType());
        default: return Fish::sellThumbnailSRareFile(fish->getFishType());
    }
}

MenuButton* FishBoardParts::addButton(const char* frame, int tag, MenuButtonDelegate* delegate, engine::Node* parent,
                                      const engine::Vec2& at, int touchPriority) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frame, delegate);
    if (!button) return nullptr;
    button->setTag(tag);
    button->setPosition(at);
    button->changeTouchPriority(touchPriority);
    button->autoRefreshFixBoundingBox();
    button->touchOn();
    parent->addChild(button);
    return button;
}
