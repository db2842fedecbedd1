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
    label->m_nShown = label->m_nTarget = Lib_StringTools::VELDRIM_toKjhgfdInt(text);
    label->setScale(kDigitScale);
    return label;
}

void ZUVOLabelAtlas::setNumber(int number) {
    if (number == m_nShown) return;
    m_nTarget = number;
    m_fElapsed = 0;
    if (!isCounting()) schedule(kTickKey, m_fUpdateDelta, [this](float dt) { tick(dt); });
}

bool ZUVOLabelAtlas::isCounting() const {
    return isScheduled(kTickKey);
}

void ZUVOLabelAtlas::tick(float dt) {
    m_fElapsed += dt;
    const bool isTimed = m_eUpdateType == UpdateType::Timed;
    if (m_nShown == m_nTarget || (isTimed && m_fElapsed >= m_fEndTime)) {
        m_nShown = m_nTarget;
        unschedule(kTickKey);
    } else if (isTimed) {
        m_nShown = nextTimedNumber(dt);
    } else {
        m_nShown += m_nTarget > m_nShown ? 1 : -1;
    }
    setText(Lib_StringTools::VELDRIM_toKjhgfdString(m_nShown));
}

int ZUVOLabelAtlas::nextTimedNumber(float dt) const {
    const double share = dt / (m_fEndTime - m_fElapsed + dt);
    const double next = std::trunc(m_nShown + (static_cast<double>(m_nTarget) - m_nShown) * share);
    return std::abs(m_nTarget - next) <= kSnapDistance ? m_nTarget : static_cast<int>(next);
}
