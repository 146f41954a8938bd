#include "scene/Action.h"

#include <algorithm>

#include "scene/Node.h"

namespace {

std::vector<std::shared_ptr<ActionRun>>& allRuns() {
    static auto* runs = new std::vector<std::shared_ptr<ActionRun>>;
    return *runs;
}

}  // namespace

void ActionRun::updateAll(float seconds) {
    auto& runs = allRuns();
    // Runs that begin during this update are appended, and wait for the next.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        ActionRun* run = runs[i].get();
        if (!run->mStopped && run->mNode->isOnStage()) run->update(seconds);
    }
    dropStopped();
}

void ActionRun::dropStopped() {
    // Destroying an action can destroy nodes, which stop further runs: not while the list is being compacted.
    std::vector<ActionPtr> ended;
    std::erase_if(allRuns(), [&ended](const auto& run) {
        if (run->mStopped) ended.push_back(run->mAction);
        return run->mStopped;
    });
}

void ActionRun::update(float seconds) {
    constexpr double kTolerance = 1e-6;
    const RefPtr<Node> node = mNode;
    const ActionPtr action = mAction;
    // What an ambient action changes of its node is decoration, and so is what a call inside it changes there.
    const Node::AmbientScope scope(action->isAmbient() ? node.get() : nullptr);
    if (!std::exchange(mStarted, true)) action->start(*this);
    mTime += seconds;
    if (mTime + kTolerance < action->getDuration()) {
        action->advance(*this, mTime);
        return;
    }
    action->finish(*this);
    mStopped = true;
    std::erase_if(node->mActions, [this](const auto& run) { return run.get() == this; });
}

void Node::runAction(ActionPtr action, int tag) {
    if (!action) return;
    stopAction(action);
    mActions.push_back(std::make_shared<ActionRun>(*this, std::move(action), tag));
    allRuns().push_back(mActions.back());
}

void Node::stopAction(const Action* action) {
    std::erase_if(mActions, [action](const auto& run) { return run->mStopped |= run->mAction.get() == action; });
}

void Node::stopActionByTag(int tag) {
    std::erase_if(mActions, [tag](const auto& run) { return run->mStopped |= run->mTag == tag; });
}

void Node::stopAllActions() {
    for (const auto& run : mActions) run->mStopped = true;
    mActions.clear();
}
