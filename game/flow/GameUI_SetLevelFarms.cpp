// A chapter's farms: how they are counted, how they grow and how their produce flies at a harvest.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Lib_MathTools.h"
#include "framework/core/Lib_Tools.h"
#include "framework/core/Lib_TxtReader.h"
#include "game/flow/GameUI_SetLevel.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;
using namespace Brelith;

namespace {

constexpr int kFirstSceneLevels = CommonData::m_nMaxLevels[0];
constexpr int kFarmsPerScene = 10;
constexpr int kLevelsPerFarm = 25;
/// The first farms are short, so that a new player soon has something to harvest.
constexpr std::array kShortFarmEnds{5, 15, 30};
constexpr int kFirstLongFarmLevel = 50;

constexpr int kPiecesPerDistantFarm = 10;
constexpr float kFadeSeconds = 0.2f;
// What a picked piece takes after its delay: 0.2 to fade in, 0.5 of waiting and 0.8 in flight.
// Distant pieces take 1.2 to 1.7, so for them it is an estimate.
constexpr float kFlightSeconds = 1.5f;

float draw(float least, float most) {
    return Lib_MathTools::VELDRIM_randKjhgfdFloatNum(least, most);
}
/// The same for lengths on the layouts' canvas.
float drawScaled(float least, float most) {
    return draw(least * kit::kLayoutScale, most * kit::kLayoutScale);
}

// Positions in the layer's space, not offsets from the piece.
struct Curve {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

/// The pieces of one harvest, on their way to the coin counter.
class Harvest {
public:
    // Lives just for the call that starts the harvest. The actions it starts hold copies of their
    // values, so the pieces fly on without it.
    Harvest(Vec2 target, Node& layer) : m_target(target), m_layer(layer) {}

    float firstArrival() const { return m_firstArrival; }

    /// From a chapter that is not on the screen.
    void flyInFromSide(int scene, int farms, bool fromLeft) {
        Lib_TxtReader reader;
        reader.VELDRIM_readKjhgfd(Lib_StringTools::VELDRIM_formatKjhgfd("ui/scene/harvest%d.txt", scene));
        // Too short a list is reported but does not stop the harvest; a farm with an empty name
        // sends nothing.
        if (std::ssize(reader.VELDRIM_getKjhgfdContexts()) < farms)
            log::warning("Chapter %d names too few crops", scene);
        for (int farm = 0; farm < farms; ++farm) {
            const std::string& frame = reader.VELDRIM_getKjhgfdContext(farm);
            for (int i = 0; i < kPiecesPerDistantFarm && !frame.empty(); ++i) flyDistantPiece(frame, fromLeft);
        }
    }

    void pick(const FarmInfo& farm, int fadeTag) {
        for (Sprite* crop : farm.m_dequeCrops) {
            // Crops count from 1, so crop 3 uses path 2. The cast comes before the subtraction: a
            // crop numbered 0 wraps round to a huge value and fails the range check below.
            const auto number = static_cast<size_t>(crop->userInt()) - 1;
            const HarvestInfo* path =
                number < farm.m_dequeHarvestInfo.size() ? &farm.m_dequeHarvestInfo[number] : nullptr;
            // The count comes from data and may exceed the points that were read, so it is checked
            // before it serves as a loop bound.
            if (!path || path->m_nCount > std::ssize(path->m_dequePoints)) {
                log::warning("A crop of the farm at level %d has no usable path", farm.m_nStartLevel);
                continue;
            }
            for (int i = 0; i < path->m_nCount; ++i)
                pickPiece(farm.m_sCropName + ".png", *crop, path->m_dequePoints[i], fadeTag);
        }
    }

private:
    // The layer keeps the piece alive once the local reference is gone.
    Node* addPiece(const std::string& frame) {
        const Ref<Sprite> piece = Sprite::createWithFrame(frame);
        m_layer.addChild(piece);
        return piece;
    }

    // Spreads the landing points up to 200 canvas units to the right of the target.
    Vec2 drawEnd() const { return m_target + Vec2(drawScaled(0, 200), 0); }

    /// Swings out past the counter and comes up under it.
    static Curve curveFromLeft(Vec2 end) {
        return {{end.x + drawScaled(200, 400), drawScaled(150, 300)},
                {end.x + drawScaled(450, 550), end.y - drawScaled(400, 500)},
                end};
    }

