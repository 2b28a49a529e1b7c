/*
 * Runs a scripted tour over the game scene as a numbered step machine. step() raises the counter,
 * sets the skip button and lets _runStep() show a message, point the hand at a control or start a
 * wait. While _guided is false, touches are reported to the delegate; while it is true, a touch
 * passes to the scene below if it begins inside a rectangle listed in _rects. Delays, blinks and
 * scheduled checks step on by themselves, other steps need step() called from outside. Past the
 * last step the server is told, and its success hands control back through the delegate.
 */
#include "scene/TutorialLayer.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "fish/Fish.h"
#include "model/AtlasManager.h"
#include "model/EventManager.h"
#include "model/GameCore.h"
#include "model/InfoHolder.h"
#include "model/InfoLoginBonusRow.h"
#include "model/PairBox.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"

namespace {

// Used at both ends of the layer's life: init() loads the .plist and .png of each name, and
// _resetSpriteFrameCache() removes the same keys again.
const char* const kSheets[] = {"sheet_tutorial_01", "sheet_tutorial_02"};
// The order matters: _showMessage() passes a TUTOR_TYPE on to _showFace(), which uses it as an
// index into the sprites made from this list. List and enum have to change together.
const char* const kFaces[] = {"tutorial_fish_normal.png", "tutorial_fish_happy.png", "tutorial_fish_blue.png"};
// Indexed by MESSAGE_SIZE in the same way. _showMessage() finds the other bubble as 1 - size, so
// this works for exactly two entries with the values 0 and 1.
const char* const kBubbles[] = {"bg_tutorial_m.png", "bg_tutorial_l.png"};

constexpr float kDimSeconds = 0.4f;
constexpr float kBlinkFadeSeconds = 0.2f;
// A blink lasts 0.2 + 0.6 + 0.2 = 1 second: fade to clear, stay clear, dim again. The next step
// runs when it is over.
constexpr float kBlinkDarkSeconds = 0.6f;
constexpr float kPairShowSeconds = 2.f;
constexpr int kFullHunger = 100;
// Born and grown times this far ahead keep every tutorial fish as it is.
constexpr long long kNever = 9999999999LL;

// Steps that show or hide the skip button (the farewell disables it itself).
bool skipShownAt(int n) { return n == 1 || n == 12 || n == 24 || n == 42 || n == 64 || n == 68; }
// Steps in neither list leave the button as it was. For example it is hidden at 9, stays hidden
// through 10 and 11 and returns at 12; after 75 no later step shows it again.
bool skipHiddenAt(int n) { return n == 9 || n == 17 || n == 34 || n == 60 || n == 67 || n == 75; }

WaterBox* currentWaterBox() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager_I();
    return manager ? manager->getCurrentWaterBox() : nullptr;
}

// Gives null when there is no manager, no current box, no fish or an object of another type, so
// callers have to check. Step 12 uses this null to tell that nothing was bought.
Fish* firstFish() {
    WaterBox* waterBox = currentWaterBox();
    engine::Array* fishes = waterBox ? waterBox->getFishes() : nullptr;
    return fishes && fishes->count() > 0 ? dynamic_cast<Fish*>(fishes->objectAtIndex(0)) : nullptr;
}

PairBox* firstPair() {
    WaterBox* waterBox = currentWaterBox();
    engine::Array* pairs = waterBox ? waterBox->getPairBoxes() : nullptr;
    return pairs && pairs->count() > 0 ? dynamic_cast<PairBox*>(pairs->objectAtIndex(0)) : nullptr;
}

engine::Size window() { return engine::Director::getInstance()->getWinSize(); }

// One fish record of the fixed answers; negative `bought` leaves the
// purchase time and rank out (the parents of the birth).
void appendFish(std::string* text, int index, int id, long long bought, long long hungerTime, int hunger, int grown,
                int bornStep) {
    // The fixed text, the optional purchase part and the widest possible numbers fit into 640
    // characters. snprintf would cut a longer record short and leave broken JSON, so check the
    // size when adding a field.
    char record[640];
    char purchase[96] = "";
    if (bought >= 0) std::snprintf(purchase, sizeof purchase, "\"fish_buy_timestamp\":%lld,\"fish_rank\":0,", bought);
    // The caller starts the text with "{", which has size 1, so the first record gets no comma and
    // later ones do. The index only forms the key, as in "fish_0"; the fish's identity is the
    // separate id.
    std::snprintf(record, sizeof record,
                  "%s\"fish_%d\":{\"c_w_b_i\":1,\"fish_id\":%d,\"fish_no\":1,%s\"kind_type\":0,"
                  "\"fish_hungry_percent_update_timestamp\":%lld,\"fish_hungry_percent\":%d,\"fish_full_grown\":%d,"
                  "\"fish_full_grown_timestamp\":%lld,\"fish_shortest_born_timestamp\":%lld,\"fish_born_step\":%d,"
                  "\"fish_lock\":0,\"fish_scale_type\":0}",
                  text->size() > 1 ? "," : "", index, id, purchase, hungerTime, hunger, grown, kNever, kNever, bornStep);
    *text += record;
}

}  // namespace

// RectObject -------------------------------------------------------------------

RectObject* RectObject::create() {
    auto* object = new (std::nothrow) RectObject();
    // The object is autoreleased, so it lasts only if something retains it; _addRect() puts it
    // into _rects for that. A failed allocation gives null.
    if (object) object->autorelease();
    return object;
}

