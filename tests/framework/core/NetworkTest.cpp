/*
 * Checks the date conversions, the clock correction taken from a web server's Date header, and the
 * lifetime of a web request. Loopback servers in the test play the remote side, and answers arrive
 * only while the test steps the engine. The clock tests freeze the device time, so the offset
 * between it and the header is an exact number. A failed time request is asked once more at the
 * fallback site, and the caller gets one answer in either case.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "framework/core/Lib_NetRequest.h"
#include "framework/core/Lib_TimeTools.h"
#include "framework/core/Utilities.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/LoopbackServer.h"

using namespace Brelith;
using namespace engine;
using harness::LoopbackServer;
using testing::ElementsAre;

TEST(Dates, ConvertBothWaysAcrossLeapDaysAndNewYear) {
    const std::pair<long long, const char*> cases[] = {
        {0, "1970-1-1 0:0:0:0"},
        {1'000'000'000'000, "2001-9-9 1:46:40:0"},
        {1'704'067'199'999, "2023-12-31 23:59:59:999"},
        {1'709'164'800'042, "2024-2-29 0:0:0:42"},
        {4'107'542'400'000, "2100-3-1 0:0:0:0"},
    };
    for (const auto& [timestamp, text] : cases) {
        EXPECT_EQ(Lib_MyTime(timestamp).VELDRIM_toKjhgfdString(), text);
        Lib_MyTime read;
        read.VELDRIM_setKjhgfdTime(text);
        EXPECT_EQ(read.VELDRIM_toKjhgfdTimestamp(), timestamp);
    }
    // The text lacks the milliseconds, so only its date is taken and the time stays at the one
    // second set before. A date before 1970 gives the timestamp 0.
    Lib_MyTime partly(1000);
    partly.VELDRIM_setKjhgfdTime("1969-3-7 9:5:3");
    EXPECT_EQ(partly.VELDRIM_toKjhgfdString(), "1969-3-7 0:0:1:0");
    EXPECT_EQ(partly.VELDRIM_toKjhgfdTimestamp(), 0);
}

namespace {

using Reply = LoopbackServer::Reply;
using Answer = std::pair<bool, long long>;

const Reply kGoodReply{200, "", {"Date: Sun, 20 Dec 2026 23:37:49 GMT"}};
constexpr long long kDeviceTime = 1'797'809'779'349;  // 23:36:19.349 on that day
// 23:36:19.349 plus 89.651 seconds is 23:37:49.000, the time in the header.
constexpr long long kOffset = 89'651;

class NetworkTime : public EngineTest {
public:
    NetworkTime() {
        Clock::instance().useVirtual(kDeviceTime);
        // With frames of zero length the virtual clock stands still while a request is under way,
        // which keeps the offset exact.
        setFrameSeconds(0);
    }

    /// Every answer that one request brings.
    std::vector<Answer> ask(const std::string& site, const std::string& fallbackSite) {
        Settings::instance().timeSite = site;
        Settings::instance().fallbackTimeSite = fallbackSite;
        std::vector<Answer> answers;
        // The callback writes to a local list by reference, so the answer has to arrive within the
        // steps below, before this method returns.
        Lib_TimeTools::VELDRIM_asynKjhgfdNetTime([&](bool ok, long long offset) { answers.emplace_back(ok, offset); });
        // No answer may come from inside the call itself, not even when there is nothing to ask.
        EXPECT_TRUE(answers.empty());
        step(5);
        return answers;
    }

    LoopbackServer good{[](const std::string&) { return kGoodReply; }};
};

}  // namespace

TEST_F(NetworkTime, TheDateHeaderCorrectsOnlyTheGamesClock) {
    EXPECT_THAT(ask(good.url(), good.url("/fallback")), ElementsAre(Answer{true, kOffset}));
    EXPECT_THAT(good.requests(), ElementsAre("/"));
    EXPECT_EQ(Lib_TimeTools::VELDRIM_getKjhgfdNowTime().VELDRIM_toKjhgfdString(), "2026-12-20 23:37:49:0");
    EXPECT_EQ(getCurrentDate(), "2026-12-20");
    // Unlike the game's clock, this one stays uncorrected: it gives the 36 minutes and 19.349
    // seconds of the device time as milliseconds, without the hour.
    EXPECT_EQ(getCurrentTimeMills(), 36 * 60'000 + 19'349);
}

TEST_F(NetworkTime, ABadAnswerGoesToTheFallbackOnceAndNeverMovesTheClock) {
    // In turn: a good date under an error status, a closed connection, no header, a year of two
    // digits, an unknown month, missing seconds and a day out of range.
    const Reply badReplies[] = {
        {404, "", kGoodReply.headers},
        {0},
        {200},
        {200, "", {"Date: Sun, 20 Dec 26 23:37:49 GMT"}},
        {200, "", {"Date: Sun, 20 Dez 2026 23:37:49 GMT"}},
        {200, "", {"Date: Sun, 20 Dec 2026 23:37 GMT"}},
        {200, "", {"Date: Sun, 99 Dec 2026 23:37:49 GMT"}},
    };
    for (const Reply& reply : badReplies) {
        const LoopbackServer bad([&](const std::string&) { return reply; });
        EXPECT_THAT(ask(bad.url("/first"), good.url()), ElementsAre(Answer{true, kOffset}));
        // A failed answer still carries the offset in force, here the one learned from the good
        // server just before.
        EXPECT_THAT(ask(bad.url("/first"), bad.url("/second")), ElementsAre(Answer{false, kOffset}));
        // The first call asks this server once and then the good one; the second asks it twice and
        // then gives up.
        EXPECT_THAT(bad.requests(), ElementsAre("/first", "/first", "/second"));
    }
}

TEST_F(NetworkTime, EmptyAndUnreachableSitesStillCallBack) {
    // The server is a temporary and is gone at the end of this statement, so nothing listens at
    // its address any more.
    const std::string closed = LoopbackServer([](const std::string&) { return Reply{}; }).url();
    // No earlier request has succeeded here, so the offset reported with the failure is 0.
    EXPECT_THAT(ask("", ""), ElementsAre(Answer{false, 0}));
    EXPECT_THAT(ask(closed, ""), ElementsAre(Answer{false, 0}));
    EXPECT_THAT(ask("", closed), ElementsAre(Answer{false, 0}));
}

namespace {

class Query : public Lib_NetRequest {
    // The expected URLs have x before y: the parameters are sent in the order of their names, not
    // in the order given here.
    Params getParams() override { return {{"y", "2"}, {"x", "1"}}; }
};

class NetRequests : public EngineTest {
public:
    /// "success code body|error" of the answer.
    template <class Request = Lib_NetRequest>
    std::string fetch(const std::string& target) {
        Ref<Lib_NetRequest> request = make<Request>();
        std::string outcome;
        request->VELDRIM_setKjhgfdNetCallback([&](Lib_NetRespond* respond) {
            EXPECT_EQ(respond->VELDRIM_getKjhgfdRequest()->VELDRIM_getKjhgfdID(),
                      respond->VELDRIM_getKjhgfdRequestID());
            // Appending instead of assigning makes a second answer visible in the compared text.
            outcome += (respond->VELDRIM_getKjhgfdIsSuccess() ? "yes " : "no ") +
                       std::to_string(respond->VELDRIM_getKjhgfdCode()) + ' ' + respond->VELDRIM_getKjhgfdContents() +
                       '|' + respond->errorText();
        });
        request->VELDRIM_sendKjhgfd(server.url(target));
        // This gives up the test's only strong reference, so the collection below would destroy
        // the request if nothing else kept it until its answer.
        const Weak<Lib_NetRequest> watched = std::exchange(request, nullptr);
        Object::collect();
        step(2);
        // Once answered, the request must be let go again, or it would leak.
        EXPECT_FALSE(watched);
        return outcome;
    }

    LoopbackServer server{[](const std::string& target) {
        if (target == "/hang-up") return Reply{0};
        return Reply{target == "/absent" ? 404 : 200, target};
    }};
};

}  // namespace

TEST_F(NetRequests, ARequestOutlivesItsSenderUntilItIsAnswered) {
    // The server sends back the target it received, so the body shows the URL as sent: a question
    // mark without parameters is gone.
    EXPECT_EQ(fetch("/a?"), "yes 200 /a|");
    EXPECT_EQ(fetch<Query>("/a"), "yes 200 /a?x=1&y=2|");
    EXPECT_EQ(fetch<Query>("/a?"), "yes 200 /a?x=1&y=2|");
    // The body of an error status goes to the error text and the contents stay empty. Without any
    // reply the code is -1.
    EXPECT_EQ(fetch("/absent"), "no 404 |/absent");
    EXPECT_THAT(fetch("/hang-up"), testing::MatchesRegex("no -1 \\|.+"));
}
