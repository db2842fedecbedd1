/*
 * Shows menu items and turns one touch into at most one handler call. An item holds up to three
 * looks as children, and showState() makes exactly one of them visible after each change of look
 * or state. The menu tracks the item under the finger through select(), so at most one is selected
 * by touch, and the lift activates it. Leaving the scene or a cancelled touch clears the selection
 * without a call.
 */
#include "engine/ui/Menu.h"
#include "engine/ui/Widget.h"

namespace engine {

constexpr float kSelectedZoom = 1.1f;

Ref<MenuItem> MenuItem::create(Node* normal, Node* selected, Node* disabled, Handler handler) {
    if (!normal) return nullptr;
    Ref<MenuItem> item = make<MenuItem>();
    item->setAnchor(kAnchorCenter);
    item->setCascadeColor(true);
    item->setCascadeOpacity(true);
    item->setNormalLook(normal);
    item->setSelectedLook(selected);
    item->setDisabledLook(disabled);
    item->setHandler(std::move(handler));
    return item;
}

Ref<MenuItem> MenuItem::create(Node* normal, Node* selected, Handler handler) {
    return create(normal, selected, nullptr, std::move(handler));
}

Ref<MenuItem> MenuItem::create(Node* look, Handler handler) {
    return create(look, nullptr, nullptr, std::move(handler));
}

void MenuItem::setNormalLook(Node* look) {
    if (!look) return;
    // The size must be set before setLook(), which centres the look in it.
    setContentSize(look->contentSize());
    setLook(m_normal, look);
}

void MenuItem::setLook(Ref<Node>& slot, Node* look) {
    // The exchange hands over the old reference, which keeps the old look alive until
    // removeChild() is done. A null look just empties the slot.
    removeChild(std::exchange(slot, look));
    if (look) {
        look->setAnchor(kAnchorCenter);
        look->setPosition(contentSize().center());
        addChild(look);
    }
    showState();
}

void MenuItem::setEnabled(bool enabled) {
    m_isEnabled = enabled;
    showState();
}

void MenuItem::setSelected(bool selected) {
    m_isSelected = selected;
    showState();
}

void MenuItem::showState() {
    const Node* shown = m_normal;
    if (m_isSelected && m_selected) shown = m_selected;
    // Tested last, so disabled wins over selected. Without a look for its state the item falls
    // back to the normal one.
    if (!m_isEnabled && m_disabled) shown = m_disabled;
    for (Node* look : {m_normal.get(), m_selected.get(), m_disabled.get()}) {
        if (look) look->setVisible(look == shown);
    }
}

void MenuItem::activate() {
    // The handler runs from a copy, so it may call setHandler() on its own item.
    if (const Handler handler = m_handler; handler && m_isEnabled) handler(this);
}

void MenuItem::drawTree(Renderer& renderer, const Affine& toWorld) {
    const float zoom = m_isSelected && !m_selected ? kSelectedZoom : 1;
    // The zoom exists only while drawing: an item 100 wide is drawn 110 wide about its centre, but
    // its content size stays 100.
    Node::drawTree(renderer, toWorld * Affine::scalingAbout(contentSize().center(), zoom));
}

Ref<Menu> Menu::create(const std::vector<MenuItem*>& items) {
    Ref<Menu> menu = makeNode<Menu>();
    menu->setPosition(menu->contentSize().center());
    menu->setCascadeColor(true);
    menu->setCascadeOpacity(true);
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

void Menu::align(Vec2 direction, float padding) {
    const auto extent = [direction](const Node* item) {
        const Rect box = item->boundingBox();
        return direction.x != 0 ? box.width : box.height;
    };
    // Starting at minus one padding cancels the one added after the last item. Two items 40 high
    // with padding 5 give 85, so the centres lie at distances -22.5 and 22.5; the downward
    // direction turns these into y 22.5 and -22.5.
    float length = -padding;
    for (const Ref<Node>& item : children()) length += extent(item) + padding;
    float distance = -length / 2;
    for (const Ref<Node>& item : children()) {
        item->setPosition(direction * (distance + extent(item) / 2));
        distance += extent(item) + padding;
    }
}

MenuItem* Menu::itemAt(Vec2 point) const {
    // Backwards, so that of overlapping items the one later in the child list wins.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = as<MenuItem>(*child);
        if (item && item->isEnabled() && Widget::isHit(*item, point)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (m_selected) m_selected->setSelected(false);
    m_selected = item;
    if (item) item->setSelected(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    select(m_isEnabled ? itemAt(touch.location) : nullptr);
    return m_selected != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // Kept aside because select(nullptr) clears m_selected. The item is thus already deselected
    // when its handler runs.
    MenuItem* chosen = m_selected;
    select(nullptr);
    if (chosen && m_isEnabled) chosen->activate();
}

}  // namespace engine
