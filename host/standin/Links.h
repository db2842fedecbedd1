#pragma once

#include <functional>
#include <string>

namespace standin {

class Prompts;

/// Opens pages and mail outside the game, or tells the player why it can't.
class Links {
public:
    /// Answers whether the address was taken.
    using Opener = std::function<bool(const std::string& url)>;

    explicit Links(Prompts& prompts) : m_prompts(prompts) {}

    void setOpener(Opener opener) { m_opener = std::move(opener); }

    void open(const std::string& url);
    void writeMail(const std::string& recipient, int level, bool isVip);

private:
    Prompts& m_prompts;
    Opener m_opener;
};

}  // namespace standin
