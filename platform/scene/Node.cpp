/*
 * Keeps the tree, its stage state and its draw order, and walks it to draw. Adding detaches the
 * child from its old parent, inserts it by z and only then lets it enter; removing lets it leave
 * before it is detached, so onExit still finds the parent. These callbacks may change the tree as
 * they run, hence the loops over copies and the repeated parent checks. The children stay sorted
 * by z, which both insertion and visit rely on.
 */
#include "scene/Node.h"

#include <algorithm>

#include "render/DrawList.h"
#include "scene/Director.h"

Node::~Node() {
    stopAllActions();
    removeAllListeners();
    // Others may still hold a child, whose parent pointer would otherwise dangle.
    for (const auto& child : mChildren) child->mParent = nullptr;
}

void Node::onEnter() {
    // An override may have removed the node before it called this.
    mOnStage = mParent ? mParent->mOnStage : this == runningScene();
    for (const auto& child : std::vector(mChildren)) {
        if (mOnStage && child->mParent == this) child->enterStage();
    }
}

void Node::onExit() {
    // Cleared first, so that a child added here by an onExit further down does not enter.
    mOnStage = false;
    for (const auto& child : std::vector(mChildren)) {
        if (child->mParent == this) child->leaveStage();
    }
}

void Node::enterStage() {
    if (!mOnStage) onEnter();
}

void Node::leaveStage() {
    // mLeaving prevents a second onExit when an override removes its own node before it calls the
    // base, while mOnStage is still true.
    if (!mOnStage || mLeaving) return;
    mLeaving = true;
    onExit();
    mLeaving = false;
}

void Node::cancelSubtree() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : mChildren) child->cancelSubtree();
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->mZOrder);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    const RefPtr<Node> keptAlive = child;
    child->removeFromParent(false);
    child->mZOrder = zOrder;
    child->mParent = this;
    insertInDrawOrder(child);
    if (mOnStage) child->enterStage();
    noteChange();
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, std::string_view name) {
    if (child) child->setName(name);
    addChild(child, zOrder);
}

void Node::insertInDrawOrder(RefPtr<Node> child) {
    // Lands after its equals: a new 0 among 0, 0, 1 goes to index 2.
    const auto place = std::ranges::upper_bound(mChildren, child->mZOrder, {}, &Node::mZOrder);
    mChildren.insert(place, std::move(child));
}

void Node::setZOrder(int zOrder) {
    if (zOrder == mZOrder) return;
    noteChange();
    mZOrder = zOrder;
    if (!mParent) return;
    const RefPtr<Node> self = this;
    // Erased before the new search, because the changed z would break the sorted order; `self`
    // holds the node meanwhile.
    std::erase(mParent->mChildren, this);
    mParent->insertInDrawOrder(self);
}

void Node::removeFromParent(bool cancel) {
    if (mParent) mParent->removeChild(this, cancel);
}

void Node::removeChild(Node* child, bool cancel) {
    if (!child || child->mParent != this) return;
    // Must come while the child is on stage and attached, since noteChange is silent off stage and
    // looks for ambient ancestors.
    child->noteChange();
    // Defers a release, so the child outlives the erase below even if this parent held the last
    // reference.
    child->retain();
    child->autorelease();
    child->leaveStage();
    if (cancel) child->cancelSubtree();
    // Its onExit may have done the rest.
    if (child->mParent != this) return;
    child->mParent = nullptr;
    std::erase(mChildren, child);
}

bool Node::removeChildByName(std::string_view name) {
    Node* child = getChildByName(name);
    removeChild(child);
    return child != nullptr;
}

bool Node::removeChildByTag(int tag) {
    Node* child = getChildByTag(tag);
    removeChild(child);
    return child != nullptr;
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(mChildren)) removeChild(child);
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(mChildren, name, &Node::mName);
    // An empty name would match the first unnamed child, so it finds nothing.
    return found == mChildren.end() || name.empty() ? nullptr : found->get();
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(mChildren, tag, &Node::mTag);
    return found == mChildren.end() || tag == kNoTag ? nullptr : found->get();
}

bool Node::isAmbient() const {
    for (const Node* node = this; node; node = node->mParent) {
        if (node->mAmbient) return true;
    }
    return false;
}

void Node::noteChange() const {
    Director& director = Director::get();
    // Once the director knows of a change, the walk up the ancestors is spared.
    if (!mOnStage || director.hasChanged()) return;
    for (const Node* node = this; node; node = node->mParent) {
        if (node->mAmbient || node == sAmbientRoot) return;
    }
    director.noteChange();
}

bool Node::isShown() const {
    return mVisible && (!mParent || mParent->isShown());
}

bool Node::isDecorationHere() const {
    return mAmbient || std::ranges::any_of(mActions, [](const auto& run) { return run->mAction->isAmbient(); });
}

void Node::visit(DrawList& list, const Affine& parentWorld) {
    if (!mVisible) return;
    // Put back at the end, so that this node's setting does not reach its siblings.
    const bool outerAmbient = list.isAmbient();
    // A node that an action of its own moves is drawn as motion, even within decoration: a light that sweeps over a
    // button that breathes.
    const bool moves =
        std::ranges::any_of(mActions, [](const auto& run) { return !run->mStopped && !run->mAction->isAmbient(); });
    if (moves) {
        list.setAmbient(false);
    } else if (!outerAmbient && isDecorationHere()) {
        list.setAmbient(true);
    }
    const Affine world = parentWorld * getTransform();
    auto child = mChildren.begin();
    // Sorting puts the negatives first: children at -1, 0 and 2 are drawn as -1, the node itself,
    // 0, 2.
    for (; child != mChildren.end() && (*child)->mZOrder < 0; ++child) (*child)->visit(list, world);
    draw(list, world);
    for (; child != mChildren.end(); ++child) (*child)->visit(list, world);
    list.setAmbient(outerAmbient);
}
