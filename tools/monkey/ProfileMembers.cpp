/*
 * Flattens a saved profile's JSON into a map from member names to spelled values, and throws where
 * the form is broken. `readObject` first takes an object's members, the known ones spelled by kind
 * and the others as raw JSON. Members with a form of their own are then erased in their raw shape
 * and read again by `readLevels`, `readHeads`, `readPets` and `readTasks`, which add an entry for
 * each part. Nested names are built from prefixes ending in a space.
 */
#include "tools/monkey/ProfileMembers.h"

#include "tools/monkey/SavedForm.h"

#include <json/value.h>
#include <json/writer.h>

#include <charconv>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

// The saved form as the monkey knows it: a JSON object of the profile's fields, two maps spelled as texts, the pets as
// a text, and the tasks as an object.
namespace monkey {

using namespace form;

namespace {

std::string asWritten(const Json::Value& value) {
    // An empty indentation keeps the JSON on one line, fit for a message or a map value.
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

[[noreturn]] void refuse(const std::string& name, const Json::Value& value, const char* expected) {
    throw std::runtime_error("a save holds " + asWritten(value) + " as " + name + ", which is not " + expected);
}

// Each kind is checked before it is converted, because jsoncpp converts freely: `asInt()` would
// turn a `true` into 1 and hide the broken form.
std::string spelled(const std::string& name, const Json::Value& value, Kind kind) {
    switch (kind) {
        case Kind::Int:
            if (!value.isInt()) refuse(name, value, "an int");
            return said(value.asInt());
        case Kind::Bool:
            if (!value.isBool()) refuse(name, value, "a bool");
            return said(value.asBool());
        case Kind::Time:
            if (!value.isInt64()) refuse(name, value, "a time");
            return said(static_cast<long long>(value.asInt64()));
        case Kind::Text:
            if (!value.isString()) refuse(name, value, "a text");
            return said(value.asString());
        case Kind::Real:
            // A whole number passes too. Read as a float, 90 and 90.0 are spelled alike.
            if (!value.isNumeric()) refuse(name, value, "a number");
            return said(value.asFloat());
    }
    return {};
}

/// Takes the members of `object` that `fields` names, spelled for their kinds, and any other as it stands.
void readObject(const Json::Value& object, std::span<const Field> fields, const std::string& prefix, Members& into) {
    std::set<std::string> known;
    for (const Field& field : fields) {
        known.insert(field.name);
        // A known field that is absent makes no entry and doesn't throw. It comes out in the
        // comparison, as a name that only one side has.
        if (object.isMember(field.name))
            into[prefix + field.name] = spelled(field.name, object[field.name], field.kind);
    }
    for (const std::string& name : object.getMemberNames()) {
        if (!known.contains(name)) into[prefix + name] = asWritten(object[name]);
    }
}

// Keeps empty parts: "1,,3" gives three, "1;" gives "1" and an empty one, and an empty text gives
// a single empty part. The parts are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

/// Exactly `count` whole numbers between the separators, as the writer spells them, or it throws.
std::vector<int> numbers(std::string_view text, char separator, std::size_t count, const std::string& name) {
    const std::vector<std::string_view> parts = split(text, separator);
    bool isSpelled = parts.size() == count;
    std::vector<int> found;
    for (const std::string_view part : parts) {
        int number = 0;
        const auto [end, fault] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The whole part must be used up, so "12x" and " 12" fail, as does a number too large for
        // an int. A minus sign passes, and callers check the range.
        isSpelled = isSpelled && fault == std::errc{} && end == part.data() + part.size() && !part.empty();
        found.push_back(number);
    }
    if (!isSpelled) throw std::runtime_error("a save spells " + name + " as \"" + std::string(text) + "\"");
    return found;
}

std::string textOf(const Json::Value& profile, const char* name) {
    // An absent member reads as an empty text, which `readItems` takes for no items.
    if (!profile.isMember(name)) return {};
    if (!profile[name].isString()) refuse(name, profile[name], "a text");
    return profile[name].asString();
}

/// Items joined by ';', each of `count` numbers, the first of which names the item once.
template <typename Take>
void readItems(const Json::Value& profile, const char* name, char separator, std::size_t count, Take take) {
    std::set<int> seen;
    const std::string text = textOf(profile, name);
    for (const std::string_view item : split(text, ';')) {
        // Lets an empty text and a closing ';' through: "12+3;" holds one item.
        if (item.empty()) continue;
        const std::vector<int> parts = numbers(item, separator, count, std::string("an item of ") + name);
        // "5+1;5+2" throws at its second item. Without this the later one would quietly replace
        // the earlier in the map.
        if (!seen.insert(parts[0]).second)
            throw std::runtime_error(std::string(name) + " names " + std::string(item) + " twice");
        take(parts);
    }
}

void readLevels(const Json::Value& profile, Members& into) {
    readItems(profile, kLevelsName, '+', 2, [&](const std::vector<int>& item) {
        if (item[0] < 1 || item[1] < kLockedState || item[1] > kThreeStarState) {
            throw std::runtime_error("a save holds the level state " + said(item[0]) + "+" + said(item[1]));
        }
        // A locked level is valid in a save but leaves no entry, just like a level that isn't
        // named at all.
        if (item[1] != kLockedState) into[levelName(item[0])] = said(item[1]);
    });
}

void readHeads(const Json::Value& profile, Members& into) {
    readItems(profile, kHeadsName, ',', 3, [&](const std::vector<int>& item) {
        // The flags are spelled 1 and -1, so a 0 is refused. "7,1,-1" is head 7 with the first
        // flag on and the second off.
        const auto isFlag = [](int flag) { return flag == 1 || flag == -1; };
        if (item[0] < 0 || !isFlag(item[1]) || !isFlag(item[2])) {
            throw std::runtime_error("a save holds the head " + said(item[0]) + "," + said(item[1]) + "," +
                                     said(item[2]));
        }
        if (const std::string flags = headFlags(item[1] > 0, item[2] > 0); !flags.empty())
            into[headName(item[0])] = flags;
    });
}

void readPets(const Json::Value& profile, Members& into) {
    if (!profile.isMember(kPetsName)) return;
    const std::string text = textOf(profile, kPetsName);
    // The draw flag stands first, so the counts after it sit at the index of their pet: in
    // "1,0,2,..." pet 1 has none and is left out, and pet 2 has 2.
    const std::vector<int> parts = numbers(text, ',', 1 + kPets, kPetsName);
    if (parts[0] != 0 && parts[0] != 1)
        throw std::runtime_error("a save holds the first pet draw as " + said(parts[0]));
    into[firstDrawName()] = said(parts[0] == 1);
    for (int pet = 1; pet <= kPets; ++pet) {
        if (parts[pet] < 0) throw std::runtime_error("a save holds " + said(parts[pet]) + " of pet " + said(pet));
        if (parts[pet] != 0) into[petName(pet)] = said(parts[pet]);
    }
}

void readTask(const Json::Value& task, const std::string& prefix, Members& into) {
    if (task.isNull()) {
        into[prefix] = kNoTask;
        return;
    }
    if (!task.isObject()) refuse(prefix, task, "a task");
    // The prefix alone is an entry too and tells whether the slot holds a task. The task's members
    // follow under the prefix and a space.
    into[prefix] = kATask;
    readObject(task, kTaskFields, prefix + " ", into);
    // `readObject` has just put the definition in as one value. It goes, and its members take its
    // place below.
    into.erase(prefix + " " + kDefinitionName);
    if (task.isMember(kDefinitionName)) {
        const Json::Value& definition = task[kDefinitionName];
        if (!definition.isObject()) refuse(kDefinitionName, definition, "an object");
        const std::string inner = prefix + " " + kDefinitionName + " ";
        readObject(definition, kDefinitionFields, inner, into);
        for (const char* rule : kRuleNames) {
            // Present only if `readObject` took it. The four numbers are parsed and spelled again
            // by `ruleText`, which replaces the text as saved.
            if (into.contains(inner + rule)) {
                const std::string text = definition[rule].asString();
                const std::vector<int> parts = numbers(text, ',', 4, rule);
                into[inner + rule] = ruleText(parts[0], parts[1], parts[2], parts[3]);
            }
        }
    }
    if (into.contains(prefix + " " + kTargetName)) {
        const std::string target = task[kTargetName].asString();
        const std::vector<std::string_view> halves = split(target, ',');
        const std::string_view box = halves.size() == 2 ? halves[1] : "";
        // The form is a kind, a comma and two numbers in braces: "2,{5+30}" gives 2, 5 and 30.
        // Having both braces also means at least two characters, so `box.size() - 2` below can't
        // wrap.
        if (halves.size() != 2 || !box.starts_with('{') || !box.ends_with('}')) {
            throw std::runtime_error("a save spells a task's target as " + asWritten(task[kTargetName]));
        }
        const int kind = numbers(halves[0], ',', 1, kTargetName)[0];
        const std::vector<int> parts = numbers(box.substr(1, box.size() - 2), '+', 2, kTargetName);
        into[prefix + " " + kTargetName] = targetText(kind, parts[0], parts[1]);
    }
}

void readTasks(const Json::Value& profile, Members& into) {
    // A save without tasks gets no entry that starts with `kTasksName`. `leewayAfterRestart` tells
    // such a save by that.
    if (!profile.isMember(kTasksName)) return;
    const Json::Value& tasks = profile[kTasksName];
    if (!tasks.isObject()) refuse(kTasksName, tasks, "an object");
    readObject(tasks, kCounterFields, std::string(kTasksName) + " ", into);
    // The list has the same name as the object around it. If it is absent, jsoncpp gives a null
    // value here, which the next line refuses.
    const Json::Value& slots = tasks[kTasksName];
    if (!slots.isArray() || slots.size() != kSavedSlots) refuse(kTasksName, slots, "a list of two tasks");
    into.erase(std::string(kTasksName) + " " + kTasksName);
    for (Json::ArrayIndex slot = 0; slot < kSavedSlots; ++slot) readTask(slots[slot], slotName(slot), into);
}

}  // namespace

Members membersOfSave(const Json::Value& profile) {
    if (!profile.isObject()) refuse("the profile", profile, "an object");
    Members members;
    readObject(profile, kProfileFields, "", members);
    // `readObject` took these four whole, and left in they would stand as raw JSON beside the
    // entries read from them.
    for (const char* name : {kLevelsName, kHeadsName, kPetsName, kTasksName}) members.erase(name);
    readLevels(profile, members);
    readHeads(profile, members);
    readPets(profile, members);
    readTasks(profile, members);
    return members;
}

}  // namespace monkey