// Building -----------------------------------------------------------------------

TutorialLayer* TutorialLayer::create(TutorialLayerDelegate* delegate) { return createWithDelegate<TutorialLayer>(delegate); }

TutorialLayer::~TutorialLayer() {
    // Balances the retain() in init(). The check covers a layer whose init() failed before the
    // array was made.
    if (_rects) _rects->release();
}

bool TutorialLayer::init() {
    if (!DelegateLayer<TutorialLayerDelegate>::init()) return false;
    // The sheets must be loaded before any sprite below is made, because those sprites are looked
    // up by frame name.
    for (const char* sheet : kSheets) {
        const std::string name = sheet;
        ModalBackdrop::loadSheet16(name + ".plist", name + ".png");
    }
    _rects = engine::Array::create();
    // Array::create() hands out an autoreleased array; without this retain it would be gone before
    // the first touch reads it.
    _rects->retain();
    const engine::Size size = window();

    // The dim overlay lies in an inverted clipping node: the spotlight stencil cuts a clear window in it.
    _spotlight = engine::Sprite::create();
    // With the anchor at the lower left corner, _openSpotlight() can use a rectangle's origin
    // directly as the position.
    _spotlight->setAnchorPoint(engine::Vec2(0.f, 0.f));
    _spotlight->setPosition(0.f, 0.f);
    // An empty rectangle means no stencil area, so the inverted node shows the dim overlay
    // unbroken until a step opens the spotlight.
    _spotlight->setTextureRect(engine::Rect());
    _clipping = engine::ClippingNode::create(_spotlight);
    _clipping->setInverted(true);
    _clipping->setAlphaThreshold(0.f);
    _colorSprite = ModalBackdrop::create(0);
    _clipping->addChild(_colorSprite);
    // Added first so that the dim overlay lies beneath the faces, bubbles, arrow, hand and skip
    // button, which are added after it.
    addChild(_clipping);

    const float faceX = size.width / 2 + WindowUtility::resizeX(340);
    const float faceY = WindowUtility::resizeY(140);
    for (int face = 0; face < 3; ++face) {
        _faces[face] = ModalBackdrop::spriteFrameOrEmpty(kFaces[face]);
        _faces[face]->setPosition(faceX, faceY);
        _faces[face]->setVisible(false);
        addChild(_faces[face]);
    }
    for (int bubble = 0; bubble < 2; ++bubble) {
        _bubbles[bubble] = ModalBackdrop::spriteFrameOrEmpty(kBubbles[bubble]);
        // The anchor is the lower right corner, so both bubbles end at the same point beside the
        // face and grow to the left and upwards whatever their size.
        _bubbles[bubble]->setAnchorPoint(engine::Vec2(1.f, 0.f));
        _bubbles[bubble]->setPosition(faceX - WindowUtility::resizeX(104), faceY - WindowUtility::resizeY(36));
        _bubbles[bubble]->setVisible(false);
        addChild(_bubbles[bubble]);
    }
    _nextArrow = ModalBackdrop::spriteFrameOrEmpty("tutorial_next.png");
    _nextArrow->setVisible(false);
    addChild(_nextArrow);
    _hand = ModalBackdrop::spriteFrameOrEmpty("hand.png");
    // The anchor is the middle of the top edge. placeHand() therefore sets where that point lies,
    // and rotating or pulsing the hand leaves the point in place.
    _hand->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    _hand->setVisible(false);
    addChild(_hand);

    _skipButton = MenuButton::createWithSpriteFrameName("btn_skip.png", this);
    if (_skipButton) {
        const engine::Size button = _skipButton->getContentSize();
        _skipButton->setTag(kSkipTag);
        _skipButton->setPosition(WindowUtility::resizeX(48) + button.width / 2,
                                 size.height - WindowUtility::resizeY(146) - button.height / 2);
        // The layer swallows touches, so the button needs a priority of its own to be asked before
        // the layer.
        _skipButton->changeTouchPriority(kSkipTouchPriority);
        _skipButton->touchOff();
        _skipButton->setVisible(false);
        addChild(_skipButton);
    }

    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    // The layer stays deaf until start() turns touches on; a layer that is built but not started
    // does not block the scene.
    setTouchEnabled(false);
    return true;
}

void TutorialLayer::start() {
    touchOn();
    // Touches must go to the delegate from the first message on. step() then raises the counter,
    // so a counter of 0 begins the tour at step 1.
    _guided = false;
    _fadeinColorSprite();
    step();
}

void TutorialLayer::touchOn() { setTouchEnabled(true); }

void TutorialLayer::touchOff() { setTouchEnabled(false); }

void TutorialLayer::delegateClickedMenuButton(engine::Sprite* sender) {
    if (!sender || sender->getTag() != kSkipTag) return;
    // step() counts up before it runs anything, so 95 leads to step 96, which steps straight on to
    // the farewell at 97.
    _step = 95;
    step();
}

// Touches -----------------------------------------------------------------------

