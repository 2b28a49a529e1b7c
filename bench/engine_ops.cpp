// Engine operations over many nodes, each at two sizes ten times apart: a
// growth near 10 is linear (or n log n), near 100 quadratic.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/ActionInterval.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "support/DeepPropertyLists.h"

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
    };
    std::printf("%-36s %10s %10s %10s %10s %7s\n", "operation", "n", "ms", "10 n", "ms", "growth");
    for (const Operation& op : operations) {
        const double small = measure(op.run, op.small);
        const double large = measure(op.run, op.small * 10);
        std::printf("%-36s %10d %10.2f %10d %10.2f %7.1f\n", op.name, op.small, small, op.small * 10, large,
                    small > 0 ? large / small : 0.0);
    }
    return 0;
}
