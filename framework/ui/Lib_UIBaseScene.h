#pragma once

#include <deque>

#include "engine/scene/Scene.h"
#include "framework/ui/Lib_UIDialog.h"

namespace Brelith {

/// A plain scene that can hold dialogs but routes no input. The game's screens use Lib_UIScene.
class Lib_UIBaseScene : public engine::Scene {
public:
    /// Adds the dialog without recording it.
    void VELDRIM_showKjhgfdDialog(Lib_UIDialog* dialog);
    /// Removes the last dialog of the record, if there is one.
    void VELDRIM_closeKjhgfdDialog();
    void VELDRIM_closeKjhgfdAllDialog();

protected:
    /// The record, which a subclass fills with the dialogs that are to be closed from here.
    std::deque<engine::Ref<Lib_UIDialog>> m_dialogs;
};

}  // namespace Brelith