bool TutorialLayer::onTouchBegan(engine::Touch* touch) {
    if (!touch) return false;
    const engine::Vec2 point = touch->getLocation();
    // Returning false leaves the touch unclaimed, so the control underneath can take it. With an
    // empty list the loop finds nothing and the layer swallows every touch, which is how waiting
    // steps block the scene.
    if (_guided) {
        // A touch beginning on a listed control goes through to it; everything else is swallowed unseen.
        for (engine::Ref* object : *_rects) {
            if (static_cast<RectObject*>(object)->getRect().containsPoint(point)) return false;
        }
        return true;
    }
    if (_delegate) _delegate->touchBeganFromTutorial(point);
    return true;
}

void TutorialLayer::onTouchMoved(engine::Touch* touch) {
    // _guided is read again at this moment: if a step turns it on while a finger is down, the rest
    // of that touch is no longer reported to the delegate.
    if (touch && !_guided && _delegate) _delegate->touchMovedFromTutorial(touch->getLocation());
}

void TutorialLayer::onTouchEnded(engine::Touch* touch) {
    if (touch && !_guided && _delegate) _delegate->touchEndedFromTutorial(touch->getLocation());
}

void TutorialLayer::onTouchCancelled(engine::Touch*) {}

// Pass-through rectangles and highlights -------------------------------------------

void TutorialLayer::_addRect(const engine::Rect& rect) {
    RectObject* object = RectObject::create();
    // Without the object the rectangle is simply not listed, so touches there are swallowed like
    // those elsewhere.
    if (!object) return;
    object->setRect(rect);
    _rects->addObject(object);
}

void TutorialLayer::_resetRect() { _rects->removeAllObjects(); }

void TutorialLayer::_fadeinColorSprite() {
    // Stopping the sprite's actions also cancels a blink under way, together with the step() at
    // its end.
    _colorSprite->stopAllActions();
    // The fade always begins from clear, so calling this on an overlay that is already dim makes
    // it flash. Steps that follow a message or a blink leave it out for that reason.
    _colorSprite->setOpacity(0);
    _colorSprite->runAction(engine::FadeTo::create(kDimSeconds, kDimOpacity));
}

void TutorialLayer::_fadeoutColorSprite() {
    _colorSprite->stopAllActions();
    // Unlike the fade in, this starts from the current opacity, so it causes no jump when the
    // overlay is only partly dim.
    _colorSprite->runAction(engine::FadeTo::create(kDimSeconds, 0));
}

void TutorialLayer::_fadeoutinColorSprite() {
    _colorSprite->stopAllActions();
    // The callback belongs to the sequence on the overlay sprite, not to the layer. Anything that
    // stops the sprite's actions before the second has passed also keeps the tour from stepping
    // on.
    _colorSprite->runAction(engine::Sequence::create(
        engine::FadeTo::create(kBlinkFadeSeconds, 0), engine::DelayTime::create(kBlinkDarkSeconds),
        engine::FadeTo::create(kBlinkFadeSeconds, kDimOpacity),
        engine::CallFunc::create([this] { callback_fadeoutinColorSprite(); })));
}

void TutorialLayer::callback_fadeoutinColorSprite() { step(); }

void TutorialLayer::_handAction() {
    _hand->stopAllActions();
    // A pulse stopped halfway leaves the hand smaller than full size, so the scale is reset before
    // the new loop. One round shrinks to 0.9 and grows back in 0.6 seconds.
    _hand->setScale(1.f);
    _hand->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, 0.9f), engine::ScaleTo::create(0.3f, 1.f))));
}

namespace {

void placeHand(engine::Sprite* hand, float rotation, float x, float y) {
    hand->setVisible(true);
    hand->setRotation(rotation);
    hand->setPosition(x, y);
}

}  // namespace

void TutorialLayer::_handActionTypeTopRight(const engine::Rect& r) {
    placeHand(_hand, -130.f, r.getMaxX() - WindowUtility::resizeX(45), r.getMaxY() - WindowUtility::resizeX(35));
    _handAction();
}

void TutorialLayer::_handActionTypeTopLeft(const engine::Rect& r) {
    placeHand(_hand, 130.f, r.getMinX() + WindowUtility::resizeX(45), r.getMaxY() - WindowUtility::resizeX(35));
    _handAction();
}

void TutorialLayer::_handActionTypeBottom(const engine::Rect& r) {
    placeHand(_hand, 0.f, r.getMidX() + WindowUtility::resizeX(12), r.getMinY() + WindowUtility::resizeY(30));
    _handAction();
}

void TutorialLayer::_handActionTypeBottomRight(const engine::Rect& r) {
    placeHand(_hand, -30.f, r.getMidX() + WindowUtility::resizeX(40), r.getMinY() + WindowUtility::resizeY(30));
    _handAction();
}

void TutorialLayer::_handActionTypeFish(const engine::Rect& r) {
    placeHand(_hand, -30.f, r.getMaxX() - WindowUtility::resizeX(10), r.getMinY() + WindowUtility::resizeY(10));
    _handAction();
}

void TutorialLayer::_stopHand() {
    _hand->stopAllActions();
    _hand->setVisible(false);
}

void TutorialLayer::_nextArrowAction() {
    _nextArrow->setVisible(true);
    // The jump has no sideways or upward travel and a negative height, so the arrow dips and
    // returns to its start without drifting. Callers stop the old loop before placing the arrow;
    // two loops at once would add up.
    _nextArrow->runAction(engine::RepeatForever::create(
        engine::JumpBy::create(1.2f, engine::Vec2(0.f, 0.f), -WindowUtility::resizeY(10), 1)));
}

