#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

/// How a run of one of the built programs ended.
struct Outcome {
    int status;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a shell command in the root folder, with the built programs on the path.
inline Outcome run(const std::string& command) {
    const std::string script = "cd / && PATH='" TRESSIVAL_PROGRAMS_DIR "':$PATH && exec 2>&1\n" + command;
    std::FILE* pipe = popen(script.c_str(), "r");
    std::string output;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
