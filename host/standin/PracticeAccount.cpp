/*
 * Plays the part of an account service with one fixed user and a login flag in the store. Logging
 * in, by the player's answer or by resuming, ends in finishLogin, which reports back through the
 * native methods that the app's Java side also calls. The same flag decides whether the user's
 * name and cloud record are given out.
 */
#include "host/standin/PracticeAccount.h"

#include "engine/io/Store.h"
#include "host/standin/Prompts.h"
#include "host/standin/Texts.h"
#include "platform/JsonTools.h"
#include "platform/NativeEntries.h"

#include <json/value.h>

namespace standin {

using engine::Store;
using namespace native::JniApi;

namespace {

constexpr const char* kLoggedInKey = "practice.loggedIn";
constexpr const char* kUserName = "Practice Farmer";
/// The game waits for the picture's download to end. This one fails at once, and the usual avatar stays.
constexpr const char* kNoPicture = "none://practice-account/head.png";

bool isLoggedIn() {
    return Store::instance().getBool(kLoggedInKey);
}

// The flag and the user id are set before the success is reported, so both hold when the game
// reacts to it. A refusal reports only the failure and leaves the flag alone.
void finishLogin(bool success) {
    if (!success) return nativeLoginInResult(false, "Not logged in");
    Store::instance().setBool(kLoggedInKey, true);
    nativeSetCommonInfoUserId(PracticeAccount::kUserId);
    nativeLoginInResult(true, "");
    nativeDownLoadHeadUrl(kNoPicture);
}

}  // namespace

std::string PracticeAccount::commonInfo() const {
    Json::Value info;
    // A guest has an empty id and name, but the fields are still there.
    info["userid"] = isLoggedIn() ? kUserId : "";
    info["UserName"] = isLoggedIn() ? kUserName : "";
    info["IsDebug"] = 0;
    info["SystemLanaguage"] = m_language;
    return json::compact(info);
}

void PracticeAccount::askToLogIn() {
    m_prompts.ask("login",
                  {.title = localText("account_title"),
                   .emblem = "avatar.png",
                   .message = localText("account_question"),
                   .note = localText("account_note"),
                   .confirm = localText("log_in"),
                   .cancel = localText("cancel")},
                  finishLogin);
}

// Asks nothing: a stored login repeats all the reports of a new one, and a guest gets the failure.
void PracticeAccount::resumeLogin() {
    finishLogin(isLoggedIn());
}

// Only the flag is dropped. The cloud record stays in the store, for the next login to find.
void PracticeAccount::logOut() {
    Store::instance().setBool(kLoggedInKey, false);
    nativeLoginOutResult(true, "");
}

std::string PracticeAccount::cloudRecord() {
    return isLoggedIn() ? Store::instance().getString(kCloudKey) : "";
}

void PracticeAccount::upload(const std::string& record) {
    // Replaces the whole record; nothing is merged.
    if (isLoggedIn()) Store::instance().setString(kCloudKey, record);
}

}  // namespace standin
