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
    constexpr std::string_view kKept = "/-._~";
    std::string url = "file://";
    for (const char byte : std::filesystem::absolute(path).lexically_normal().string()) {
        const auto code = static_cast<unsigned char>(byte);
        if (std::isalnum(code) != 0 || kKept.find(byte) != std::string_view::npos) {
            url += byte;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", code);
            url += escaped;
        }
    }
    return url;
}

}  // namespace

void Links::open(const std::string& url) {
    if (url.empty()) {
        m_prompts.alert("", localText("no_address"));
    } else if (!m_opener || !m_opener(url)) {
        m_prompts.alert("", localText("cannot_open") + "\n" + url);
    }
}

void Links::openPage(const std::string& url, const std::string& ownPage) {
    if (!url.empty()) return open(url);
    const std::string path = ownPage.empty() ? "" : engine::Files::instance().resolve(kOwnPagesFolder + ownPage);
    open(path.empty() ? "" : fileUrl(path));
}

void Links::writeMail(const std::string& recipient, int level, bool isVip) {
    const std::string subject = "Tressival,%20level%20" + std::to_string(level) + (isVip ? ",%20VIP" : "");
    open(recipient.empty() ? "" : "mailto:" + recipient + "?subject=" + subject);
}

}  // namespace standin
