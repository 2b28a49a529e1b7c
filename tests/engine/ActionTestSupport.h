#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace action_test {

// A node that tells when it is freed.
class TrackedNode : public engine::Node {
public:
    explicit TrackedNode(bool* freed) : _freed(freed) { *_freed = false; }
    ~TrackedNode() override { *_freed = true; }

private:
    bool* _freed;
};

// The target of callback actions: counts calls, may act inside them.
class Receiver : public engine::Ref {
public:
    Receiver() = default;
    explicit Receiver(bool* freed) : _freed(freed) { *_freed = false; }
    ~Receiver() override {
        if (_freed) *_freed = true;
    }

    void hit() {
        ++calls;
        if (onCall) onCall();
    }
    void hitNode(engine::Node* node) {
        nodes.push_back(node);
        hit();
    }

    int calls = 0;
    std::vector<engine::Node*> nodes;
    std::function<void()> onCall;

private:
    bool* _freed = nullptr;
};

// Steps a manager of its own, so cases do not share running actions.
class ActionManagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        manager = new engine::ActionManager();
        node = engine::Node::create();
        node->retain();
    }
    void TearDown() override {
        manager->release();
        node->release();
        engine::AutoreleasePool::getInstance()->clear();
    }

    engine::Action* run(engine::Action* action, engine::Node* target = nullptr) {
        manager->addAction(action, target ? target : node, false);
        return action;
    }
    void stepFrames(int frames, float dt) {
        for (int i = 0; i < frames; ++i) manager->update(dt);
    }
    // Steps until the target has no running actions; gives the number of
    // updates it took, or -1 when it did not end within `limit` updates.
    int stepUntilIdle(float dt, engine::Node* target = nullptr, int limit = 100000) {
        engine::Node* subject = target ? target : node;
        for (int updates = 0; updates < limit; ++updates) {
            if (manager->getNumberOfRunningActionsInTarget(subject) == 0) return updates;
            manager->update(dt);
        }
        return -1;
    }

    engine::ActionManager* manager = nullptr;
    engine::Node* node = nullptr;
};

// Frame length that is exact in binary, so sums of it are exact too.
constexpr float kExactFrame = 1.f / 64.f;

}  // namespace action_test
