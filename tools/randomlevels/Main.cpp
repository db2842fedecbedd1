// Writes random levels into a folder, for `playtest --dir`.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tools/randomlevels/RandomLevel.h"

int main(int argc, char** argv) {
    // Text that isn't a number becomes 0 and so ends in the usage message, as a missing count
    // does.
    const int count = argc >= 3 ? std::atoi(argv[2]) : 0;
    if (count < 1 || argc > 4) {
        std::fputs("usage: randomlevels FOLDER COUNT [FIRST_SEED]\n", stderr);
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = argv[1];
    const int firstSeed = argc == 4 ? std::atoi(argv[3]) : 1;

    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (int level = 1; level <= count; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "ZUVOstage%03d.txt", level);
        // The flush makes a full disk show up in this test, not go unseen when the stream closes.
        // With first seed 5, level 3 uses seed 7.
        if (std::ofstream(folder / name) << makeRandomLevel(firstSeed + level - 1) << std::flush) continue;
        std::fprintf(stderr, "can't write %s\n", (folder / name).c_str());
        return EXIT_FAILURE;
    }
}
