#pragma once

#include <functional>
#include <memory>
#include <string>

namespace standin {

class Prompts;

/// Opens pages and mail outside the game, or tells the player, in the game's words, why it can't.
class Links {
public:
    /// Hands the address on, and later answers on the frame thread whether some program took it.
    using Opener = std::function<void(const std::string& url, std::function<void(bool taken)> answer)>;

    /// The pages whose addresses may be left unset, for what the player reads when one has nowhere to lead.
    enum class Unset { MoreGames, Rating };

    explicit Links(Prompts& prompts) : m_prompts(prompts) {}

    void setOpener(Opener opener) { m_opener = std::move(opener); }

    /// The page at that address; without one, the player reads why there is none.
    void open(const std::string& url, Unset unset);
    /// The address set for the page, or without one the page of that name that ships with the game's assets.
    void openPage(const std::string& url, const std::string& ownPage);
    void writeMail(const std::string& recipient, int level, bool isVip);

private:
    /// Tells the player the text of that name when no program takes the address.
    void hand(const std::string& url, const char* refusal);

    Prompts& m_prompts;
    Opener m_opener;
    /// Watched by answers that come after the links have gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace standin
