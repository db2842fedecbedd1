/*
 * Turns a request for a web page, a page from the assets or a mail into one address, and hands it
 * to the opener that the host has set. Where there is no address, no opener or no program that
 * takes it, the player gets an alert instead. The opener may answer late, so its callback checks
 * that the links still exist.
 */
#include "host/standin/Links.h"

#include "engine/io/Files.h"
#include "host/standin/Prompts.h"
#include "host/standin/Texts.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

namespace standin {
namespace {

constexpr const char* kOwnPagesFolder = "other/";

/// A path as a browser takes it: bytes other than letters, digits and a few marks are written as %XX.
std::string fileUrl(const std::string& path) {
    // The slash is kept so that the path's folders stay apart.
    constexpr std::string_view kKept = "/-._~";
    std::string url = "file://";
    for (const char byte : std::filesystem::absolute(path).lexically_normal().string()) {
        // As a signed char, a byte above 127 would be negative, which isalnum doesn't accept.
        const auto code = static_cast<unsigned char>(byte);
        if (std::isalnum(code) != 0 || kKept.find(byte) != std::string_view::npos) {
            url += byte;
        } else {
            // Room for the percent sign, two digits and the closing zero: a space becomes %20.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", code);
            url += escaped;
        }
    }
    return url;
}

}  // namespace

// The callback keeps the pointer itself, so refusal must outlive the answer, as the callers'
// literals do.
void Links::hand(const std::string& url, const char* refusal) {
    if (!m_opener) return m_prompts.alert("", localText(refusal));
    m_opener(url, [this, alive = std::weak_ptr(m_alive), refusal](bool taken) {
        if (!taken && alive.lock()) m_prompts.alert("", localText(refusal));
    });
}

void Links::open(const std::string& url, Unset unset) {
    if (url.empty()) return m_prompts.alert("", localText(unset == Unset::MoreGames ? "no_more_games" : "no_rating"));
    hand(url, "no_browser");
}

// A set address wins over the game's own page. The path is empty when no page is named or when
// none is found.
void Links::openPage(const std::string& url, const std::string& ownPage) {
    if (!url.empty()) return hand(url, "no_browser");
    const std::string path = ownPage.empty() ? "" : engine::Files::instance().resolve(kOwnPagesFolder + ownPage);
    if (path.empty()) return m_prompts.alert("", localText("page_missing"));
    hand(fileUrl(path), "no_browser");
}

void Links::writeMail(const std::string& recipient, int level, bool isVip) {
    if (recipient.empty()) return m_prompts.alert("", localText("no_mail_address"));
    // Already escaped for a mailto address: level 12 with VIP reads
    // Tressival,%20level%2012,%20VIP.
    const std::string subject = "Tressival,%20level%20" + std::to_string(level) + (isVip ? ",%20VIP" : "");
    hand("mailto:" + recipient + "?subject=" + subject, "no_mail_program");
}

}  // namespace standin
