/*
 * Builds the vertical button menus of the help browser and supplies the top edge they hang from.
 * For each entry, createMenu makes a normal and a pressed look, each a button frame with the text
 * picture on it, and joins them into one tagged item. It then stacks the items and places the menu
 * so that its top meets levelTop.
 */
#include "side/HelpMenu.h"

#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/Menu.h"
#include "engine/draw/MenuItem.h"
#include "engine/draw/Sprite.h"

namespace HelpMenu {

namespace {

constexpr float kHeaderHeight = 116;
constexpr float kBelowHeader = 3;
constexpr float kItemGap = 8;
constexpr float kPressedLower = 4;

// The button picture with the text picture at its centre, lowered when pressed.
engine::Sprite* buttonLook(const char* buttonFrame, const char* textPicture, float lowerBy) {
    engine::Sprite* button = engine::Sprite::createWithSpriteFrameName(buttonFrame);
    if (!button) return nullptr;
    // Without its text picture the button is still returned, only bare.
    if (engine::Sprite* text = picture(textPicture)) {
        const engine::Size size = button->getContentSize();
        text->setPosition(size.width / 2, size.height / 2 - lowerBy);
        button->addChild(text);
    }
    return button;
}

}  // namespace

engine::Sprite* picture(const std::string& name) {
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(name)) return frame;
    return engine::Sprite::create(name);
}

float levelTop() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return window.height - WindowUtility::resizeY(kHeaderHeight) - WindowUtility::resizeY(kBelowHeader);
}

engine::Menu* createMenu(const std::vector<Entry>& entries, engine::Ref* target, engine::SEL_MenuHandler selector,
                         float* height) {
    engine::Menu* menu = engine::Menu::create();
    *height = 0.f;
    // The height is already 0 here, so a caller can read it even when no menu comes back.
    if (!menu) return nullptr;
    const float gap = WindowUtility::resizeY(kItemGap);
    int count = 0;
    float itemsHeight = 0.f;
    for (const Entry& entry : entries) {
        engine::Sprite* normal = buttonLook("btn_help_off.png", entry.picture, 0.f);
        engine::Sprite* pressed = buttonLook("btn_help_on.png", entry.picture, WindowUtility::resizeY(kPressedLower));
        // Only the normal look is required; the pressed one is passed on even when it is null.
        if (!normal) continue;
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, pressed, target, selector);
        if (!item) continue;
        item->setTag(entry.tag);
        menu->addChild(item);
        itemsHeight += item->getContentSize().height;
        ++count;
    }
    // Gaps lie only between items: three items of 60 with a gap of 8 are 3 * 60 + 2 * 8 = 196
    // high. The count check keeps an empty menu at 0 instead of minus one gap.
    menu->alignItemsVerticallyWithPadding(gap);
    *height = count > 0 ? itemsHeight + static_cast<float>(count - 1) * gap : 0.f;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The items spread evenly around the menu's position, hence half the height: with the top at
    // 800 and a height of 196, it stands at 702.
    menu->setPosition(window.width / 2, levelTop() - *height / 2);
    return menu;
}

}  // namespace HelpMenu
