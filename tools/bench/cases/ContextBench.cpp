// What textures hold in main memory so that the game looks the same on a new graphics context.

#include <chrono>

#include "engine/render/Renderer.h"
#include "engine/render/TextureMemory.h"
#include "framework/ui/Lib_UIManager.h"
#include "tools/bench/support/TimedGame.h"

namespace bench {
namespace {

constexpr double kBytesPerMib = 1 << 20;
/// Long enough for the captured pictures under and over the wipe to be copied, a band of rows a frame.
constexpr double kIntoWipeSeconds = 0.25;

/// What is kept at all times (glyph pages, pictures made in memory and captures), what a context that goes has read
/// back, and what is still kept once the first frame on the next one has drawn it all again; and how long reading back
/// and that first frame take, which decodes again every picture that it shows.
Figures keptForContext() {
    TimedGame game(TimedGame::Metering::Off);
    const engine::TextureMemory& memory = engine::TextureMemory::instance();
    const auto mib = [](std::size_t bytes) { return static_cast<double>(bytes) / kBytesPerMib; };
    Figures figures;
    const auto millisSince = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const auto measure = [&](const std::string& where) {
        const std::size_t kept = memory.keptBytes();
        const auto readingBack = std::chrono::steady_clock::now();
        engine::Renderer::instance().useNull(engine::Renderer::Drawn::Kept);
        const double readBackMillis = millisSince(readingBack);
        const std::size_t readBack = memory.keptBytes() - kept;
        // The renderer has let go of the context already.
        game.changeContext(TimedGame::ContextLoss::Unannounced);
        const auto firstFrame = std::chrono::steady_clock::now();
        game.step();
        const double firstFrameMillis = millisSince(firstFrame);
        figures.push_back({where + "_kept_mib", mib(kept)});
        figures.push_back({where + "_read_back_mib", mib(readBack)});
        figures.push_back({where + "_after_first_frame_mib", mib(memory.keptBytes())});
        figures.push_back({where + "_read_back_ms", readBackMillis});
        figures.push_back({where + "_first_frame_ms", firstFrameMillis});
    };
    measure("map");
    // What the picture of the screen under a wipe takes to make, its copy included.
    const auto capturing = std::chrono::steady_clock::now();
    Brelith::Lib_UIManager::getInstance()->VELDRIM_getKjhgfdNowSceneTextureSprite();
    figures.push_back({"map_capture_ms", millisSince(capturing)});
    // The pictures of the map and of the help page that covers it, which nothing could draw again.
    game.startEnteringLevel(TimedGame::kStage);
    game.advance(kIntoWipeSeconds);
    measure("wipe");
    game.waitForLevel();
    measure("level");
    return figures;
}

const Case kCase{"keptForContext", keptForContext};

}  // namespace
}  // namespace bench