    /// The same from the other side, with its lengths scaled by `unit`.
    static Curve curveFromRight(Vec2 end, float unit) {
        // Distant pieces pass the layout scale as the unit and picked ones pass 1, so the latter
        // swing by unscaled lengths.
        return {{end.x - draw(0, 100) * unit, draw(150, 300) * unit},
                {end.x - draw(100, 200) * unit, end.y - draw(400, 500) * unit},
                end};
    }

    void launch(Node& piece, float delay, const Ref<Action>& appear, const Curve& curve, float seconds) {
        // Shrinks and fades during the last 0.2 seconds of the flight, so a flight must not be
        // shorter than that. The shortest one used is 0.8.
        const Ref<Action> vanish = act::together(act::scaleTo(kFadeSeconds, 0.1f), act::fadeOut(kFadeSeconds));
        piece.runAction(act::sequence(act::delay(delay), appear,
                                      act::together(act::bezierTo(seconds, curve.control1, curve.control2, curve.end),
                                                    act::sequence(act::delay(seconds - kFadeSeconds), vanish)),
                                      act::removeSelf()));
        // Keeps the earliest arrival, with -1 meaning none yet: delays of 1.4 and then 1.1 give
        // 2.9 and then 2.6.
        if (m_firstArrival < 0 || delay + kFlightSeconds < m_firstArrival) m_firstArrival = delay + kFlightSeconds;
    }

    void flyDistantPiece(const std::string& frame, bool fromLeft) {
        Node* piece = addPiece(frame);
        if (!piece) return;
        // Starts the piece well outside the visible edge, so it needs no fading in.
        const float beyond = drawScaled(640, 800);
        piece->setPosition(fromLeft ? m_visible.x - beyond : m_visible.right() + beyond,
                           m_visible.center().y + drawScaled(-200, 200));
        const Curve curve = fromLeft ? curveFromLeft(drawEnd()) : curveFromRight(drawEnd(), kit::kLayoutScale);
        const float seconds = draw(1.2f, 1.7f);
        launch(*piece, draw(1, 2), nullptr, curve, seconds);
    }

    void pickPiece(const std::string& frame, Node& crop, Vec2 point, int fadeTag) {
        Node* piece = addPiece(frame);
        if (!piece) return;
        piece->setPosition(Lib_Tools::VELDRIM_getKjhgfdRelativePosition(point, &crop, &m_layer));
        // Hidden until its delay is over; otherwise it would hang over the crop before being
        // picked.
        piece->setOpacity(0);
        const bool isOffToTheLeft = piece->position().x < m_visible.x;
        const Curve curve = isOffToTheLeft ? curveFromLeft(drawEnd()) : curveFromRight(drawEnd(), 1);
        // Pieces from crops off the left edge start 0.8 seconds later than the rest.
        const float delay = (isOffToTheLeft ? 0.8f : 0) + draw(0, 1);
        launch(*piece, delay, act::sequence(act::fadeIn(kFadeSeconds), act::delay(0.5f)), curve, 0.8f);
        // The crop waits as long as its piece, fades as the piece sets off and grows back later.
        // The tag lets VELDRIM_setFarmKjhgfdImage see that a fade is running.
        crop.runAction(act::tagged(fadeTag, act::sequence(act::delay(delay), act::fadeOut(0.5f),
                                                          act::delay(draw(1.6f, 3)), act::fadeIn(0.5f))));
    }

