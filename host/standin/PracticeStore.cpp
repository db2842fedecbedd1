/*
 * Sells a fixed list of goods without taking money, and keeps its books in the store. An ordinary
 * good is written down as owed and flushed before the game hears of the sale, and struck off when
 * the game takes it; what is still owed is handed over again when the catalogue is first asked
 * for. A subscription is only an expiry time, which the game learns by asking for a report. If the
 * disk refuses a sale, the books are put back and the purchase fails.
 */
#include "host/standin/PracticeStore.h"

#include "engine/io/Store.h"
#include "host/standin/Prompts.h"
#include "host/standin/Texts.h"
#include "platform/JsonTools.h"
#include "platform/NativeEntries.h"

#include <json/value.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace standin {

using namespace native::JniApi;

namespace {

// The ids of the owed goods, separated by spaces. An id appears once for each sale.
constexpr const char* kOwedKey = "practice.owed";
// Computed in 64 bits because the plans multiply it: 365 days are 31,536,000,000 ms, too much for
// 32.
constexpr std::int64_t kDayMillis = std::int64_t{24} * 60 * 60 * 1000;
constexpr int kSubscriptionType = 1;
constexpr int kOrdinaryType = 2;

// The goods live in a constant table for the whole run, so a pointer to one may be kept until the
// player answers.
struct Good {
    int id;
    // Also the name of the text that the purchase prompt shows.
    const char* name;
    const char* dollars;
    const char* emblem;
    /// How long a subscription runs; 0 for any other good.
    int days = 0;
};

/// Plans are listed from the shortest to the longest.
constexpr Good kGoods[] = {
    {1, "small_pack", "7.99", "emblem_ticket.png"},     {2, "big_pack", "19.99", "emblem_ticket.png"},
    {3, "coins_1", "0.99", "emblem_coin.png"},          {4, "coins_2", "2.49", "emblem_coinPile.png"},
    {5, "coins_3", "4.99", "emblem_coinPile.png"},      {6, "coins_4", "9.99", "emblem_coinPile.png"},
    {7, "boosters_1", "1.99", "emblem_digOne.png"},     {8, "boosters_2", "3.99", "emblem_digRow.png"},
    {9, "boosters_3", "7.99", "emblem_shuffle.png"},    {10, "boosters_4", "19.99", "emblem_color.png"},
    {11, "vip_week", "1.99", "emblem_crown.png", 7},    {12, "vip_month", "4.99", "emblem_crown.png", 30},
    {13, "vip_year", "29.99", "emblem_crown.png", 365},
};

std::string priceText(const Good& good) {
    return std::string("$") + good.dollars;
}

// Each plan has its own expiry: the one with id 11 is under practice.expiry.11.
std::string expiryKey(const Good& plan) {
    return "practice.expiry." + std::to_string(plan.id);
}

// Never negative: a plan whose expiry has passed has 0 left. A double holds whole milliseconds
// exactly far beyond any such date.
std::int64_t remainingMillis(const Good& plan) {
    const auto expiry = static_cast<std::int64_t>(engine::Store::instance().getDouble(expiryKey(plan)));
    return std::max<std::int64_t>(expiry - nativeGetNowTime(), 0);
}

/// Goods sold and not yet taken by the game, oldest first.
std::vector<int> owedGoods() {
    std::vector<int> goods;
    std::istringstream text(engine::Store::instance().getString(kOwedKey));
    // Reading stops at the end or at the first thing that isn't a number.
    for (int goodId = 0; text >> goodId;) goods.push_back(goodId);
    return goods;
}

// Goods 3 and 7 are written as "3 7 " with a space after each. An empty list removes the entry.
void setOwedGoods(const std::vector<int>& goods) {
    std::string text;
    for (const int goodId : goods) text += std::to_string(goodId) + " ";
    if (goods.empty()) return engine::Store::instance().remove(kOwedKey);
    engine::Store::instance().setString(kOwedKey, text);
}

/// False, with nothing changed, when the disk refuses the plan's new expiry.
bool extend(const Good& plan) {
    engine::Store& store = engine::Store::instance();
    const std::string key = expiryKey(plan);
    // Remembers whether there was an entry at all, so that a failed sale can restore either case.
    const std::optional<double> before = store.contains(key) ? std::optional(store.getDouble(key)) : std::nullopt;
    // Time that is left is added to the new term: a week bought with 2 days to go runs for 9.
    const std::int64_t expiry = nativeGetNowTime() + remainingMillis(plan) + plan.days * kDayMillis;
    store.setDouble(key, static_cast<double>(expiry));
    if (store.flush()) return true;
    // Without this the plan would count as running in memory although its sale failed.
    before ? store.setDouble(key, *before) : store.remove(key);
    return false;
}

}  // namespace

