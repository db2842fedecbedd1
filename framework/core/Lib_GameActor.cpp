/*
 * Registers both actor classes by name during static initialisation, so that `create` can make
 * them from a string.
 */
#include "framework/core/Lib_GameActor.h"

namespace Brelith {

const Lib_GameActorInfo* const Lib_GameActor::g_pGameActorInfo = registerActor<Lib_GameActor>("Lib_GameActor");
const Lib_GameActorInfo* const Lib_GameActorScript::g_pGameActorInfo =
    registerActor<Lib_GameActorScript>("Lib_GameActorScript");

engine::Ref<Lib_GameActor> Lib_GameActor::create(const std::string& className) {
    // The cast turns away a registered class that isn't a `Lib_GameActor`.
    return engine::as<Lib_GameActor>(VELDRIM_createKjhgfdGameActorBase(className));
}

bool Lib_GameActor::init() {
    if (!Lib_GameActorBase::init()) return false;
    m_selfActor = this;
    return true;
}

}  // namespace Brelith
