/*
 * Routes the store's answers to the clients that asked, through a table from request ids to client
 * records. A sold good that no live client takes is held until a fallback receiver exists, then
 * handed to it.
 */
#include "platform/Lib_PayManager.h"

#include <algorithm>
#include <utility>

#include "platform/Lib_GameAbout.h"

namespace Brelith {

int Lib_PayManager::pay(int goodId, int requestId, Lib_PayListener* listener) {
    ++Lib_PayListener::g_nID;
    // An unregistered client gets no entry, so a sale under its request goes to the fallback.
    if (std::ranges::count(m_listeners, listener) > 0) m_requests[requestId] = listener->userManager();
    Lib_GameAbout::getInstance()->pay(goodId, requestId);
    return requestId;
}

void Lib_PayManager::payResult(int goodId, bool success, int requestId) {
    // Clients are told of refusals too, but only a successful sale is worth keeping when none of
    // them takes it.
    if (tellClients(goodId, success, requestId) || !success) return;
    takeUnclaimedGood(goodId);
}

void Lib_PayManager::refuseJoinedRequests(int goodId, int answeredRequestId, const std::vector<int>& joinedRequestIds) {
    // The answered client already has its result. If requests 4 and 6 are client A's and 5 is B's,
    // an answer to 4 refuses only 5.
    const Lib_PayListenerUserManager* answered = recordOf(answeredRequestId);
    for (const int requestId : joinedRequestIds) {
        const Lib_PayListenerUserManager* record = recordOf(requestId);
        if (record && record != answered) tellClients(goodId, false, requestId);
    }
}

const Lib_PayListenerUserManager* Lib_PayManager::recordOf(int requestId) const {
    const auto found = m_requests.find(requestId);
    return found == m_requests.end() || found->second->released ? nullptr : found->second;
}

void Lib_PayManager::takeUnclaimedGood(int goodId) {
    m_unclaimedGoods.push_back(goodId);
    deliverUnclaimedGoods();
}

bool Lib_PayManager::tellClients(int goodId, bool success, int requestId) {
    // Collected first, since a client may add or remove clients while it hears its answer.
    // `released` is read just before each call, so one removed by an earlier call is skipped.
    std::vector<Lib_PayListenerUserManager*> records;
    if (requestId == kEveryClient) {
        for (const auto& record : m_records) records.push_back(record.get());
    } else if (const auto found = m_requests.find(requestId); found != m_requests.end()) {
        records.push_back(found->second);
    }

    bool isTaken = false;
    for (const Lib_PayListenerUserManager* record : records) {
        if (record->released) continue;
        record->listener->payResult(goodId, success);
        isTaken = true;
    }
    return isTaken;
}

void Lib_PayManager::setFallbackReceiver(std::function<void(int goodId)> receiver) {
    m_fallbackReceiver = std::move(receiver);
    deliverUnclaimedGoods();
}

void Lib_PayManager::deliverUnclaimedGoods() {
    if (!m_fallbackReceiver) return;
    // The list is emptied before the calls, so a good that arrives during one is neither lost nor
    // handed over twice.
    for (const int goodId : std::exchange(m_unclaimedGoods, {})) m_fallbackReceiver(goodId);
}

void Lib_PayManager::VELDRIM_addKjhgfdPayListener(Lib_PayListener* listener) {
    if (std::ranges::count(m_listeners, listener) > 0) return;
    m_listeners.push_back(listener);

    // A released record is reused before a new one is made, so the list grows only to the largest
    // number of clients alive at once.
    auto record = std::ranges::find_if(m_records, [](const auto& candidate) { return candidate->released; });
    if (record == m_records.end()) record = m_records.insert(record, std::make_unique<Lib_PayListenerUserManager>());
    listener->VELDRIM_setKjhgfdUserManager(record->get());
}

void Lib_PayManager::VELDRIM_removeKjhgfdPayListener(Lib_PayListener* listener) {
    if (std::erase(m_listeners, listener) == 0) return;
    Lib_PayListenerUserManager* record = listener->userManager();
    *record = {.released = true};
    // The record's next holder must not hear of this client's purchases.
    std::erase_if(m_requests, [record](const auto& request) { return request.second == record; });
}

}  // namespace Brelith
