/*
 * Answers HTTP requests one at a time on a single thread, which accepts a connection, reads the
 * request's head, records its target, asks the handler for a reply, sends it and closes. Callers
 * on other threads share the list of targets with it, under a mutex. The port is known before the
 * thread starts, so `url` works as soon as the constructor returns.
 */
#include "tools/harness/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace harness {
namespace {

constexpr std::size_t kBlockBytes = 4096;

std::string receiveTarget(int connection) {
    std::string head;
    std::array<char, kBlockBytes> block{};
    // The blank line can arrive split over two reads, so the whole head is searched after each. A
    // body isn't waited for.
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, block.data(), block.size(), 0);
        if (count <= 0) break;
        head.append(block.data(), static_cast<std::size_t>(count));
    }
    // Cuts "/a?b=1" out of "GET /a?b=1 HTTP/1.1". If the peer closes without sending, npos + 1
    // wraps to 0 and the target is empty.
    const std::size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(" HTTP/") - start);
}

std::string serialize(const LoopbackServer::Reply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\nConnection: close\r\n";
    for (const std::string& header : reply.headers) text += header + "\r\n";
    return text + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : m_handler(std::move(handler)), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so `bind` picks a free one, and `getsockname` writes it back here.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_listener, generic, length) != 0 || listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, generic, &length) != 0) {
        throw std::runtime_error("can't listen on the loopback address");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] {
        // The loop's step closes the connection after `serve`, answered or not.
        for (int connection = 0; (connection = accept(m_listener, nullptr, nullptr)) >= 0; close(connection)) {
            serve(connection);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the blocked `accept` with an error, which ends the loop. Closing waits for the join,
    // so that the thread can't accept on a descriptor number that has been reused.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
}

std::string LoopbackServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + target;
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackServer::serve(int connection) {
    const std::string target = receiveTarget(connection);
    {
        // Released before the handler runs, so a handler may call `requests` without a deadlock. A
        // client that has its answer finds its request listed.
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(target);
    }
    const Reply reply = m_handler(target);
    if (reply.status == 0) return;
    const std::string text = serialize(reply);
    // Without MSG_NOSIGNAL, a client that has hung up would kill the process with SIGPIPE.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace harness
