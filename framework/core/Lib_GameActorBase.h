#pragma once

#include "engine/scene/Node.h"
#include "framework/core/Lib_Registry.h"

namespace Brelith {

class Lib_GameActorBase;

/// One entry of the actor registry. It must live as long as the process.
struct Lib_GameActorInfo {
    std::string className;
    engine::Ref<Lib_GameActorBase> (*factory)();
};

/// A node that is made by class name and knows how near its end is: it will die, it is dead, it can be removed.
class Lib_GameActorBase : public engine::Node {
public:
    /// False for null. The first registration of a name stays.
    static bool VELDRIM_RegsiterKjhgfdGameActorInfo(const Lib_GameActorInfo* info);
    /// Null for a name that nothing has registered.
    static engine::Ref<Lib_GameActorBase> VELDRIM_createKjhgfdGameActorBase(const std::string& className);

    /// Registers `T::newIntance` under the name and gives the record.
    template <class T>
    static const Lib_GameActorInfo* registerActor(const char* className) {
        static const Lib_GameActorInfo info{className, &T::newIntance};
        VELDRIM_RegsiterKjhgfdGameActorInfo(&info);
        return &info;
    }

    virtual void VELDRIM_setKjhgfdClassName(const std::string& name) { m_className = name; }
    virtual const std::string& VELDRIM_getKjhgfdClassName() const { return m_className; }
    virtual bool VELDRIM_getKjhgfdIsCanRemove() const { return m_isCanRemove; }
    /// Only a dead actor is asked this, so it is dead afterwards either way.
    virtual void VELDRIM_setKjhgfdIsCanRemove(bool canRemove);
    virtual bool VELDRIM_getKjhgfdIsDead() const { return m_isDead; }
    /// A dead actor also counts as one that will die.
    virtual void VELDRIM_setKjhgfdIsDead(bool dead);
    virtual bool VELDRIM_getKjhgfdIsWillDead() const { return m_isWillDead; }
    virtual void VELDRIM_setKjhgfdIsWillDead(bool willDie) { m_isWillDead = willDie; }

private:
    static inline Lib_Registry<Lib_GameActorInfo>* g_pMapGameActorInfo = nullptr;

    bool m_isCanRemove = false;
    bool m_isDead = false;
    bool m_isWillDead = false;
    std::string m_className;
};

}  // namespace Brelith
