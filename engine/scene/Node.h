#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/ActionRunner.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Bounds.h"
#include "engine/scene/NodeHeap.h"

namespace engine {

class Component;
class Node;
class Program;
class Renderer;

/// Takes over the drawing of a node and all under it, as a grid effect does.
class DrawWrapper : public Object {
public:
    /// `drawContent` draws the node as it would have been drawn.
    virtual void draw(Renderer& renderer, const std::function<void()>& drawContent) = 0;
};

/// An element of the scene tree. Its parent owns it.
///
/// A node's own space starts at the bottom-left corner of its content, y up. Its position is where its anchor lies in
/// the parent's space, and it turns and scales about the anchor.
///
/// On stage a node goes through four moments, parents before children:
/// - enter: it has joined a running scene, and its actions and schedules run from now on;
/// - start: the scene's entering transition is over (at once when there is none);
/// - finish: it is about to leave, and a transition may be beginning;
/// - exit: it has left, and its actions and schedules wait. Clean-up, which usually follows, drops them.
/// Each moment has a hook for subclasses (which need not call the base) and a call-back for owners.
class Node : public Object {
public:
    using Children = std::vector<Ref<Node>>;
    using Callback = std::function<void()>;
    using Tick = std::function<void(float)>;
    static constexpr int kNoTag = -1;

    static Ref<Node> create() { return makeNode<Node>(); }
    Node();
    Node(const Node&) = delete;
    ~Node() override;
    /// From a heap of their own, see NodeHeap.
    static void* operator new(std::size_t size) { return NodeHeap::take(size); }
    static void operator delete(void* node, std::size_t size) { NodeHeap::give(node, size); }
    /// The second step of construction, see makeNode. Subclasses may hide it with one that takes arguments.
    virtual bool init() { return true; }

