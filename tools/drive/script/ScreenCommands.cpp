// Looking at the screen.

#include "engine/scene/Director.h"
#include "framework/ui/Lib_UIDialog.h"
#include "platform/JsonTools.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/drive/script/Commands.h"

#include <json/value.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace drive {
namespace {

using namespace engine;

// Judges once, without waiting, and makes the finding the scenario's error message.
void expect(GameRunner& game, const Words& words) {
    if (const Verdict verdict = judge(game, words); !verdict.holds) throw std::runtime_error(verdict.finding);
}

void printState(GameRunner& game, const Words&) {
    Json::Value state;
    // Goes through every listed member, those defined in other files of the folder included, so a
    // new StateMember appears here without a change.
    for (const auto& [name, member] : StateMember::all()) state[name] = member->read(game);
    std::fputs(json::compact(state).c_str(), stdout);
}

void printNodes(GameRunner&, const Words&) {
    for (const Node* node : nodesInSight()) {
        const std::optional<std::string> text = textOf(*node);
        // A node is left out only if it has neither a name nor a text, so an unnamed label is
        // still printed.
        if (node->name().empty() && !text) continue;
        // Converted to pixels, the unit that `tap X Y` takes, so a printed position can be used
        // there.
        const Vec2 pixel = Director::instance().view().worldToPixel(node->worldBox().center());
        std::printf("%5.0f %5.0f  %-12s %-28s %s\n", pixel.x, pixel.y, className(*node).c_str(), node->name().c_str(),
                    text.value_or("").c_str());
    }
}

void saveScreenshot(GameRunner& game, const Words& words) {
    // A bare name such as a.png has an empty parent path, which create_directories() can't use.
    // Made absolute, its parent is the working folder.
    const std::filesystem::path path = std::filesystem::absolute(words.text(0));
    create_directories(path.parent_path());
    if (!game.screenshot().savePng(path)) throw std::runtime_error("can't write " + path.string());
}

// Without a NAME any open dialog will do. The loop goes on after a match because the finding lists
// all the open dialogs, each name with a blank before it.
Verdict checkDialog(GameRunner&, const Words& words) {
    bool found = false;
    std::string names;
    for (const Brelith::Lib_UIDialog* dialog : openDialogs()) {
        found = found || words.empty() || className(*dialog) == words.text(0) || dialog->uiName() == words.text(0);
        names += ' ' + className(*dialog);
    }
    return {found, names.empty() ? "no dialog is open" : "open dialogs:" + names};
}

// Serves both `visible` and `hidden`. `wanted` changes only whether the verdict holds, while the
// finding tells what is the case. A node that does not exist counts as not in sight.
Verdict checkSight(const std::string& path, bool wanted) {
    const bool inSight = findInSight(path) != nullptr;
    return {inSight == wanted, path + (inSight ? " is in sight" : " is not in sight")};
}

// A node that is not in sight gives a verdict that does not hold, so a wait can go on until it
// appears. A node of a kind without text throws, since waiting would not give it one.
Verdict checkText(GameRunner&, const Words& words) {
    const Node* node = findInSight(words.text(0));
    if (!node) return checkSight(words.text(0), true);
    const std::optional<std::string> text = textOf(*node);
    if (!text) throw std::runtime_error(words.text(0) + " is a " + className(*node) + ", which has no text");
    return compare(words.text(0), *text, words.from(1));
}

// Looks for a part of a text, with case counting. A text with blanks must be quoted, as in `says
// "Level 3"`, because only the first word is used.
Verdict checkSays(GameRunner&, const Words& words) {
    const bool found = std::ranges::any_of(nodesInSight(), [&](const Node* node) {
        return textOf(*node).value_or("").find(words.text(0)) != std::string::npos;
    });
    return {found, (found ? "a text in sight holds \"" : "no text in sight holds \"") + words.text(0) + '"'};
}

// Begins as an array, so that with no dialog open the member is [] and not null.
Json::Value dialogNames(GameRunner&) {
    Json::Value names(Json::arrayValue);
    for (const Brelith::Lib_UIDialog* dialog : openDialogs()) names.append(className(*dialog));
    return names;
}

// All four have the default Use, so they fail before the game is launched.
const Command kCommands[] = {
    {"expect CHECK...", "fails the scenario unless the check holds now", expect},
    {"state", "prints one JSON line: screen, dialogs, prompt, profile, board", printState},
    {"nodes", "prints the named nodes and the texts in sight, with their pixels", printNodes},
    {"shot FILE", "saves a screenshot as PNG", saveScreenshot},
};

const Check kChecks[] = {
    {"screen CLASS", "fills the scene",
     [](GameRunner&, const Words& words) { return compare("the screen", screenName(), words); }},
    {"dialog [NAME]", "is open; by class or UI name", checkDialog},
    {"dialogs OP|COUNT [COUNT]", "are open",
     [](GameRunner&, const Words& words) {
         // std::ssize() gives a signed count, which converts to the long long of compare() without
         // a change of sign.
         return compare("the number of dialogs", std::ssize(openDialogs()), words);
     }},
    {"visible NODE", "is in sight", [](GameRunner&, const Words& words) { return checkSight(words.text(0), true); }},
    {"hidden NODE", "is not", [](GameRunner&, const Words& words) { return checkSight(words.text(0), false); }},
    {"text NODE OP|TEXT [TEXT]", "of a label or a button", checkText},
    {"says TEXT", "is part of some text in sight", checkSays},
};

// screenName() takes no runner and so needs a lambda, whose string becomes a Json::Value.
// dialogNames() already has a handler's signature.
const StateMember kMembers[] = {{"screen", [](GameRunner&) { return screenName(); }}, {"dialogs", dialogNames}};

}  // namespace
}  // namespace drive
