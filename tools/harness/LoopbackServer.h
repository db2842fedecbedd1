#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace harness {

/// A small HTTP server on a free port of 127.0.0.1, for as long as this lives.
class LoopbackServer {
public:
    struct Reply {
        /// 0 hangs up without an answer.
        int status = 200;
        std::string body = {};
        /// Whole lines without their ending, such as "Date: Sun, 20 Dec 2026 23:37:49 GMT".
        std::vector<std::string> headers = {};
    };
    /// Runs on the server's thread. `target` is the path with its query.
    using Handler = std::function<Reply(const std::string& target)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& target = "/") const;
    /// The target of every request so far, oldest first.
    std::vector<std::string> requests() const;

private:
    void serve(int connection);

    Handler m_handler;
    int m_listener;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

}  // namespace harness