    Vec2 m_target;
    Node& m_layer;
    // Read once for the harvest. Piece positions are compared with it, so the layer has to share
    // the screen's coordinates.
    Rect m_visible = Director::instance().visibleRect();
    float m_firstArrival = -1;
};

}  // namespace

bool GameUI_SetLevel::VELDRIM_getInfosWithKjhgfdLevel(int level, int& scene, int& farm) {
    if (level <= kFirstSceneLevels) {
        scene = 1;
        farm = VELDRIM_getActiveFarmKjhgfdCount(level);
    } else {
        // Taking off one more level makes a farm complete on the level after its last. Counted
        // from the end of the first chapter, level 25 gives no farm, 26 gives one, 250 gives
        // chapter 2 with nine, and 251 gives chapter 3 with none.
        const int farms = (level - kFirstSceneLevels - 1) / kLevelsPerFarm;
        scene = farms / kFarmsPerScene + 2;
        farm = farms % kFarmsPerScene;
    }
    return true;
}

int GameUI_SetLevel::VELDRIM_getActiveFarmKjhgfdCount(int level) {
    // Past the first chapter, its ten farms are added whole.
    if (level > kFirstSceneLevels) return (level - kFirstSceneLevels - 1) / kLevelsPerFarm + kFarmsPerScene;
    const auto shortFarms =
        static_cast<int>(std::ranges::count_if(kShortFarmEnds, [level](int end) { return level > end; }));
    // The clamp keeps levels below 50 from subtracting farms: level 10 would otherwise give (10 -
    // 50) / 25 = -1. Level 16 counts 2 short farms, level 74 counts 3, and level 75 counts 3 + 1 =
    // 4.
    return shortFarms + (std::max(level, kFirstLongFarmLevel) - kFirstLongFarmLevel) / kLevelsPerFarm;
}

bool GameUI_SetLevel::VELDRIM_setFarmKjhgfdLevel(int level) const {
    // A farm's end is one past its last level, so a farm with levels 1 to 5 is completed on
    // reaching 6.
    return std::ranges::find(m_dequeFarmInfo, level, &FarmInfo::m_nEndLevel) != m_dequeFarmInfo.end();
}

bool GameUI_SetLevel::VELDRIM_getIsHavaKjhgfdFram(int level) const {
    // Checking the first farm is enough, as the later ones end higher. A page that is not built
    // answers false.
    return !m_dequeFarmInfo.empty() && level >= m_dequeFarmInfo.front().m_nEndLevel;
}

void GameUI_SetLevel::VELDRIM_setFarmKjhgfdImage(const int& stage) {
    const int reached = kit::profile().VELDRIM_getActiveKjhgfdStage();
    for (const FarmInfo& farm : m_dequeFarmInfo) {
        if (reached < farm.m_nStartLevel || farm.m_sCropName.empty()) continue;
        for (Sprite* crop : farm.m_dequeCrops) {
            // With the crop name "corn" and stage 3, crop 2 shows corn_3_2.png on a complete farm
            // and corn_1_2.png on the one in progress.
            crop->setFrame(Lib_StringTools::VELDRIM_formatKjhgfd(
                "%s_%d_%d.png", farm.m_sCropName.c_str(), reached < farm.m_nEndLevel ? 1 : stage, crop->userInt()));
            // A crop in the middle of a harvest fade gets its new picture, but its opacity is left
            // to the fade.
            if (crop->actionByTag(kHarvestFadeTag)) continue;
            // Shows crops that were hidden when the page was built because their farm had not been
            // reached.
            crop->setVisible(true);
            crop->setOpacity(255);
        }
    }
}

float GameUI_SetLevel::VELDRIM_playHarvestKjhgfdAnimation(const Vec2& target, Node* layer) {
    // The sheet has to be loaded before the first piece is made from it; the removal at the end
    // pairs with this.
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(kProduceSheet);
    int reachedScene = 1;
    int completeFarms = 0;
    VELDRIM_getInfosWithKjhgfdLevel(kit::profile().VELDRIM_getActiveKjhgfdStage(), reachedScene, completeFarms);

    Harvest harvest(target, *layer);
    // Beyond the last chapter the reached number can exceed the limit. No chapter then equals it,
    // so each one counts its full ten farms.
    for (int scene = 1; scene <= std::min(reachedScene, CommonData::m_nMaxScene); ++scene) {
        const int farms = scene == reachedScene ? completeFarms : kFarmsPerScene;
        if (scene != m_nScene) {
            // Earlier chapters send their produce in from the left, later ones from the right.
            harvest.flyInFromSide(scene, farms, scene < m_nScene);
            continue;
        }
        for (int i = 0; i < farms && i < std::ssize(m_dequeFarmInfo); ++i)
            harvest.pick(m_dequeFarmInfo[i], kHarvestFadeTag);
    }
    GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(kProduceSheet);
    return harvest.firstArrival();
}
