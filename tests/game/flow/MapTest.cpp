/*
 * Checks the level map: how farms and chapters are counted, what the avatar, the gift box and the
 * side buttons cover, and how the harvest flies. The tests about covering measure the reach of a
 * moving picture once, relative to its level's button, and then lay that rectangle over the other
 * levels in turn. Map::showChapter() writes the chapter into the profile before it opens the
 * screen, and page() reads it from there, so a page has to be fetched again after each change of
 * chapter.
 */
#include <map>

#include "engine/core/Notifications.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/flow/GameUI_Next.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/flow/SetLevelManager.h"
#include "game/state/CommonData.h"
#include "game/state/ProfileFields.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/Inspect.h"

using namespace engine;

namespace {

TEST(Farms, AreCountedInUnevenSteps) {
    struct Row {
        int level, scene, farm, complete;
    };
    // The farm is counted within its chapter and the last number over all chapters, each earlier
    // chapter adding ten: level 226 is in chapter 2 with one farm, which makes 11. Most rows stand
    // on either side of a step, such as 5 and 6 or 200 and 201.
    for (const Row row : std::initializer_list<Row>{{-1, 1, 0, 0},
                                                    {5, 1, 0, 0},
                                                    {6, 1, 1, 1},
                                                    {15, 1, 1, 1},
                                                    {16, 1, 2, 2},
                                                    {31, 1, 3, 3},
                                                    {74, 1, 3, 3},
                                                    {75, 1, 4, 4},
                                                    {200, 1, 9, 9},
                                                    {201, 2, 0, 10},
                                                    {225, 2, 0, 10},
                                                    {226, 2, 1, 11},
                                                    {400, 2, 7, 17},
                                                    {451, 3, 0, 20}}) {
        int scene = 0, farm = 0;
        GameUI_SetLevel::VELDRIM_getInfosWithKjhgfdLevel(row.level, scene, farm);
        EXPECT_EQ(std::tuple(scene, farm, GameUI_SetLevel::VELDRIM_getActiveFarmKjhgfdCount(row.level)),
                  std::tuple(row.scene, row.farm, row.complete))
            << "level " << row.level;
    }
}

TEST(Farms, ReadTheirPathsFromTheFirstCropsText) {
    ImageData data;
    // Hyphens part the name from the paths, and an empty path still counts as one. The last number
    // of a path is its count, even where it also completes a point: `10,20,30,40,2` gives two
    // points and 2, while `1,2,3,4` gives two points and 4.
    data.text = "wheat-10,20,30,40,2--7-1,2,3,4";
    FarmInfo farm;
    farm.readCropData(data);
    EXPECT_EQ(farm.m_sCropName, "wheat");

    using Path = std::pair<std::deque<Vec2>, int>;
    std::vector<Path> paths;
    for (const HarvestInfo& path : farm.m_dequeHarvestInfo) paths.emplace_back(path.m_dequePoints, path.m_nCount);
    EXPECT_EQ(paths, (std::vector<Path>{{{{10, 20}, {30, 40}}, 2}, {{}, 0}, {{}, 7}, {{{1, 2}, {3, 4}}, 4}}));
}

class Map : public GameTest {
protected:
    /// By the way that offers no dialog.
    void openAt(int stage, int scene) {
        // The profile is written after boot() and before the map opens, which reads it. The stage
        // before the given one is the active one, and the given one is selected.
        boot();
        kit::profile().VELDRIM_setActiveKjhgfdStage(stage - 1);
        kit::profile().VELDRIM_setCurrentKjhgfdSelectLevel(stage);
        showChapter(scene);
    }

    void showChapter(int scene) {
        kit::profile().VELDRIM_setNowSelectKjhgfdScene(scene);
        GameUI_Next::open(NextFollowingChapter);
        step(2);
        // map() is null while a screen of another kind is showing, so that is tested before the
        // map is asked.
        ASSERT_TRUE(runUntil([] { return map() && map()->isWaiting(); }));
    }

