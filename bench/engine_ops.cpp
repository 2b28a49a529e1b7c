// Engine operations over many nodes, each at two sizes ten times apart: a
// growth near 10 is linear (or n log n), near 100 quadratic. Then the steady
// frame of many animated nodes, with the allocations it makes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <new>
#include <random>
#include <vector>

#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/draw/Animate.h"
#include "engine/draw/Animation.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/Image.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/TextureCache.h"
#include "engine/Scheduler.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "support/DeepPropertyLists.h"

// Every allocation of the program, the engine's included, is counted.
namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace {

using Clock = std::chrono::steady_clock;

// A node whose update does nothing, so that only the bookkeeping is measured.
class QuietNode : public engine::Node {
public:
    void update(float) override {}
};

class QuietHandler : public engine::TargetedTouchDelegate {};

// Milliseconds the timed part of `run` takes for `n`, best of three.
// `run` prepares what it needs, then calls its timer around the work alone.
double measure(const std::function<void(int, const std::function<void(const std::function<void()>&)>&)>& run,
               int n) {
    double best = 1e300;
    for (int round = 0; round < 3; ++round) {
        double elapsed = 0;
        run(n, [&](const std::function<void()>& work) {
            const Clock::time_point start = Clock::now();
            work();
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        });
        engine::AutoreleasePool::getInstance()->clear();
        best = std::min(best, elapsed);
    }
    return best;
}

using Timer = std::function<void(const std::function<void()>&)>;

void childrenOf(engine::Node* parent, int n) {
    // A few z levels, many arrivals within each.
    for (int i = 0; i < n; ++i) parent->addChild(engine::Node::create(), i % 3);
}

void removeChildrenOneByOne(int n, const Timer& time) {
    engine::Node* parent = engine::Node::create();
    childrenOf(parent, n);
    std::vector<engine::Node*> inOrder;
    for (engine::Ref* child : *parent->getChildren()) inOrder.push_back(static_cast<engine::Node*>(child));
    // Front first (as a list is emptied in drawing order), then the rest from the back.
    std::vector<engine::Node*> order(inOrder.begin(), inOrder.begin() + n / 2);
    order.insert(order.end(), inOrder.rbegin(), inOrder.rend() - n / 2);
    time([&] {
        for (engine::Node* node : order) parent->removeChild(node, true);
    });
}

void removeAllChildren(int n, const Timer& time) {
    engine::Node* parent = engine::Node::create();
    childrenOf(parent, n);
    time([&] { parent->removeAllChildren(); });
}

void removeAllActions(int n, const Timer& time) {
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    for (int i = 0; i < n; ++i) actions->addAction(engine::DelayTime::create(100.f), engine::Node::create(), false);
    time([&] { actions->removeAllActions(); });
}

void scheduleMixedPriorities(int n, const Timer& time) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    std::vector<QuietNode*> nodes;
    for (int i = 0; i < n; ++i) {
        nodes.push_back(new QuietNode());
    }
    time([&] {
        for (int i = 0; i < n; ++i) scheduler->scheduleUpdateForTarget(nodes[i], (i * 7919) % 201 - 100, false);
        scheduler->update(1.f / 60.f);  // the first frame runs them in order
    });
    for (QuietNode* node : nodes) {
        scheduler->unscheduleUpdateForTarget(node);
        node->release();
    }
}

void registerTouchHandlers(int n, const Timer& time) {
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    std::vector<QuietHandler> handlers(static_cast<std::size_t>(n));
    time([&] {
        for (int i = 0; i < n; ++i) dispatcher->addTargetedDelegate(&handlers[i], i % 5, false);
        dispatcher->tap(1.f, 1.f);  // the first touch asks them in order
    });
    dispatcher->removeAllDelegates();
}

// Refused by the byte scan before libplist reads them; libplist alone parses
// deep binary lists in time growing with the square of the depth.
void refuseDeepXmlList(int n, const Timer& time) {
    const std::string text = testsupport::nestedXmlList(n);
    engine::PlistValue value;
    time([&] { engine::parsePropertyList(text, &value); });
}

void refuseDeepBinaryList(int n, const Timer& time) {
    const std::string text = testsupport::nestedBinaryList(n);
    engine::PlistValue value;
    time([&] { engine::parsePropertyList(text, &value); });
}

void addChildrenWithFallingZ(int n, const Timer& time) {
    engine::Node* parent = engine::Node::create();
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < n; ++i) nodes.push_back(engine::Node::create());
    time([&] {
        // Each child goes in front of all the others.
        for (int i = 0; i < n; ++i) parent->addChild(nodes[i], n - i);
    });
}

void removeChildrenFromTheMiddle(int n, const Timer& time) {
    engine::Node* parent = engine::Node::create();
    childrenOf(parent, n);
    std::vector<engine::Node*> middle;
    const unsigned count = parent->getChildren()->count();
    for (unsigned i = count / 4; i < count - count / 4; ++i) {
        middle.push_back(static_cast<engine::Node*>(parent->getChildren()->objectAtIndex(i)));
    }
    std::shuffle(middle.begin(), middle.end(), std::mt19937(7));
    time([&] {
        for (engine::Node* node : middle) parent->removeChild(node, true);
    });
}

void unregisterTouchHandlersOneByOne(int n, const Timer& time) {
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    std::vector<QuietHandler> handlers(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) dispatcher->addTargetedDelegate(&handlers[i], i % 5, false);
    dispatcher->tap(1.f, 1.f);
    time([&] {
        for (int i = 0; i < n; ++i) dispatcher->removeDelegate(&handlers[i]);
        dispatcher->tap(1.f, 1.f);
    });
    dispatcher->removeAllDelegates();
}

