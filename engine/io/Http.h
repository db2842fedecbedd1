#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    /// The address and the tag exactly as the request gave them.
    std::string url;
    std::string tag;
    /// False when no complete answer arrived; `error` then says why and `status` is -1.
    bool answered = false;
    int status = -1;
    /// The raw header bytes, status line included.
    std::string headers;
    std::string body;
    std::string error;

    bool isOk() const {
        constexpr int kStatusOk = 200;
        return status == kStatusOk;
    }
};

struct HttpRequest {
    std::string url;
    std::string tag;
    std::function<void(const HttpResponse&)> onResponse;
};

/// Fetches http and https addresses without holding up the frame. One per process; frame thread only.
///
/// Every request completes exactly once, in a later task of the frame thread, whatever is wrong with the address or
/// the network. Quitting doesn't wait for a transfer.
class HttpClient {
public:
    static HttpClient& instance();

    void get(HttpRequest request);

    /// Both hold for all later requests. The read time-out is how long an open connection may stay silent.
    void setConnectTimeout(int seconds) { m_connectSeconds = seconds; }
    void setReadTimeout(int seconds) { m_readSeconds = seconds; }
    int connectTimeout() const { return m_connectSeconds; }
    int readTimeout() const { return m_readSeconds; }

    /// An isolated client reaches only 127.0.0.1 and has its answer ready for the very next frame, so that a run
    /// under the virtual clock repeats exactly. Every other address fails as it does offline.
    void setIsolated(bool isolated) { m_isolated = isolated; }

    bool hasPendingRequests() const { return !m_pending.empty(); }

    /// Requests made from now on wait, until `release`. Their worker loads the HTTP library, and while it does, the
    /// frame thread waits at every thread that it starts and at every function of the graphics driver that it looks up
    /// for the first time, as it does all through the first frame.
    void hold();
    /// Sends the requests that were held, and those to come.
    void release();

private:
    HttpClient() = default;

    void complete(int id, HttpResponse response);

    /// Call-backs may hold counted objects, so they stay on the frame thread and only their id travels.
    std::map<int, HttpRequest> m_pending;
    int m_nextId = 0;
    int m_connectSeconds = 30;
    int m_readSeconds = 60;
    bool m_isolated = false;
    bool m_isHolding = false;
    std::vector<std::function<void()>> m_held;
};

}  // namespace engine
