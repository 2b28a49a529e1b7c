/*
 * Holds menu items, follows one touch at a time over them and activates the item under it when it
 * is lifted. onTouchBegan starts tracking if an item is hit, onTouchMoved changes the selection as
 * the finger slides, and endTracking finishes the touch whether it is lifted, cancelled or cut
 * short by the menu leaving the scene. _selectedItem is retained during tracking, so an item
 * removed under the finger stays alive. The align methods centre the items around the menu's
 * origin.
 */
#include "engine/draw/Menu.h"

#include <cstdarg>
#include <new>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/input/Touch.h"

namespace engine {

// The arguments must end with a null pointer, as the loop has no other way to find the end.
Menu* Menu::create(MenuItem* item, ...) {
    Array* items = Array::create();
    va_list args;
    va_start(args, item);
    for (MenuItem* next = item; next; next = va_arg(args, MenuItem*)) items->addObject(next);
    va_end(args);
    return createWithArray(items);
}

Menu* Menu::createWithItem(MenuItem* item) { return create(item, nullptr); }

Menu* Menu::createWithArray(Array* items) {
    Menu* menu = new (std::nothrow) Menu();
    if (menu && menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::init() { return initWithArray(nullptr); }

bool Menu::initWithArray(Array* items) {
    if (!Layer::init()) return false;
    setTouchPriority(kMenuHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    const Size window = Director::getInstance()->getWinSize();
    setPosition(Vec2(window.width / 2, window.height / 2));
    if (items) {
        for (Ref* object : *items) addChild(dynamic_cast<Node*>(object));
    }
    return true;
}

void Menu::addChild(Node* child, int zOrder, int tag) {
    // Other nodes are refused because getItemForTouch casts the children to MenuItem without a
    // check.
    if (child && !dynamic_cast<MenuItem*>(child)) {
        platformLog(LOG_WARN, "Menu", "only menu items can be added");
        return;
    }
    Layer::addChild(child, zOrder, tag);
}

MenuItem* Menu::getItemForTouch(const Vec2& worldPoint) const {
    if (!_enabled || !_visible) return nullptr;
    // Later children are drawn on top and asked first.
    for (unsigned i = _children->count(); i-- > 0;) {
        auto* item = static_cast<MenuItem*>(_children->objectAtIndex(i));
        if (!item->isVisible() || !item->isEnabled()) continue;
        // The point is brought into the item's own space, so the item's scale and rotation need no
        // handling in the test below.
        const Vec2 local = item->convertToNodeSpace(worldPoint);
        const Size& size = item->getContentSize();
        if (Rect(0.f, 0.f, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

Menu::~Menu() { releaseAndClear(_selectedItem); }

// An ancestor may be hidden while the menu's own flag is still set, which getItemForTouch doesn't
// notice.
bool Menu::isShownInTree() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void Menu::selectItem(MenuItem* item) {
    if (item == _selectedItem) return;
    // The old item is told before its reference is dropped, as that may be the last one.
    if (_selectedItem) _selectedItem->unselected();
    assignRetained(_selectedItem, item);
    if (_selectedItem) _selectedItem->selected();
}

// Passes the retained reference on to the caller, who must release the item. The state is cleared
// first, so if a handler makes the menu exit, onExit finds no tracking and doesn't release the
// item a second time.
MenuItem* Menu::endTracking() {
    _tracking = false;
    MenuItem* item = _selectedItem;
    _selectedItem = nullptr;
    if (item) item->unselected();
    return item;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (_tracking || !_enabled || !isRunning() || !isShownInTree()) return false;
    MenuItem* item = getItemForTouch(touch->getLocation());
    if (!item) return false;
    _tracking = true;
    selectItem(item);
    return true;
}

// Sliding off the items selects none, so lifting there activates nothing; sliding back selects
// again.
void Menu::onTouchMoved(Touch* touch) {
    if (!_tracking) return;
    selectItem(getItemForTouch(touch->getLocation()));
}

void Menu::onTouchEnded(Touch*) {
    if (!_tracking) return;
    MenuItem* item = endTracking();
    if (!item) return;
    // The handler may take the menu down with it.
    retain();
    item->activate();
    item->release();
    release();
}

void Menu::onTouchCancelled(Touch*) {
    if (!_tracking) return;
    if (MenuItem* item = endTracking()) item->release();
}

void Menu::onExit() {
    if (_tracking) {
        if (MenuItem* item = endTracking()) item->release();
    }
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starts at -padding so that n items count n - 1 gaps. Three items 40 high with padding 10
    // give 140, so y starts at 70 and the items land at 50, 0 and -50, the first child at the
    // greatest y.
    float height = -padding;
    for (Ref* object : *_children) {
        const Node* item = static_cast<Node*>(object);
        height += item->getContentSize().height * item->getScaleY() + padding;
    }
    float y = height / 2.f;
    for (Ref* object : *_children) {
        Node* item = static_cast<Node*>(object);
        const float itemHeight = item->getContentSize().height * item->getScaleY();
        item->setPosition(Vec2(0.f, y - itemHeight / 2.f));
        y -= itemHeight + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Ref* object : *_children) {
        const Node* item = static_cast<Node*>(object);
        width += item->getContentSize().width * item->getScaleX() + padding;
    }
    // Left edge of the row: widths 100 and 60 with padding 20 give 180, so x starts at -90 and the
    // items are placed at -40 and 60.
    float x = -width / 2.f;
    for (Ref* object : *_children) {
        Node* item = static_cast<Node*>(object);
        const float itemWidth = item->getContentSize().width * item->getScaleX();
        item->setPosition(Vec2(x + itemWidth / 2.f, 0.f));
        x += itemWidth + padding;
    }
}

}  // namespace engine
