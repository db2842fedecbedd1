/*
 * Finds the command or check that a scenario line names, and judges comparisons for the checks.
 * lookUp takes the entry by the first word and measures the line against its usage, the same text
 * that languageReference prints. A line that can't be understood throws, while a check that merely
 * fails returns a Verdict with what was found.
 */
#include "tools/drive/script/Commands.h"

#include <algorithm>
#include <stdexcept>

namespace drive {
namespace {

constexpr std::size_t kHelpColumn = 36;

// Counts include the name. "move [COUNT]" needs one word and takes at most two; a usage without
// '[' needs exactly its own number of words. "..." lifts the upper limit.
bool fitsUsage(const std::string& usage, std::size_t wordCount) {
    const Words parts(usage);
    const std::size_t required = Words(usage.substr(0, usage.find('['))).size();
    return wordCount >= required && (wordCount <= parts.size() || usage.find("...") != std::string::npos);
}

template <class Entry>
const Entry& lookUp(const Words& words, const char* kind) {
    const auto found = Entry::all().find(words.text(0));
    if (found == Entry::all().end()) {
        throw std::runtime_error(std::string("there is no ") + kind + " \"" + words.text(0) + "\"; see drive --help");
    }
    if (!fitsUsage(found->second->usage, words.size())) throw std::runtime_error("usage: " + found->second->usage);
    return *found->second;
}

template <class Entry>
std::string describeAll() {
    std::string text;
    for (const auto& [name, entry] : Entry::all()) {
        std::string line = "  " + entry->usage;
        // Pads to the help column, but a usage that reaches it still gets one space before its
        // help.
        line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
        text += line + entry->help + '\n';
    }
    return text;
}

/// Numbers compare by value and all else by its text.
std::partial_ordering order(const std::string& actual, const Words& expected) {
    const Words found(actual);
    // "10" equals "10.0" this way. Two words such as "3 4" are never taken for a number.
    if (found.size() == 1 && found.isNumber(0) && expected.isNumber(0)) return found.number(0) <=> expected.number(0);
    // Different texts are unordered, which makes "!=" true and every other relation false.
    return actual == expected.text(0) ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

}  // namespace

const Command& commandOf(const Words& line) {
    return lookUp<Command>(line, "command");
}

Verdict judge(GameRunner& game, const Words& words) {
    if (words.is(0, "no") || words.is(0, "not")) {
        // Calls itself, so "no no tidy" means "tidy". The finding stays as it is, since it tells
        // what was seen and not whether that was wanted.
        const Verdict opposite = judge(game, words.from(1));
        return {!opposite.holds, opposite.finding};
    }
    return lookUp<Check>(words, "check").judge(game, words.from(1));
}

Verdict compare(const std::string& what, const std::string& actual, const Words& expected) {
    static const std::map<std::string, bool (*)(std::partial_ordering)> relations = {
        {"=", [](std::partial_ordering o) { return o == 0; }}, {"!=", [](std::partial_ordering o) { return o != 0; }},
        {"<", [](std::partial_ordering o) { return o < 0; }},  {"<=", [](std::partial_ordering o) { return o <= 0; }},
        {">", [](std::partial_ordering o) { return o > 0; }},  {">=", [](std::partial_ordering o) { return o >= 0; }}};
    // A lone word means equality. With two, the first must be a relation, so "5 6" is refused.
    const auto relation = relations.find(expected.size() > 1 ? expected.text(0) : "=");
    if (relation == relations.end()) throw std::runtime_error('"' + expected.text(0) + "\" is no comparison");
    return {relation->second(order(actual, expected.from(expected.size() - 1))), what + " is " + actual};
}

Verdict compare(const std::string& what, long long actual, const Words& expected) {
    // The number travels as text, and order turns it back into a number where both sides are one.
    return compare(what, std::to_string(actual), expected);
}

std::string languageReference() {
    return "Commands, one to a line; # begins a comment:\n" + describeAll<Command>() +
           "\nChecks, each of which \"no\" turns round. OP is one of = != < <= > >=:\n" + describeAll<Check>() +
           "\nA NODE is a name, a class or @TAG; in A/B, B lies somewhere under A. A TIME is 1.5, 90s, 5m, 2h or 1d.\n";
}

}  // namespace drive
