#include "framework/core/Lib_Component.h"

#include "framework/core/Lib_ComponentManager.h"

namespace Brelith {

bool Lib_Component::VELDRIM_RegsiterKjhgfdComponentInfo(const Lib_ComponentInfo* info) {
    return registerInfo(g_pMapComponentInfo, info);
}

engine::Ref<Lib_Component> Lib_Component::VELDRIM_newKjhgfdInstance(const std::string& className) {
    return makeRegistered(g_pMapComponentInfo, className);
}

Lib_GameActor* Lib_Component::VELDRIM_getKjhgfdGameActor() const {
    return m_manager ? m_manager->VELDRIM_getKjhgfdGameActor() : nullptr;
}

}  // namespace Brelith