    /// The whole frame that the game gives the avatar, or only where it has pixels.
    enum class Extent { Frame, Pixels };
    std::vector<Rect> avatarReaches(Extent extent = Extent::Frame);
    Rect giftReach();

    static GameUI_SelectLevel* map() { return as<GameUI_SelectLevel>(drive::currentScreen()); }
    // The page belongs to the chapter and start level that the profile names at this moment, not
    // to a fixed chapter.
    static GameUI_SetLevel& page() {
        return *SetLevelManager::getInstance()->VELDRIM_getKjhgfdSetLevel(
            kit::profile().VELDRIM_getNowSelectKjhgfdScene(), kit::profile().VELDRIM_getStartKjhgfdLevel(), map());
    }
};

/// The smallest rectangle that holds both.
Rect hull(const Rect& a, const Rect& b) {
    // The size is measured from the lower left corner to the farthest edges, so boxes from 0 to 10
    // and from 5 to 20 give one from 0 to 20, and a gap between two boxes is included.
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low, Size(std::max(a.right(), b.right()) - low.x, std::max(a.top(), b.top()) - low.y)};
}

// Boxes that only touch along an edge do not overlap, since the comparisons are strict.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

Vec2 centreOf(const Node& node) {
    // A node's position is given in its parent's coordinates, so the parent converts it; the node
    // must have one.
    return node.parent()->localToWorld(node.position());
}

/// Where a picture has pixels on the screen, its transparent margins left out.
Rect drawnBox(const Node& node, const SpriteFrame* frame) {
    // The trim is measured in the picture's own size, so it is stretched with the node: if a
    // picture 100 wide fills a node 200 wide, a margin of 10 becomes 20. The node's transform then
    // turns the box into world units.
    const Size scale{node.contentSize().width / frame->size().width, node.contentSize().height / frame->size().height};
    const Rect& trim = frame->trim();
    return node.toWorld().bounds(
        {{trim.x * scale.width, trim.y * scale.height}, Size(trim.width * scale.width, trim.height * scale.height)});
}

Rect drawnBox(const ImageView& image) {
    return drawnBox(image, image.frame());
}

Rect drawnBox(const Button& button) {
    // A disabled button shows another picture, whose margins may differ, so the box is taken from
    // the one in use.
    return drawnBox(button, button.frame(button.isEnabled() ? ButtonState::Normal : ButtonState::Disabled));
}

/// Where the game draws the avatar over one whole bob, from the centre of its button. It stands lower over a level
/// still to win than over a won one.
std::vector<Rect> Map::avatarReaches(Extent extent) {
    openAt(2, 1);
    std::vector<Rect> reaches;
    for (const LevelState state : {LevelOpen, LevelThreeStars}) {
        kit::profile().VELDRIM_setKjhgfdLevelState(2, state);
        // The chapter is opened again so that the map takes up the new state, and the avatar and
        // the button are looked up anew after that.
        showChapter(1);
        const auto& avatar = *as<ImageView>(map()->find("select_sprite"));
        const Node& button = *map()->find("Button_Level2");
        Rect reach;
        // That is 240 frames, or four seconds at 60 frames a second.
        constexpr int kFramesPerBob = 4 * 60;
        for (int frame = 0; frame < kFramesPerBob; ++frame) {
            step();
            const Rect box = extent == Extent::Frame ? avatar.worldBox() : drawnBox(avatar);
            // Taking off the button's centre makes the box fit any level: a caller adds the centre
            // of the level it is interested in.
            const Rect drawn{box.origin() - centreOf(button), box.size()};
            // The first frame replaces the empty rectangle, which would otherwise stretch the hull
            // to the world's origin.
            reach = frame == 0 ? drawn : hull(reach, drawn);
        }
        reaches.push_back(reach);
    }
    return reaches;
}