void TutorialLayer::_openSpotlight(const engine::Rect& rect) {
    // The position takes the rectangle's origin and the texture rectangle its size; the texture
    // rectangle itself always starts at 0, 0.
    _spotlight->setPosition(rect.origin);
    _spotlight->setTextureRect(engine::Rect(0.f, 0.f, rect.size.width, rect.size.height));
}

void TutorialLayer::_closeSpotlight() { _spotlight->setTextureRect(engine::Rect()); }

// Messages ---------------------------------------------------------------------------

void TutorialLayer::_showFace(int face) {
    // An index that matches no face hides all three, which is how _hiddenMessage() uses -1.
    for (int index = 0; index < 3; ++index) _faces[index]->setVisible(index == face);
}

void TutorialLayer::_showMessage(TUTOR_TYPE face, MESSAGE_SIZE size, const char* picture) {
    _showFace(face);
    engine::Sprite* bubble = _bubbles[size];
    // The bubble is reused, so the previous text has to go first or the pictures would pile up. If
    // the new picture cannot be made, the bubble still appears, but empty.
    bubble->removeChildByTag(kMessageTag, true);
    if (engine::Sprite* text = engine::Sprite::createWithSpriteFrameName(picture)) {
        const engine::Size box = bubble->getContentSize();
        text->setTag(kMessageTag);
        text->setPosition(box.width / 2, box.height / 2);
        bubble->addChild(text);
    }
    bubble->setVisible(true);
    _bubbles[1 - size]->setVisible(false);
    // The loop has to stop before the arrow is placed, since a jump still running would keep
    // moving it relative to its old start.
    _nextArrow->stopAllActions();
    const engine::Vec2 place = bubble->getPosition();
    // The bubble's position is its lower right corner. The arrow goes 140 to the left of it and 74
    // above for the small bubble or 44 for the large one, in resized units.
    _nextArrow->setPosition(place.x - WindowUtility::resizeX(140),
                            place.y + WindowUtility::resizeY(size == MESSAGE_SIZE_M ? 74 : 44));
    _nextArrowAction();
}

void TutorialLayer::_hiddenMessage() {
    _showFace(-1);
    for (engine::Sprite* bubble : _bubbles) bubble->setVisible(false);
    _nextArrow->stopAllActions();
    _nextArrow->setVisible(false);
}

void TutorialLayer::_delayStep(float seconds) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this] { step(); })));
}

void TutorialLayer::_skipButtonSwitch(int n) {
    if (!_skipButton) return;
    // Checked before the two lists so that the farewell, reached by skipping or by playing
    // through, both disables and hides the button.
    if (n == 97) {
        _skipButton->touchOff();
        _skipButton->setVisible(false);
    } else if (skipShownAt(n)) {
        _skipButton->setVisible(true);
        // Touches are turned on once, at step 1; later steps only change visibility. A tour
        // restarted from step 12 passes through here again.
        if (n == 1) _skipButton->touchOn();
    } else if (skipHiddenAt(n)) {
        _skipButton->setVisible(false);
    }
}

// The step machine ------------------------------------------------------------------

engine::Rect TutorialLayer::_guide(engine::Rect rect) {
    // Returns the rectangle so that a step can list a control and aim the hand at it in one
    // expression. It adds to the list and never replaces, so a step that follows another guided
    // one must empty the list first, as 23, 62, 87 and 91 do.
    _guided = true;
    _addRect(rect);
    return rect;
}

void TutorialLayer::_clear() {
    _resetRect();
    _stopHand();
}

void TutorialLayer::_wholeScreen() {
    // With the whole window listed, touches go through to the scene while the layer stays switched
    // on. The rectangle remains listed until a later step calls _resetRect() or _clear().
    const engine::Size size = window();
    _guided = true;
    _addRect(engine::Rect(0.f, 0.f, size.width, size.height));
}

void TutorialLayer::step() {
    // Keeps a finished tour from beginning again at step 1 when the counter is 0.
    if (_step == 0 && _finished) return;
    // The number is copied because a step may call step() itself and move _step on. Such steps
    // return right after that call, since the following step has already run inside it.
    const int n = ++_step;
    _skipButtonSwitch(n);
    // The counter keeps rising past the last step, so each further call comes here again. That
    // allows another try when the finish request could not be started or went offline.
    if (n > kLastStep) {
        _runFinish();
        return;
    }
    _runStep(n);
}

