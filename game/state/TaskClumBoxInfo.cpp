/*
 * Turns a task table's qualifier into a collect target, names the sprite that shows it, and
 * converts it to and from its saved text. The saved form nests the pair inside the target: the
 * pair joins its numbers with a plus, which leaves the comma free for the outer split.
 */
#include "game/state/TaskClumBoxInfo.h"

#include "framework/core/Lib_MathTools.h"
#include "framework/core/Lib_StringTools.h"

using namespace Brelith;

namespace {

/// Tasks ask only for the colours that nearly every level has.
constexpr int kTaskColours = 3;
constexpr int kPictureSize = 60;

int randomColour() {
    return Lib_MathTools::VELDRIM_randKjhgfdIntNum() % kTaskColours;
}

}  // namespace

std::string ZUVO_TasksBoxInfos::VELDRIM_toKjhgfdString() const {
    return Lib_StringTools::VELDRIM_formatKjhgfd("{%d+%d}", first, second);
}

void ZUVO_TasksBoxInfos::VELDRIM_setKjhgfdByString(const std::string& text) {
    // A text that passes has both braces, hence at least two characters, so the size less two
    // below can't wrap round.
    if (!text.starts_with('{') || !text.ends_with('}')) return;
    const std::deque<int> numbers =
        Lib_StringTools::VELDRIM_splitKjhgfdToIntArray(text.substr(1, text.size() - 2), "+");
    // The count is checked before either number is stored, so a short text never leaves half a
    // pair.
    if (numbers.size() < 2) return;
    first = numbers[0];
    second = numbers[1];
}

void TaskClumBoxInfo::VELDRIM_setKjhgfdInfo(ClumBoxType type, const std::string& text) {
    kind = type;
    if (kind != Countable) return;

    // The empty text is tested first because front() needs a character. It stands for pieces of
    // colour 0, while "B" gives bombs, whose colour means nothing.
    if (text.empty() || text.front() == 'B') {
        box.first = text.empty() ? TaskBoxPiece : TaskBoxBomb;
        box.second = 0;
    } else if (text.front() == 'G') {
        box.first = TaskBoxPiece;
        box.second = randomColour();
    } else if (Lib_StringTools::VELDRIM_isKjhgfdCanToNum(text)) {
        box.first = TaskBoxPiece;
        if (Lib_StringTools::VELDRIM_toKjhgfdInt(text) == 0) box.second = randomColour();
    }
}

void TaskClumBoxInfo::VELDRIM_getImageKjhgfdFile(std::string& frame, int& size) const {
    size = kPictureSize;
    switch (box.first) {
        case TaskBoxNone: frame = "fruit_7_0.png"; break;
        case TaskBoxBomb: frame = "fruit_70_0.png"; break;
        default: frame = Lib_StringTools::VELDRIM_formatKjhgfd("fruit_%d_0.png", box.second);
    }
}

std::string TaskClumBoxInfo::VELDRIM_toKjhgfdString() const {
    return std::to_string(kind) + ',' + box.VELDRIM_toKjhgfdString();
}

void TaskClumBoxInfo::VELDRIM_setTaskKjhgfdClumBoxInfo(const std::string& text) {
    const auto pieces = Lib_StringTools::VELDRIM_splitKjhgfd(text, ",");
    if (pieces.size() < 2) return;
    kind = static_cast<ClumBoxType>(Lib_StringTools::VELDRIM_toKjhgfdInt(pieces[0]));
    box.VELDRIM_setKjhgfdByString(pieces[1]);
}
