#pragma once

#include <optional>
#include <string>

namespace engine {

/// What a host may change before launch. The JSON form is an object with members of the same names.
struct Settings {
    /// Far more than every setting with a long address takes.
    static constexpr int kLargestFile = 64 * 1024;

    /// The process's settings.
    static Settings& instance();

    /// Sites whose "Date" header gives the network time.
    std::string timeSite = "https://www.wikipedia.org/";
    std::string fallbackTimeSite = "https://www.debian.org/";

    /// Where the links lead; empty when there is nowhere to go.
    std::string rateUrl;
    std::string policyUrl;
    std::string termsUrl;
    std::string moreGamesUrl;
    std::string mailAddress;

    /// Offers the account login.
    bool login = false;
    /// Shows the developers' controls.
    bool debug = false;

    /// Takes over the members that the JSON text has. On a fault, answers what is wrong and changes nothing.
    [[nodiscard]] std::optional<std::string> apply(const std::string& json);
    bool operator==(const Settings&) const = default;

    /// The same from a file, which must be a regular one of at most `kLargestFile` bytes. Answers one line.
    [[nodiscard]] std::optional<std::string> load(const std::string& path);
};

}  // namespace engine
