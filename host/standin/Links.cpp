#include "host/standin/Links.h"

#include "host/standin/Prompts.h"
#include "host/standin/Texts.h"

namespace standin {

void Links::open(const std::string& url) {
    if (url.empty()) {
        m_prompts.alert("", localText("no_address"));
    } else if (!m_opener || !m_opener(url)) {
        m_prompts.alert("", localText("cannot_open") + "\n" + url);
    }
}

void Links::writeMail(const std::string& recipient, int level, bool isVip) {
    const std::string subject = "Tressival,%20level%20" + std::to_string(level) + (isVip ? ",%20VIP" : "");
    open(recipient.empty() ? "" : "mailto:" + recipient + "?subject=" + subject);
}

}  // namespace standin
