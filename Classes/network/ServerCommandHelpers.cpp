/*
 * Writes an item's placement into a request in units that do not depend on the device's layout,
 * for both the tutorial and item edit commands.
 */
#include "network/ServerCommandHelpers.h"

#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "item/Item.h"
#include "network/RequestDictionary.h"
#include "network/RequestValues.h"

namespace ServerCommandHelpers {

void addItemPlacement(RequestDictionary* dictionary, Item* item, const std::string& keyPrefix) {
    engine::Sprite* sprite = item ? item->getSprite() : nullptr;
    if (!sprite) return;
    const float halfWidth = engine::Director::getInstance()->getWinSize().width / 2.f;
    // The middle is subtracted before any doubling, because the window width is in the same layout
    // units as the sprite. In a half-size window 480 wide, x 300 gives 300 - 240 = 60, then 120.
    double x = sprite->getPositionX() - halfWidth;
    double y = sprite->getPositionY();
    // The half-size layout doubles into full-size units.
    if (!WindowUtility::isHD()) {
        x *= 2;
        y *= 2;
    }
    dictionary->setObject(RequestValues::formatPosition(x), keyPrefix + "x");
    dictionary->setObject(RequestValues::formatPosition(y), keyPrefix + "y");
    dictionary->setObject(RequestValues::formatPosition(sprite->getVertexZ()), keyPrefix + "z");
    dictionary->setObject(RequestValues::formatInt(item->getScaleType()), keyPrefix + "scale_type");
    dictionary->setObject(sprite->isFlipX() ? "1" : "0", keyPrefix + "flip_x");
}

}  // namespace ServerCommandHelpers
