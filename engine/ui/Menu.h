#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

/// One choice of a menu, anchored at its centre. It swells while selected unless it has a look for that.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem* sender)>;

    /// The looks are sprites or labels, and only `normal` is needed: it gives the item its size. Null without it.
    static Ref<MenuItem> create(Node* normal, Node* selected, Node* disabled, Handler handler);
    static Ref<MenuItem> create(Node* normal, Node* selected, Handler handler = {});
    static Ref<MenuItem> create(Node* look, Handler handler);

    Node* normalLook() const { return m_normal; }
    Node* selectedLook() const { return m_selected; }
    Node* disabledLook() const { return m_disabled; }
    void setNormalLook(Node* look);
    void setSelectedLook(Node* look) { setLook(m_selected, look); }
    void setDisabledLook(Node* look) { setLook(m_disabled, look); }
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    /// Calls the handler, if the item is enabled.
    void activate();

protected:
    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    void setLook(Ref<Node>& slot, Node* look);
    void showState();

    Ref<Node> m_normal;
    Ref<Node> m_selected;
    Ref<Node> m_disabled;
    Handler m_handler;
    bool m_isEnabled = true;
    bool m_isSelected = false;
};

/// A layer whose children are menu items. It starts at the window's centre. Like a widget, it registers no listener.
class Menu : public Layer {
public:
    static Ref<Menu> create(const std::vector<MenuItem*>& items = {});

    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled) { m_isEnabled = enabled; }
    /// Centres the items on the menu's position, first item at the top or at the left.
    void alignVertically(float padding = 5) { align({0, -1}, padding); }
    void alignHorizontally(float padding = 5) { align({1, 0}, padding); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { select(nullptr); }

protected:
    void onExit() override { select(nullptr); }

private:
    MenuItem* itemAt(Vec2 point) const;
    void select(MenuItem* item);
    void align(Vec2 direction, float padding);

    Weak<MenuItem> m_selected;
    bool m_isEnabled = true;
};

}  // namespace engine
