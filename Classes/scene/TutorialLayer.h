#pragma once

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
class ClippingNode;
class Sprite;
class Touch;
}  // namespace engine

class Fish;
class MenuButton;

// One pass-through rectangle of the tutorial's guided mode, in screen coordinates.
class RectObject : public engine::Ref {
public:
    // Autoreleased, holding the zero rectangle.
    static RectObject* create();

    engine::Rect getRect() const { return _rect; }
    void setRect(const engine::Rect& rect) { _rect = rect; }

private:
    engine::Rect _rect;
};

// What TutorialLayer asks of the scene that shows it; each operation does
// nothing (or gives the zero rectangle) unless the scene overrides it.
class TutorialLayerDelegate {
public:
    virtual ~TutorialLayerDelegate() = default;

    // A touch the tutorial claimed began, moved or ended (screen coordinates).
    virtual void touchBeganFromTutorial(const engine::Vec2& /*point*/) {}
    virtual void touchMovedFromTutorial(const engine::Vec2& /*point*/) {}
    virtual void touchEndedFromTutorial(const engine::Vec2& /*point*/) {}
    // The presented fish is in the model: put it into the aquarium and step.
    virtual void presentFishInWaterBox(Fish* /*fish*/) {}
    virtual void growMossFromTutorial() {}
    virtual void checkPossibleSpawnFromTutorial() {}
    // The answer to "finish_tutorial": the game state is rebuilt from it.
    virtual void finishTutorial(const JsonMap& /*response*/) {}

    // Screen rectangles of the controls and areas the tour points at.
    virtual engine::Rect getMenuButtonRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getMenuShopButtonRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getShopFishBuyButtonRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getFishDetailWindowOnGrowGaugeRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getFishDetailWindowOnDirectGrowButtonRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getFishDetailWindowExecuteDirectGrowButtonRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getMenuFoodButtonRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getStatusHolderInfoRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getShopItemTabRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getShopItemBuyButtonRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getMenuCleanButtonRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getInfoButtonRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getInfoLoginBonusTabRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getInfoLoginBonusButtonRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getInfoLayerCloseButtonRectFromTutorial() { return engine::Rect(); }
    virtual engine::Rect getFoodAndCleanModeEndButtonRectFromTutorial() { return engine::Rect(); }
    virtual void lockFoodAndCleanModeEndButtonRectFromTutorial() {}
    virtual void unlockFoodAndCleanModeEndButtonRectFromTutorial() {}
};

// A new player's guided tour of the home scene, numbered steps 1 to 98 and
// then the finish. It never opens a screen itself: it shows the tutor's
// messages, dims the screen and lets touches through to one control at a
// time; the home scene calls `step` when the player did what the step waits
// for. Nothing goes to the server until "finish_tutorial", whose answer the
// scene rebuilds the game from. Main thread only.
class TutorialLayer : public DelegateLayer<TutorialLayerDelegate>, public MenuButtonDelegate {
public:
    enum TUTOR_TYPE { TUTOR_TYPE_NORMAL = 0, TUTOR_TYPE_HAPPY = 1, TUTOR_TYPE_BLUE = 2 };
    enum MESSAGE_SIZE { MESSAGE_SIZE_M = 0, MESSAGE_SIZE_L = 1 };

    static constexpr int kTouchPriority = -298;
    static constexpr int kSkipTouchPriority = -299;
    static constexpr int kSkipTag = 100;
    static constexpr int kMessageTag = 300;
    static constexpr int kDimOpacity = 204;
    static constexpr int kLastStep = 98;

    // Loads the two tutorial sheets and builds the hidden layer; autoreleased.
    static TutorialLayer* create(TutorialLayerDelegate* delegate);
    bool init() override;

    // Touch on, guided mode off, the dim overlay fades in, then the first step.
    void start();
    // Runs the next step.
    void step();
    void touchOn();
    void touchOff();

