#pragma once

#include "framework/ui/Lib_UIScreen.h"

namespace Brelith {

/// The base of every full screen. Lib_UIManager opens it in a scene of its own.
class Lib_UILayer : public Lib_UIScreen {
public:
    static engine::Ref<Lib_UILayer> create() { return engine::makeNode<Lib_UILayer>(); }

    std::string VELDRIM_getKjhgfdClassName() const final { return "Lib_UILayer"; }
};

}  // namespace Brelith
