/*
 * Fills the process's settings from JSON text or from a file, and answers faults as text. `load`
 * reads the file within a size limit and passes its text to `apply`, which parses it and sets the
 * members one by one on a copy. The copy replaces the settings only when every member was
 * accepted.
 */
#include "engine/io/Settings.h"

#include <fcntl.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <sstream>

namespace engine {
namespace {

/// Enough of a member's name to find it by, on one line whatever it holds.
std::string quoted(const std::string& name) {
    constexpr size_t kLongestShown = 40;
    std::string shown;
    for (const char letter : name.substr(0, kLongestShown)) {
        // Without the cast, bytes above 0x7f would be negative where char is signed, and UTF-8
        // letters would turn into question marks.
        shown += static_cast<unsigned char>(letter) < ' ' || letter == '\x7f' ? '?' : letter;
    }
    return '"' + shown + (name.size() > kLongestShown ? "...\"" : "\"");
}

// Looks the name up in two tables of member pointers, one for texts and one for switches. A new
// setting needs an entry here too, or its name is refused as unknown.
std::optional<std::string> applyMember(Settings& settings, const std::string& name, const Json::Value& value) {
    static const std::map<std::string, std::string Settings::*> texts = {
        {"timeSite", &Settings::timeSite},       {"fallbackTimeSite", &Settings::fallbackTimeSite},
        {"rateUrl", &Settings::rateUrl},         {"policyUrl", &Settings::policyUrl},
        {"termsUrl", &Settings::termsUrl},       {"moreGamesUrl", &Settings::moreGamesUrl},
        {"mailAddress", &Settings::mailAddress},
    };
    static const std::map<std::string, bool Settings::*> switches = {{"login", &Settings::login},
                                                                     {"debug", &Settings::debug}};

    if (const auto text = texts.find(name); text != texts.end()) {
        if (!value.isString()) return quoted(name) + " must be a text";
        settings.*text->second = value.asString();
    } else if (const auto flag = switches.find(name); flag != switches.end()) {
        if (!value.isBool()) return quoted(name) + " must be true or false";
        settings.*flag->second = value.asBool();
    } else {
        return "there is no setting " + quoted(name);
    }
    return std::nullopt;
}

bool parseObject(const std::string& json, Json::Value& root) {
    Json::CharReaderBuilder builder;
    // By default the reader stops at the end of the first value and ignores what follows it.
    builder["failIfExtra"] = true;
    std::istringstream stream(json);
    try {
        // `apply` asks the root for its member names, which an array or a plain value doesn't
        // have.
        return Json::parseFromStream(builder, stream, &root, nullptr) && root.isObject();
    } catch (const Json::Exception&) {
        return false;
    }
}

/// Closes the file when it goes out of scope.
struct Descriptor {
    int number;
    ~Descriptor() {
        // A failed `open` leaves -1 here, and there is nothing to close.
        if (number >= 0) ::close(number);
    }
};

/// The whole text of a settings file, or why there is none. Only a regular file of a settings file's size is read:
/// a device or a pipe could give bytes for ever, or none and never end.
std::optional<std::string> readSettingsFile(const std::string& path, std::string& text) {
    // Opening a pipe with no writer would wait for one.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    // The checks look at the open descriptor, not at the path, so they describe the very file that
    // is read, even if the path is renamed meanwhile.
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0) {
        return "Can't read the settings file " + path + ": " + std::strerror(errno);
    }
    if (S_ISDIR(status.st_mode)) return path + " is a folder, not a settings file";
    if (!S_ISREG(status.st_mode)) return path + " is not a regular file, so it can't be a settings file";
    const auto tooLarge = [&] {
        return path + " is larger than " + std::to_string(Settings::kLargestFile / 1024) +
               " KiB, which no settings file is";
    };
    if (status.st_size > Settings::kLargestFile) return tooLarge();

    // The file may grow while it is read.
    text.resize(Settings::kLargestFile + 1);
    size_t size = 0;
    while (size < text.size()) {
        const ssize_t count = ::read(file.number, text.data() + size, text.size() - size);
        if (count == 0) break;
        // A signal cut the call short before it read anything, so it is simply repeated.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return "Can't read the settings file " + path + ": " + std::strerror(errno);
        // One call may give fewer bytes than were asked for, so the loop goes on until the end of
        // the file or a full buffer.
        size += static_cast<size_t>(count);
    }
    // The buffer is one byte longer than the limit: 65536 bytes still pass, and a 65537th shows
    // that the file is too large.
    if (size > static_cast<size_t>(Settings::kLargestFile)) return tooLarge();
    text.resize(size);
    return std::nullopt;
}

}  // namespace

Settings& Settings::instance() {
    static auto* settings = new Settings;
    return *settings;
}

std::optional<std::string> Settings::apply(const std::string& json) {
    Json::Value root;
    if (!parseObject(json, root)) return "the settings are not a JSON object";

    // Starting from the current values keeps each setting that the text doesn't name. A fault in a
    // later member discards the copy, along with the members already set on it.
    Settings changed = *this;
    for (const std::string& name : root.getMemberNames()) {
        if (auto fault = applyMember(changed, name, root[name])) return fault;
    }
    *this = std::move(changed);
    return std::nullopt;
}

std::optional<std::string> Settings::load(const std::string& path) {
    std::string json;
    if (auto fault = readSettingsFile(path, json)) return fault;
    // Faults from reading name the path already; those from `apply` know only the text.
    if (const auto fault = apply(json)) return path + ": " + *fault;
    return std::nullopt;
}

}  // namespace engine
