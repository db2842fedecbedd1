#pragma once

#include "tools/drive/runner/GameRunner.h"
#include "tools/drive/script/Words.h"

#include <functional>
#include <map>
#include <string>

namespace Json {
class Value;
}

/// The words of the scenario language. A file of this folder adds its own by defining objects of the classes below:
///
///     const Command kBack{"back", "the back key", [](GameRunner& game, const Words&) { game.press(Key::Back); }};
///
/// Handlers get the words after their name, and throw `std::runtime_error` to fail the scenario.
namespace drive {

/// Every entry of one kind, by name. An entry lists itself as it is constructed.
template <class Entry>
class Listed {
public:
    /// The name, then a word for each argument; those in brackets may be left out, and "..." allows any more.
    const std::string usage;
    const std::string help;

    static std::map<std::string, const Entry*>& all() {
        static std::map<std::string, const Entry*> entries;
        return entries;
    }

protected:
    Listed(std::string usageLine, std::string helpLine) : usage(std::move(usageLine)), help(std::move(helpLine)) {
        all()[usage.substr(0, usage.find(' '))] = static_cast<const Entry*>(this);
    }
};

class Command : public Listed<Command> {
public:
    using Handler = std::function<void(GameRunner&, const Words&)>;

    enum class Use {
        /// Only while the game runs.
        InGame,
        Anytime,
        /// Only before the game is launched.
        BeforeLaunch,
        /// The same two, for what is not kept in the data folder: they are done again after a restart.
        Switch,
        LaunchOption,
    };

    Command(std::string usageLine, std::string helpLine, Handler handler, Use commandUse = Use::InGame)
        : Listed(std::move(usageLine), std::move(helpLine)), run(std::move(handler)), use(commandUse) {}

    const Handler run;
    const Use use;
};

struct Verdict {
    bool holds;
    /// What was found, as in "the coins are 500".
    std::string finding;
};

/// Something that may follow `expect`, `expect no`, `wait until` and `wait until no`.
class Check : public Listed<Check> {
public:
    using Handler = std::function<Verdict(GameRunner&, const Words&)>;

    Check(std::string usageLine, std::string helpLine, Handler handler)
        : Listed(std::move(usageLine), std::move(helpLine)), judge(std::move(handler)) {}

    const Handler judge;
};

/// A member of the JSON line that `state` prints.
class StateMember : public Listed<StateMember> {
public:
    using Handler = std::function<Json::Value(GameRunner&)>;

    StateMember(std::string name, Handler handler) : Listed(std::move(name), ""), read(std::move(handler)) {}

    const Handler read;
};

/// The command that a line begins with. Throws when there is none, or the line has too few or too many words for it.
const Command& commandOf(const Words& line);
/// Judges a check with its arguments, which "no" or "not" may precede.
Verdict judge(GameRunner& game, const Words& words);

/// Compares a finding with `expected`: a value, or one of = != < <= > >= and a value. `what` names it in the verdict.
Verdict compare(const std::string& what, const std::string& actual, const Words& expected);
Verdict compare(const std::string& what, long long actual, const Words& expected);

/// Every command and check, one to a line.
std::string languageReference();

}  // namespace drive
