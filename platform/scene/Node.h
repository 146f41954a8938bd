// The scene graph.
//  - Adding a node to a parent on stage runs onEnter at once. An override calls the base's onEnter or onExit too.
//  - Actions and timers wait while their node is off stage; removing a node cancels those of its whole subtree.
//  - Negative z draws behind the parent, equal z in order of arrival. Names repeat: lookup gives the first child.
//  - Visibility and transform cascade; opacity and tint do not.
//  - A node on stage that moves, changes its look or its children tells the director that the screen has changed
//    (Director::hasChanged), unless it lies in ambient decoration or under the node of an ambient action that changed
//    it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Actor.h"
#include "core/Geometry.h"
#include "core/Property.h"
#include "scene/Action.h"
#include "scene/Input.h"

class DrawList;

class Node : public Actor {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    ~Node() override;

    virtual bool init() { return true; }
    virtual void onEnter();
    virtual void onExit();
    bool isOnStage() const { return mOnStage; }
    bool isTicking() const override { return mOnStage; }

    // The tree. A null child is skipped; a child of another parent moves over.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, std::string_view name);
    /// Without `cancel`, the subtree's actions and timers go on when it enters again.
    void removeFromParent(bool cancel = true);
    void removeChild(Node* child, bool cancel = true);
    /// Both tell whether there was such a child.
    bool removeChildByName(std::string_view name);
    bool removeChildByTag(int tag);
    void removeAllChildren();

    Node* getParent() const { return mParent; }
    /// In draw order. Loop over a copy when the loop adds, removes or reorders children.
    const std::vector<RefPtr<Node>>& getChildren() const { return mChildren; }
    int getChildrenCount() const { return static_cast<int>(mChildren.size()); }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// Null also when the child is not a T.
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    const std::string& getName() const { return mName; }
    void setName(std::string_view name) { mName = name; }
    PROPERTY(int, Tag, kNoTag);
    READONLY(int, ZOrder, 0);
    void setZOrder(int zOrder);

    // Placement. The anchor, in fractions of the content size, lies at the position; scale and rotation turn on it.
    READONLY(Vec2, Position);
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    float getPositionX() const { return mPosition.x; }
    float getPositionY() const { return mPosition.y; }
    void setPositionX(float x) { setPosition({x, mPosition.y}); }
    void setPositionY(float y) { setPosition({mPosition.x, y}); }

    READONLY(Size, ContentSize);
    virtual void setContentSize(Size size);
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    /// The point at fractions of the content size, for placing children.
    Vec2 at(float fx, float fy) const { return getContentSize().at(fx, fy); }
    Vec2 center() const { return at(0.5f, 0.5f); }

    READONLY(Vec2, AnchorPoint);
    void setAnchorPoint(Vec2 anchorPoint);
    /// True puts the bottom left corner at the position, as in layers and scenes.
    void setPlacedByCorner(bool byCorner);

