/*
 * Creates the analytics back end that is registered under the name `g_sAnalyticsName`.
 */
#include "platform/Lib_AnalyticsInterface.h"

namespace Brelith {

std::unique_ptr<Lib_AnalyticsInterface> Lib_AnalyticsInterface::create() {
    return newInstanceOf<Lib_AnalyticsInterface>(g_sAnalyticsName);
}

}  // namespace Brelith
