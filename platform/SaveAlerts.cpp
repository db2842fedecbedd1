#include "platform/SaveAlerts.h"

#include <algorithm>
#include <utility>
#include <vector>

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

/// A full disk and a read-only one are named only when they are the cause, since the player mends each differently.
const char* failureMessageKey(engine::SaveTrouble trouble) {
    switch (trouble) {
        case engine::SaveTrouble::DiskFull: return "save_failed_full";
        case engine::SaveTrouble::ReadOnly: return "save_failed_read_only";
        default: return "save_failed";
    }
}

/// The worst of what damage cost since the player last heard of it. A save that could not be read cost everything.
const char* damageMessageKey(const std::vector<engine::DamageLoss>& losses, std::size_t told, bool isSaveUnreadable) {
    using engine::DamageLoss;
    DamageLoss worst = isSaveUnreadable ? DamageLoss::Everything : DamageLoss::Nothing;
    for (std::size_t file = told; file < losses.size(); ++file) worst = std::max(worst, losses[file]);
    switch (worst) {
        case DamageLoss::Nothing: return "save_damaged_kept";
        case DamageLoss::Part: return "save_damaged_part";
        case DamageLoss::LatestSaves: return "save_damaged_earlier";
        case DamageLoss::Everything: break;
    }
    return "save_damaged";
}

}  // namespace

void SaveAlerts::noteLoad(bool wasUnreadable) {
    m_hasLoaded = true;
    m_isDamageUntold |= wasUnreadable;
}

void SaveAlerts::update() {
    const Store& store = Store::instance();
    // A damaged file may turn up at any commit; each is set aside, and the player hears of it.
    const bool isNewDamage = store.damagedFiles() > m_damagedFilesTold;
    // With nothing new to tell, the frame is spared the look-up of a text.
    if (!m_hasLoaded || (!m_isDamageUntold && !isNewDamage && store.isFailing() == m_isFailureTold)) return;
    // The loading screen reads the profile some frames before the texts of its language.
    if (GameHooks::instance().languageText(kConfirmKey).empty()) return;
    const int told = std::exchange(m_damagedFilesTold, store.damagedFiles());
    if (m_isDamageUntold || isNewDamage) {
        alert("save_damaged_title", damageMessageKey(store.damageLosses(), static_cast<std::size_t>(told),
                                                     std::exchange(m_isDamageUntold, false)));
    }
    const bool isFailing = store.isFailing();
    if (isFailing && !m_isFailureTold) alert("save_failed_title", failureMessageKey(store.trouble()));
    m_isFailureTold = isFailing;
}
