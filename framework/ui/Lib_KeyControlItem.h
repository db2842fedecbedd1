#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Brelith {

/// Clockwise, so that opposites differ by 2.
enum KEY_DIR : int { DirUp, DirRight, DirDown, DirLeft };

/// Makes a node reachable with direction keys: it knows its neighbour on each side, and what "ok" does.
class Lib_KeyControlItem : public engine::Component {
public:
    static engine::Ref<Lib_KeyControlItem> create(engine::Node* node = nullptr);
    /// Clears each neighbour's link that faces this item, wherever it leads.
    ~Lib_KeyControlItem() override;
    bool init() override;

    /// Null is ignored.
    void VELDRIM_setKjhgfdBindNode(engine::Node* node);
    engine::Node* VELDRIM_getKjhgfdBindNode() const { return owner(); }
    /// One way only: link the neighbour back yourself.
    void VELDRIM_setKjhgfdKeyControlItem(KEY_DIR direction, Lib_KeyControlItem* item) {
        m_neighbours.at(direction) = item;
    }
    Lib_KeyControlItem* VELDRIM_getKjhgfdKeyControlItem(KEY_DIR direction) const { return m_neighbours.at(direction); }

    /// The target is not kept alive.
    template <class T>
    void VELDRIM_setKjhgfdKeyOkCallFunc(T* target, void (T::*callback)(engine::Object* boundNode)) {
        m_onOk = [watched = engine::Weak<T>(target), callback](engine::Node* node) {
            if (watched && callback) (watched.get()->*callback)(node);
        };
    }
    /// Calls that, if the item is attached to a node.
    void click();

private:
    std::array<engine::Weak<Lib_KeyControlItem>, 4> m_neighbours;
    std::function<void(engine::Node*)> m_onOk;
};

}  // namespace Brelith
