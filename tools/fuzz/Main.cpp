// The fuzzers under libFuzzer, which brings `main`: fuzz --target=NAME [libFuzzer's flags and folders].

#include "tools/fuzz/targets/Mutate.h"
#include "tools/fuzz/targets/Session.h"
#include "tools/fuzz/targets/Targets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const fuzz::Target* g_target = nullptr;

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t mostSize);

/// libFuzzer leaves flags with two dashes alone.
int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    for (const fuzz::Target& target : fuzz::targets()) {
        const std::string flag = "--target=" + std::string(target.name);
        if (std::count(*arguments, *arguments + *count, flag) > 0) g_target = &target;
    }
    if (g_target) return 0;
    std::fputs("usage: fuzz --target=NAME, where NAME is a folder of tools/fuzz/seeds\n", stderr);
    std::exit(EXIT_FAILURE);
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static fuzz::Session session;
    session.reset();
    g_target->feed(session, std::string(data, size));
    return 0;
}

/// The JSON libraries aren't instrumented, so libFuzzer can't learn their grammar; half of the changes keep to it.
std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t mostSize, unsigned seed) {
    std::mt19937 random(seed);
    if (random() % 2 == 0) return LLVMFuzzerMutate(data, size, mostSize);
    std::string text(data, size);
    fuzz::mutateToken(text, random);
    return text.copy(data, mostSize);
}
}
#pragma GCC visibility pop
