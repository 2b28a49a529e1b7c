/*
 * Keeps a queue of help pictures and shows them one after another over a dimmed window. generate()
 * loads pictures into the queue, show() moves the first one the delegate permits from the queue
 * onto the layer, and a touch closes it and calls show() again. Each queued sprite carries its
 * help type as its user object, which is how the later steps know what they are holding. _showing
 * guards against two pictures at once: show() sets it and the touch handler clears it.
 */
#include "Util/OnePointHelpLayer.h"

#include <new>

#include "Util/ModalBackdrop.h"
#include "Util/OnePointHelpLayerDelegate.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Values.h"
#include "engine/draw/Sprite.h"

namespace {

constexpr std::uint8_t kBackdropOpacity = 204;
constexpr int kTouchPriority = -307;

// The row index is the help type, so the rows must keep the order of OnePointHelpType. Type 2 has
// two pictures, which are queued and closed one after the other.
struct HelpPictures {
    const char* first;
    const char* second;  // null for a type with one picture
};

// By help type.
constexpr HelpPictures kPictures[] = {
    {"txt_tutorial_visit.png", nullptr},
    {"txt_tutorial_tank0.png", nullptr},
    {"txt_tutorial_tank1.png", "txt_tutorial_tank2.png"},
    {"help_event2202.png", nullptr},
    {"help_rank.png", nullptr},
    {"help_like_friend.png", nullptr},
    {"help_dairy.png", nullptr},
    {"help_goldfish.png", nullptr},
    {"help_light_1.png", nullptr},
    {"help_light_2.png", nullptr},
    {"txt_tutorial_inventory0.png", nullptr},
    {"txt_tutorial_inventory1.png", nullptr},
};
// Taken from the table, here 12, so the range check in generate() follows when a row is added.
constexpr int kTypes = sizeof kPictures / sizeof kPictures[0];

}  // namespace

OnePointHelpLayer* OnePointHelpLayer::create(OnePointHelpLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) OnePointHelpLayer();
    if (layer && layer->initWithDelegate(delegate)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

OnePointHelpLayer::~OnePointHelpLayer() { engine::releaseAndClear(_queue); }

bool OnePointHelpLayer::initWithDelegate(OnePointHelpLayerDelegate* delegate) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    _queue = engine::Array::create();
    // This reference belongs to the layer and is given back in the destructor.
    _queue->retain();
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    // A backdrop that cannot be made is tolerated; the help then works without dimming.
    if (engine::Sprite* backdrop = ModalBackdrop::create(kBackdropOpacity)) addChild(backdrop, 0, kBackdropTag);
    setVisible(false);
    return true;
}

// Looks for duplicates among waiting pictures and not at the one on screen, so a type can be
// queued again once its last picture has left the queue.
void OnePointHelpLayer::generate(int type) {
    if (type < 0 || type >= kTypes || _isQueued(type)) return;
    for (const char* file : {kPictures[type].first, kPictures[type].second}) {
        if (!file) continue;
        engine::Sprite* picture = engine::Sprite::create(file);
        if (!picture) continue;
        picture->setUserObject(engine::Integer::create(type));
        _queue->addObject(picture);
    }
}

bool OnePointHelpLayer::show() {
    if (_showing) return false;
    for (unsigned i = 0; i < _queue->count(); ++i) {
        auto* picture = static_cast<engine::Sprite*>(_queue->objectAtIndex(i));
        // A refused picture keeps its place. With DropItem refused and GoldFish allowed behind it,
        // GoldFish shows and DropItem stays at index 0 for the next call.
        if (!_mayShow(_typeOf(picture))) continue;
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        picture->setPosition(window.width / 2, window.height / 2);
        addChild(picture, 0, kPictureTag);
        // Done after addChild so that the layer already holds the picture when the queue lets go
        // of it.
        _queue->removeObjectAtIndex(i);
        setTouchEnabled(true);
        setVisible(true);
        _showing = true;
        return true;
    }
    return false;
}

bool OnePointHelpLayer::onTouchBegan(engine::Touch*) {
    // The scene may let go of the layer in one of its calls.
    retain();
    if (auto* picture = static_cast<engine::Sprite*>(getChildByTag(kPictureTag))) {
        // Read before the picture is removed, since removal may free it.
        const int type = _typeOf(picture);
        if (_delegate) {
            if (type == OnePointHelpTypeDailyMission) {
                _delegate->delegate_showAD_DailyMission();
            } else if (type == OnePointHelpTypeFavoriteRanking) {
                _delegate->delegate_showAD_FavoriteRankingPage();
            } else if (type == OnePointHelpTypeShopLimitItem) {
                _delegate->delegate_closedShopLimitItemHelp();
            }
        }
        picture->removeFromParent();
    }
    // Must be cleared before show(), which otherwise returns at once. It is still set during the
    // delegate calls above, so a show() made from one of them changes nothing.
    _showing = false;
    // False also when refused pictures still wait, so the closing call does not mean that the
    // queue is empty.
    if (!show()) {
        setTouchEnabled(false);
        setVisible(false);
        if (_delegate) _delegate->delegate_closedOnePointHelpLayer();
    }
    release();
    return true;
}

// The shop picture needs no permission and shows even without a delegate; other types are refused
// when there is none.
bool OnePointHelpLayer::_mayShow(int type) {
    if (type == OnePointHelpTypeShopLimitItem) return true;
    if (!_delegate) return false;
    switch (type) {
        case OnePointHelpTypeDropItem:
            return _delegate->delegate_EnableShowHelpTypeDropItem();
        case OnePointHelpTypeAddWaterBox1:
            return _delegate->delegate_EnableShowHelpTypeAddWaterBox1();
        case OnePointHelpTypeAddWaterBox2:
            return _delegate->delegate_EnableShowHelpTypeAddWaterBox2();
        case OnePointHelpTypeFavoriteRanking:
        case OnePointHelpTypeLikeFriend:
        case OnePointHelpTypeDailyMission:
        case OnePointHelpTypeGoldFish:
            return _delegate->delegate_EventingCheck();
        case OnePointHelpTypeAddLight1:
        case OnePointHelpTypeAddLight2:
            return _delegate->delegate_EnableShowHelpTypeAddLight();
        case OnePointHelpTypeAddBox1:
        case OnePointHelpTypeAddBox2:
            return _delegate->delegate_EnableShowHelpTypeAddBox();
        // Catches the -1 of a picture without a readable type, which therefore never shows.
        default:
            return false;
    }
}

bool OnePointHelpLayer::_isQueued(int type) const {
    for (unsigned i = 0; i < _queue->count(); ++i) {
        if (_typeOf(static_cast<engine::Sprite*>(_queue->objectAtIndex(i))) == type) return true;
    }
    return false;
}

int OnePointHelpLayer::_typeOf(engine::Sprite* picture) {
    auto* type = dynamic_cast<engine::Integer*>(picture->getUserObject());
    return type ? type->getValue() : -1;
}
