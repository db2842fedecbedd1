// The services front end's account: logins, logouts, the platform's naming of the user, and the user's picture.
//
// A phone answers a login in three parts, in any order and at any distance: the login's success, the user's id
// (through `nativeSetCommonInfoUserId`, or in the common info) and the picture's address. The login is taken up only
// once it has a user, so that the game that it loads and the picture that it fetches are that user's and never the
// guest's; until then, later answers wait behind it.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/render/TextureCache.h"
#include "framework/core/Lib_NetRequest.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_GameAbout.h"
#include "platform/Lib_PayInterface.h"

namespace Brelith {

using namespace engine;

namespace {

/// Enough for any real sequence of answers; more wait for the next frame.
constexpr int kAccountAnswersPerFrame = 16;

}  // namespace

void Lib_GameAbout::VELDRIM_loginKjhgfdHand() {
    m_sLoginError.clear();
    m_nLoginResult = kAwaited;
    if (!m_pPayInterface) return;
    m_isLoginAsked = true;
    m_pPayInterface->VELDRIM_loginKjhgfdHand();
}

void Lib_GameAbout::VELDRIM_loginKjhgfdAuto() {
    m_sLoginError.clear();
    m_nLoginResult = kAwaited;
    if (!m_pPayInterface) return;
    m_isLoginAsked = true;
    m_pPayInterface->VELDRIM_loginKjhgfdAuto();
}

void Lib_GameAbout::VELDRIM_loginKjhgfdOut() {
    m_sLoginError.clear();
    m_nLoginOutResult = kAwaited;
    if (m_pPayInterface) m_pPayInterface->VELDRIM_loginKjhgfdOut();
}

// Answers take effect when they are announced, one after another, so that those that come within one frame end as
// they would across several.

void Lib_GameAbout::VELDRIM_setKjhgfdLoginInOver(bool success, const std::string& text) {
    m_nLoginResult = kArrived;
    m_accountAnswers.push_back({true, success, text});
}

void Lib_GameAbout::VELDRIM_setKjhgfdLoginOutOver(bool success, const std::string& text) {
    m_nLoginOutResult = kArrived;
    m_accountAnswers.push_back({false, success, text});
}

void Lib_GameAbout::nameUser(const std::string& userId) {
    Lib_CommonInfo::m_sUserId = userId.empty() ? Lib_CommonInfo::m_sDefaultUserID : userId;
    // The login's own success re-reads the common info, which may not know the user yet.
    if (!userId.empty() && isLoginUnderWay()) m_userOfLogin = userId;
}

void Lib_GameAbout::announceAccountAnswers() {
    for (int announced = 0; announced < kAccountAnswersPerFrame; ++announced) {
        if (m_isLoginAwaitingUser) {
            if (m_userOfLogin.empty() && m_accountAnswers.empty()) return;
            if (!m_userOfLogin.empty()) Lib_CommonInfo::m_sUserId = m_userOfLogin;
            // An answer that came after it says that the platform has moved on without naming the user.
            finishLogin();
            continue;
        }
        if (m_accountAnswers.empty()) return;
        const AccountAnswer answer = std::move(m_accountAnswers.front());
        m_accountAnswers.pop_front();
        if (answer.isLogin) {
            announceLogin(answer);
        } else {
            announceLogout(answer);
        }
    }
}

void Lib_GameAbout::announceLogin(const AccountAnswer& answer) {
    m_sLoginError = answer.text;
    if (!answer.success) {
        m_bIsLoginSuc = false;
        m_userOfLogin.clear();
        return finishLogin();
    }
    Lib_CommonInfo::VELDRIM_setKjhgfdCommonInfo(VELDRIM_getKjhgfdCommonInfo());
    if (!m_userOfLogin.empty()) Lib_CommonInfo::m_sUserId = m_userOfLogin;
    m_bIsLoginSuc = true;
    m_isLoginAwaitingUser = Lib_CommonInfo::isGuest();
    if (!m_isLoginAwaitingUser) finishLogin();
}

void Lib_GameAbout::finishLogin() {
    m_isLoginAwaitingUser = false;
    m_userOfLogin.clear();
    m_nLoginResult = kAnnounced;
    m_isLoginAsked = false;
    for (const std::string& url : std::exchange(m_headUrlsOfLogin, {})) {
        if (m_bIsLoginSuc) {
            startHeadDownload(url);
        } else {
            log::info("The picture of a refused login is not downloaded");
        }
    }
    Notifications::instance().post(MESSAGE_LOGIN_RESULT);
}

void Lib_GameAbout::announceLogout(const AccountAnswer& answer) {
    m_nLoginOutResult = kAnnounced;
    if (answer.success) {
        m_bIsLoginSuc = false;
    } else {
        m_sLoginError = answer.text;
    }
    Notifications::instance().post(MESSAGE_LOGIN_OUT_RESULT);
}

bool Lib_GameAbout::isLoginUnderWay() const {
    return m_isLoginAsked || m_isLoginAwaitingUser || std::ranges::any_of(m_accountAnswers, &AccountAnswer::isLogin);
}

void Lib_GameAbout::VELDRIM_loadKjhgfdUserHead(const std::string& url) {
    // Until the login is announced, the current user is still the one before it.
    if (isLoginUnderWay()) {
        m_headUrlsOfLogin.push_back(url);
        return;
    }
    startHeadDownload(url);
}

void Lib_GameAbout::startHeadDownload(const std::string& url) {
    // One at a time, and of those asked for meanwhile only the last: a flood of addresses must not become a flood of
    // downloads, each of which writes a file and commits the store.
    if (m_isHeadDownloading) {
        m_nextHeadUrl = url;
        return;
    }
    m_isHeadDownloading = true;
    const Ref<Lib_NetRequest> request = make<Lib_NetRequest>();
    // The player may have changed accounts by the time that the picture arrives.
    request->m_sUserText = Lib_CommonInfo::m_sUserId;
    request->VELDRIM_setKjhgfdNetCallback(
        [this](Lib_NetRespond* respond) { VELDRIM_loadKjhgfdUserHeadCallback(respond); });
    request->VELDRIM_sendKjhgfd(url);
}

void Lib_GameAbout::VELDRIM_loadKjhgfdUserHeadCallback(Lib_NetRespond* respond) {
    Lib_NetRequest* request = respond->VELDRIM_getKjhgfdRequest();
    const std::string& user = request->m_sUserText;
    const std::string path = Lib_CommonInfo::headPicturePath(user);
    if (respond->VELDRIM_getKjhgfdIsSuccess() && Files::write(path, respond->VELDRIM_getKjhgfdContents())) {
        // The file keeps its name when the player changes their picture.
        TextureCache::instance().invalidate(path);
        Store& store = Store::instance();
        store.setString(user + "_headPath", path);
        store.setString(user + "_headUrl", request->VELDRIM_getKjhgfdHttpUrl());
        store.flush();
    }
    if (user == Lib_CommonInfo::m_sUserId) Notifications::instance().post(MESSAGE_DOWNLOAD_HEAD_OVER);
    m_isHeadDownloading = false;
    if (auto next = std::exchange(m_nextHeadUrl, std::nullopt)) startHeadDownload(*next);
}

}  // namespace Brelith
