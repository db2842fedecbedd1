#include "platform/OddSaveAlert.h"

#include <optional>

#include "engine/core/FrameEnd.h"
#include "platform/ADS_api.h"
#include "platform/GameHooks.h"

namespace oddSaveAlert {
namespace {

constexpr const char* kTitleKey = "odd_save_title";
constexpr const char* kConfirmKey = "odd_save_ok";

const char* messageKey(Kind kind) {
    switch (kind) {
        case Kind::Partial: return "odd_save_partial";
        case Kind::Fresh: return "odd_save_fresh";
        case Kind::CloudPassedOver: return "odd_save_cloud";
        case Kind::LocalPassedOver: return "odd_save_local";
    }
    return "odd_save_partial";
}

std::optional<Kind>& untold() {
    static std::optional<Kind> kind;
    return kind;
}

void tellWhenReady() {
    std::optional<Kind>& kind = untold();
    if (!kind) return;
    const auto& text = GameHooks::instance().languageText;
    // The loading screen reads the profile some frames before the texts of its language.
    const std::string confirm = text(kConfirmKey);
    if (confirm.empty()) return;
    ADS_api::showAlert(text(kTitleKey), text(messageKey(*kind)), confirm, "");
    kind.reset();
}

}  // namespace

void note(Kind kind) {
    static const bool isHooked = (engine::onFrameEnd(tellWhenReady), true);
    static_cast<void>(isHooked);
    std::optional<Kind>& current = untold();
    const auto startsAfresh = [](Kind noted) { return noted == Kind::Partial || noted == Kind::Fresh; };
    if (!current || (startsAfresh(kind) && !startsAfresh(*current))) current = kind;
}

}  // namespace oddSaveAlert