    // Place and shape

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition(x, m_position.y); }
    void setPositionY(float y) { setPosition(m_position.x, y); }
    Size contentSize() const { return m_size; }
    virtual void setContentSize(Size size);
    /// 0 to 1 across the content size.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor);
    /// When set, the position is that of the bottom-left corner; the node still turns and scales about its anchor.
    bool ignoresAnchorForPosition() const { return m_ignoresAnchor; }
    void setIgnoreAnchorForPosition(bool ignore);
    float scale() const { return m_scale.x; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, m_scale.y); }
    void setScaleY(float scaleY) { setScale(m_scale.x, scaleY); }
    /// Degrees, clockwise.
    float rotation() const {
        catchUpActions();
        return m_rotation.z;
    }
    void setRotation(float degrees) { setRotation3D({m_rotation.x, m_rotation.y, degrees}); }
    /// Turns about x and y are seen from straight ahead, without perspective.
    Vec3 rotation3D() const {
        catchUpActions();
        return m_rotation;
    }
    void setRotation3D(Vec3 degrees);

    // Spaces. These work outside a scene too: the world is then the space above the topmost ancestor.

    const Affine& toParent() const;
    Affine toWorld() const;
    Vec2 localToWorld(Vec2 point) const { return toWorld().apply(point); }
    Vec2 worldToLocal(Vec2 point) const { return toWorld().inverse().apply(point); }
    /// The content's upright box in the parent's space.
    Rect boundingBox() const { return toParent().bounds({{}, m_size}); }
    Rect worldBox() const { return toWorld().bounds({{}, m_size}); }
    /// Whether a world point lies on the content. Never when the node is scaled to nothing.
    bool containsWorldPoint(Vec2 point) const;

    // Look

    bool isVisible() const { return m_isVisible; }
    void setVisible(bool visible) {
        m_isVisible = visible;
        reshaped();
    }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    uint8_t opacity() const {
        catchUpActions();
        return m_color.a;
    }
    void setOpacity(uint8_t opacity);
    Color3 color() const {
        catchUpActions();
        return m_color.rgb();
    }
    void setColor(Color3 color);
    /// Whether children inherit this node's opacity or colour. Both are off at first.
    bool cascadesOpacity() const { return m_cascadesOpacity; }
    void setCascadeOpacity(bool cascade);
    bool cascadesColor() const { return m_cascadesColor; }
    void setCascadeColor(bool cascade);
    /// With what is inherited.
    uint8_t displayedOpacity() const { return displayedTint().a; }
    Color3 displayedColor() const { return displayedTint().rgb(); }
    Color4 displayedTint() const {
        catchUpActions();
        return m_displayed;
    }
    /// Null is the standard program.
    Program* program() const { return m_program; }
    void setProgram(Program* program);
    DrawWrapper* drawWrapper() const { return m_isWrapped ? m_extras->drawWrapper.get() : nullptr; }
    void setDrawWrapper(Ref<DrawWrapper> wrapper);

    // Identity and user values

    const std::string& name() const { return m_extras ? m_extras->name : kNoText; }
    void setName(std::string name);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    double userNumber() const { return m_extras ? m_extras->userNumber : 0; }
    /// The whole part of the user number.
    int userInt() const { return static_cast<int>(userNumber()); }
    void setUserNumber(double number) { extras().userNumber = number; }
    const std::string& userText() const { return m_extras ? m_extras->userText : kNoText; }
    void setUserText(std::string text);
    Object* userObject() const { return m_extras ? m_extras->userObject.get() : nullptr; }
    void setUserObject(Object* object);

    /// The node holds its components for as long as it lives. Null, and one that has an owner, are ignored.
    void addComponent(Component* component);
    /// The first of that name, or null.
    Component* component(std::string_view name) const;

    // The tree

    Node* parent() const { return m_parent; }
    /// Always in drawing order: by z, then by arrival. Walk a copy if the walk may change the tree.
    const Children& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// The private nodes that a widget draws itself with. They always take its colour and opacity, are drawn behind
    /// children of z 0 and above, and are not found by lookups.
    const Children& renderers() const { return m_renderers; }
    /// A null child is ignored, and one that has a parent is taken from it.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string name);
    void removeChild(Node* child, bool withCleanup = true);
    void removeChildByTag(int tag, bool withCleanup = true) { removeChild(childByTag(tag), withCleanup); }
    void removeChildByName(std::string_view name, bool withCleanup = true);
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);
    /// Negative z draws behind the parent. A change counts as a new arrival.
    int zOrder() const { return m_z; }
    void setZOrder(int z);

    /// Among the direct children.
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    /// This node or one under it, depth first in child order.
    Node* find(std::string_view name);
    /// These are null too when the node is of another kind.
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    template <class T>
    T* childByName(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }
    template <class T>
    T* find(std::string_view name) {
        return dynamic_cast<T*>(find(name));
    }

    // On stage

    bool isRunning() const { return m_isRunning; }
    void setOnEnter(Callback callback) { setCallback(&Extras::onEnter, std::move(callback)); }
    void setOnStart(Callback callback) { setCallback(&Extras::onStart, std::move(callback)); }
    void setOnFinish(Callback callback) { setCallback(&Extras::onFinish, std::move(callback)); }
    void setOnExit(Callback callback) { setCallback(&Extras::onExit, std::move(callback)); }
    /// Set or cleared on the whole subtree. While it is set, the start and finish call-backs are skipped.
    bool isGamePaused() const { return m_isGamePaused; }
    void setGamePaused(bool paused);
    /// Drops the subtree's actions and schedules. Overrides call the base.
    virtual void cleanup();

    // Actions

    /// Returns the action. A null one is ignored.
    Action* runAction(Action* action);
    void stopAction(Action* action) { m_actions.stop(action); }
    /// The first action with that tag.
    void stopActionByTag(int tag) { stopAction(actionByTag(tag)); }
    void stopAllActionsByTag(int tag);
    void stopAllActions() { m_actions.stopAll(); }
    Action* actionByTag(int tag) const { return m_actions.find(tag); }
    int runningActionCount() const { return m_actions.count(); }
    /// For a leaf whose actions do nothing but turn it and change its colour and opacity, such as a swaying crop:
    /// while it is out of sight they wait, and they catch up, frame by frame, once it is drawn or once anything reads
    /// or sets its turn, colour, opacity, transform or actions. Drawing decides through the index of its parent, see
    /// setIndexesChildren(); without one the node counts as in sight.
    void setActionsWaitOutOfSight(bool wait) {
        m_actions.setMayFallBehind(wait);
        m_actionsWaitOutOfSight = wait;
    }

    // Schedules, see Scheduler

    /// Has `update` called every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    /// An interval of 0 is every frame.
    void schedule(std::string_view key, float interval, Tick tick);
    void scheduleOnce(std::string_view key, float delay, Tick tick);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;
    /// Holds and lets go this node's own actions and schedules.
    void pause() { setAwake(false); }
    void resume() { setAwake(m_isRunning); }

    // Drawing

    /// Draws the subtree. On the null back end only the running scene's own `visit` is reached.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    /// Draws this node alone.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
    /// Whether draw() marks nothing outside the content box. A class that says so, and that draws its renderers as
    /// drawTree() does, is passed over whole when it has no children and it and its renderers are far out of sight.
    /// Overrides of draw() must answer again.
    virtual bool drawsOnlyInBox() const { return false; }
    /// For a node of many children that mostly stay where they are, as the buttons of a map: drawing then visits only
    /// the children that may reach the sight, found in an index of where each can draw. A child that turns keeps its
    /// place in the index; one that moves, resizes, shows or hides, or changes what it draws has it rebuilt.
    void setIndexesChildren(bool indexes);

