/*
 * Takes the player's identity from the platform's JSON into shared static fields, and turns a user
 * id into a picture path that stays inside the writable folder.
 */
#include "platform/Lib_CommonInfo.h"

#include <json/value.h>

#include "engine/io/Files.h"
#include "framework/core/Lib_StringTools.h"
#include "platform/JsonTools.h"

namespace Brelith {

namespace {

constexpr int kDebugMark = -1;

constexpr bool isSafeInFileName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

/// The percent sign is escaped too, so two ids never share a name.
std::string escapeForFileName(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (isSafeInFileName(c)) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from being sign-extended to eight hex digits. The id
            // `a/b` becomes `a%2Fb`, with no folder separator left.
            escaped += Lib_StringTools::VELDRIM_formatKjhgfd("%%%02X", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

void Lib_CommonInfo::VELDRIM_setKjhgfdCommonInfo(const std::string& text) {
    // Cleared before parsing, so unreadable text ends the login but keeps the id.
    m_bIsNetLogin = false;
    Json::Value info;
    if (!json::parseObject(text, info)) return;

    m_bIsNetLogin = json::read(info, "userid", m_sUserId);
    // An empty id means a guest, even though it was read successfully.
    if (m_sUserId.empty()) {
        m_sUserId = m_sDefaultUserID;
        m_bIsNetLogin = false;
    }
    json::read(info, "UserName", m_sUserName);
    // A whole number other than the mark turns debug off; a missing or fractional one changes
    // nothing.
    if (int debug = 0; json::readWhole(info, "IsDebug", debug)) m_bIsDebug = debug == kDebugMark;
    json::read(info, "SystemLanaguage", m_sSystemLanague);
}

std::string Lib_CommonInfo::headPicturePath(const std::string& userId) {
    return engine::Files::instance().writableFolder() + "head_" + escapeForFileName(userId) + ".png";
}

}  // namespace Brelith
