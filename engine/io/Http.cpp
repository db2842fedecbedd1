#include "engine/io/Http.h"

#include "engine/core/SharedLibrary.h"
#include "engine/core/TaskQueue.h"

#include <curl/curl.h>

#include <memory>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMostBytes = std::size_t{16} << 20;
constexpr long kMostRedirects = 5;
/// Ends a transfer that trickles just fast enough to escape the read time-out.
constexpr long kMostTimeoutsPerTransfer = 3;
constexpr const char* kProtocols = "http,https";
constexpr const char* kLoopback = "127.0.0.1";

/// The HTTP library and the many that it needs are loaded on the first request, by its worker: linked to the game,
/// they took about a seventh of the frame thread's time before the first frame. Kept out of the global scope, they
/// don't slow the graphics driver's own loading either.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_cleanup) urlCleanup = nullptr;
    decltype(&curl_url_set) urlSet = nullptr;
    decltype(&curl_url_get) urlGet = nullptr;
    decltype(&curl_free) free = nullptr;
};

/// Null when the library can't be loaded.
const Curl* loadCurl() {
    const SharedLibrary library("libcurl.so.4");
    static Curl curl;
    const bool found =
        library.find("curl_global_init", curl.globalInit) && library.find("curl_easy_init", curl.easyInit) &&
        library.find("curl_easy_cleanup", curl.easyCleanup) && library.find("curl_easy_setopt", curl.easySetopt) &&
        library.find("curl_easy_perform", curl.easyPerform) && library.find("curl_easy_strerror", curl.easyStrerror) &&
        library.find("curl_easy_getinfo", curl.easyGetinfo) && library.find("curl_url", curl.url) &&
        library.find("curl_url_cleanup", curl.urlCleanup) && library.find("curl_url_set", curl.urlSet) &&
        library.find("curl_url_get", curl.urlGet) && library.find("curl_free", curl.free);
    if (!found || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &curl;
}

/// Loaded once, by whichever thread asks first.
const Curl* curl() {
    static const Curl* const loaded = loadCurl();
    return loaded;
}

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

void configure(const Curl& library, CURL* curl, const Transfer& transfer, HttpResponse& response) {
    library.easySetopt(curl, CURLOPT_URL, transfer.url.c_str());
    library.easySetopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    library.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    library.easySetopt(curl, CURLOPT_FOLLOWLOCATION, transfer.followRedirects ? 1L : 0L);
    library.easySetopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    // Later versions spell header names in lower case, and callers look for "Date".
    library.easySetopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    library.easySetopt(curl, CURLOPT_USERAGENT, "libcurl/" LIBCURL_VERSION);
    library.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    library.easySetopt(curl, CURLOPT_QUICK_EXIT, 1L);
    library.easySetopt(curl, CURLOPT_CONNECTTIMEOUT, transfer.connectSeconds);
    library.easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    library.easySetopt(curl, CURLOPT_LOW_SPEED_TIME, transfer.readSeconds);
    library.easySetopt(curl, CURLOPT_TIMEOUT,
                       transfer.connectSeconds + kMostTimeoutsPerTransfer * transfer.readSeconds);
    library.easySetopt(curl, CURLOPT_HEADERFUNCTION, collect);
    library.easySetopt(curl, CURLOPT_HEADERDATA, &response.headers);
    library.easySetopt(curl, CURLOPT_WRITEFUNCTION, collect);
    library.easySetopt(curl, CURLOPT_WRITEDATA, &response.body);
}

bool isLoopback(const Curl& library, const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(library.url(), library.urlCleanup);
    char* host = nullptr;
    const bool loopback = library.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                          library.urlGet(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
                          std::string_view(host) == kLoopback;
    library.free(host);
    return loopback;
}

HttpResponse perform(const Transfer& transfer) {
    const Curl* library = curl();
    if (!library) return failure("The HTTP library is missing");
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(library->easyInit(), library->easyCleanup);
    if (!handle) return failure("The HTTP library did not start");

    HttpResponse response;
    configure(*library, handle.get(), transfer, response);
    if (isLoopback(*library, transfer.url)) library->easySetopt(handle.get(), CURLOPT_PROXY, "");
    const CURLcode result = library->easyPerform(handle.get());
    if (result == CURLE_WRITE_ERROR) return failure("The answer is too large");
    if (result != CURLE_OK) return failure(library->easyStrerror(result));

    long status = 0;
    library->easyGetinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.answered = true;
    response.status = static_cast<int>(status);
    return response;
}

/// Whether a request may go out while the client is cut off from the network.
bool mayLeaveIsolated(const std::string& url) {
    // An address that doesn't name the loopback host needs no library to tell.
    if (url.find(kLoopback) == std::string::npos) return false;
    const Curl* library = curl();
    return library && isLoopback(*library, url);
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
        deliver(mayLeaveIsolated(transfer.url) ? perform(transfer) : failure("There is no network"));
        return;
    }
    // Requests are rare. With a thread each, a slow one holds up neither the next nor the end of the process.
    auto send = [deliver, transfer] { std::thread([deliver, transfer] { deliver(perform(transfer)); }).detach(); };
    if (m_isHolding) {
        m_held.push_back(std::move(send));
    } else {
        send();
    }
}

void HttpClient::hold() {
    m_isHolding = true;
}

void HttpClient::release() {
    m_isHolding = false;
    for (const auto& send : std::exchange(m_held, {})) send();
}

void HttpClient::complete(int id, HttpResponse response) {
    HttpRequest request = std::move(m_pending.extract(id).mapped());
    response.url = std::move(request.url);
    response.tag = std::move(request.tag);
    if (request.onResponse) request.onResponse(response);
}

}  // namespace engine
