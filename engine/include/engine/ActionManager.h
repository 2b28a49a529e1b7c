#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Action;
class Node;

// Runs the actions of every node. Each running action and its node are
// retained until the action ends or is removed; nodes are stepped in the
// order they got their first action, actions in the order they were added.
//
// Safe from inside a step (a callback): removing any action (the running
// one included), removing a node's actions or all actions, adding actions,
// pausing or resuming. A node whose actions are removed while one of them is
// being stepped stays alive until that step is over. Actions added during
// `update` are started at once but stepped from the next `update` on.
class ActionManager : public Ref {
public:
    ActionManager() = default;
    ~ActionManager() override;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target. `paused` applies when the target has
    // no running actions yet; otherwise the target keeps its paused state.
    // An action that is already running is refused.
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // Removes the first of the target's actions that bears the tag.
    void removeActionByTag(int tag, Node* target);

    Action* getActionByTag(int tag, Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Action* action;          // retained
        unsigned addedInUpdate;  // serial of the update it was added during, 0 outside
    };
    struct TargetRecord {
        Node* target;  // retained; null once retired
        std::vector<Entry> actions;
        std::ptrdiff_t actionIndex = -1;  // entry being stepped; moves back when entries before it go
        Action* currentAction = nullptr;
        bool currentActionRemoved = false;
        bool paused = false;
        bool retired = false;  // no actions left; dropped from the list at the next compaction
    };

    TargetRecord* findRecord(Node* target) const;
    void stepRecord(TargetRecord* record, float dt);
    // Takes the entry out of the record; the caller stops and releases its action.
    Entry detachEntry(TargetRecord* record, std::size_t index);
    // Retires a record left without actions unless it is being stepped; gives
    // back its target for the caller to release once its bookkeeping is done.
    Node* retireRecordIfIdle(TargetRecord* record);
    void compactRecords();

    std::vector<TargetRecord*> _records;                 // order of arrival, retired ones included
    std::unordered_map<Node*, TargetRecord*> _byTarget;  // live records only
    std::size_t _retiredCount = 0;
    TargetRecord* _currentRecord = nullptr;
    unsigned _updateSerial = 0;
    bool _updating = false;
    bool _holdingSweep = false;  // removeAllActions walks the records by position
};

}  // namespace engine
