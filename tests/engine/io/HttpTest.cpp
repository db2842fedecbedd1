/*
 * Drives the shared HTTP client against loopback servers that live in the test process. `answer`
 * picks a reply by request path, and `fetch` turns the asynchronous `get` into a blocking call.
 * Completions arrive while the task queue is drained, on the draining thread, so each test has to
 * pump the queue to see a result.
 */
#include "engine/io/Http.h"

#include "engine/core/TaskQueue.h"
#include "tools/harness/LoopbackServer.h"

#include <gmock/gmock.h>

#include <future>
#include <optional>

namespace engine {
namespace {

using harness::LoopbackServer;
using testing::HasSubstr;

// The explicit length keeps the zero byte; built from the literal alone, the string would stop at
// "bin".
const std::string kBody("bin\0ary", 7);

LoopbackServer::Reply answer(const std::string& target) {
    if (target == "/missing") return {404, "not here"};
    if (target == "/hang-up") return {0};
    // 17 MiB, which the failure test expects the client to refuse without handing over part of the
    // body.
    if (target == "/huge") return {200, std::string(std::size_t{17} << 20, 'x')};
    if (target == "/moved") return {302, "", {"Location: /"}};
    if (target == "/to-a-file") return {302, "", {"Location: file:///etc/passwd"}};
    return {200, kBody, {"Date: Sun, 20 Dec 2026 23:37:49 GMT"}};
}

// The callback writes to locals by reference, which works because the loop doesn't leave before it
// has run. After a redirect the response must still carry the address that was asked for, so
// `/moved` comes back as `/moved`.
HttpResponse fetch(const std::string& url) {
    std::optional<HttpResponse> result;
    const auto caller = std::this_thread::get_id();
    HttpClient::instance().get({url, "tag", [&](const HttpResponse& response) {
                                    EXPECT_EQ(std::this_thread::get_id(), caller);
                                    result = response;
                                }});
    EXPECT_FALSE(result) << "completed inside the call";
    while (!result) TaskQueue::instance().drain();
    EXPECT_EQ(result->url, url);
    EXPECT_EQ(result->tag, "tag");
    return *result;
}

TEST(Http, AnAnswerKeepsItsStatusHeaderCaseAndBytes) {
    const LoopbackServer server(answer);
    for (const char* target : {"/", "/moved"}) {
        const HttpResponse response = fetch(server.url(target));
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, kBody);
        EXPECT_THAT(response.headers, HasSubstr("\r\nDate: Sun, 20 Dec 2026 23:37:49 GMT\r\n"));
    }
    const HttpResponse missing = fetch(server.url("/missing"));
    EXPECT_TRUE(missing.answered);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not here");
}

TEST(Http, EveryKindOfFailureStillCompletes) {
    // The temporary server is gone at the end of this statement and only its address stays, so a
    // connection there should find nobody listening.
    const std::string closedPort = LoopbackServer(answer).url();
    const LoopbackServer server(answer);
    const std::string addresses[] = {
        "", "file:///etc/passwd", closedPort, server.url("/hang-up"), server.url("/huge"), server.url("/to-a-file")};
    for (const std::string& url : addresses) {
        const HttpResponse response = fetch(url);
        EXPECT_FALSE(response.answered) << url;
        EXPECT_EQ(response.status, -1) << url;
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST(Http, ASilentServerHoldsUpNoOtherRequestAndTimesOut) {
    std::promise<void> release;
    const LoopbackServer silent([&](const std::string&) {
        // A promise gives out its future once, so this handler can serve a single request.
        release.get_future().wait();
        return LoopbackServer::Reply{};
    });
    const LoopbackServer server(answer);
    HttpClient& client = HttpClient::instance();
    std::optional<bool> answered;
    client.setReadTimeout(2);
    client.get({silent.url(), "", [&](const HttpResponse& response) { answered = response.answered; }});

    EXPECT_EQ(fetch(server.url()).status, 200);
    while (client.hasPendingRequests()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        TaskQueue::instance().drain();
    }
    // An empty optional doesn't equal false, so this also fails if the callback has not run.
    EXPECT_EQ(answered, false);
    release.set_value();
}

TEST(Http, AHeldRequestGoesOutOnItsReleaseAndOnlyThen) {
    const LoopbackServer server(answer);
    HttpClient& client = HttpClient::instance();
    for (int round = 0; round < 2; ++round) {
        std::optional<int> status;
        client.hold();
        client.get({server.url(), "", [&](const HttpResponse& response) { status = response.status; }});
        TaskQueue::instance().drain();
        EXPECT_FALSE(status) << "went out while held";
        client.release();
        while (!status) TaskQueue::instance().drain();
        EXPECT_EQ(status, 200);
    }
}

TEST(Http, AnIsolatedClientAnswersInTheNextFrameAndReachesOnlyLoopback) {
    const LoopbackServer server(answer);
    std::string byName = server.url();
    byName.replace(byName.find("127.0.0.1"), 9, "localhost");
    std::vector<int> statuses;
    HttpClient::instance().setIsolated(true);
    for (const std::string& url : {server.url(), byName}) {
        HttpClient::instance().get(
            {url, "", [&](const HttpResponse& response) { statuses.push_back(response.status); }});
    }
    // One drain without a loop: both answers must be due by now, in the order of their requests.
    TaskQueue::instance().drain();
    EXPECT_THAT(statuses, testing::ElementsAre(200, -1));
}

}  // namespace
}  // namespace engine
