/*
 * Runs the platform side of the game: true time, purchases, subscription and cloud save. `init`
 * asks for the network time, and its answer, good or bad, creates the pay back end and schedules
 * `update`. Answers from the back end are mostly just noted in queues and flags, and `update` acts
 * on them in a fixed order each frame. Sold goods are also listed in the store until they are
 * handed over, so that a killed game can still grant them on its next run.
 */
#include "platform/Lib_GameAbout.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Store.h"
#include "framework/core/Lib_MathTools.h"
#include "framework/core/Lib_TimeTools.h"
#include "platform/GameHooks.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_PayInterface.h"
#include "platform/Lib_PayManager.h"
#include "platform/Lib_SavaDataListener.h"
#include "platform/Lib_ShopInfo.h"

namespace Brelith {

using namespace engine;

namespace {

constexpr int kUpdatePriority = 11;
constexpr const char* kUndeliveredGoodsKey = "Lib_UndeliveredGoods";
constexpr char kGoodSeparator = ',';
/// A store may hand over thousands of sales at once, after a kill or a stall. Each one granted saves the profile, so
/// they are spread over the frames; these bounds are far above what a player's purchases bring.
constexpr int kSaleAnswersPerFrame = 64;
constexpr int kGrantsPerFrame = 4;

// Both generators get the same seed, but `srand` takes only an unsigned int: where that has 32
// bits, seeds that differ only above them give the same C sequence.
void seedChance(long long seed) {
    Lib_MathTools::VELDRIM_setKjhgfdTimeSeed(seed);
    // Pets are drawn from the C library's generator.
    std::srand(static_cast<unsigned>(seed));
}

}  // namespace

Lib_GameAbout::Lib_GameAbout() = default;
Lib_GameAbout::~Lib_GameAbout() = default;

Lib_GameAbout* Lib_GameAbout::getInstance() {
    // The reference is on the heap and never deleted, so the object is not destroyed while other
    // statics are torn down at exit.
    static const auto* const instance = new Ref<Lib_GameAbout>(new Lib_GameAbout);
    return instance->get();
}

// Start-up and time

bool Lib_GameAbout::init() {
    return init({}, {});
}

bool Lib_GameAbout::init(const std::string& first) {
    return init(first, {});
}

bool Lib_GameAbout::init(const std::string& /*first*/, const std::string& /*second*/) {
    // A second `init` succeeds without asking for the time again, which would otherwise run the
    // whole start-up twice.
    if (m_bIsInit) return true;
    if (!Node::init()) return false;
    m_bIsInit = true;
    Lib_TimeTools::VELDRIM_asynKjhgfdNetTime(
        [this](bool success, long long offset) { VELDRIM_initKjhgfdAsynTimeHandle(success, offset); });
    return true;
}

void Lib_GameAbout::VELDRIM_initKjhgfdAsynTimeHandle(bool success, long long /*offset*/) {
    // Has to come before `update` is scheduled: it replaces both lists of goods, and would drop a
    // sale that `noteSaleAnswers` had already added.
    readUndeliveredGoods();
    // Emptied first so that an old back end is gone before a new one is built; a plain assignment
    // would have both alive for a moment.
    m_pPayInterface.reset();
    m_pPayInterface = Lib_PayInterface::create();
    if (m_pPayInterface) m_pPayInterface->init();
    m_bIsAsynNetTime = success;
    m_bIsAsynaTimeOver = true;
    if (success) GameHooks::instance().trueTimeKnown();

    seedChance(m_fixedSeed.value_or(Lib_TimeTools::VELDRIM_getKjhgfdTimestamp()));
    Lib_ShopInfo::VELDRIM_initKjhgfdinitShopInfo();
    Scheduler::instance().scheduleUpdate(this, kUpdatePriority, [this](float dt) { update(dt); });
    // Needs the back end created above. Without one the text is empty, does not parse, and the
    // player's id stays as it was.
    Lib_CommonInfo::VELDRIM_setKjhgfdCommonInfo(VELDRIM_getKjhgfdCommonInfo());
    VELDRIM_upKjhgfdGoodInfoIsSubs();
}

void Lib_GameAbout::setFixedSeed(long long seed) {
    // Kept as well as used at once, because the start-up handler seeds again and would otherwise
    // take the clock.
    m_fixedSeed = seed;
    seedChance(seed);
}

void Lib_GameAbout::VELDRIM_asynKjhgfdNetTime() {
    // Only sets a flag for `update`. A request made before the first time answer is dropped, as
    // that first request is still running.
    if (m_bIsAsynaTimeOver) m_bIsNeedAsynNetTime = true;
}

void Lib_GameAbout::update(float dt) {
    // The frame that asks for the time does nothing else. Queued answers stay for the next frame,
    // and its `dt` is not taken off the countdowns.
    if (std::exchange(m_bIsNeedAsynNetTime, false)) {
        resynchronise();
        return;
    }
    m_saveAlerts.update();
    announceAccountAnswers();
    countDownToCloudFetch(dt);
    // Noted before `deliverPurchases`, so a sale can be granted in the frame in which its answer
    // is taken up.
    noteSaleAnswers();
    deliverPurchases();
    deliverCloudRecords();
    announceSubscription();
    pollSubscription(dt);
}

void Lib_GameAbout::resynchronise() {
    m_bIsAsynNetTime = false;
    Lib_TimeTools::VELDRIM_asynKjhgfdNetTime([this](bool success, long long /*offset*/) {
        m_bIsAsynNetTime = success;
        if (success) GameHooks::instance().trueTimeKnown();
        VELDRIM_upKjhgfdGoodInfoIsSubs();
    });
}

void Lib_GameAbout::VELDRIM_gameKjhgfdExit() {
    if (m_pPayInterface) m_pPayInterface->VELDRIM_gameKjhgfdExit();
}

// Purchases and the catalogue

Lib_PayRecord* Lib_GameAbout::findPayRecord(int goodId) {
    // The pointer leads into the vector and is good only until a record is added.
    const auto found = std::ranges::find(m_vecPayRecords, goodId, &Lib_PayRecord::goodId);
    return found == m_vecPayRecords.end() ? nullptr : &*found;
}

void Lib_GameAbout::pay(int goodId, int requestId) {
    Lib_PayRecord* record = findPayRecord(goodId);
    // While a good is being bought, further requests for it only join. If requests 7 and 8 both
    // want good 3, the back end gets one `pay(3)`; 7 receives the result and 8 is refused in
    // `deliverPurchases`.
    if (record && record->state != Lib_PayRecord::State::Idle) {
        record->joinedRequestIds.push_back(requestId);
        return;
    }
    // An idle record is used again, so there is never more than one record for a good, which
    // `findPayRecord` relies on.
    if (!record) record = &m_vecPayRecords.emplace_back();
    *record = {requestId, goodId, false, Lib_PayRecord::State::Running, {}};
    if (m_pPayInterface) {
        m_pPayInterface->pay(goodId);
    } else {
        // Nothing will ever answer it.
        record->state = Lib_PayRecord::State::Answered;
    }
}

void Lib_GameAbout::payResult(int goodId, bool success, std::function<void()> taken) {
    // Nothing is granted here; the answer waits for `noteSaleAnswers` on a later pass of `update`.
    m_saleAnswers.push_back({goodId, success, std::move(taken)});
}

void Lib_GameAbout::noteSaleAnswers() {
    std::vector<std::function<void()>> taken;
    bool isOwedMore = false;
    // With 64 a frame, 200 waiting answers take four frames: three of 64 and one of 8.
    for (int noted = 0; noted < kSaleAnswersPerFrame && !m_saleAnswers.empty(); ++noted) {
        SaleAnswer answer = std::move(m_saleAnswers.front());
        m_saleAnswers.pop_front();
        // `|=` does not short-circuit, so each answer is noted even after one has set the flag.
        isOwedMore |= noteSaleAnswer(answer.goodId, answer.success);
        if (answer.taken) taken.push_back(std::move(answer.taken));
    }
    // Once for them all: the list may be long.
    if (isOwedMore) writeUndeliveredGoods();
    // Run only after the list is written, so a sale is on record before its giver hears that it
    // was taken. Failed and repeated answers are acknowledged as well.
    for (const auto& run : taken) run();
}

// Says whether `m_undeliveredGoods` grew, so the caller knows that the stored list is out of date.
bool Lib_GameAbout::noteSaleAnswer(int goodId, bool success) {
    Lib_PayRecord* record = findPayRecord(goodId);
    if (!record) {
        // A store hands over again what it sold to a game that was killed before it had granted the good.
        if (!success) return false;
        m_leftoverGoods.push_back(goodId);
        m_undeliveredGoods.push_back(goodId);
        return true;
    }
    // The mark outlives delivery and holds until `pay` starts the record afresh. A failure does
    // not set it, so a success that follows a failure is still delivered.
    if (record->isSold) {
        log::info("The store answered the sale of good %d again; it is granted once", goodId);
        return false;
    }
    record->result = success;
    record->isSold = success;
    record->state = Lib_PayRecord::State::Answered;
    if (success) m_undeliveredGoods.push_back(goodId);
    return success;
}

void Lib_GameAbout::deliverPurchases() {
    // By index, because a screen may buy another good as it hears the answer.
    for (size_t i = 0; i < m_vecPayRecords.size(); ++i) {
        // A copy, since `payResult` may lead to another `pay`, and adding a record can move the
        // whole vector.
        const Lib_PayRecord record = m_vecPayRecords[i];
        if (record.state != Lib_PayRecord::State::Answered) continue;
        // Set to idle before anyone is told, so that buying the same good again from the answer
        // starts a new purchase and does not join the finished one.
        m_vecPayRecords[i].state = Lib_PayRecord::State::Idle;
        m_vecPayRecords[i].joinedRequestIds.clear();
        // The grant's save takes this along; without one, the end of the frame does.
        if (record.result) settleUndelivered(record.goodId);
        Lib_PayManager& manager = *Lib_PayManager::getInstance();
        manager.payResult(record.goodId, record.result, record.requestId);
        manager.refuseJoinedRequests(record.goodId, record.requestId, record.joinedRequestIds);
    }
    handOverLeftoverGoods();
}

void Lib_GameAbout::handOverLeftoverGoods() {
    Lib_PayManager& manager = *Lib_PayManager::getInstance();
    // Until the save is loaded and someone can receive unclaimed goods, they wait here and stay in
    // the stored list too.
    if (!m_hasLoadedSave || !manager.hasFallbackReceiver()) return;
    // Ten leftover goods take three frames: 4, 4 and 2.
    for (int granted = 0; granted < kGrantsPerFrame && !m_leftoverGoods.empty(); ++granted) {
        const int goodId = m_leftoverGoods.front();
        m_leftoverGoods.pop_front();
        settleUndelivered(goodId);
        manager.takeUnclaimedGood(goodId);
    }
}

void Lib_GameAbout::readUndeliveredGoods() {
    const std::string stored = Store::instance().getString(kUndeliveredGoodsKey);
    m_undeliveredGoods.clear();
    // Pieces that are not wholly an int are skipped: `12,x7,,30` gives 12 and 30. The last piece
    // ends at the text's size, and `end + 1` then stops the loop.
    for (size_t begin = 0; begin < stored.size();) {
        const size_t end = std::min(stored.find(kGoodSeparator, begin), stored.size());
        int goodId = 0;
        const auto [last, error] = std::from_chars(stored.data() + begin, stored.data() + end, goodId);
        if (error == std::errc() && last == stored.data() + end) m_undeliveredGoods.push_back(goodId);
        begin = end + 1;
    }
    // No request of this run is waiting for what an earlier one left behind, so all of it goes the
    // way of unclaimed goods.
    m_leftoverGoods.assign(m_undeliveredGoods.begin(), m_undeliveredGoods.end());
}

void Lib_GameAbout::settleUndelivered(int goodId) {
    const auto found = std::ranges::find(m_undeliveredGoods, goodId);
    if (found == m_undeliveredGoods.end()) return;
    // Removes one entry only, because a good sold twice is owed twice: 5,5 becomes 5.
    m_undeliveredGoods.erase(found);
    writeUndeliveredGoods();
}

void Lib_GameAbout::writeUndeliveredGoods() const {
    Store& store = Store::instance();
    // An empty list removes the key, which reads back as no goods.
    if (m_undeliveredGoods.empty()) return store.remove(kUndeliveredGoodsKey);
    std::string text;
    for (const int goodId : m_undeliveredGoods) {
        if (!text.empty()) text += kGoodSeparator;
        text += std::to_string(goodId);
    }
    store.setString(kUndeliveredGoodsKey, text);
}

std::string Lib_GameAbout::VELDRIM_getKjhgfdShopInfo() {
    return m_pPayInterface ? m_pPayInterface->VELDRIM_getKjhgfdShopInfo() : std::string();
}

void Lib_GameAbout::VELDRIM_upKjhgfdShopInfo() {
    if (m_pPayInterface) m_pPayInterface->VELDRIM_upKjhgfdShopInfo();
}

std::string Lib_GameAbout::VELDRIM_getKjhgfdCommonInfo() {
    return m_pPayInterface ? m_pPayInterface->VELDRIM_getKjhgfdCommonInfo() : std::string();
}

// Subscriptions

void Lib_GameAbout::VELDRIM_upKjhgfdGoodInfoIsSubs() {
    m_bIsPollSubs = true;
    // At zero, the next frame with a positive `dt` takes the countdown below 0 and asks at once.
    m_fSubsPollCountdown = 0;
}

void Lib_GameAbout::VELDRIM_toKjhgfdGoodInfoIsSubs() {
    if (m_pPayInterface) m_pPayInterface->VELDRIM_upKjhgfdGoodIsSubs();
}

void Lib_GameAbout::VELDRIM_setKjhgfdGoodInfoSubsResult(bool subscribed) {
    // Kept until `announceSubscription` runs in `update`; of several answers within a frame only
    // the last is announced.
    m_bIsGoodInfoSubs = subscribed;
    m_bIsHaveSubsResult = true;
    m_hasSubsAnswer = true;
}

void Lib_GameAbout::planFlagsChanged() {
    // Announces the last answer again. Before the first answer it does nothing, so a player is not
    // reported as unsubscribed just because the store is slow.
    if (m_hasSubsAnswer) m_bIsHaveSubsResult = true;
}

void Lib_GameAbout::VELDRIM_restoreKjhgfdSubs() {
    m_bIsRestoreSubs = true;
    VELDRIM_upKjhgfdGoodInfoIsSubs();
    if (m_pPayInterface) m_pPayInterface->VELDRIM_restoreKjhgfdSubs();
}

long long Lib_GameAbout::VELDRIM_getKjhgfdSubsExpireRemainTime() const {
    // The greatest value rounds up as a float, and would not convert back.
    constexpr long long kForever = std::numeric_limits<long long>::max();
    if (m_fSubsExpireRemainTime >= static_cast<float>(kForever)) return kForever;
    return static_cast<long long>(m_fSubsExpireRemainTime);
}

void Lib_GameAbout::VELDRIM_setKjhgfdSubsExpireRemainTime(long long milliseconds) {
    // A float keeps 24 significant bits, so 30 days, 2592000000 ms, are held only to the nearest
    // 256 ms.
    m_fSubsExpireRemainTime = static_cast<float>(milliseconds);
}

void Lib_GameAbout::announceSubscription() {
    // Cleared first, so an answer that arrives during the calls below is announced on the next
    // frame. The hook runs before the post, so observers find the new state in place.
    if (!std::exchange(m_bIsHaveSubsResult, false)) return;
    GameHooks::instance().setVip(m_bIsGoodInfoSubs);
    Notifications::instance().post(MESSAGE_VIP_IS_SUB);
}

void Lib_GameAbout::pollSubscription(float dt) {
    if (!m_bIsPollSubs) return;
    m_fSubsPollCountdown -= dt;
    if (m_fSubsPollCountdown >= 0) return;
    // Restarted from the full period, with no carry-over, so a long stall leads to one question
    // and not to a burst.
    m_fSubsPollCountdown = m_bIsRestoreSubs ? m_fRestoreSubsPollTime : m_fSubsPollTime;
    VELDRIM_toKjhgfdGoodInfoIsSubs();
}

// The cloud save

bool Lib_GameAbout::VELDRIM_savaKjhgfdData(const std::string& record, int version) {
    // True means only that there was a record to save; it is also the answer when no back end
    // exists.
    if (record.empty()) return false;
    if (m_pPayInterface) m_pPayInterface->VELDRIM_savaKjhgfdNetData(record, version);
    return true;
}

std::string Lib_GameAbout::VELDRIM_getKjhgfdNetSavaData() {
    return m_pPayInterface ? m_pPayInterface->VELDRIM_getKjhgfdNetSavaData() : std::string();
}

void Lib_GameAbout::VELDRIM_toKjhgfdGetNetData() {
    if (m_pPayInterface) m_pPayInterface->VELDRIM_toKjhgfdGetNetData();
}

void Lib_GameAbout::VELDRIM_toKjhgfdContaingGetNetData(float seconds) {
    // A new call replaces the time left from an earlier one, so several calls end in a single
    // fetch.
    m_bIsWaitGetNetData = true;
    m_fGetNetDataTime = seconds;
}

void Lib_GameAbout::countDownToCloudFetch(float dt) {
    if (!m_bIsWaitGetNetData) return;
    // The fetch comes one frame after the time reaches 0. With 0.02 s and frames of 0.016 s, the
    // first leaves 0.004, the second 0, and the third fetches.
    if (m_fGetNetDataTime > 0) {
        m_fGetNetDataTime = std::max(m_fGetNetDataTime - dt, 0.0f);
        return;
    }
    m_bIsWaitGetNetData = false;
    VELDRIM_toKjhgfdGetNetData();
}

void Lib_GameAbout::deliverCloudRecords() {
    // Each record goes to all listeners before the next one, and is dropped even if nobody
    // listens. Listeners get the queue's own front element, so it is popped only afterwards. They
    // must not add or remove listeners meanwhile, as the list is being walked.
    for (; !m_dequeNetData.empty(); m_dequeNetData.pop_front()) {
        for (Lib_SavaDataListener* listener : m_setSavaDataListeners) {
            listener->VELDRIM_setKjhgfdNetData(m_dequeNetData.front());
        }
    }
}

void Lib_GameAbout::VELDRIM_addKjhgfdSavaDataListener(Lib_SavaDataListener* listener) {
    // Adding a listener twice has no effect, so it hears each record once. Listeners are called in
    // the order they were added.
    if (std::ranges::count(m_setSavaDataListeners, listener) == 0) m_setSavaDataListeners.push_back(listener);
}

void Lib_GameAbout::VELDRIM_removeKjhgfdSavaDataListener(Lib_SavaDataListener* listener) {
    // The list does not own its listeners, so one must be removed before it is destroyed. Removing
    // one that was never added does nothing.
    std::erase(m_setSavaDataListeners, listener);
}

}  // namespace Brelith