/// Where the gift box and its bouncing lid draw over one whole bounce, from the centre of their button, on a map open
/// in chapter 1.
Rect Map::giftReach() {
    page().VELDRIM_upGiftKjhgfdButton(2);
    const auto& box = *as<ImageView>(map()->find(CommonData::m_sNameLotterySprite));
    const auto& lid = *as<ImageView>(box.childByName("TOP_SPRITE"));
    const Vec2 home = centreOf(*map()->find("Button_Level2"));
    // The box stands still and is measured once, while the lid is measured again in each frame of
    // the bounce.
    Rect reach = hull(drawnBox(box), drawnBox(lid));
    constexpr int kFramesPerBounce = 3 * 60;
    for (int frame = 0; frame < kFramesPerBounce; ++frame) {
        step();
        reach = hull(reach, drawnBox(lid));
    }
    return {reach.origin() - home, reach.size()};
}

/// The levels on a chapter's page that the game shows, each with its number.
std::map<int, std::pair<const Button*, const Node*>> shownLevels(const GameUI_SetLevel& chapter) {
    std::map<int, std::pair<const Button*, const Node*>> levels;
    const int end = chapter.VELDRIM_getEndKjhgfdLevel();
    for (int level = chapter.VELDRIM_getStartKjhgfdLevel(); level < end; ++level) {
        const Button* button = chapter.VELDRIM_getButtonWithKjhgfdLevel(level);
        if (button->isVisible()) levels[level] = {button, nullptr};
    }
    // Without a first level there is no button whose parent could be searched.
    if (levels.empty()) return levels;
    for (const Ref<Node>& node : levels.begin()->second.first->parent()->children()) {
        if (!as<AtlasText>(node.get())) continue;
        const auto level = levels.find(std::stoi(drive::textOf(*node).value_or("0")));
        if (level != levels.end()) level->second.second = node.get();
    }
    return levels;
}

TEST_F(Map, TheAvatarLeavesEveryOtherLevelAndTheGiftBoxInSight) {
    // This call boots the game and leaves chapter 1 open, which giftReach() needs, so the two
    // cannot change places.
    const std::vector<Rect> reaches = avatarReaches(Extent::Pixels);
    const Rect gift = giftReach();
    for (const int scene : {1, 2}) {
        showChapter(scene);
        const auto levels = shownLevels(page());
        for (const auto& [level, here] : levels) {
            const Vec2 centre = centreOf(*here.first);
            for (const Rect& reach : reaches) {
                // The measured reach is moved to this level, as if the avatar stood here, without
                // opening the map once for each level.
                const Rect avatar{reach.origin() + centre, reach.size()};
                for (const auto& [other, there] : levels) {
                    if (other == level) continue;
                    ASSERT_NE(there.second, nullptr) << "level " << other << " has no number";
                    EXPECT_FALSE(overlaps(avatar, drawnBox(*there.first)) || overlaps(avatar, there.second->worldBox()))
                        << "the avatar over level " << level << " hides some of level " << other;
                    // The first gift level comes from a fresh profile, and a gift follows at each
                    // full step from it.
                    const bool hasGift =
                        (other - ProfileFields().m_nLotteryLevel) % CommonData::m_nAddLotteryLevel == 0;
                    EXPECT_FALSE(hasGift && overlaps(avatar, {gift.origin() + centreOf(*there.first), gift.size()}))
                        << "the avatar over level " << level << " hides some of the gift box on level " << other;
                }
            }
        }
    }
}