protected:
    virtual void onEnter() {}
    virtual void onStart() {}
    virtual void onFinish() {}
    virtual void onExit() {}
    /// The parent is new, or has a new size.
    virtual void onParentResized() {}

    /// Draws the children behind, the node itself, then the children in front. Override it to clip or to add a
    /// transform.
    virtual void drawTree(Renderer& renderer, const Affine& toWorld);
    /// How much drawTree() may enlarge the node about its centre, as a pressed button does. Call reshaped() when the
    /// answer grows.
    virtual float drawnGrowth() const { return 1; }
    void addRenderer(Node* renderer);
    /// Copies place, shape, look and identity, but nothing of the tree.
    void copyFrom(const Node& other);
    /// To be called when what a node draws may reach elsewhere than before, or stop keeping to its box. Turning is
    /// left out for all but renderers: the index of a parent keeps room for every turn.
    void reshaped() {
        if (!m_parent) return;
        if (!m_isRenderer) {
            m_parent->m_isSightIndexStale = true;
            return;
        }
        m_parent->m_isRendererReachKnown = false;
        if (m_parent->m_parent) m_parent->m_parent->m_isSightIndexStale = true;
    }

private:
    friend class Director;

    void enter();
    void start();
    void finish();
    void exit();
    void adopt(Node& child);
    void insertChild(const Ref<Node>& child);
    void forEachChild(void (Node::*operation)());
    bool isFarOutOfSight(Renderer& renderer, const Affine& toWorld) const;
    void measureRenderers() const;
    bool drawNearSight(Renderer& renderer, const Affine& toWorld);
    void indexChildren() const;
    bool boundsInAnyTurn(Bounds& bounds) const;
    void updateDisplayed();
    void setAwake(bool awake);
    void catchUpActions() const {
        if (m_actionsWaitOutOfSight) m_actions.catchUp();
    }

    static const std::string kNoText;

    struct SightIndex;
    /// What most nodes never set, kept apart so that every node is smaller and its often read members lie closer
    /// together. Made when first set, and kept from then on.
    struct Extras {
        std::string name;
        double userNumber = 0;
        std::string userText;
        Ref<Object> userObject;
        std::vector<Ref<Component>> components;
        Callback onEnter;
        Callback onStart;
        Callback onFinish;
        Callback onExit;
        Ref<DrawWrapper> drawWrapper;
        /// Holds what m_program points to.
        Ref<Program> program;
        /// Null unless the node indexes its children.
        std::unique_ptr<SightIndex> sightIndex;
    };

    Extras& extras();
    void setCallback(Callback Extras::*which, Callback callback);
    /// Calls a copy of the call-back, if there is one, since a call-back may replace itself.
    void fire(Callback Extras::*which) const;

    // The first 128 bytes hold, after the object's own members, all that every frame's walk reads of a node up to a
    // leaf's draw, so that the walk touches two or three cache lines of each node; the flags are bits so that it all
    // fits. What a stale transform and actions read comes next, and then the members of the node's class.
    mutable bool m_isTransformStale : 1 = false;
    bool m_isVisible : 1 = true;
    bool m_actionsWaitOutOfSight : 1 = false;
    /// Whether there is a draw wrapper, which the extras hold.
    bool m_isWrapped : 1 = false;
    /// Whether the extras hold a sight index.
    bool m_indexesChildren : 1 = false;
    mutable bool m_isRendererReachKnown : 1 = false;
    mutable bool m_doRenderersKeepToBoxes : 1 = false;
    int m_z = 0;
    mutable Affine m_toParent;
    Color4 m_displayed{255, 255, 255, 255};
    Size m_size;
    /// What the visible renderers cover in this node's space, while known and while each keeps to its box.
    mutable Bounds m_rendererReach;
    Children m_children;
    Children m_renderers;
    Program* m_program = nullptr;

    Node* m_parent = nullptr;
    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Vec3 m_rotation;
    Color4 m_color{255, 255, 255, 255};
    int m_tag = kNoTag;
    bool m_ignoresAnchor = false;
    bool m_isRenderer = false;
    bool m_cascadesOpacity = false;
    bool m_cascadesColor = false;
    bool m_isRunning = false;
    bool m_hasStarted = false;
    bool m_isAwake = false;
    bool m_isGamePaused = false;
    bool m_hasScheduled = false;
    mutable bool m_isSightIndexStale = true;
    std::unique_ptr<Extras> m_extras;
    /// Reading what actions change may catch them up.
    mutable ActionRunner m_actions;
};

}  // namespace engine
