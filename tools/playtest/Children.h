#pragma once

#include <json/value.h>

#include <functional>

namespace playtest {

/// Runs `work` for each index below `count` in a forked process, `jobs` at a time. `take` gets the results in the order
/// of their indices, and null for a process that crashed.
void forkEach(int count, int jobs, const std::function<Json::Value(int)>& work,
              const std::function<void(int, const Json::Value&)>& take);

}  // namespace playtest
