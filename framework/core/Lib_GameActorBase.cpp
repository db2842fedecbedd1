/*
 * Makes actors from a registry of class names and keeps the flags for their end consistent.
 */
#include "framework/core/Lib_GameActorBase.h"

namespace Brelith {

bool Lib_GameActorBase::VELDRIM_RegsiterKjhgfdGameActorInfo(const Lib_GameActorInfo* info) {
    return registerInfo(g_pMapGameActorInfo, info);
}

engine::Ref<Lib_GameActorBase> Lib_GameActorBase::VELDRIM_createKjhgfdGameActorBase(const std::string& className) {
    engine::Ref<Lib_GameActorBase> actor = makeRegistered(g_pMapGameActorInfo, className);
    // Set here, not by the factory, so an actor made directly through `newIntance` has no class
    // name yet.
    if (actor) actor->VELDRIM_setKjhgfdClassName(className);
    return actor;
}

void Lib_GameActorBase::VELDRIM_setKjhgfdIsCanRemove(bool canRemove) {
    m_isCanRemove = canRemove;
    m_isDead = true;
    m_isWillDead = true;
}

void Lib_GameActorBase::VELDRIM_setKjhgfdIsDead(bool dead) {
    m_isDead = dead;
    // Reviving an actor with false leaves this flag as it was.
    if (dead) m_isWillDead = true;
}

}  // namespace Brelith
