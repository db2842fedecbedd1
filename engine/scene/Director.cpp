#include "engine/scene/Director.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Clock.h"
#include "engine/core/FrameEnd.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TaskQueue.h"
#include "engine/render/Renderer.h"
#include "engine/text/StatisticsLabel.h"

namespace engine {
namespace {

/// A screen that has gone leaves the memory of its nodes free in the heap, where the allocator would keep it. Giving
/// it back takes a few milliseconds, which the frames after the change, lighter than its own, can spare.
constexpr int kFramesUntilTrim = 2;

void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Director& Director::instance() {
    static auto* director = new Director;
    return *director;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (m_stack.empty()) m_stack.emplace_back();
    const Ref<Scene> replaced = std::exchange(m_stack.back(), scene);
    if (replaced != m_running && replaced.get() != scene) takeDown(replaced);
}

void Director::pushScene(Scene* scene) {
    if (scene) m_stack.emplace_back(scene);
}

void Director::popScene() {
    if (!m_stack.empty()) m_stack.pop_back();
    if (m_stack.empty()) end();
}

void Director::popToRootScene() {
    if (m_stack.size() < 2) return;
    dropBelowTop(1);
    popScene();
}

void Director::clearSceneStack() {
    if (m_stack.empty()) end();
    dropBelowTop(0);
}

void Director::dropBelowTop(size_t from) {
    while (m_stack.size() > from + 1) {
        const Ref<Scene> scene = m_stack[m_stack.size() - 2];
        m_stack.erase(m_stack.end() - 2);
        scene->setGamePaused(false);
        if (scene != m_running) takeDown(scene);
    }
}

/// A scene that is still on the stack keeps its actions for when it comes back.
void Director::takeDown(Scene* scene) {
    if (!scene) return;
    scene->finish();
    scene->exit();
    if (std::ranges::find(m_stack, scene, &Ref<Scene>::get) == m_stack.end()) scene->cleanup();
}

void Director::leaveTransition(Transition& transition) {
    const Ref<Scene> incoming = transition.incoming();
    // Finished, or covered by a pushed scene: either way the incoming scene inherits its place on the stack.
    std::ranges::replace(m_stack, Ref<Scene>(&transition), incoming);
    takeDown(&transition);
    takeDown(transition.outgoing());
    if (m_stack.empty() || m_stack.back() != incoming) takeDown(incoming);
    m_running.reset();
}

void Director::changeScene() {
    if (m_isEnding && !m_hasEnded) {
        for (const Ref<Scene>& scene : std::exchange(m_stack, {})) {
            if (scene != m_running) takeDown(scene);
        }
        m_hasEnded = true;
    }
    const auto top = [this] { return m_stack.empty() ? nullptr : m_stack.back().get(); };
    auto* underWay = as<Transition>(m_running);
    if (underWay && (underWay->progress() >= 1 || top() != underWay)) leaveTransition(*underWay);
    const Ref<Scene> next = top();
    if (next == m_running) return;

    const Ref<Scene> previous = m_running;
    if (auto* transition = as<Transition>(next)) {
        if (previous) previous->finish();
        m_running = next;
        transition->enter();
        transition->incoming()->enter();
        transition->begin(previous);
        return;
    }
    takeDown(previous);
    m_running = next;
    if (!next) return;
    next->enter();
    next->start();
}

Node& Director::overlay() {
    if (!m_overlay) {
        m_overlay = Node::create();
        m_overlay->enter();
        m_overlay->start();
    }
    return *m_overlay;
}

void Director::setShowsStatistics(bool shown) {
    constexpr std::string_view kName = "Statistics";
    overlay().removeChildByName(kName);
    if (shown) overlay().addChild(makeNode<StatisticsLabel>(), 0, std::string(kName));
}

void Director::startAnimation() {
    m_isAnimating = true;
    m_lastFrameSeconds = -1;
}

void Director::runFrame() {
    if (!m_isAnimating) return;
    const Clock& clock = Clock::instance();
    if (clock.isVirtual()) {
        step(m_frameInterval);
        return;
    }
    const double now = clock.steadySeconds();
    const double last = std::exchange(m_lastFrameSeconds, now);
    step(last < 0 ? 0 : static_cast<float>(now - last));
}

void Director::step(float dt) {
    m_deltaTime = dt;
    if (Clock::instance().isVirtual()) Clock::instance().advance(dt);
    TaskQueue::instance().drain();
    Scheduler::instance().beginFrame();
    ActionRunner::stepAll(dt);
    Scheduler::instance().update(dt);
    const Scene* shown = m_running.get();
    changeScene();
    draw();
    // Destructors first: what they save belongs to this frame.
    Object::collect();
    if (m_running.get() != shown) {
        m_framesUntilTrim = kFramesUntilTrim;
    } else if (m_framesUntilTrim > 0 && --m_framesUntilTrim == 0) {
        trimHeap();
    }
    runFrameEndHooks();
}

void Director::draw() {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(m_view.viewport(), m_view.designSize());
    // Keeps the bars of a resized surface black.
    renderer.pushScissor(visibleRect());
    if (m_running) m_running->visit(renderer, {});
    if (m_overlay) m_overlay->visit(renderer, {});
    renderer.popScissor();
    renderer.endFrame();
}

}  // namespace engine
