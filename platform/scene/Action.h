#pragma once

#include "core/Ref.h"

class ActionRun;
class Node;

/// A change of a node over time. It can be run again once it has ended, but on one node at a time.
class Action : public Ref {
public:
    explicit Action(float duration) : mDuration(duration > 0 ? duration : 0) {}

    float getDuration() const { return mDuration; }
    /// What an ambient action changes is decoration (see Node.h).
    bool isAmbient() const { return mAmbient; }
    void setAmbient(bool ambient) { mAmbient = ambient; }

    virtual void start(ActionRun&) {}
    /// Brings the node to `time` seconds after the start.
    virtual void advance(ActionRun&, double /*time*/) {}
    virtual void finish(ActionRun&) {}

private:
    float mDuration;
    bool mAmbient = false;
};

using ActionPtr = RefPtr<Action>;

/// One action playing on one node.
class ActionRun {
public:
    ActionRun(Node& node, ActionPtr action, int tag) : mNode(&node), mAction(std::move(action)), mTag(tag) {}

    Node& node() const { return *mNode; }
    /// A call inside an action may stop it; whatever was to follow in that update must not happen then.
    bool isStopped() const { return mStopped; }

    static void updateAll(float seconds);
    static void dropStopped();

private:
    friend class Node;

    void update(float seconds);

    Node* mNode;
    ActionPtr mAction;
    int mTag;
    double mTime = 0;
    bool mStarted = false;
    bool mStopped = false;
};
