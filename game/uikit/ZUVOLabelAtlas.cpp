/*
 * Shows a number that a scheduled tick moves towards a target. `setNumber` sets the target and
 * starts the tick if none is running; the tick rewrites the text and unschedules itself once the
 * target is reached or the time is up.
 */
#include "game/uikit/ZUVOLabelAtlas.h"

#include "framework/core/Lib_StringTools.h"

using namespace engine;
using Brelith::Lib_StringTools;

namespace {

constexpr std::string_view kTickKey = "count";
constexpr float kDigitScale = 0.5f;
/// A timed count that comes this close to its target jumps there.
constexpr int kSnapDistance = 2;

}  // namespace

Ref<ZUVOLabelAtlas> ZUVOLabelAtlas::create(const std::string& text, const std::string& file, unsigned itemWidth,
                                           unsigned itemHeight, unsigned firstCharacter) {
    auto label = makeNode<ZUVOLabelAtlas>(text, file, Size(itemWidth, itemHeight), static_cast<int>(firstCharacter));
    if (!label) return nullptr;
    // Both start at the number in the text, so a new label has nothing to count.
    label->m_shown = label->m_target = Lib_StringTools::VELDRIM_toKjhgfdInt(text);
    label->setScale(kDigitScale);
    return label;
}

void ZUVOLabelAtlas::setNumber(int number) {
    if (number == m_shown) return;
    m_target = number;
    // A new target gets the full end time again, even in the middle of a count.
    m_elapsed = 0;
    if (!isCounting()) schedule(kTickKey, m_updateDelta, [this](float dt) { tick(dt); });
}

bool ZUVOLabelAtlas::isCounting() const {
    return isScheduled(kTickKey);
}

void ZUVOLabelAtlas::tick(float dt) {
    m_elapsed += dt;
    const bool isTimed = m_updateType == UpdateType::Timed;
    if (m_shown == m_target || (isTimed && m_elapsed >= m_endTime)) {
        m_shown = m_target;
        unschedule(kTickKey);
    } else if (isTimed) {
        m_shown = nextTimedNumber(dt);
    } else {
        m_shown += m_target > m_shown ? 1 : -1;
    }
    setText(Lib_StringTools::VELDRIM_toKjhgfdString(m_shown));
}

int ZUVOLabelAtlas::nextTimedNumber(float dt) const {
    // `tick` has added `dt` to the elapsed time already, so it is added back to get the time left
    // before this tick. Counting from 0 to 100 in 0.3 seconds with ticks of 0.1 shows 33, then 66,
    // and `tick` itself sets 100.
    const double share = dt / (m_endTime - m_elapsed + dt);
    // The difference is taken as a double because it may not fit an int.
    const double next = std::trunc(m_shown + (static_cast<double>(m_target) - m_shown) * share);
    return std::abs(m_target - next) <= kSnapDistance ? m_target : static_cast<int>(next);
}