std::string PracticeStore::catalogue() {
    // The first request shows that the game is ready to take goods, so those left owed by an
    // earlier run are handed over now. The flag is set in the same step, so it happens once for
    // this object. The loop runs over a copy of the list, which handOver may shorten.
    if (!std::exchange(m_isConnected, true)) std::ranges::for_each(owedGoods(), handOver);
    Json::Value root;
    for (const Good& good : kGoods) {
        Json::Value entry;
        entry["shopId"] = std::to_string(good.id);
        entry["name"] = good.name;
        entry["price"] = good.dollars;
        entry["priceStr"] = priceText(good);
        // Reads US$7.99 for a price of 7.99.
        entry["des"] = "US" + priceText(good);
        entry["goodType"] = good.days > 0 ? kSubscriptionType : kOrdinaryType;
        root["shop"].append(entry);
    }
    return json::compact(root);
}

// Each purchase is answered by nativePayResult: at once for an unknown id, otherwise after the
// player has chosen.
void PracticeStore::buy(int goodId) {
    const Good* good = std::ranges::find(kGoods, goodId, &Good::id);
    if (good == std::end(kGoods)) return nativePayResult(goodId, false);

    m_prompts.ask("purchase",
                  {.title = localText("store_title"),
                   .emblem = good->emblem,
                   .message = localText(good->name) + "\n" + priceText(*good),
                   .note = localText("store_note"),
                   .confirm = localText("buy"),
                   .cancel = localText("cancel")},
                  [this, good](bool confirmed) {
                      if (!confirmed) return nativePayResult(good->id, false);
                      // A subscription is in the store's own books, which the game asks for.
                      const bool isRecorded = good->days > 0 ? extend(*good) : sell(good->id);
                      if (!isRecorded) refuseUnrecordedSale(good->id);
                      // An ordinary good has already been reported by handOver inside sell, and a
                      // second report would answer one purchase twice.
                      if (isRecorded && good->days > 0) nativePayResult(good->id, true);
                  });
}

// Writes the debt to disk before telling the game. If the game dies in between, the good is still
// owed and comes with the next run's catalogue.
bool PracticeStore::sell(int goodId) {
    const std::vector<int> before = owedGoods();
    std::vector<int> owed = before;
    owed.push_back(goodId);
    setOwedGoods(owed);
    // A good that the store does not remember owing would be lost with the game's unsaved grant.
    if (!engine::Store::instance().flush()) {
        // The game has heard nothing yet, so taking the debt back is enough to undo the sale.
        setOwedGoods(before);
        return false;
    }
    handOver(goodId);
    return true;
}

// Tells the player why, then reports the purchase as failed. The books must already be restored,
// which extend and sell do before they return false.
void PracticeStore::refuseUnrecordedSale(int goodId) {
    // A full or read-only disk is named only when the store found it to be one.
    const engine::SaveTrouble trouble = engine::Store::instance().trouble();
    const char* reason = trouble == engine::SaveTrouble::DiskFull   ? "sale_unrecorded_full"
                         : trouble == engine::SaveTrouble::ReadOnly ? "sale_unrecorded_read_only"
                                                                    : "sale_unrecorded";
    m_prompts.alert(localText("store_title"), localText(reason));
    nativePayResult(goodId, false);
}

void PracticeStore::handOver(int goodId) {
    // Runs where the game notes the answer, before anything else can reach the disk.
    nativePayResult(goodId, true, [goodId] {
        std::vector<int> owed = owedGoods();
        // Erases one entry only: when good 3 was sold twice, the list 3 3 keeps one 3 for the
        // other handover.
        if (const auto found = std::ranges::find(owed, goodId); found != owed.end()) owed.erase(found);
        setOwedGoods(owed);
    });
}

bool PracticeStore::hasRunningPlan() {
    // The days are checked first, so no expiry is looked up for an ordinary good.
    return std::ranges::any_of(kGoods, [](const Good& good) { return good.days > 0 && remainingMillis(good) > 0; });
}

// Starts from a clean slate, so a plan that has run out since the last report is dropped simply by
// not being set again.
void PracticeStore::reportSubscriptions() {
    nativeResetAllShopSubs();
    // The game shows the time on the longest plan that is running.
    std::int64_t shownMillis = 0;
    for (const Good& good : kGoods) {
        const std::int64_t remaining = good.days > 0 ? remainingMillis(good) : 0;
        if (remaining == 0) continue;
        nativeSetShopSubs(good.id, true);
        // The goods list plans from shortest to longest, so the last one running wins. With 3 days
        // left on the week and 20 on the month, 20 days are shown.
        shownMillis = remaining;
    }
    // With no plan running, the game gets 0 and false.
    nativeSetSubsExpireReminTime(shownMillis);
    nativeSetGoodInfoSubsResult(shownMillis > 0);
}

}  // namespace standin
