/*
 * Real files in temporary folders are put before the file lookup, the zip listing and the settings
 * reader. Most cases are about refusal: a wrong path, a broken archive or a bad setting must be
 * reported through the return value and leave the earlier state as it was. For settings an empty
 * optional means success, and a text names the fault.
 */
#include "engine/io/Files.h"

#include "engine/io/Settings.h"
#include "engine/io/Zip.h"
#include "tools/harness/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

namespace engine {
namespace {

TEST(Files, TheFirstSearchPathThatHasTheFileWins) {
    const harness::TempFolder assets;
    const harness::TempFolder elsewhere;
    // Each file holds its own relative path, so the text that is read tells which folder won.
    for (const char* name : {"a", "b", "c", "ui/a", "maps/a", "maps/b", "ui/c/in-a-folder"}) assets.write(name, name);
    const std::string outside = elsewhere.write("b", "outside");
    Files& files = Files::instance();
    files.setAssetRoot(assets.path());
    files.addSearchPath("ui");
    files.addSearchPath("maps");

    EXPECT_EQ(files.read("a"), "ui/a");
    EXPECT_EQ(files.read("b"), "maps/b");
    // The folder ui/c comes first in the search but is no file, so the lookup passes on to the
    // asset root, which is tried last.
    EXPECT_EQ(files.read("c"), "c");
    EXPECT_EQ(files.read(outside), "outside");
    for (const char* name : {"", "d", "ui"}) EXPECT_EQ(files.read(name), std::nullopt) << name;

    // A path put in front beats those added before it, so "b" is no longer found in maps.
    files.prependSearchPath(elsewhere.path());
    EXPECT_EQ(files.resolve("b"), outside);
}

TEST(Files, AWriteReplacesTheWholeFileOrReportsThatItCouldNot) {
    const harness::TempFolder folder;
    // The old text is longer than the new one, so a write that did not cut the file would leave
    // its tail behind.
    const std::string path = folder.write("file", "a longer old text");
    EXPECT_TRUE(Files::write(path, "new"));
    EXPECT_TRUE(Files::append(path, " and more"));
    EXPECT_EQ(Files::instance().read(path), "new and more");
    // A file stands where a folder would be needed, so neither call can succeed.
    EXPECT_FALSE(Files::write(path + "/below a file", "new"));
    EXPECT_FALSE(Files::instance().setWritableFolder(path));
}

TEST(Zip, ListsTheEntriesUnderAPrefixInTheArchivesOrder) {
    const harness::TempFolder folder;
    const std::string path = folder.path() + "app.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const char* name : {"assets/z.png", "lib/game.so", "assets/a.png"}) {
        // The last 0 tells libzip not to free the buffer. It is read only when the archive is
        // closed, which a string literal outlives.
        zip_file_add(archive, name, zip_source_buffer(archive, "x", 1, 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);

    // The entry z.png was added before a.png, so a sorted list would fail.
    EXPECT_THAT(listZipEntries(path, "assets/"), testing::ElementsAre("assets/z.png", "assets/a.png"));
    EXPECT_THAT(listZipEntries(folder.write("broken.zip", "PK")), testing::IsEmpty());
}

TEST(Settings, AFaultIsNamedAndChangesNothing) {
    // Most of these begin with a valid "debug": true. It must not take effect when something after
    // it is wrong, so the whole text is checked before anything is applied. The line break in a
    // name comes back as "?", which keeps the message on one line.
    const std::pair<std::string, const char*> faults[] = {
        {R"({"debug": true, "logn": true})", "no setting \"logn\""},
        {R"({"debug": true, "login": 1})", "\"login\" must be true or false"},
        {R"({"debug": true, "timeSite": 5})", "\"timeSite\" must be a text"},
        {R"({"debug": true, "de\nbug": true})", "no setting \"de?bug\""},
        {R"({"debug": true)", "not a JSON object"},
        {std::string(5000, '['), "not a JSON object"},
    };
    Settings settings;
    for (const auto& [json, message] : faults) {
        EXPECT_THAT(settings.apply(json).value_or(""), testing::HasSubstr(message));
        EXPECT_FALSE(settings.debug);
    }
    EXPECT_EQ(settings.apply(R"({"login": true, "rateUrl": "https://example.org/"})"), std::nullopt);
    EXPECT_TRUE(settings.login);
    EXPECT_EQ(settings.rateUrl, "https://example.org/");
}

TEST(Settings, OnlyARegularFileOfASettingsFilesSizeIsRead) {
    const harness::TempFolder folder;
    const std::string pipe = folder.path() + "pipe";
    // Nobody writes to the pipe, so simply opening it for reading would block. The zero device
    // would never come to an end.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string padded = R"({"debug": true})" + std::string(Settings::kLargestFile, ' ');
    const std::pair<std::string, const char*> faults[] = {
        {"/dev/zero", "/dev/zero is not a regular file"},
        {pipe, "pipe is not a regular file"},
        {folder.path(), "is a folder"},
        {folder.path() + "missing", "Can't read the settings file"},
        {folder.write("padded", padded), "padded is larger than 64 KiB"},
    };
    Settings settings;
    for (const auto& [path, message] : faults) {
        const std::string fault = settings.load(path).value_or("");
        EXPECT_THAT(fault, testing::HasSubstr(message));
        EXPECT_EQ(fault.find('\n'), std::string::npos) << fault;
        EXPECT_FALSE(settings.debug);
    }
    // The limit itself is allowed: cutting off the surplus spaces leaves a file of exactly the
    // largest size, still valid JSON.
    EXPECT_EQ(settings.load(folder.write("fits", padded.substr(0, Settings::kLargestFile))), std::nullopt);
    EXPECT_TRUE(settings.debug);
}

}  // namespace
}  // namespace engine
