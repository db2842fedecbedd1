/*
 * Runs the boss from its full life to its death. Hits arrive from the obstacles on its cells,
 * which adopt() links to it; each hit lowers the life, refreshes the bar and label, and at zero
 * starts the removal and reports the goal through the chest. init() has to come before any change
 * of life, since it makes the bar and the label.
 */
#include "game/board/ZUVOObstructMonster.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyObstructs.h"

using namespace engine;
using namespace board;

namespace {

constexpr const char* kCalmPicture = "monster_boss_n.png";
constexpr float kLifeFontSize = 20;
constexpr int kWinces = 3;
constexpr float kSecondsPerWincePicture = 0.1f;
constexpr float kDeathSeconds = 0.25f;

}  // namespace

Ref<ZUVOObstructMonster> ZUVOObstructMonster::create() {
    return makeNode<ZUVOObstructMonster>();
}

bool ZUVOObstructMonster::init() {
    m_pBossSprite = addSprite(this, kCalmPicture, {});

    const Ref<Label> label = Label::create("0", kNumberFont, kLifeFontSize);
    label->setVisible(false);
    addChild(label);
    m_pLifeLabel = label;

    const Vec2 barPosition = m_pBossSprite->contentSize().at(0.5f, 0.35f);
    addSprite(m_pBossSprite, "monster_life_bg.png", barPosition);
    const Ref<ProgressTimer> bar = ProgressTimer::createBar(Sprite::createWithFrame("monster_life.png"));
    // The bar is used without a null test later, so the boss cannot exist without it.
    if (!bar) return false;
    bar->setPercent(100);
    place(m_pBossSprite, bar, barPosition, 0);
    m_pLifeBar = bar;
    return true;
}

void ZUVOObstructMonster::adopt(ZUVOMyObstructs& obstacle) {
    obstacle.VELDRIM_setMonsteKjhgfdrBoss(this);
}

void ZUVOObstructMonster::VELDRIM_setKjhgfdChest(ZUVOGameChest* chest) {
    m_pGameChest = chest;
}

void ZUVOObstructMonster::setVELDRIM_Life(int life) {
    m_nLife = m_nFullLife = life;
    VELDRIM_updateKjhgfdMonsterLife();
}

void ZUVOObstructMonster::VELDRIM_updateKjhgfdMonsterLife() {
    // A full life of 0 would divide by zero and shows an empty bar instead. With 7 of 20 left the
    // bar stands at 35 percent.
    m_pLifeBar->setPercent(m_nFullLife > 0 ? static_cast<float>(m_nLife) / static_cast<float>(m_nFullLife) * 100 : 0);
    m_pLifeLabel->setText(std::to_string(m_nLife));
}

void ZUVOObstructMonster::VELDRIM_damagedKjhgfdTo(int damage) {
    // Hits during a wince still cost life but do not restart the animation or its sound.
    if (!m_bIsDamaging) wince();
    m_nLife = std::max(0, m_nLife - damage);
    VELDRIM_updateKjhgfdMonsterLife();
    if (m_nLife == 0) disappear();
}

void ZUVOObstructMonster::wince() {
    m_bIsDamaging = true;
    std::vector<std::string> pictures;
    // Three pairs and the calm picture make seven pictures, or 0.7 s at 0.1 s each. The calm one
    // comes last so that the boss does not stay in its hurt pose.
    for (int i = 0; i < kWinces; ++i) pictures.insert(pictures.end(), {"monster_boss_d_0.png", "monster_boss_d_1.png"});
    pictures.emplace_back(kCalmPicture);

    const Action* animation = m_pBossSprite->runAction(animatePictures(pictures, kSecondsPerWincePicture));
    runAction(act::after(animation->duration(), [this] { VELDRIM_onDamageKjhgfdEnd(); }));
    playSound("fishboss_injured.mp3");
}

float ZUVOObstructMonster::disappear() {
    clearParts();
    setVisible(false);
    runAction(act::sequence(act::scaleTo(kDeathSeconds, 0), act::removeSelf()));
    // The node is still in place here, as its removal waits for the action, so position() is valid
    // for the report.
    if (m_pGameChest) m_pGameChest->VELDRIM_updateTheKjhgfdCandySum(GoalBoss, 1, position(), BombNone);
    return kDeathSeconds;
}