TEST_F(Map, TheGiftBoxLeavesItsNumberAndEveryOtherLevelInSight) {
    openAt(2, 1);
    const Rect reach = giftReach();
    for (const int scene : {1, 2}) {
        showChapter(scene);
        GameUI_SetLevel* chapter = &page();
        const int end = chapter->VELDRIM_getEndKjhgfdLevel();
        std::vector<const Button*> buttons;
        for (int level = chapter->VELDRIM_getStartKjhgfdLevel(); level < end; ++level) {
            const Button* button = chapter->VELDRIM_getButtonWithKjhgfdLevel(level);
            if (button->isVisible()) buttons.push_back(button);
        }
        // The gift moves on by the same step from its first level, in every chapter.
        for (int level = ProfileFields().m_nLotteryLevel; level < end; level += CommonData::m_nAddLotteryLevel) {
            // In later chapters the count starts below the page's first level, so there may be no
            // button for a level, and those are passed over.
            const Button* here = chapter->VELDRIM_getButtonWithKjhgfdLevel(level);
            if (!here || !here->isVisible()) continue;
            const Rect gift{reach.origin() + centreOf(*here), reach.size()};
            const auto isNumber = [&](Node* node) {
                return as<AtlasText>(node) && drive::textOf(*node) == std::to_string(level);
            };
            const auto& layer = here->parent()->children();
            const auto number = std::ranges::find_if(layer, isNumber);
            ASSERT_NE(number, layer.end());
            EXPECT_FALSE(overlaps(gift, (*number)->worldBox()))
                << "the gift box on level " << level << " hides its number";
            for (const Button* other : buttons) {
                // The gift may cover its own button, just not another one.
                EXPECT_TRUE(other == here || !overlaps(gift, drawnBox(*other)))
                    << "the gift box on level " << level << " covers some of level " << other->userInt();
            }
        }
    }
}

class MapOnScreen : public Map, public testing::WithParamInterface<Size> {};

