#pragma once
// A message dialog in the running scene, with a scene stand-in that is its
// delegate and takes the back key, and a caller whose handlers log.

#include <functional>

#include "DialogFixture.h"
#include "Util/MenuButton.h"
#include "Util/MessageLayer.h"
#include "Util/MessageLayerDelegate.h"
#include "engine/Array.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "engine/input/KeypadDelegate.h"

namespace dialog_test {

// An argument object that logs when it is freed.
class Named : public engine::Ref {
public:
    Named(std::string name, CallLog& log) : name(std::move(name)), _log(log) {}
    ~Named() override { _log.push_back("freed:" + name); }
    const std::string name;

private:
    CallLog& _log;
};

// The object whose member functions the dialog's buttons call.
class Caller : public engine::Ref {
public:
    explicit Caller(CallLog& log) : _log(log) {}

    void ok(engine::Ref* data) { said("ok", data); }
    void cancel(engine::Ref* data) { said("cancel", data); }
    void first(engine::Ref* data) { said("first", data); }
    void second(engine::Ref* data) { said("second", data); }

    // Runs inside the next call, after it was logged.
    std::function<void()> then;

private:
    void said(const char* what, engine::Ref* data) {
        auto* named = dynamic_cast<Named*>(data);
        _log.push_back(std::string(what) + ":" + (named ? named->name : data ? "?" : "null"));
        if (then) {
            std::function<void()> next = std::move(then);
            then = nullptr;
            next();
        }
    }

    CallLog& _log;
};

// The scene: told when the last message board closes, and passing the back
// key to the dialog while it is visible.
class SceneStandIn : public MessageLayerDelegate, public engine::KeypadDelegate {
public:
    explicit SceneStandIn(CallLog& log) : _log(log) {}
    void delegate_closedMessageBoard() override { _log.push_back("closedMessageBoard"); }
    void keyBackClicked() override {
        if (layer && layer->isVisible()) layer->keyBackClickedForLayer();
    }
    MessageLayer* layer = nullptr;

private:
    CallLog& _log;
};

class MessageLayerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        caller = new Caller(log);
        layer = MessageLayer::create(&sceneStandIn);
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        sceneStandIn.layer = layer;
        keys()->addDelegate(&sceneStandIn);
    }
    void TearDown() override {
        if (caller) {
            keys()->removeDelegate(&sceneStandIn);
            caller->release();
        }
        DialogTest::TearDown();
    }

    // Lets the open animation (0.1 s) run to its end.
    void finishOpening() {
        stepFrames(1, 0.f);
        stepFrames(2, 0.06f);
    }

    engine::Sprite* messageBoard(unsigned index) {
        return static_cast<engine::Sprite*>(layer->getMessageBoards()->objectAtIndex(index));
    }
    static MenuButton* buttonOf(engine::Node* board, int tag) {
        return dynamic_cast<MenuButton*>(board->getChildByTag(tag));
    }
    static engine::LabelTTF* labelOf(engine::Node* board) {
        engine::Array* children = board->getChildren();
        for (unsigned i = 0; i < children->count(); ++i) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(children->objectAtIndex(i))) return label;
        }
        return nullptr;
    }
    static bool showsFrame(const engine::Sprite* sprite, const char* frameName) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
        return frame && sprite->isFrameDisplayed(frame);
    }
    // The board that a confirm shows: whichever of the three is visible.
    engine::Sprite* openConfirmBoard() {
        for (engine::Sprite* board :
             {layer->getConfirmBoard1(), layer->getConfirmBoard2(), layer->getPurchaseBoard()}) {
            if (board->isVisible()) return board;
        }
        return nullptr;
    }
    void expectClosed() {
        EXPECT_FALSE(layer->isVisible());
        EXPECT_FALSE(layer->isTouchEnabled());
        EXPECT_EQ(openConfirmBoard(), nullptr);
        EXPECT_EQ(layer->getMessageBoards()->count(), 0u);
    }

    CallLog log;
    SceneStandIn sceneStandIn{log};
    Caller* caller = nullptr;
    MessageLayer* layer = nullptr;
};

}  // namespace dialog_test
