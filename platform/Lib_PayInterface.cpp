/*
 * Makes the back end registered under the store's name and passes its purchase and subscription
 * answers on to the single front end, which acts on them.
 */
#include "platform/Lib_PayInterface.h"

#include "platform/Lib_GameAbout.h"

namespace Brelith {

std::unique_ptr<Lib_PayInterface> Lib_PayInterface::create() {
    return newInstanceOf<Lib_PayInterface>(g_sPayName);
}

void Lib_PayInterface::payResult(int goodId, bool success) {
    Lib_GameAbout::getInstance()->payResult(goodId, success);
}

void Lib_PayInterface::VELDRIM_setKjhgfdGoodInfoSubsResult(bool subscribed) {
    Lib_GameAbout::getInstance()->VELDRIM_setKjhgfdGoodInfoSubsResult(subscribed);
}

}  // namespace Brelith