TEST_P(MapOnScreen, LeavesTheAvatarOverEveryLevelClearOfTheCoinBar) {
    // The frame size has to be set before avatarReaches(), which boots the game with it.
    launchOptions.frame = GetParam();
    const std::vector<Rect> reaches = avatarReaches();
    for (const int scene : {1, 2}) {
        showChapter(scene);
        std::vector<Rect> bar;
        // The bar is measured once, before the list is scrolled, because it does not move along
        // with the levels.
        for (const char* name : {"Image_Coin_Bg", "Button_BuyCoin"}) bar.push_back(map()->find(name)->worldBox());
        const GameUI_SetLevel& chapter = page();
        for (int level = chapter.VELDRIM_getStartKjhgfdLevel(); level < chapter.VELDRIM_getEndKjhgfdLevel(); ++level) {
            const Node& button = *chapter.VELDRIM_getButtonWithKjhgfdLevel(level);
            // Where the map comes to rest when it opens on this level.
            map()->list()->jumpToOffset(button.position().x - Director::instance().visibleSize().width / 2);
            for (const Rect& reach : reaches) {
                const Rect avatar{reach.origin() + centreOf(button), reach.size()};
                for (const Rect& part : bar) {
                    // The difference between the avatar's top and the bar's lower edge says how
                    // far one has to move to clear the other.
                    EXPECT_FALSE(overlaps(avatar, part)) << "the avatar over level " << level << " reaches "
                                                         << avatar.top() - part.y << " up into the coin bar";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Wide, MapOnScreen, testing::Values(Size(1280, 720), Size(1560, 720)),
                         [](const testing::TestParamInfo<Size>& shape) {
                             // The cast keeps the decimals out, because a test's name may not
                             // contain a dot: the result is `1280x720` instead of
                             // `1280.000000x720.000000`.
                             return std::to_string(static_cast<int>(shape.param.width)) + "x" +
                                    std::to_string(static_cast<int>(shape.param.height));
                         });

class MapOnEveryScreen : public Map, public testing::WithParamInterface<Size> {};

TEST_P(MapOnEveryScreen, ScrollsNoLevelUnderTheSideButtons) {
    launchOptions.frame = GetParam();
    constexpr int kEveryBottomButton = 20;
    // The stage before this one, 20, becomes the active one, and the loop below insists that all
    // three side buttons are visible then.
    openAt(kEveryBottomButton + 1, 1);
    for (const int scene : {1, 2}) {
        showChapter(scene);
        std::vector<std::pair<std::string, Rect>> sides;
        for (const char* name : {"Button_Reward", "Button_Task", "Button_Free"}) {
            const auto& side = *as<Button>(map()->find(name));
            ASSERT_TRUE(side.isVisible()) << name;
            sides.emplace_back(name, drawnBox(side));
            // The reminder can reach beyond its button, so it is checked as a box of its own, but
            // only where there is one to see.
            if (const auto* dot = as<ImageView>(side.childByName("Image_remind")); dot && dot->isVisible()) {
                sides.emplace_back(std::string(name) + "'s reminder", drawnBox(*dot));
            }
        }
        ListView& list = *map()->list();
        const GameUI_SetLevel& chapter = page();
        for (int level = chapter.VELDRIM_getStartKjhgfdLevel(); level < chapter.VELDRIM_getEndKjhgfdLevel(); ++level) {
            const Button& button = *chapter.VELDRIM_getButtonWithKjhgfdLevel(level);
            if (!button.isVisible()) continue;
            // If the list stands at 300, the level at 500 and the side button at 100, the list
            // goes to 700, which moves the level 400 to the left and right under the button. Near
            // the ends of the map the list stops earlier.
            for (const auto& [name, side] : sides) {
                // As far as the map scrolls towards bringing the level over the middle of the side button.
                list.jumpToOffset(list.scrollOffset() + centreOf(button).x - side.center().x);
                // The box is taken after the jump, as its place on the screen depends on the
                // scrolling.
                const Rect drawn = drawnBox(button);
                EXPECT_FALSE(overlaps(drawn, side))
                    << "level " << level << " sits " << side.top() - drawn.y << " units under " << name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapOnEveryScreen, testing::Values(Size(1024, 768), Size(1280, 720), Size(1560, 720)),
                         [](const testing::TestParamInfo<Size>& shape) {
                             return std::to_string(static_cast<int>(shape.param.width)) + "x" +
                                    std::to_string(static_cast<int>(shape.param.height));
                         });

TEST_F(Map, AKeptPageComesBackAliveAndUpToDate) {
    openAt(201, 1);
    // The reference keeps the node alive over both changes of chapter, so an equal pointer later
    // on means the same node and not a new one at a reused address.
    const Ref<Node> avatar = map()->find("select_sprite");
    // Level 201 belongs to chapter 2, so on the page of chapter 1 the avatar waits beyond the
    // right edge.
    EXPECT_GT(avatar->position().x, avatar->parent()->contentSize().width);

    showChapter(2);
    kit::profile().VELDRIM_setCurrentKjhgfdSelectLevel(7);
    showChapter(1);
    ASSERT_EQ(map()->find("select_sprite"), avatar.get());
    // A kept page must still follow the profile, which names level 7 by now, and its animations
    // must be running again.
    EXPECT_FLOAT_EQ(avatar->position().x, map()->find("Button_Level7")->position().x);
    EXPECT_GT(avatar->runningActionCount(), 0);
    EXPECT_GT(map()->find("Arrow_Next")->runningActionCount(), 0);
}

TEST_F(Map, TheChaptersSignCannotTakeThePlayerAwayFromAnOpeningGift) {
    // Moving the first gift to level 201 makes the tap on that level open it. The profile is
    // stored before openAt() boots the game.
    storeProfile(R"({"m_nLotteryLevel": 201})");
    openAt(201, 2);
    tap(map()->find("Button_Level201"));
    advance(0.2);
    // Both parts of the sign are tapped while the gift is still opening; had either one worked,
    // the dialog would not be there a second later.
    tap(map()->find("Button_Previous"));
    tap(map()->find("Arrow_Previous"));
    advance(1);
    EXPECT_TRUE(kit::isDialogShown(CommonData::m_sUILotteryName));
}

TEST_F(Map, OtherChaptersSendTheirProduceInFromTheirOwnSide) {
    const auto countBeyond = [](bool right) {
        // A layer of its own holds only the pieces of this harvest. They are counted before any
        // frame runs, while they still wait outside the visible part.
        const Ref<Node> layer = Node::create();
        map()->addChild(layer);
        map()->list()->jumpToPercent(right ? 100 : 0);
        EXPECT_GE(page().VELDRIM_playHarvestKjhgfdAnimation({}, layer), 1.5f);
        const Rect visible = Director::instance().visibleRect();
        return std::ranges::count_if(layer->children(), [&](const Node* piece) {
            return right ? piece->position().x > visible.right() : piece->position().x < visible.x;
        });
    };
    openAt(230, 2);
    // At level 230 all ten farms of chapter 1 are complete and one of chapter 2. Each sends ten
    // pieces, so 100 come from the left on the second page and 10 from the right on the first.
    EXPECT_EQ(countBeyond(false), 100);
    showChapter(1);
    EXPECT_EQ(countBeyond(true), 10);
}

TEST_F(Map, NothingFliesBeforeTheFirstFarmIsComplete) {
    openAt(5, 1);
    // The first farm is complete from level 6 on, so at level 5 there is nothing to fly and -1
    // comes back in place of a duration.
    EXPECT_EQ(page().VELDRIM_playHarvestKjhgfdAnimation({}, map()), -1);
}

TEST_F(Map, AVipsHarvestIsCountedUpEvenAtLessThanACoinAFrame) {
    storeProfile(R"({"m_nCurrentCoin": 0})");
    openAt(6, 1);
    // With frames of a millisecond, counting up 1260 coins adds less than one coin a frame as soon
    // as it takes more than 1.26 seconds. If each frame's share were cut to a whole number, the
    // label would stay at 0.
    setFrameSeconds(0.001f);
    kit::profile().VELDRIM_setIsKjhgfdVip(true);
    Notifications::instance().post(CommonData::m_sMessageHarvest);
    advance(5);
    EXPECT_EQ(drive::textOf(*map()->find("Label_Coin")), "1,260");
}

TEST_F(Map, TheHarvestsProduceCrossesTheLevelNumbersOnlyBriefly) {
    // The produce flies from the farms on either side down past the lowest levels and up to the coins.
    openAt(40, 1);
    map()->list()->jumpToPercent(12);
    step(2);
    const Rect visible = Director::instance().visibleRect();
    std::vector<Rect> numbers;
    for (const auto& [level, here] : shownLevels(page())) {
        if (here.second->worldBox().intersects(visible)) numbers.push_back(here.second->worldBox());
    }
    ASSERT_GT(numbers.size(), 15u);
    // The copied list keeps the layers alive and the iterator below valid while the frames run.
    const auto layers = map()->children();
    // The layer that the produce flies in is known by its z-order alone.
    const auto effects = std::ranges::find_if(layers, [](const Ref<Node>& layer) { return layer->zOrder() == 2; });
    ASSERT_NE(effects, layers.end());

    Notifications::instance().post(CommonData::m_sMessageHarvest);
    int inSight = 0, overNumbers = 0, longestCover = 0;
    // Frames in a row that each piece has lain over some number, up to the last frame.
    std::map<const Node*, int> covering;
    for (int frame = 0; frame < 5 * 60; ++frame, step()) {
        // Only pieces over a number in this frame are entered here, so a piece that leaves the
        // numbers for one frame starts again at 1. One with 3 frames behind it that is still over
        // a number gets 4.
        std::map<const Node*, int> stillCovering;
        for (const Ref<Node>& piece : (*effects)->children()) {
            const Rect box = piece->worldBox();
            if (piece->displayedOpacity() == 0 || !box.intersects(visible)) continue;
            ++inSight;
            if (std::ranges::none_of(numbers, [&](const Rect& number) { return number.intersects(box); })) continue;
            ++overNumbers;
            const int frames = stillCovering[piece.get()] = covering[piece.get()] + 1;
            longestCover = std::max(longestCover, frames);
        }
        covering = std::move(stillCovering);
    }
    // A share of too few pieces would say nothing, and with none at all the longest cover would
    // pass at 0.
    ASSERT_GT(inSight, 1000);
    // Whole numbers express a share below 3 in 40, or 7.5 percent: of 2000 pieces in sight, 149
    // may lie over a number, but not 150.
    EXPECT_LT(overNumbers * 40, inSight * 3)
        << overNumbers << " of " << inSight << " pieces in sight lie over a number";
    // A piece waits where it is picked before it flies: never over a number.
    constexpr int kBlink = 15;
    EXPECT_LE(longestCover, kBlink) << "a piece lies over a number for " << longestCover << " frames in a row";
}
}  // namespace
