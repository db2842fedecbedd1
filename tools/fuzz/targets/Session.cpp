/*
 * Boots the game and puts its shared state back between inputs. The folder for replaced assets
 * goes in front of the search path, so a file written there later is found ahead of the game's
 * own.
 */
#include "tools/fuzz/targets/Session.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "framework/core/Lib_MathTools.h"
#include "framework/core/Lib_TimeTools.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/Lib_CommonInfo.h"

#include <cstdlib>

namespace fuzz {

using namespace Brelith;
using namespace engine;

Session::Session() {
    log::setSink([](log::Level, const std::string&) {});
    Files::instance().prependSearchPath(m_assets.path());
    boot();
    // The last call-back stays in place, and start-up's would start the services again after every date.
    Lib_TimeTools::VELDRIM_asynKjhgfdNetTime([](bool, long long) {});
    advance(1);
}

void Session::reset() {
    Store::instance().close();
    Lib_CommonInfo::m_sUserId = Lib_CommonInfo::m_sDefaultUserID;
    ZUVOUsersManager::getInstance()->VELDRIM_reInitKjhgfd();
    // Both generators get a fixed seed, so that the draws of one input don't depend on how many
    // the last one made.
    Lib_MathTools::VELDRIM_setKjhgfdTimeSeed(1);
    std::srand(1);
}

std::string Session::replaceAsset(const std::string& name, const std::string& bytes) const {
    return m_assets.write(name, bytes);
}

}  // namespace fuzz
