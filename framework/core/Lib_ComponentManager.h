#pragma once

#include <vector>

#include "engine/core/Containers.h"
#include "framework/core/Lib_Component.h"

namespace Brelith {

/// Holds the components of one actor, which it borrows. A component is pending until the next update, and active from
/// then until an update finds it flagged. Components are taken active first, each kind in the order of their coming.
/// Their hooks may add and remove components freely.
class Lib_ComponentManager {
public:
    using Components = std::vector<Lib_Component*>;

    explicit Lib_ComponentManager(Lib_GameActor* actor) : m_actor(actor) {}
    Lib_ComponentManager(const Lib_ComponentManager&) = delete;
    Lib_ComponentManager& operator=(const Lib_ComponentManager&) = delete;
    virtual ~Lib_ComponentManager() { Lib_ComponentManager::clear(); }

    /// The owner calls this every frame.
    virtual void update(float dt);
    /// Removes every component at once.
    virtual void clear();
    virtual Lib_GameActor* VELDRIM_getKjhgfdGameActor() const { return m_actor; }

    /// False for null, and for a component that is here already; that one is only renamed.
    bool VELDRIM_addKjhgfdComponent(const std::string& name, Lib_Component* component);
    /// Both only flag.
    void VELDRIM_removeKjhgfdComponnent(Lib_Component* component);
    void VELDRIM_removeKjhgfdComponentByName(const std::string& name);

    /// The first of that name, or null.
    Lib_Component* VELDRIM_getKjhgfdComponentByName(const std::string& name) const;
    Components VELDRIM_getKjhgfdAllComponentsByName(const std::string& name) const;
    Components VELDRIM_getKjhgfdAllComponents() const;

private:
    bool holds(const Lib_Component* component) const {
        return m_active.contains(component) || m_pending.contains(component);
    }
    void drop(Lib_Component* component);

    Lib_GameActor* m_actor;
    engine::SetOf<Lib_Component> m_active;
    engine::SetOf<Lib_Component> m_pending;
};

}  // namespace Brelith
