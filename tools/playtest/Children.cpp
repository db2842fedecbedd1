/*
 * Spreads the work over forked processes, which hand their JSON back in temporary files. The
 * parent finds a child by its process id in one map and keeps early results by index in another
 * until their turn comes.
 */
#include "tools/playtest/Children.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "platform/JsonTools.h"

namespace playtest {
namespace {

struct Child {
    int index;
    /// Not a pipe, so that a long result can't block its writer.
    std::FILE* result;
};

Json::Value readResult(std::FILE* file) {
    // The descriptor shares its offset with the child's, so the size comes from a seek to the end
    // and the reading names its own offset.
    std::string text(static_cast<size_t>(lseek(fileno(file), 0, SEEK_END)), '\0');
    Json::Value result;
    if (pread(fileno(file), text.data(), text.size(), 0) == std::ssize(text)) json::parseObject(text, result);
    return result;
}

}  // namespace

void forkEach(int count, int jobs, const std::function<Json::Value(int)>& work,
              const std::function<void(int, const Json::Value&)>& take) {
    std::map<pid_t, Child> running;
    std::map<int, Json::Value> finished;
    for (int started = 0, taken = 0; taken < count;) {
        for (; started < count && std::ssize(running) < jobs; ++started) {
            std::FILE* result = std::tmpfile();
            // Output still in the buffers would be copied by the fork and written twice.
            std::fflush(nullptr);
            const pid_t pid = result ? fork() : -1;
            if (pid < 0) throw std::runtime_error("can't start a process");
            if (pid == 0) {
                std::fputs(json::compact(work(started)).c_str(), result);
                // exit() also flushes the result file, which the parent reads only after the child
                // has ended.
                std::exit(EXIT_SUCCESS);
            }
            running[pid] = {started, result};
        }
        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (!ended) continue;
        finished[ended.mapped().index] = status == 0 ? readResult(ended.mapped().result) : Json::Value();
        std::fclose(ended.mapped().result);
        // If index 1 ends before index 0, it waits here and both are taken in one go.
        for (; finished.contains(taken); ++taken) take(taken, finished.extract(taken).mapped());
    }
}

}  // namespace playtest
