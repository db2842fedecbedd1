/*
 * Intercepts two requests, pay and runOnUIMainThread, and passes other calls straight on. The dice
 * decide whether a request runs at once or waits in m_held until update() has counted its delay
 * down. Goods put on offer queue in m_offeredGoods until onAnswer() takes them off and reports a
 * confirmed sale to the ledger.
 */
#include "tools/monkey/SlowServices.h"

#include "host/standin/StandIn.h"
#include "platform/NativeEntries.h"
#include "tools/monkey/Dice.h"
#include "tools/monkey/Ledger.h"

#include <utility>

namespace monkey {

using namespace engine::java;

namespace {

constexpr float kLongestStoreDelay = 20;
constexpr float kLongestVideoDelay = 6;
constexpr int kRequestsPerRefusal = 6;
constexpr int kRequestsPerDelay = 3;

}  // namespace

SlowServices::SlowServices(standin::StandIn& standIn, Dice& dice, Ledger& ledger)
    : m_standIn(standIn), m_dice(dice), m_ledger(ledger) {
    standIn.prompts().onAnswer = [this](const std::string& kind, bool confirmed) { onAnswer(kind, confirmed); };
}

std::optional<Value> SlowServices::call(const Method& method, const Arguments& arguments) {
    if (method.name == "pay") {
        // The lambda copies the method and the arguments, because it may run many frames after
        // this call has returned.
        nowOrLater(kLongestStoreDelay, [=, this] { sell(method, std::get<int>(arguments[0])); });
    } else if (method.name == "runOnUIMainThread") {
        m_standIn.ads().offers.videos = !m_dice.oneIn(kRequestsPerRefusal);
        nowOrLater(kLongestVideoDelay, [=, this] { m_standIn.call(method, arguments); });
    } else {
        return m_standIn.call(method, arguments);
    }
    return Value{};
}

void SlowServices::sell(const Method& method, int goodId) {
    if (m_dice.oneIn(kRequestsPerRefusal)) return native::JniApi::nativePayResult(goodId, false);
    // Queued before the call, so that an answer given during it already finds its good.
    m_offeredGoods.push_back(goodId);
    m_standIn.call(method, {goodId});
}

void SlowServices::nowOrLater(float mostSeconds, std::function<void()> release) {
    if (!m_dice.oneIn(kRequestsPerDelay)) return release();
    m_held.push_back({m_dice.between(0, mostSeconds), std::move(release)});
}

void SlowServices::update(float dt) {
    // The list is taken out first, because a release may lead to a new request, which would add to
    // m_held during the loop.
    for (Held& held : std::exchange(m_held, {})) {
        held.seconds -= dt;
        if (held.seconds > 0) {
            m_held.push_back(std::move(held));
        } else {
            held.release();
        }
    }
}

void SlowServices::onAnswer(const std::string& kind, bool confirmed) {
    if (kind == "video" && confirmed) m_ledger.noteVideoWatched();
    if (kind != "purchase") return;
    if (confirmed) m_ledger.noteSale(m_offeredGoods.front());
    m_offeredGoods.pop_front();
}

}  // namespace monkey
