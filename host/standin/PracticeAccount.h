#pragma once

#include <string>

namespace standin {

class Prompts;

/// The one account of this computer, and its cloud record. A login lasts until the logout, across runs.
class PracticeAccount {
public:
    static constexpr const char* kUserId = "practice-farmer";
    /// Where the store keeps the account's cloud record.
    static constexpr const char* kCloudKey = "practice.cloud.practice-farmer";

    explicit PracticeAccount(Prompts& prompts) : m_prompts(prompts) {}

    /// The device's language; "en" at first.
    void setLanguage(std::string code) { m_language = std::move(code); }
    /// Who is playing, in the JSON that the game reads.
    std::string commonInfo() const;

    void askToLogIn();
    /// Succeeds only when the last run ended logged in.
    static void resumeLogin();
    static void logOut();

    /// Empty for a guest.
    static std::string cloudRecord();
    /// Ignored for a guest.
    static void upload(const std::string& record);

private:
    Prompts& m_prompts;
    std::string m_language = "en";
};

}  // namespace standin