    // The skip button: straight to the farewell.
    void delegateClickedMenuButton(engine::Sprite* sender) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void _showMessage(TUTOR_TYPE face, MESSAGE_SIZE size, const char* picture);
    void _hiddenMessage();
    void _delayStep(float seconds);
    void _skipButtonSwitch(int n);

    // Guided mode: the pass-through rectangles.
    void _addRect(const engine::Rect& rect);
    void _resetRect();

    // The dim overlay and its blink (which steps at its end).
    void _fadeinColorSprite();
    void _fadeoutColorSprite();
    void _fadeoutinColorSprite();
    void callback_fadeoutinColorSprite();

    // The hand pointer, placed at a target rectangle, and its pulse.
    void _handActionTypeTopRight(const engine::Rect& rect);
    void _handActionTypeTopLeft(const engine::Rect& rect);
    void _handActionTypeBottom(const engine::Rect& rect);
    void _handActionTypeBottomRight(const engine::Rect& rect);
    void _handActionTypeFish(const engine::Rect& rect);
    void _handAction();
    void _nextArrowAction();
    // The clear window of the dim overlay.
    void _openSpotlight(const engine::Rect& rect);
    void _closeSpotlight();

    // Per-frame waits of steps 38 and 45.
    void _schedule_checkHungryPer(float dt);
    void _schedule_checkPair(float dt);
    void _finishedShowPairSwim(float dt);

    // The present fish's fixed answer, applied as the real one would be.
    void _responsed_successPresent(JsonMap response);
    // The handlers of "finish_tutorial".
    void _tutorialSuccess(JsonMap response);
    void _tutorialError();
    void _tutorialOffline(engine::Ref* request);
    void _resetSpriteFrameCache();

    // The fixed answers of the present fish and the birth at game time `now`.
    static JsonMap presentFishAnswer(int64_t now);
    static JsonMap birthAnswer(int64_t now);

    int getStep() const { return _step; }
    bool isFinished() const { return _finished; }
    bool isFinishing() const { return _finishing; }
    bool isGuided() const { return _guided; }
    // True only while the tour itself asks the game core for the next event (its login bonus board).
    bool isAskingEvent() const { return _askingEvent; }
    engine::Array* getRects() const { return _rects; }
    MenuButton* getSkipButton() const { return _skipButton; }
    engine::Sprite* getHand() const { return _hand; }
    engine::Sprite* getNextArrow() const { return _nextArrow; }
    engine::Sprite* getColorSprite() const { return _colorSprite; }
    engine::Sprite* getSpotlight() const { return _spotlight; }
    engine::Sprite* getFace(TUTOR_TYPE face) const { return _faces[face]; }
    engine::Sprite* getBubble(MESSAGE_SIZE size) const { return _bubbles[size]; }

protected:
    friend class DelegateLayer<TutorialLayerDelegate>;
    TutorialLayer() = default;
    ~TutorialLayer() override;

private:
    void _runStep(int n);
    void _runFinish();
    // Guided mode on with the delegate's rectangle listed.
    engine::Rect _guide(engine::Rect rect);
    void _clear();
    void _wholeScreen();
    void _stopHand();
    void _showFace(int face);

    int _step = 0;
    bool _finished = false;
    bool _finishing = false;
    bool _askingEvent = false;
    engine::ClippingNode* _clipping = nullptr;  // children of the layer, not retained
    engine::Sprite* _colorSprite = nullptr;
    engine::Sprite* _spotlight = nullptr;  // the clipping node's stencil
    MenuButton* _skipButton = nullptr;
    bool _guided = false;
    engine::Array* _rects = nullptr;  // retained
    engine::Sprite* _faces[3] = {nullptr, nullptr, nullptr};
    engine::Sprite* _bubbles[2] = {nullptr, nullptr};
    engine::Sprite* _nextArrow = nullptr;
    engine::Sprite* _hand = nullptr;
};
