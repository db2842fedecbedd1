#include "platform/Lib_SavaDataListener.h"

#include <json/value.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "framework/core/Saturate.h"
#include "platform/JsonTools.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_GameAbout.h"
#include "platform/OddSaveAlert.h"

namespace Brelith {

using engine::Store;

namespace {

constexpr const char* kTextKey = "Lib_Data";
constexpr const char* kVersionKey = "version";
constexpr const char* kSetAsideSuffix = "_unreadable";
constexpr const char* kCloudSetAsideSuffix = "_unusableCloud";
/// Early versions stored the bare text. It counts as well advanced, so that it wins over a young cloud record.
constexpr int kBareTextVersion = 100;
constexpr int kVersionsPerUpload = 10;

/// A record that has lost one of its members is still JSON, and would pass for a bare text with nothing in it.
bool hasRecordMembers(const std::string& text) {
    Json::Value root;
    return json::parseObject(text, root) && (root.isMember(kTextKey) || root.isMember(kVersionKey));
}

}  // namespace

std::optional<Lib_SavaDataListener::Record> Lib_SavaDataListener::Record::parse(const std::string& stored) {
    Json::Value root;
    Record record;
    if (json::parseObject(stored, root) && json::readWhole(root, kVersionKey, record.version) &&
        json::read(root, kTextKey, record.text)) {
        return record;
    }
    return std::nullopt;
}

std::string Lib_SavaDataListener::Record::serialise() const {
    Json::Value root;
    root[kTextKey] = text;
    root[kVersionKey] = version;
    return json::compact(root);
}

Lib_SavaDataListener::Lib_SavaDataListener() {
    Lib_GameAbout::getInstance()->VELDRIM_addKjhgfdSavaDataListener(this);
}

Lib_SavaDataListener::~Lib_SavaDataListener() {
    Lib_GameAbout::getInstance()->VELDRIM_removeKjhgfdSavaDataListener(this);
}

const std::string& Lib_SavaDataListener::ownerId() const {
    return m_loadedUserId ? *m_loadedUserId : Lib_CommonInfo::m_sUserId;
}

void Lib_SavaDataListener::initSavaData() {
    Lib_CommonInfo::VELDRIM_setKjhgfdCommonInfo(Lib_GameAbout::getInstance()->VELDRIM_getKjhgfdCommonInfo());
    m_isCloudUnseen = Lib_CommonInfo::isGuest();
    if (m_isCloudUnseen) {
        // An account that could not log in this time still finds its progress on the device.
        Lib_CommonInfo::m_sUserId =
            Store::instance().getString(Lib_CommonInfo::kLastLoginUserKey, Lib_CommonInfo::m_sDefaultUserID);
        m_cloud = {};
        m_cloudStored.clear();
    } else {
        VELDRIM_getKjhgfdNetData();
    }
    m_loadedUserId = Lib_CommonInfo::m_sUserId;

    VELDRIM_getKjhgfdLocalData();
    // A cloud record that can't be used in full is as good as none: the guest's progress on this device is better.
    if (!Lib_CommonInfo::isGuest() && !isUsable(m_cloud) && m_local.isBlank()) VELDRIM_setKjhgfdLocalToDefault();
}

void Lib_SavaDataListener::VELDRIM_loadKjhgfdData() {
    initSavaData();
    m_isRestoredWhole = false;
    m_isRestoredAny = false;
    const bool isLocalWhole = isUsable(m_local);
    const bool isCloudWhole = isUsable(m_cloud);
    const bool isLocalOdd = !m_local.text.empty() && !isLocalWhole;
    // Kept at once: the platform may replace it before any save of ours would.
    const bool isCloudOdd =
        !m_cloudStored.empty() && !isCloudWhole && setAside(ownerId() + kCloudSetAsideSuffix, m_cloudStored);

    const bool prefersLocal = isLocalWhole != isCloudWhole ? isLocalWhole : m_local.version > m_cloud.version;
    const bool hasLocal = !m_local.text.empty();
    const bool isRestored = prefersLocal && restoreFromLocal();
    if (isRestored) {
        // Also puts a sound record in the place of an odd one in the cloud.
        VELDRIM_savaKjhgfdNetData(m_local.version, m_local.text);
    } else {
        restoreFromCloud();
    }
    const bool isUnreadable = prefersLocal && hasLocal && !isRestored;
    // What can be read in part is kept as it is until a save would replace it.
    m_isLocalUnread = m_isLocalUnread || isLocalOdd;
    if (!isUnreadable) tellOfOddRecords(isLocalOdd, isCloudOdd);
    Lib_GameAbout::getInstance()->saveAlerts().noteLoad(isUnreadable);
    Lib_GameAbout::getInstance()->noteSaveLoaded();
    if (takeMendedAtRestore()) VELDRIM_savaKjhgfdData();
}

void Lib_SavaDataListener::tellOfOddRecords(bool isLocalOdd, bool isCloudOdd) {
    using oddSaveAlert::Kind;
    if (!isLocalOdd && !isCloudOdd) return;
    if (!m_isRestoredWhole) {
        oddSaveAlert::note(m_isRestoredAny ? Kind::Partial : Kind::Fresh);
    } else {
        oddSaveAlert::note(isLocalOdd ? Kind::LocalPassedOver : Kind::CloudPassedOver);
    }
}

bool Lib_SavaDataListener::restore(const std::string& text) {
    const bool restored = VELDRIM_setKjhgfdDataWithJson(text);
    m_isRestoredWhole = restored && isWholeText(text);
    m_isRestoredAny = restored && holdsAnyOf(text);
    return restored;
}

bool Lib_SavaDataListener::restoreFromLocal() {
    const bool isDamagedRecord = m_isLocalUnread && hasRecordMembers(m_local.text);
    const bool restored = !isDamagedRecord && restore(m_local.text);
    m_isLocalUnread = !restored;
    // What can't be read has no version either, or the fresh start after it would outrank a good cloud record.
    if (!restored) m_local = {};
    m_version = m_local.version;
    return restored;
}

void Lib_SavaDataListener::restoreFromCloud() {
    if (restore(m_cloud.text)) {
        if (m_cloud.version > m_local.version) VELDRIM_savaKjhgfdLocalData(m_cloud.version, m_cloud.text);
    } else if (m_local.version > 0) {
        // Older progress is better than none.
        restoreFromLocal();
    }
    m_version = std::max(m_cloud.version, m_local.version);
}

void Lib_SavaDataListener::VELDRIM_savaKjhgfdData(int add) {
    m_version = saturatedSum(m_version, add);
    const std::string text = VELDRIM_getKjhgfdJsonData();
    // A version that can rise no further must not stop the saving.
    const bool isLastVersion = m_version == std::numeric_limits<int>::max();
    if (m_version > m_local.version || isLastVersion) VELDRIM_savaKjhgfdLocalData(m_version, text);
    if (m_version >= saturatedSum(m_cloud.version, kVersionsPerUpload)) VELDRIM_savaKjhgfdNetData(m_version, text);
}

void Lib_SavaDataListener::saveIfChanged() {
    if (m_loadedUserId && VELDRIM_getKjhgfdJsonData() != m_local.text) VELDRIM_savaKjhgfdData();
}

bool Lib_SavaDataListener::VELDRIM_setKjhgfdDataWithJson(std::string /*text*/) {
    return true;
}

void Lib_SavaDataListener::VELDRIM_savaKjhgfdJsonDataFromLua(std::string text) {
    m_jsonData = std::move(text);
    VELDRIM_savaKjhgfdData();
}

bool Lib_SavaDataListener::VELDRIM_getKjhgfdLocalData() {
    const std::string stored = Store::instance().getString(ownerId());
    const std::optional<Record> record = Record::parse(stored);
    m_local = record.value_or(Record{stored.empty() ? 0 : kBareTextVersion, stored});
    m_isLocalUnread = !record;
    return record.has_value();
}

void Lib_SavaDataListener::VELDRIM_setKjhgfdLocalToDefault() {
    const std::string stored = Store::instance().getString(Lib_CommonInfo::m_sDefaultUserID);
    Json::Value root;
    m_local = json::parseObject(stored, root) ? Record::parse(stored).value_or(Record{0, stored}) : Record{};
}

bool Lib_SavaDataListener::VELDRIM_savaKjhgfdLocalData(int version, const std::string& text) {
    if (std::exchange(m_isLocalUnread, false)) setLocalValueAside();
    m_local = {version, text};

    Store& store = Store::instance();
    store.setString(ownerId(), m_local.serialise());
    // A save between a logout and the reload must not bring the account back.
    if (ownerId() == Lib_CommonInfo::m_sUserId && !Lib_CommonInfo::isGuest()) {
        store.setString(Lib_CommonInfo::kLastLoginUserKey, ownerId());
    }
    store.flush();
    return true;
}

void Lib_SavaDataListener::setLocalValueAside() {
    const std::string stored = Store::instance().getString(ownerId());
    if (!stored.empty()) setAside(ownerId() + kSetAsideSuffix, stored);
}

bool Lib_SavaDataListener::setAside(const std::string& key, const std::string& text) {
    Store& store = Store::instance();
    std::string copyKey = key;
    for (int copy = 2; store.contains(copyKey); ++copy) {
        if (store.getString(copyKey) == text) return false;
        copyKey = key + std::to_string(copy);
    }
    store.setString(copyKey, text);
    store.flush();
    engine::log::warning("A saved game could not be used in full. A copy is kept in the store as \"%s\".",
                         copyKey.c_str());
    return true;
}

bool Lib_SavaDataListener::VELDRIM_getKjhgfdNetData() {
    m_cloudStored = Lib_GameAbout::getInstance()->VELDRIM_getKjhgfdNetSavaData();
    const std::optional<Record> record = Record::parse(m_cloudStored);
    m_cloud = record.value_or(Record{});
    return record.has_value();
}

void Lib_SavaDataListener::VELDRIM_setKjhgfdNetData(std::string record) {
    m_cloud = Record::parse(record).value_or(Record{});
    m_cloud.version = std::max(m_cloud.version, 0);
    m_cloudStored = std::move(record);
}

bool Lib_SavaDataListener::VELDRIM_savaKjhgfdNetData(int version, const std::string& text) {
    // The platform files a record under whoever is logged in now.
    if (Lib_CommonInfo::isGuest() || ownerId() != Lib_CommonInfo::m_sUserId) return false;
    // After a late login the cloud may hold newer progress. The reload that follows it compares the two.
    if (m_isCloudUnseen) return false;
    m_cloud = {version, text};
    m_cloudStored = m_cloud.serialise();
    return Lib_GameAbout::getInstance()->VELDRIM_savaKjhgfdData(m_cloudStored, version);
}

}  // namespace Brelith
