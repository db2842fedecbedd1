/*
 * Runs transitions one after another from a yellow scene to one of four coloured quarters, and
 * compares the screen with an expected pattern of cells. Each row of one table holds a function
 * that builds the transition, a moment to stop at and the cells seen then. The loop looks three
 * times: right after the start, at that moment, and once the transition is over. The director is
 * shared by the rows, so each row first puts a fresh yellow scene in place.
 */
#include "engine/scene/Transitions.h"

#include "engine/scene/Director.h"
#include "tests/support/PixelTest.h"

using namespace engine;
using namespace engine::transition;

namespace {

struct Case {
    const char* name;
    // Takes the scene to lead to, since each row makes its scene only when its turn comes.
    std::function<Ref<Transition>(Scene*)> create;
    /// A moment, and what is seen then on the way from a yellow scene to the quarters.
    double seconds;
    // Four rows of four cells, the top row first; the finished quarters would read "rrgg rrgg bbww
    // bbww".
    const char* seen;
};

using Transitions = PixelTest;

}  // namespace

TEST_F(Transitions, EachLeadsFromTheOldSceneToTheNewInItsOwnWay) {
    // Each transition lasts one second, so the moment is also the share of time gone: "clockwise"
    // at 0.25 has swept a quarter turn, from twelve o'clock to three, and shows green in the top
    // right only.
    const Case cases[] = {
        {"jumpZoom", [](Scene* s) { return jumpZoom(1, s); }, 0.75, ".... .rg. .bw. ...."},
        {"shrinkGrow", [](Scene* s) { return shrinkGrow(1, s); }, 0.3, ".... .rg. .bw. ...."},
        {"rotateZoom", [](Scene* s) { return rotateZoom(1, s); }, 0.75, ".... .rg. .bw. ...."},
        {"moveIn left", [](Scene* s) { return moveIn(1, s, Side::Left); }, 0.3, "ggyy ggyy wwyy wwyy"},
        {"moveIn top", [](Scene* s) { return moveIn(1, s, Side::Top); }, 0.3, "bbww bbww yyyy yyyy"},
        {"slideIn right", [](Scene* s) { return slideIn(1, s, Side::Right); }, 0.3, "yyrr yyrr yybb yybb"},
        {"slideIn bottom", [](Scene* s) { return slideIn(1, s, Side::Bottom); }, 0.3, "yyyy yyyy rrgg rrgg"},
        {"fade", [](Scene* s) { return fade(1, s); }, 0.52, ".... .... .... ...."},
        {"crossFade", [](Scene* s) { return crossFade(1, s); }, 0.5, "???? ???? ???? ????"},
        {"clockwise", [](Scene* s) { return radial(1, s, true); }, 0.25, "yygg yygg yyyy yyyy"},
        {"anticlockwise", [](Scene* s) { return radial(1, s, false); }, 0.25, "rryy rryy yyyy yyyy"},
        {"wipe across", [](Scene* s) { return wipe(1, s, Wipe::Horizontal); }, 0.5, "rryy rryy bbyy bbyy"},
        {"wipe down", [](Scene* s) { return wipe(1, s, Wipe::Vertical); }, 0.5, "rrgg rrgg yyyy yyyy"},
        {"wipe out", [](Scene* s) { return wipe(1, s, Wipe::FromCentre); }, 0.5, "yyyy yrgy ybwy yyyy"},
        {"wipe in", [](Scene* s) { return wipe(1, s, Wipe::FromEdges); }, 0.5, "rrgg ryyg byyw bbww"},
        {"tiles", [](Scene* s) { return fadeTiles(1, s, TileFade::ToTopRight); }, 0.4, "yyyy yyyy yyyy byyy"},
        {"tiles back", [](Scene* s) { return fadeTiles(1, s, TileFade::ToBottomLeft); }, 0.4, "yyyg yyyy yyyy yyyy"},
        {"rows up", [](Scene* s) { return fadeTiles(1, s, TileFade::RowsUp); }, 0.6, "yyyy yyyy bbww bbww"},
        {"rows down", [](Scene* s) { return fadeTiles(1, s, TileFade::RowsDown); }, 0.6, "rrgg rrgg yyyy yyyy"},
        {"turnOffTiles", [](Scene* s) { return turnOffTiles(1, s); }, 0.5, "yygg yrgy ybwy bbyy"},
        {"splitRows", [](Scene* s) { return splitRows(1, s); }, 0.25, "yyy. .yyy .yyy yyy."},
        {"splitColumns", [](Scene* s) { return splitColumns(1, s); }, 0.25, ".yy. yyyy yyyy y..y"},
        {"page", [](Scene* s) { return pageTurn(1, s, false); }, 0.55, "yygg yygg yyww yyww"},
        {"page back", [](Scene* s) { return pageTurn(1, s, true); }, 0.45, "ggyy wgyy wwyy wyyy"},
        {"flip", [](Scene* s) { return flip(1, s, FlipAxis::Horizontal); }, 0.7, "rrg. rrg. bbw. bbw."},
        {"flip over", [](Scene* s) { return flip(1, s, FlipAxis::Vertical); }, 0.7, "rrgg rrgg bbww ...."},
    };
    Director& director = Director::instance();
    for (const Case& transition : cases) {
        SCOPED_TRACE(transition.name);
        const auto old = Scene::create();
        old->addChild(box({0, 0, 100, 100}, kYellow));
        director.replaceScene(old);
        step();
        const auto next = Scene::create();
        next->addChild(quarters());
        director.replaceScene(transition.create(next));
        step();
        // The first frame must still show nothing but the old scene.
        EXPECT_EQ(cells(), "yy yy");
        advance(transition.seconds);
        EXPECT_EQ(cells(4, 4), transition.seen);
        // Brings the total to 1.1 seconds, just past the end: after a stop at 0.75 this advances
        // 0.35.
        advance(1.1 - transition.seconds);
        // The director must now run the new scene itself, no longer the transition that led to it.
        EXPECT_EQ(director.runningScene(), next);
        EXPECT_EQ(cells(), "rg bw");
    }
}
