#pragma once

#include "framework/ui/Lib_Transition.h"
#include "framework/ui/Lib_UILayer.h"

namespace engine {
class ProgressTimer;
class Widget;
}  // namespace engine

/// Where a transition leads.
enum NEXT_SCENE : int {
    /// The map, after the profile of whoever is logged in now has been loaded.
    NextMapReloaded,
    NextMapAfterLeaving,
    NextMapForReplay,
    NextMapAfterWin,
    NextPreviousChapter,
    NextFollowingChapter,
    NextPlayScreen,
};

/// The way between the map and the play screen. It wipes a help page over a picture of the old scene, builds the next
/// screen behind it, and hands the cover to that screen's scene, where it is wiped away again.
class GameUI_Next : public Brelith::Lib_UILayer {
public:
    static constexpr int kNoChapter = -1;

    /// Takes its picture of the running scene at once. The cached page of `chapter` is released behind the cover.
    static engine::Ref<GameUI_Next> create(NEXT_SCENE target, int chapter = kNoChapter);
    /// The type and its parameter make no difference.
    static engine::Ref<GameUI_Next> create(NEXT_SCENE target, Brelith::TransitionType, Brelith::TransitionParam);
    /// Makes one and opens it as the next scene.
    static void open(NEXT_SCENE target, int chapter = kNoChapter);
    /// Every transition shows the wipe's edge and the help sheet, so they are held from the first call on, and asked
    /// for at once: the loading screen calls it, for the first transition to find them decoded.
    static void holdCoverPictures();

    using Lib_UILayer::init;
    bool init(NEXT_SCENE target, int chapter);
    void VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE) override {}

    virtual void VELDRIM_releaseKjhgfdScene();
    virtual void VELDRIM_initKjhgfdNextScene();
    virtual void VELDRIM_onEnterKjhgfdCallBack();
    virtual void VELDRIM_gotoKjhgfdNextScene();
    virtual void VELDRIM_playKjhgfdNextSceneAnimation(engine::Widget*) {}

private:
    void addSnapshot();
    void addCover();
    void uncover(engine::Node& scene);

    NEXT_SCENE m_target = NextMapReloaded;
    int m_chapterToRelease = kNoChapter;
    /// Null when its pictures are missing.
    engine::ProgressTimer* m_cover = nullptr;
    engine::Ref<Lib_UILayer> m_nextScene;
};
