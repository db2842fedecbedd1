#include "engine/io/Http.h"

#include "engine/core/TaskQueue.h"

#include <curl/curl.h>

#include <memory>
#include <thread>

namespace engine {
namespace {

constexpr std::size_t kMostBytes = std::size_t{16} << 20;
constexpr long kMostRedirects = 5;
/// Ends a transfer that trickles just fast enough to escape the read time-out.
constexpr long kMostTimeoutsPerTransfer = 3;
constexpr const char* kProtocols = "http,https";
constexpr const char* kLoopback = "127.0.0.1";

struct Transfer {
    std::string url;
    long connectSeconds = 0;
    long readSeconds = 0;
    bool followRedirects = true;
};

HttpResponse failure(std::string reason) {
    HttpResponse response;
    response.error = std::move(reason);
    return response;
}

std::size_t collect(char* bytes, std::size_t size, std::size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    if (text.size() + size * count > kMostBytes) return 0;
    text.append(bytes, size * count);
    return size * count;
}

void configure(CURL* curl, const Transfer& transfer, HttpResponse& response) {
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, transfer.followRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    // Later versions spell header names in lower case, and callers look for "Date".
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "libcurl/" LIBCURL_VERSION);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, transfer.connectSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, transfer.readSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, transfer.connectSeconds + kMostTimeoutsPerTransfer * transfer.readSeconds);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
}

bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    const bool loopback = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                          curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
                          std::string_view(host) == kLoopback;
    curl_free(host);
    return loopback;
}

HttpResponse perform(const Transfer& transfer) {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return failure("The HTTP library did not start");

    HttpResponse response;
    configure(curl.get(), transfer, response);
    if (isLoopback(transfer.url)) curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    const CURLcode result = curl_easy_perform(curl.get());
    if (result == CURLE_WRITE_ERROR) return failure("The answer is too large");
    if (result != CURLE_OK) return failure(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.answered = true;
    response.status = static_cast<int>(status);
    return response;
}

}  // namespace

HttpClient& HttpClient::instance() {
    static auto* client = new HttpClient;
    return *client;
}

void HttpClient::get(HttpRequest request) {
    const int id = m_nextId++;
    const Transfer transfer{request.url, m_connectSeconds, m_readSeconds, !m_isolated};
    m_pending.emplace(id, std::move(request));

    const auto deliver = [this, id](HttpResponse response) {
        TaskQueue::instance().post(
            [this, id, response = std::move(response)]() mutable { complete(id, std::move(response)); });
    };
    if (m_isolated) {
        deliver(isLoopback(transfer.url) ? perform(transfer) : failure("There is no network"));
        return;
    }
    // Requests are rare. With a thread each, a slow one holds up neither the next nor the end of the process.
    std::thread([deliver, transfer] { deliver(perform(transfer)); }).detach();
}

void HttpClient::complete(int id, HttpResponse response) {
    HttpRequest request = std::move(m_pending.extract(id).mapped());
    response.url = std::move(request.url);
    response.tag = std::move(request.tag);
    if (request.onResponse) request.onResponse(response);
}

}  // namespace engine
