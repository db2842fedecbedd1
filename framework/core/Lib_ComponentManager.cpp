#include "framework/core/Lib_ComponentManager.h"

namespace Brelith {

// Each walk is over a copy, and passes over what a hook has taken away meanwhile.
void Lib_ComponentManager::update(float dt) {
    for (Lib_Component* component : VELDRIM_getKjhgfdAllComponents()) {
        if (component->VELDRIM_getKjhgfdComponentIsNeedRemove()) drop(component);
    }
    for (Lib_Component* component : m_active.snapshot()) {
        if (m_active.contains(component)) component->onFrame(dt);
    }
    for (Lib_Component* component : m_pending.snapshot()) {
        if (!m_pending.contains(component)) continue;
        m_active.add(component);
        m_pending.remove(component);
        component->VELDRIM_setKjhgfdComponentManager(this);
        component->onActivated();
    }
}

void Lib_ComponentManager::clear() {
    while (!m_active.isEmpty() || !m_pending.isEmpty()) drop(m_active.isEmpty() ? m_pending.first() : m_active.first());
}

bool Lib_ComponentManager::VELDRIM_addKjhgfdComponent(const std::string& name, Lib_Component* component) {
    if (!component) return false;
    component->VELDRIM_setKjhgfdName(name);
    component->VELDRIM_setKjhgfdComponentManager(this);
    if (holds(component)) return false;
    component->onAdded();
    m_pending.add(component);
    return true;
}

void Lib_ComponentManager::VELDRIM_removeKjhgfdComponnent(Lib_Component* component) {
    if (holds(component)) component->VELDRIM_setKjhgfdComponentIsNeedRemove(true);
}

void Lib_ComponentManager::VELDRIM_removeKjhgfdComponentByName(const std::string& name) {
    for (Lib_Component* component : VELDRIM_getKjhgfdAllComponentsByName(name))
        VELDRIM_removeKjhgfdComponnent(component);
}

Lib_Component* Lib_ComponentManager::VELDRIM_getKjhgfdComponentByName(const std::string& name) const {
    const Components named = VELDRIM_getKjhgfdAllComponentsByName(name);
    return named.empty() ? nullptr : named.front();
}

Lib_ComponentManager::Components Lib_ComponentManager::VELDRIM_getKjhgfdAllComponentsByName(
    const std::string& name) const {
    Components named = VELDRIM_getKjhgfdAllComponents();
    std::erase_if(named, [&](const Lib_Component* component) { return component->VELDRIM_getKjhgfdName() != name; });
    return named;
}

Lib_ComponentManager::Components Lib_ComponentManager::VELDRIM_getKjhgfdAllComponents() const {
    Components all(m_active.begin(), m_active.end());
    all.insert(all.end(), m_pending.begin(), m_pending.end());
    return all;
}

void Lib_ComponentManager::drop(Lib_Component* component) {
    if (!holds(component)) return;
    m_active.remove(component);
    m_pending.remove(component);
    component->onRemoved();
    component->VELDRIM_setKjhgfdComponentManager(nullptr);
}

}  // namespace Brelith