void TutorialLayer::_runStep(int n) {
    TutorialLayerDelegate* d = _delegate;
    const TUTOR_TYPE normal = TUTOR_TYPE_NORMAL, happy = TUTOR_TYPE_HAPPY, blue = TUTOR_TYPE_BLUE;
    const MESSAGE_SIZE m = MESSAGE_SIZE_M, l = MESSAGE_SIZE_L;
    // Steps that point at a menu button with the hand top right: the menu board's open button, then its shop,
    // food or clean button (the second ones keep the tutor hidden as it was).
    auto guideMenu = [this, d] {
        _hiddenMessage();
        _fadeoutColorSprite();
        _handActionTypeTopRight(_guide(d ? d->getMenuButtonRectFromTutorial() : engine::Rect()));
    };
    auto guideEndButton = [this, d] {
        _hiddenMessage();
        _fadeoutColorSprite();
        _handActionTypeTopLeft(_guide(d ? d->getFoodAndCleanModeEndButtonRectFromTutorial() : engine::Rect()));
    };
    // Blocks touches for the second the blink takes. The step after it has to set _guided back to
    // false.
    auto blink = [this] {
        _guided = true;
        _hiddenMessage();
        _fadeoutinColorSprite();
    };
    // Lists no rectangle of its own: what gets through depends on the list left by earlier steps,
    // and an empty list swallows everything.
    auto blocked = [this] {
        _guided = true;
        _hiddenMessage();
        _fadeoutColorSprite();
    };
    switch (n) {
        case 1: _showMessage(normal, m, "txt_tutorial_1.png"); break;
        case 2: _showMessage(normal, m, "txt_tutorial_2.png"); break;
        case 3: _showMessage(normal, m, "txt_tutorial_3.png"); break;
        case 4: _showMessage(normal, m, "txt_tutorial_fish_1.png"); break;
        case 5: _showMessage(normal, m, "txt_tutorial_fish_2.png"); break;
        case 6: case 31: case 57: case 72: guideMenu(); break;
        // These follow a guided step, so _guided is still true and the emptied list swallows
        // touches. No wait is started here; the tour rests until step() is called from outside.
        case 7: case 9: case 11: case 32: case 58: case 60: case 63: case 73: case 88: case 92: case 95:
            _clear();
            break;
        case 8: case 59:
            _handActionTypeTopRight(_guide(d ? d->getMenuShopButtonRectFromTutorial() : engine::Rect()));
            break;
        case 10: _handActionTypeBottom(_guide(d ? d->getShopFishBuyButtonRectFromTutorial() : engine::Rect())); break;
        case 12: {
            _guided = false;
            _fadeinColorSprite();
            Fish* fish = firstFish();
            if (!fish) {
                // The purchase did not happen: the tour starts again.
                _step = 0;
                step();
                return;
            }
            _showMessage(normal, m, "txt_tutorial_fish_3.png");
            if (engine::Sprite* sprite = fish->getSprite()) {
                const engine::Size size = window();
                // Step 16 reads the fish's box once to place the hand and the open area, so the
                // fish has to stay put until then. Its own movement resumes with move() in step
                // 24.
                sprite->stopAllActions();
                sprite->setPosition(size.width / 2, size.height / 2);
                fish->startSwimAnimation();
            }
            break;
        }
        case 13: case 26: blink(); break;
        case 14: _guided = false; _showMessage(happy, m, "txt_tutorial_fish_4.png"); break;
        case 15: _showMessage(normal, m, "txt_tutorial_fish_5.png"); break;
        case 16: {
            _hiddenMessage();
            _fadeoutColorSprite();
            Fish* fish = firstFish();
            _handActionTypeFish(_guide(fish ? fish->box() : engine::Rect()));
            break;
        }
        // _guided is still true from step 16 and the list is now empty, so touches are swallowed
        // for these 0.8 seconds.
        case 17: _clear(); _delayStep(0.8f); break;
        case 18: _guided = false; _fadeinColorSprite(); _showMessage(normal, m, "txt_tutorial_fish_6.png"); break;
        case 19: {
            _hiddenMessage();
            const engine::Rect gauge = d ? d->getFishDetailWindowOnGrowGaugeRectFromTutorial() : engine::Rect();
            // No bubble is shown here, so the arrow is moved from its usual place to the gauge's
            // lower right corner. Step 20 closes the window and _showMessage() puts the arrow
            // back.
            _openSpotlight(gauge);
            _nextArrow->stopAllActions();
            _nextArrow->setPosition(gauge.getMaxX(), gauge.getMinY() - WindowUtility::resizeY(30));
            _nextArrowAction();
            break;
        }
        case 20: _closeSpotlight(); _showMessage(normal, m, "txt_tutorial_fish_7.png"); break;
        case 21: _showMessage(normal, m, "txt_tutorial_fish_8.png"); break;
        case 22:
            _hiddenMessage();
            _fadeoutColorSprite();
            _handActionTypeBottomRight(
                _guide(d ? d->getFishDetailWindowOnDirectGrowButtonRectFromTutorial() : engine::Rect()));
            break;
        case 23:
            _resetRect();
            _handActionTypeBottomRight(
                _guide(d ? d->getFishDetailWindowExecuteDirectGrowButtonRectFromTutorial() : engine::Rect()));
            break;
        case 24: {
            _guided = false;
            _clear();
            _fadeinColorSprite();
            _showMessage(normal, m, "txt_tutorial_fish_9.png");
            if (Fish* fish = firstFish()) {
                if (engine::Sprite* sprite = fish->getSprite()) sprite->setPosition(_faces[TUTOR_TYPE_NORMAL]->getPosition());
                // Hunger drops to 0 so that the feeding steps have something to do: step 38 waits
                // until the value reaches kFullHunger.
                fish->setHungryPercent(0);
                fish->refreshHungryBar();
                fish->move();
            }
            break;
        }
        case 25: _showMessage(normal, m, "txt_tutorial_fish_10.png"); break;
        case 27: _guided = false; _showMessage(blue, m, "txt_tutorial_feed_1.png"); break;
        case 28: _showMessage(blue, m, "txt_tutorial_feed_2.png"); break;
        case 29:
            // The English tour has no third feeding message.
            if (std::strcmp(Language::lanIdentifier(), "ja") != 0) {
                step();
                return;
            }
            _showMessage(blue, m, "txt_tutorial_feed_3.png");
            break;
        case 30: _showMessage(normal, m, "txt_tutorial_feed_4.png"); break;
        case 33: _handActionTypeTopRight(_guide(d ? d->getMenuFoodButtonRectFromTutorial() : engine::Rect())); break;
        case 34: case 75:
            _guided = false;
            _clear();
            _fadeinColorSprite();
            _showMessage(normal, m, n == 34 ? "txt_tutorial_feed_5.png" : "txt_tutorial_interior_8.png");
            break;
        case 35: case 77:
            _hiddenMessage();
            _fadeoutColorSprite();
            _wholeScreen();
            // The end button is locked from 35 until 39 and from 77 until 78, so the player cannot
            // leave the mode before the tour has explained how.
            if (d) d->lockFoodAndCleanModeEndButtonRectFromTutorial();
            break;
        case 36: _guided = false; _fadeinColorSprite(); _showMessage(happy, m, "txt_tutorial_interior_10.png"); break;
        case 37: _showMessage(normal, m, "txt_tutorial_interior_11.png"); break;
        case 38: {
            Fish* fish = firstFish();
            // The fish may have been fed to 100 before this step is reached; then there is nothing
            // to wait for and the tour goes straight to 39.
            if (fish && fish->getHungryPercent() >= kFullHunger) {
                step();
                return;
            }
            // The whole-screen rectangle of step 35 is still listed: feeding goes on.
            blocked();
            schedule(schedule_sel(TutorialLayer::_schedule_checkHungryPer));
            break;
        }
        case 39:
            _guided = false;
            _resetRect();
            if (d) d->unlockFoodAndCleanModeEndButtonRectFromTutorial();
            _fadeinColorSprite();
            _showMessage(happy, m, "txt_tutorial_feed_6.png");
            break;
        case 40: _showMessage(normal, m, "txt_tutorial_feed_7.png"); break;
        case 41: case 79: guideEndButton(); break;
        case 42:
            _guided = false;
            _clear();
            _fadeinColorSprite();
            _showMessage(happy, m, "txt_tutorial_love_1.png");
            break;
        case 43:
            blocked();
            // The gift fish is put in through the same kind of JSON map an answer would bring, but
            // built here, so no request is sent.
            _responsed_successPresent(presentFishAnswer(GameCore::sharedGameCore()->nowTimeStamp()));
            break;
        case 44: _guided = false; _fadeinColorSprite(); _showMessage(happy, m, "txt_tutorial_love_2.png"); break;
        case 45:
            blocked();
            // The spawn check comes first, then the layer polls for the result:
            // _schedule_checkPair() waits for a chasing pair, _finishedShowPairSwim() lets it be
            // seen for 2 seconds and then steps on.
            if (d) d->checkPossibleSpawnFromTutorial();
            schedule(schedule_sel(TutorialLayer::_schedule_checkPair));
            break;
        case 46: _guided = false; _fadeinColorSprite(); _showMessage(normal, m, "txt_tutorial_love_3.png"); break;
        case 47: {
            blocked();
            WaterBox* waterBox = currentWaterBox();
            PairBox* pair = firstPair();
            // The birth is fed in the same way as the gift in step 43: the pair and a fixed answer
            // holding both parents and the young fish.
            if (waterBox && pair) waterBox->delegate_bornSuccess(pair, birthAnswer(GameCore::sharedGameCore()->nowTimeStamp()));
            break;
        }
        case 48: _delayStep(1.f); break;
        case 49: _guided = false; _fadeinColorSprite(); _showMessage(normal, m, "txt_tutorial_love_4.png"); break;
        case 50: _showMessage(normal, m, "txt_tutorial_love_5.png"); break;
        case 51: _showMessage(normal, m, "txt_tutorial_love_6.png"); break;
        case 52: _showMessage(normal, l, "txt_tutorial_love_7_l.png"); break;
        case 53: _showMessage(normal, m, "txt_tutorial_love_8.png"); break;
        case 54:
            _openSpotlight(d ? d->getStatusHolderInfoRectFromTutorial() : engine::Rect());
            _showMessage(normal, m, "txt_tutorial_love_9.png");
            break;
        case 55: _closeSpotlight(); _showMessage(normal, m, "txt_tutorial_love_10.png"); break;
        case 56: _showMessage(normal, m, "txt_tutorial_interior_1.png"); break;
        case 61: _handActionTypeBottom(_guide(d ? d->getShopItemTabRectFromTutorial() : engine::Rect())); break;
        case 62:
            _resetRect();
            _handActionTypeBottom(_guide(d ? d->getShopItemBuyButtonRectFromTutorial() : engine::Rect()));
            break;
        case 64: {
            _guided = false;
            _fadeinColorSprite();
            WaterBox* waterBox = currentWaterBox();
            if (!waterBox || !waterBox->getItems() || waterBox->getItems()->count() == 0) {
                // The purchase did not happen: back to the interior's introduction.
                _step = 50;
                step();
                return;
            }
            _showMessage(normal, m, "txt_tutorial_interior_2.png");
            break;
        }
        case 65: _showMessage(normal, m, "txt_tutorial_interior_3.png"); break;
        case 66: _showMessage(normal, m, "txt_tutorial_interior_4.png"); break;
        case 67: _wholeScreen(); _hiddenMessage(); _fadeoutColorSprite(); break;
        case 68:
            _guided = false;
            _resetRect();
            _fadeinColorSprite();
            _showMessage(normal, m, "txt_tutorial_interior_5.png");
            break;
        case 69: {
            blocked();
            Player* player = GameCore::sharedGameCore()->getPlayer();
            // Exactly the experience missing to the next level.
            const int missing = player->getNextLevelExperience() - player->getExperience();
            if (WaterBox* waterBox = currentWaterBox()) waterBox->generateTutorialMoss(missing);
            if (d) d->growMossFromTutorial();
            _delayStep(1.f);
            break;
        }
        case 70:
            _guided = false;
            _resetRect();
            _fadeinColorSprite();
            _showMessage(blue, m, "txt_tutorial_interior_6.png");
            break;
        case 71: _showMessage(normal, m, "txt_tutorial_interior_7.png"); break;
        case 74: _handActionTypeTopRight(_guide(d ? d->getMenuCleanButtonRectFromTutorial() : engine::Rect())); break;
        case 76: _showMessage(normal, m, "txt_tutorial_interior_9.png"); break;
        case 78:
            _guided = false;
            _resetRect();
            _fadeinColorSprite();
            if (d) d->unlockFoodAndCleanModeEndButtonRectFromTutorial();
            _showMessage(normal, m, "txt_tutorial_interior_12.png");
            break;
        case 80: {
            _clear();
            GameCore* core = GameCore::sharedGameCore();
            Player* player = core->getPlayer();
            // The first login bonus, made here instead of asked of the server.
            player->setLoginCount(1);
            auto* row = new (std::nothrow) InfoLoginBonusRow();
            if (row) {
                row->setId(1);
                row->setType(9);
                row->setStatus(0);
                row->setModifyTimestamp(core->nowTimeStamp());
                row->setRank(1);
                row->setCount(1);
                if (InfoHolder* holder = player->getInfoHolder()) holder->addRow(row);
                // Gives up the reference that came with new. If there was no holder to add the row
                // to, this frees it.
                row->release();
            }
            if (EventManager* events = core->getEventManager()) events->stackLoginBonusEvent();
            core->reloadInfoBadge();
            step();
            return;
        }
        case 81:
            _askingEvent = true;
            // The flag is true only while event() runs, marking that this call came from the tour.
            // The bonus event has to be stacked in step 80 before it is asked for here.
            GameCore::sharedGameCore()->event();
            _askingEvent = false;
            _delayStep(2.f);
            break;
        case 82: _guided = false; _fadeinColorSprite(); _showMessage(normal, m, "txt_tutorial_login_1.png"); break;
        case 83: _showMessage(normal, m, "txt_tutorial_login_2.png"); break;
        case 84: _showMessage(normal, m, "txt_tutorial_login_3.png"); break;
        case 85: _showMessage(happy, m, "txt_tutorial_login_4.png"); break;
        case 86: _wholeScreen(); _hiddenMessage(); _fadeoutColorSprite(); break;
        case 87:
            _fadeoutColorSprite();
            _guided = true;
            // The whole-screen rectangle of step 86 must go first; otherwise touches everywhere
            // would still pass, not just those on the info button.
            _resetRect();
            _handActionTypeBottom(_guide(d ? d->getInfoButtonRectFromTutorial() : engine::Rect()));
            break;
        case 89: _guided = false; _fadeinColorSprite(); _showMessage(normal, m, "txt_tutorial_news_1.png"); break;
        case 90:
            _hiddenMessage();
            _fadeoutColorSprite();
            _handActionTypeBottom(_guide(d ? d->getInfoLoginBonusTabRectFromTutorial() : engine::Rect()));
            break;
        case 91:
            _resetRect();
            _handActionTypeBottom(_guide(d ? d->getInfoLoginBonusButtonRectFromTutorial() : engine::Rect()));
            break;
        case 93: _guided = false; _fadeinColorSprite(); _showMessage(normal, m, "txt_tutorial_news_2.png"); break;
        case 94:
            _hiddenMessage();
            _fadeoutColorSprite();
            _handActionTypeBottom(_guide(d ? d->getInfoLayerCloseButtonRectFromTutorial() : engine::Rect()));
            break;
        case 96: step(); return;
        case 97:
            // A skip may come during a blink, a delay or a wait: none of them may step the farewell on.
            stopAllActions();
            // The layer's own stopAllActions() covers delays, but a blink runs on the overlay
            // sprite and has to be stopped there.
            _colorSprite->stopAllActions();
            unschedule(schedule_sel(TutorialLayer::_schedule_checkHungryPer));
            unschedule(schedule_sel(TutorialLayer::_schedule_checkPair));
            unschedule(schedule_sel(TutorialLayer::_finishedShowPairSwim));
            _guided = false;
            _clear();
            _closeSpotlight();
            _fadeinColorSprite();
            _showMessage(happy, m, "txt_tutorial_end_1.png");
            break;
        case 98: _showMessage(happy, l, "txt_tutorial_end_2_l.png"); break;
        default: break;
    }
}