    READONLY(float, ScaleX, 1);
    READONLY(float, ScaleY, 1);
    float getScale() const { return mScaleX; }
    virtual void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale) { setScale(scale, mScaleY); }
    void setScaleY(float scale) { setScale(mScaleX, scale); }

    READONLY(float, Rotation, 0);
    void setRotation(float degrees);
    /// Degrees; x leans the top to the right, y lifts the right side.
    void setSkew(Vec2 degrees);

    const Affine& getTransform() const;
    Affine getWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getWorldTransform().inverse().apply(worldPoint); }
    /// In the parent's space.
    Rect getBoundingBox() const { return getTransform().apply(Rect({}, getContentSize())); }
    Rect getWorldBounds() const { return getWorldTransform().apply(Rect({}, getContentSize())); }
    bool containsWorldPoint(Vec2 point) const { return Rect({}, getContentSize()).contains(convertToNodeSpace(point)); }

    // Look.
    bool isVisible() const { return mVisible; }
    virtual void setVisible(bool visible) {
        if (visible != mVisible) noteChange();
        mVisible = visible;
    }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    int getOpacity() const { return mColor.a; }
    virtual void setOpacity(int opacity) { setLook(mColor.withAlpha(Color::channel(opacity))); }
    /// The tint, with the opacity as its alpha.
    Color getColor() const { return mColor; }
    /// Leaves the opacity alone.
    virtual void setColor(Color tint) { setLook(tint.withAlpha(mColor.a)); }

    // Ambient decoration: what moves by itself for as long as the screen shows it (drifting lights, particles, shines).
    // Its changes alone let a screen be drawn less often where a frame is dear; every other change is drawn at once.
    // Particles that flow for ever and armatures that loop are ambient by themselves; a node or an action is marked.
    /// The node and all that it holds.
    void setAmbient(bool ambient) { mAmbient = ambient; }
    /// Whether the node or an ancestor is ambient.
    bool isAmbient() const;
    /// Whether the node is ambient or runs an ambient action: what it draws and holds is drawn as slow decoration,
    /// which a frame may leave to a later one (DrawList::changedAreas).
    bool isDecorationHere() const;
    /// Tells the director that what the node draws has changed, unless it is ambient or off stage. The node's own
    /// setters do it; a node that draws from state of its own calls it when that state changes.
    void noteChange() const;
    /// While one lasts, what changes in `decoration` and under it is ambient: what runs then (an ambient action's
    /// call, a looping transition) may change any other node, and that is drawn at once. Null marks nothing.
    class AmbientScope {
    public:
        explicit AmbientScope(const Node* decoration) : mOuter(std::exchange(sAmbientRoot, decoration)) {}
        ~AmbientScope() { sAmbientRoot = mOuter; }
        AmbientScope(const AmbientScope&) = delete;
        AmbientScope& operator=(const AmbientScope&) = delete;

    private:
        const Node* mOuter;
    };

    // Actions (see Actions.h).
    void runAction(ActionPtr action, int tag = kNoTag);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    int getNumberOfRunningActions() const { return static_cast<int>(mActions.size()); }

    /// Calls update() on every update of the scene.
    void scheduleUpdate() { schedule(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    virtual void update(float /*seconds*/) {}

    // Input (see Input.h).
    InputListener* addTouchListener(TouchHandlers handlers);
    InputListener* addKeyListener(KeyHandlers handlers);
    /// Keeps every touch and turn of the wheel from what is drawn beneath.
    InputListener* swallowTouches();
    void removeAllListeners();
    bool hasListeners() const { return !mListeners.empty(); }

    // Drawing.
    /// Draws a visible node between its negative and its other children.
    virtual void visit(DrawList& list, const Affine& parentWorld);
    virtual void draw(DrawList& /*list*/, const Affine& /*world*/) {}

    // What a script may call the node by, besides its name.
    virtual std::string_view getPicturePath() const { return {}; }
    virtual std::string_view getLabelText() const { return {}; }

private:
    friend class ActionRun;
    friend class Director;
    friend class Input;
    friend class InputListener;

    static inline const Node* sAmbientRoot = nullptr;

    void setLook(Color color) {
        if (color != mColor) noteChange();
        mColor = color;
    }

    void enterStage();
    void leaveStage();
    void cancelSubtree();
    void insertInDrawOrder(RefPtr<Node> child);
    void collectListeners(std::vector<RefPtr<InputListener>>& listeners) const;
    InputListener* addListener();

    Node* mParent = nullptr;
    std::vector<RefPtr<Node>> mChildren;
    std::vector<std::shared_ptr<ActionRun>> mActions;
    std::vector<RefPtr<InputListener>> mListeners;
    std::string mName;
    Vec2 mSkew;
    Color mColor;
    mutable Affine mTransform;
    mutable bool mTransformStale = false;
    bool mPlacedByCorner = false;
    bool mVisible = true;
    bool mOnStage = false;
    bool mLeaving = false;
    bool mAmbient = false;
};

/// PROPERTY of a node, whose setter tells the director when the look changes.
#define SHOWN_PROPERTY(Type, Name, ...)        \
    READONLY(Type, Name, __VA_ARGS__);         \
    void set##Name(PropertyArg<Type> value) {  \
        if (!(m##Name == value)) noteChange(); \
        m##Name = value;                       \
    }                                          \
    static_assert(true)
