#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/core/Lib_Registry.h"

namespace Brelith {

class Lib_Component;
class Lib_ComponentManager;
class Lib_GameActor;

/// One entry of the component registry. It must live as long as the process.
struct Lib_ComponentInfo {
    std::string className;
    engine::Ref<Lib_Component> (*factory)();
};

/// A named piece of an actor's behaviour. A Lib_ComponentManager holds it and calls its hooks.
class Lib_Component : public engine::Object {
public:
    /// False for null. The first registration of a name stays.
    static bool VELDRIM_RegsiterKjhgfdComponentInfo(const Lib_ComponentInfo* info);
    /// Null for a class name that nothing has registered. The new component has no name yet.
    static engine::Ref<Lib_Component> VELDRIM_newKjhgfdInstance(const std::string& className);

    virtual void onAdded() = 0;
    /// In the manager's next update. The frames start with the one after that.
    virtual void onActivated() = 0;
    virtual void onRemoved() = 0;
    virtual void onFrame(float dt) = 0;

    /// Null without a manager.
    virtual Lib_GameActor* VELDRIM_getKjhgfdGameActor() const;
    /// It goes in the manager's next update.
    virtual void VELDRIM_removeKjhgfdSelf() { m_isNeedRemove = true; }

    const std::string& VELDRIM_getKjhgfdName() const { return m_name; }
    void VELDRIM_setKjhgfdName(std::string name) { m_name = std::move(name); }
    Lib_ComponentManager* VELDRIM_getKjhgfdComponentManager() const { return m_manager; }
    void VELDRIM_setKjhgfdComponentManager(Lib_ComponentManager* manager) { m_manager = manager; }
    bool VELDRIM_getKjhgfdComponentIsNeedRemove() const { return m_isNeedRemove; }
    void VELDRIM_setKjhgfdComponentIsNeedRemove(bool needRemove) { m_isNeedRemove = needRemove; }

private:
    static inline Lib_Registry<Lib_ComponentInfo>* g_pMapComponentInfo = nullptr;

    bool m_isNeedRemove = false;
    Lib_ComponentManager* m_manager = nullptr;
    std::string m_name;
};

}  // namespace Brelith
