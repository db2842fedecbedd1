#pragma once

#include "framework/core/Lib_GameActorBase.h"

namespace Brelith {

/// The actor that components work on.
class Lib_GameActor : public Lib_GameActorBase {
public:
    static const Lib_GameActorInfo* const g_pGameActorInfo;

    /// Null unless the name is that of a registered Lib_GameActor.
    static engine::Ref<Lib_GameActor> create(const std::string& className = "Lib_GameActor");
    static engine::Ref<Lib_GameActorBase> newIntance() { return engine::makeNode<Lib_GameActor>(); }
    bool init() override;

    /// Null before `init`.
    Lib_GameActor* VELDRIM_getKjhgfdSelfActor() const { return m_selfActor; }
    virtual void VELDRIM_removeKjhgfdActorSelf() { removeFromParent(); }
    /// A hook for subclasses, which the actor's owner calls every frame.
    virtual void VELDRIM_upKjhgfdActor(float /*dt*/) {}

private:
    Lib_GameActor* m_selfActor = nullptr;
};

/// An actor whose behaviour is all in its components.
class Lib_GameActorScript : public Lib_GameActor {
public:
    static const Lib_GameActorInfo* const g_pGameActorInfo;

    static engine::Ref<Lib_GameActor> create() { return Lib_GameActor::create("Lib_GameActorScript"); }
    static engine::Ref<Lib_GameActorBase> newIntance() { return engine::makeNode<Lib_GameActorScript>(); }
};

}  // namespace Brelith
