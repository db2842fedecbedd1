#include "platform/SaveAlerts.h"

#include <utility>

#include "engine/io/Store.h"
#include "platform/ADS_api.h"
#include "platform/GameHooks.h"

using engine::Store;

namespace {

constexpr const char* kConfirmKey = "save_alert_ok";

void alert(const char* titleKey, const char* messageKey) {
    const auto& text = GameHooks::instance().languageText;
    ADS_api::showAlert(text(titleKey), text(messageKey), text(kConfirmKey), "");
}

}  // namespace

void SaveAlerts::noteLoad(bool wasUnreadable) {
    const bool isFirst = !std::exchange(m_hasLoaded, true);
    m_isDamageUntold |= wasUnreadable || (isFirst && Store::instance().wasDamaged());
}

void SaveAlerts::update() {
    // With nothing new to tell, the frame is spared the look-up of a text.
    if (!m_hasLoaded || (!m_isDamageUntold && Store::instance().isFailing() == m_isFailureTold)) return;
    // The loading screen reads the profile some frames before the texts of its language.
    if (GameHooks::instance().languageText(kConfirmKey).empty()) return;
    if (std::exchange(m_isDamageUntold, false)) alert("save_damaged_title", "save_damaged");
    const bool isFailing = Store::instance().isFailing();
    if (isFailing && !m_isFailureTold) alert("save_failed_title", "save_failed");
    m_isFailureTold = isFailing;
}