void unscheduleUpdatesInRandomOrder(int n, const Timer& time) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    std::vector<QuietNode*> nodes;
    for (int i = 0; i < n; ++i) {
        nodes.push_back(new QuietNode());
        scheduler->scheduleUpdateForTarget(nodes.back(), (i * 7919) % 201 - 100, false);
    }
    scheduler->update(1.f / 60.f);
    std::vector<QuietNode*> order = nodes;
    std::shuffle(order.begin(), order.end(), std::mt19937(11));
    time([&] {
        for (QuietNode* node : order) scheduler->unscheduleUpdateForTarget(node);
        scheduler->update(1.f / 60.f);
    });
    for (QuietNode* node : nodes) node->release();
}

// The steady frame of a scene of n animated nodes: plain nodes turning for
// ever, or sprites (half of them in a batch node) turning, moving and
// flipping through frames. The median of many frames, and the allocations
// of all of them.
struct FrameFigures {
    double ms;
    double allocationsPerFrame;
};

FrameFigures steadyFrame(int n, bool sprites) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    engine::Image image;
    image.initWithRawData(std::vector<unsigned char>(64 * 16 * 4, 200), 64, 16, true);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image, "bench-frames");
    engine::Array* frames = engine::Array::create();
    for (int f = 0; f < 4; ++f) {
        frames->addObject(engine::SpriteFrame::create(texture, engine::Rect(16.f * static_cast<float>(f), 0, 16, 16)));
    }
    engine::Animation* animation = engine::Animation::create(frames, 0.1f, 1);
    // Half of them in a batch node, as the fish are.
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::createWithTexture(texture);
    scene->addChild(batch);
    for (int i = 0; sprites && i < n; ++i) {
        engine::Sprite* sprite =
            engine::Sprite::createWithSpriteFrame(static_cast<engine::SpriteFrame*>(frames->objectAtIndex(0)));
        sprite->setPosition(static_cast<float>(i % 960), static_cast<float>(i % 640));
        (i % 2 == 0 ? static_cast<engine::Node*>(scene) : batch)->addChild(sprite, i % 3);
        // Turning and moving, and flipping through its frames.
        sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 360.f)));
        sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5f, engine::Vec2(10, 0)), engine::MoveBy::create(0.5f, engine::Vec2(-10, 0)),
            nullptr)));
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    for (int i = 0; !sprites && i < n; ++i) {
        engine::Node* node = engine::Node::create();
        node->setPosition(static_cast<float>(i % 960), static_cast<float>(i % 640));
        scene->addChild(node, i % 3);
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 360.f)));
    }
    director->runWithScene(scene);
    for (int i = 0; i < 10; ++i) director->mainLoop(1.f / 60.f);  // past the first frames
    constexpr int kFrames = 200;
    std::vector<double> samples;
    const long long before = g_allocations.load();
    for (int i = 0; i < kFrames; ++i) {
        const Clock::time_point start = Clock::now();
        director->mainLoop(1.f / 60.f);
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const long long made = g_allocations.load() - before;
    std::sort(samples.begin(), samples.end());
    scene->removeAllChildren();
    director->resetForTests();
    engine::TextureCache::getInstance()->removeTextureForKey("bench-frames");
    return FrameFigures{samples[samples.size() / 2], static_cast<double>(made) / kFrames};
}

struct Operation {
    const char* name;
    void (*run)(int, const Timer&);
    int small;
};

}  // namespace

int main() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("bench");
    view->setFrameSize(960, 640);
    director->setOpenGLView(view);

    const Operation operations[] = {
        {"removeChild one by one", removeChildrenOneByOne, 4000},
        {"removeAllChildren", removeAllChildren, 4000},
        {"ActionManager::removeAllActions", removeAllActions, 10000},
        {"scheduleUpdate, mixed priorities", scheduleMixedPriorities, 10000},
        {"addTargetedDelegate", registerTouchHandlers, 1000},
        {"deep XML property list refused", refuseDeepXmlList, 20000},
        {"deep binary property list refused", refuseDeepBinaryList, 20000},
        {"addChild, falling z", addChildrenWithFallingZ, 4000},
        {"removeChild from the middle", removeChildrenFromTheMiddle, 4000},
        {"removeDelegate one by one", unregisterTouchHandlersOneByOne, 1000},
        {"unscheduleUpdate, random order", unscheduleUpdatesInRandomOrder, 10000},
    };
    std::printf("%-36s %10s %10s %10s %10s %7s\n", "operation", "n", "ms", "10 n", "ms", "growth");
    for (const Operation& op : operations) {
        const double small = measure(op.run, op.small);
        const double large = measure(op.run, op.small * 10);
        std::printf("%-36s %10d %10.2f %10d %10.2f %7.1f\n", op.name, op.small, small, op.small * 10, large,
                    small > 0 ? large / small : 0.0);
    }
    for (bool sprites : {false, true}) {
        const FrameFigures few = steadyFrame(1000, sprites);
        const FrameFigures many = steadyFrame(10000, sprites);
        std::printf("steady frame, %s: %d %.3f ms (%.1f allocations a frame), %d %.3f ms (%.1f allocations a "
                    "frame), growth %.1f\n",
                    sprites ? "animated sprites" : "turning nodes", 1000, few.ms, few.allocationsPerFrame, 10000,
                    many.ms, many.allocationsPerFrame, few.ms > 0 ? many.ms / few.ms : 0.0);
    }
    return 0;
}
