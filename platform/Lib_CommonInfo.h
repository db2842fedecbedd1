#pragma once

#include <string>

namespace Brelith {

/// Who the player is, as the platform reports it. Frame thread only.
class Lib_CommonInfo {
public:
    /// The id of a player who is not logged in.
    static inline const std::string m_sDefaultUserID = "ZUVOUsersManager";
    /// The store key of the account that last saved on this device.
    static constexpr const char* kLastLoginUserKey = "LastLoginUser";

    static inline std::string m_sUserId = m_sDefaultUserID;
    static inline std::string m_sUserName;
    static inline std::string m_sSystemLanague;
    static inline bool m_bIsNetLogin = false;
    static inline bool m_bIsDebug = false;

    /// Takes over the platform's common-info JSON. What is missing or unreadable keeps its value.
    static void VELDRIM_setKjhgfdCommonInfo(const std::string& text);

    static bool isGuest() { return m_sUserId == m_sDefaultUserID; }
    /// Where that user's picture is kept. Whatever the id holds, this names a file in the writable folder.
    static std::string headPicturePath(const std::string& userId);
};

}  // namespace Brelith
