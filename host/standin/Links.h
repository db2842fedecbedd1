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
    /// The address set for the page, or without one the page of that name that ships with the game's assets.
    void openPage(const std::string& url, const std::string& ownPage);
    void writeMail(const std::string& recipient, int level, bool isVip);

private:
    Prompts& m_prompts;
    Opener m_opener;
};

}  // namespace standin
