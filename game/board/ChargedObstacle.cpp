/*
 * Keeps the hit count of a charged obstacle and shows it on a label, which addCountLabel must have
 * built before countHit runs.
 */
#include "game/board/ChargedObstacle.h"

#include "engine/text/Label.h"
#include "game/board/BoardSupport.h"

using namespace engine;

void ChargedObstacle::addCountLabel() {
    constexpr float kFontSize = 25;
    const Ref<Label> label = Label::create("0", "Arial", kFontSize);
    label->setVisible(false);
    addChild(label);
    m_pCountLabel = label;
}

// Does not test getCanBeAffact or stop at kFullCount; the caller checks the former, and isFull
// also accepts higher counts.
void ChargedObstacle::countHit() {
    ++m_nCount;
    m_bCanBeAffact = false;
    m_pCountLabel->setText(std::to_string(m_nCount));
    board::playSound("big_bomb_affect.mp3");
}