// Waits ---------------------------------------------------------------------------------

void TutorialLayer::_schedule_checkHungryPer(float) {
    // While the finish request is under way the check idles but stays scheduled, so it carries on
    // if the request ends without success.
    if (_finishing) return;
    Fish* fish = firstFish();
    if (!fish || fish->getHungryPercent() < kFullHunger) return;
    // Unscheduled before stepping on, or the check would fire again on the next tick and skip
    // through the following messages.
    unschedule(schedule_sel(TutorialLayer::_schedule_checkHungryPer));
    step();
}

void TutorialLayer::_schedule_checkPair(float) {
    PairBox* pair = firstPair();
    if (_finishing || !pair || !pair->getChasing()) return;
    // Ends the polling first, so that the 2 seconds run once instead of being started again on the
    // next tick.
    unschedule(schedule_sel(TutorialLayer::_schedule_checkPair));
    scheduleOnce(schedule_sel(TutorialLayer::_finishedShowPairSwim), kPairShowSeconds);
}

void TutorialLayer::_finishedShowPairSwim(float) {
    if (_finishing) {
        // This call was scheduled once and has been used up, so it is set again to try 2 seconds
        // later instead of losing the step.
        scheduleOnce(schedule_sel(TutorialLayer::_finishedShowPairSwim), kPairShowSeconds);
        return;
    }
    step();
}

