/*
 * Provides a menu entry that calls a method on a target when activated, and a variant that shows
 * one of up to three child images depending on its state. MenuItem stores the target and selector
 * and uses them in activate. In MenuItemSprite, changes of state or image end in
 * updateImagesVisibility, which picks the image to show.
 */
#include "engine/draw/MenuItem.h"

#include <new>

namespace engine {

// --- MenuItem

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    MenuItem* item = new (std::nothrow) MenuItem();
    if (item && item->initWithTarget(target, selector)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::init() { return initWithTarget(nullptr, nullptr); }

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTarget(target, selector);
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    // Stored without a retain, so the target has to outlive the item or be replaced through
    // setTarget first.
    _target = target;
    _selector = selector;
}

void MenuItem::activate() {
    if (!_enabled || !_target || !_selector) return;
    // The handler may drop the last other reference to the item; holding one here keeps it valid
    // until the call returns.
    retain();
    (_target->*_selector)(this);
    release();
}

// The box in the parent's space, without scale or rotation: at position (100, 50) with an anchor
// offset of (40, 10) and a size of 80 x 20 it starts at (60, 40).
Rect MenuItem::rect() const {
    const Vec2& position = getPosition();
    const Vec2& anchor = getAnchorPointInPoints();
    return Rect(position.x - anchor.x, position.y - anchor.y, _contentSize.width, _contentSize.height);
}

// --- MenuItemSprite

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage) {
    return create(normalImage, selectedImage, disabledImage, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Ref* target,
                                       SEL_MenuHandler selector) {
    return create(normalImage, selectedImage, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       Ref* target, SEL_MenuHandler selector) {
    MenuItemSprite* item = new (std::nothrow) MenuItemSprite();
    if (item && item->initWithNormalSprite(normalImage, selectedImage, disabledImage, target, selector)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                          Ref* target, SEL_MenuHandler selector) {
    // A null normal image fails init, as it gives the item its size and is the fallback for the
    // other states.
    if (!normalImage || !initWithTarget(target, selector)) return false;
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

MenuItemSprite::~MenuItemSprite() {
    releaseAndClear(_normalImage);
    releaseAndClear(_selectedImage);
    releaseAndClear(_disabledImage);
}

// An image held in another slot of this item is refused as well, since it already has a parent;
// the slot then stays as it was.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    // An image that belongs elsewhere in the tree cannot become a child here.
    if (image && image->getParent()) return;
    // Removed before the slot changes, so that the slot's reference keeps the old image alive
    // during the removal.
    if (slot && slot->getParent() == this) removeChild(slot, true);
    assignRetained(slot, image);
    if (image) {
        addChild(image);
        image->setAnchorPoint(Vec2(0.f, 0.f));
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!image) return;  // the item needs one
    replaceImage(_normalImage, image);
    // The touch area in Menu is the content size, so it follows the normal image; a larger
    // selected image doesn't widen it.
    setContentSize(_normalImage->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabledImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    // The base class goes first, as the choice of image reads the state it sets.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image) image->setOpacity(opacity);
    }
}

void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image) image->setColor(color);
    }
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = _normalImage;
    // Disabled wins over selected, and a state without an image of its own falls back to the
    // normal one.
    if (!_enabled) {
        if (_disabledImage) shown = _disabledImage;
    } else if (_selected && _selectedImage) {
        shown = _selectedImage;
    }
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image) image->setVisible(image == shown);
    }
}

}  // namespace engine
