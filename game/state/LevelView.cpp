/*
 * Turns lookups in a level's dictionary into plain numbers and lists, with 0, null or empty for
 * what is absent or of the wrong type, so that callers need no null checks. The public methods go
 * through `number` and `array`, which also accept a view of no dictionary.
 */
#include "game/state/LevelView.h"

#include "framework/core/JsonDictConverter.h"

using namespace engine;

namespace {

int valueOf(const JsonDictNumber* number) {
    return number ? number->intValue() : 0;
}

LevelView::Entry numbersOf(const Array* list) {
    if (!list) return {};
    LevelView::Entry numbers;
    for (Object* item : *list) {
        const auto* number = as<JsonDictNumber>(item);
        // One item that isn't a number discards the whole entry, so that no value shifts into
        // another's place.
        if (!number) return {};
        numbers.push_back(number->intValue());
    }
    return numbers;
}

}  // namespace

int LevelView::number(std::string_view key) const {
    return m_config ? valueOf(m_config->find<JsonDictNumber>(key)) : 0;
}

const Array* LevelView::array(std::string_view key) const {
    return m_config ? m_config->find<Array>(key) : nullptr;
}

int LevelView::cell(std::string_view grid, int x, int y) const {
    const Array* rows = array(grid);
    // Flips y: with 9 rows, y = 0 reads row 8 and y = 8 reads row 0.
    const Array* row = rows ? rows->at<Array>(rows->count() - 1 - y) : nullptr;
    return row ? valueOf(row->at<JsonDictNumber>(x)) : 0;
}

std::vector<LevelView::Entry> LevelView::entries(std::string_view key) const {
    std::vector<Entry> result;
    if (const Array* list = array(key)) {
        // Bad entries stay in as empty ones, which keeps each index equal to that in the
        // configuration.
        for (Object* entry : *list) result.push_back(numbersOf(as<Array>(entry)));
    }
    return result;
}

std::optional<int> LevelView::goalCount(int code) const {
    const Array* goals = array("candyTarget");
    for (int i = 0; goals && i < goals->count(); ++i) {
        const LevelView goal(goals->at<Dictionary>(i));
        // When a code is listed twice, the first entry counts.
        if (goal.number("candyType") == code) return goal.number("candyNum");
    }
    return std::nullopt;
}