// Fixed answers -------------------------------------------------------------------------

JsonMap TutorialLayer::presentFishAnswer(int64_t now) {
    std::string text = "{";
    // Fish 2 arrives full-grown with hunger 50 and a purchase time of now.
    appendFish(&text, 0, 2, now, now, 50, 1, 0);
    text += "}";
    return Server::convertPicoJson(text);
}

JsonMap TutorialLayer::birthAnswer(int64_t now) {
    std::string text = "{";
    // Fish 1 and 2 are the parents: full-grown, born step 1 and, through the -1, without purchase
    // time. Fish 3 is the young one, not grown and bought now. Fish 2 keeps the hunger of 50 it
    // was given as a gift.
    appendFish(&text, 0, 1, -1, 0, 100, 1, 1);
    appendFish(&text, 1, 2, -1, 0, 50, 1, 1);
    appendFish(&text, 2, 3, now, now, 50, 0, 0);
    text += "}";
    return Server::convertPicoJson(text);
}

void TutorialLayer::_responsed_successPresent(JsonMap response) {
    WaterBox* waterBox = currentWaterBox();
    if (!waterBox) return;
    engine::Array* made = waterBox->convertFish(response);
    if (AtlasManager* atlases = GameCore::sharedGameCore()->getAtlasManager()) atlases->refreshFishHolderAtlases();
    // The answer holds a single fish, so the first entry is the gift. An empty array or another
    // type gives null, and the delegate is then not called.
    Fish* fish = made && made->count() > 0 ? dynamic_cast<Fish*>(made->objectAtIndex(0)) : nullptr;
    if (fish && _delegate) _delegate->presentFishInWaterBox(fish);
}

