/*
 * Works out a task's need or reward, either as a fixed number or as a share of a level's cost,
 * after taking the rule from the table or a save. Whichever way it was read, the scaled flag
 * decides which of the other numbers count.
 */
#include "game/state/TaskCount.h"

#include <algorithm>

#include "framework/core/Lib_StringTools.h"
#include "framework/core/Saturate.h"

using Brelith::Lib_StringTools;

namespace {

/// The "Kx" in front of a factor.
constexpr size_t kFactorPrefixLength = 2;
constexpr size_t kSavedNumbers = 4;

}  // namespace

int TaskCount::VELDRIM_getTaskKjhgfdCount(int cost) const {
    // With factor 0.5 and minimum 300, a cost of 1000 gives 500, and a cost of 400 gives 300
    // instead of 200.
    return scaled ? std::max(minimum, saturatedInt(static_cast<float>(cost) * factor)) : fixed;
}

void TaskCount::setRule(const std::string& rule) {
    scaled = Lib_StringTools::VELDRIM_isKjhgfdContain(rule, "K", true);
    if (!scaled) {
        fixed = Lib_StringTools::VELDRIM_toKjhgfdInt(rule);
        return;
    }
    for (const std::string& piece : Lib_StringTools::VELDRIM_splitKjhgfd(rule, ",")) {
        if (Lib_StringTools::VELDRIM_isKjhgfdCanToNum(piece)) {
            minimum = Lib_StringTools::VELDRIM_toKjhgfdInt(piece);
        } else if (piece.size() >= kFactorPrefixLength) {
            factor = Lib_StringTools::VELDRIM_toKjhgfdFloat(piece.substr(kFactorPrefixLength));
        } else {
            // A lone "K" means the whole cost.
            factor = 1;
        }
    }
}

std::string TaskCount::VELDRIM_toKjhgfdString() const {
    return Lib_StringTools::VELDRIM_formatKjhgfd("%d,%d,%d,%d", scaled, fixed, saturatedInt(factor), minimum);
}

void TaskCount::VELDRIM_setTaskKjhgfdCount(const std::string& text) {
    const std::deque<int> numbers = Lib_StringTools::VELDRIM_splitKjhgfdToIntArray(text, ",");
    if (numbers.size() >= kSavedNumbers) *this = {numbers[0], numbers[1], static_cast<float>(numbers[2]), numbers[3]};
}
