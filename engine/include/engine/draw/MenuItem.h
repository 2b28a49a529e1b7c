#pragma once

#include "engine/Node.h"

namespace engine {

// Something a menu shows and that calls a handler when activated. The
// target is not retained: the screen that owns the menu is the target and
// outlives it. Anchored at its centre.
class MenuItem : public Node {
public:
    ENGINE_CREATE_FUNC(MenuItem)
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);

    bool init() override;
    virtual bool initWithTarget(Ref* target, SEL_MenuHandler selector);

    void setTarget(Ref* target, SEL_MenuHandler selector);

    // Calls the handler with the item when the item is enabled; the item
    // stays alive through the call even if the handler removes it.
    virtual void activate();
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    virtual bool isEnabled() const { return _enabled; }

    // The content rectangle in the parent's space, unscaled.
    Rect rect() const;

protected:
    Ref* _target = nullptr;  // not retained
    SEL_MenuHandler _selector = nullptr;
    bool _selected = false;
    bool _enabled = true;
};

// An item showing one of up to three images: normal, selected (while
// pressed) and disabled. Without a selected or disabled image the normal
// one shows. The images are its children; its size is the normal image's.
// Opacity and colour pass to the images.
class MenuItemSprite : public MenuItem {
public:
    ~MenuItemSprite() override;

    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage = nullptr);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Ref* target,
                                  SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  Ref* target, SEL_MenuHandler selector);

    // Null normal image: no item.
    virtual bool initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                      Ref* target, SEL_MenuHandler selector);

    Node* getNormalImage() const { return _normalImage; }
    void setNormalImage(Node* image);
    Node* getSelectedImage() const { return _selectedImage; }
    void setSelectedImage(Node* image);
    Node* getDisabledImage() const { return _disabledImage; }
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(const Color3B& color) override;

private:
    // Swaps the child in `slot` for `image`.
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    // Children of the item, also retained here so that an image someone
    // else takes off the item never dangles.
    Node* _normalImage = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

}  // namespace engine