// The finish ------------------------------------------------------------------------------

void TutorialLayer::_runFinish() {
    // Reached twice in a successful finish: first to send the request, then from
    // _tutorialSuccess() with _finished set, to clear the screen and turn touches off.
    if (_finished) {
        _hiddenMessage();
        _fadeoutColorSprite();
        touchOff();
        return;
    }
    if (_finishing) return;
    // Set before the request goes out, so that repeated touches on the last message cannot send a
    // second one. If the request cannot be started, it is taken back and the next step() tries
    // again.
    _finishing = true;
    if (!Server::sharedServer()->finishTutorial(this, jsonhandler_sel(TutorialLayer::_tutorialSuccess),
                                                errorhandler_sel(TutorialLayer::_tutorialError),
                                                requesthandler_sel(TutorialLayer::_tutorialOffline))) {
        _finishing = false;
    }
}

void TutorialLayer::_tutorialSuccess(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    Player* player = core->getPlayer();
    player->writeHistoryBuyFish(1);
    player->writeHistoryBuyItem(1);
    // Must be set before step(): the counter is past the last step, so step() enters _runFinish(),
    // which then tidies up instead of sending another request.
    _finished = true;
    _finishing = false;
    step();
    stopAllActions();
    // Timers and actions end before the delegate is called, so none of them can step the tour on
    // afterwards.
    unscheduleAllSelectors();
    _resetSpriteFrameCache();
    dovunative::NativeCodeLauncher::reportScore(player->getTotalExperience());
    // The scene removes this layer: it stays alive until the call has returned.
    retain();
    if (_delegate) _delegate->finishTutorial(response);
    release();
}

// _finishing stays set here, so further calls to step() send nothing more. The offline case clears
// it and allows another try.
void TutorialLayer::_tutorialError() { Server::sharedServer()->_observeReboot(); }

void TutorialLayer::_tutorialOffline(engine::Ref* request) {
    _finishing = false;
    Server::sharedServer()->_observeOffline(request);
}

void TutorialLayer::_resetSpriteFrameCache() {
    for (const char* sheet : kSheets) {
        const std::string name = sheet;
        // The keys must be the names that init() loaded. Runs after the success step has hidden
        // the messages.
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name + ".plist");
        engine::TextureCache::getInstance()->removeTextureForKey(name + ".png");
    }
}
