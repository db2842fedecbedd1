#pragma once

#include <span>
#include <string>
#include <string_view>

/// Every way in for bytes that come from a disk, a cloud, a web site or the Java side.
namespace fuzz {

class Session;

struct Target {
    /// Also the folder of its examples, under tools/fuzz/seeds.
    std::string_view name;
    /// Hands the bytes to the game and uses what it made of them. Throws when the game breaks a promise.
    void (*feed)(Session& session, const std::string& bytes);
    /// How many mutated inputs the tests try; the fewer, the longer one takes.
    int shortRuns;
};

std::span<const Target> targets();

}  // namespace fuzz
