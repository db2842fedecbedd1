/*
 * Creates the ad back end registered under `g_sADPlayName` and routes its video outcomes to the
 * shared `Lib_AdsAbout`.
 */
#include "platform/Lib_ADInterface.h"

namespace Brelith {

std::unique_ptr<Lib_ADInterface> Lib_ADInterface::create() {
    return newInstanceOf<Lib_ADInterface>(g_sADPlayName);
}

void Lib_ADInterface::VELDRIM_watchKjhgfdVedioComplete(bool rewarded) {
    Lib_AdsAbout::getInstance()->VELDRIM_watchKjhgfdVedioComplete(rewarded);
}

}  // namespace Brelith
