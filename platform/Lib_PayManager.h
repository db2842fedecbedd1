#pragma once

#include "framework/core/Lib_Singleton.h"
#include "platform/Lib_PayListener.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Brelith {

/// Routes the store's answers to the screens that asked. Lives as long as the process.
class Lib_PayManager : public Lib_Singleton<Lib_PayManager> {
public:
    /// As a request id, addresses every client.
    static constexpr int kEveryClient = -1;

    virtual ~Lib_PayManager() = default;

    /// Starts a purchase and answers its request id.
    int pay(int goodId, int requestId, Lib_PayListener* listener);
    void payResult(int goodId, bool success, int requestId);
    /// The store never heard of these purchases, which came while the purchase `answeredRequestId` of the same good was
    /// under way. Each of their clients that didn't hear that one's answer is refused, so that it waits no longer.
    void refuseJoinedRequests(int goodId, int answeredRequestId, const std::vector<int>& joinedRequestIds);

    /// Takes each good that was paid for when its client is gone. Goods paid before there is a receiver wait for one.
    void setFallbackReceiver(std::function<void(int goodId)> receiver);
    bool hasFallbackReceiver() const { return static_cast<bool>(m_fallbackReceiver); }
    /// A good that the store handed over with no purchase of this run to answer: the fallback takes it.
    void takeUnclaimedGood(int goodId);

    void VELDRIM_addKjhgfdPayListener(Lib_PayListener* listener);
    void VELDRIM_removeKjhgfdPayListener(Lib_PayListener* listener);

    /// Null unless a script binding has set one.
    virtual Lib_PayLuaListener* VELDRIM_getKjhgfdPayLuaListener() { return m_payLuaListener.get(); }
    void setPayLuaListener(std::unique_ptr<Lib_PayLuaListener> listener) { m_payLuaListener = std::move(listener); }

private:
    bool tellClients(int goodId, bool success, int requestId);
    /// Null for a request that is not, or no longer, a client's.
    const Lib_PayListenerUserManager* recordOf(int requestId) const;
    void deliverUnclaimedGoods();

    std::vector<std::unique_ptr<Lib_PayListenerUserManager>> m_records;
    std::vector<Lib_PayListener*> m_listeners;
    /// By request id, for the clients that are still there.
    std::map<int, Lib_PayListenerUserManager*> m_requests;
    std::unique_ptr<Lib_PayLuaListener> m_payLuaListener;
    std::function<void(int)> m_fallbackReceiver;
    std::vector<int> m_unclaimedGoods;
};

}  // namespace Brelith
