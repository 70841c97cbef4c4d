// The HTTP client against a real local server: outcomes of every kind, bounded responses and
// queue, timeouts, and a shutdown that does not wait for a server that never answers.

#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/log.h"
#include "tests/engine/net/log_server.h"

namespace {

using Kind = eng::HttpResult::Kind;
using Clock = std::chrono::steady_clock;

// Delivers until `client` has nothing pending (or 5 s pass).
void drain(eng::HttpClient& client) {
    // The deadline turns a request that never finishes into failed expectations instead of a hung
    // test.
    const auto until = Clock::now() + std::chrono::seconds(5);
    while (client.pending() > 0 && Clock::now() < until) {
        client.deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One last delivery, also when the deadline ended the loop.
    client.deliver();
}

TEST(HttpClient, EachKindOfAnswerComesBackOnTheDeliveringThread) {
    test::LogServer server;
    eng::HttpClient client;
    struct Case {
        const char* path;
        Kind kind;
        long status;
        const char* body;
        const char* error;
    };
    // The garbage body is split into two literals because a hex escape takes in every hex digit
    // after it, and the b of "bin" is one. The big answer is 1 << 20 = 1048576 bytes, far over the
    // limit of 16384 named in its error.
    const Case cases[] = {
        {"/ok", Kind::Ok, 200, "ok", ""},
        {"/error", Kind::HttpError, 500, "broken", "HTTP 500"},
        {"/redirect", Kind::HttpError, 302, "", "HTTP 302 (redirect not followed)"},
        {"/garbage", Kind::Ok, 200,
         "\x01\xff\xfe\n\x7f"
         "bin",
         ""},
        {"/big", Kind::Failed, 0, "", "response larger than 16384 bytes"},
    };
    // Sized before the first request, since each callback writes to its own slot by index. Answers
    // may then arrive in any order and are still compared with the right case.
    std::vector<eng::HttpResult> got(std::size(cases));
    std::vector<std::thread::id> threads(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        client.get(server.base() + cases[i].path, [&, i](const eng::HttpResult& r) {
            got[i] = r;
            threads[i] = std::this_thread::get_id();
        });
    drain(client);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(got[i].kind, cases[i].kind);
        EXPECT_EQ(got[i].status, cases[i].status);
        // A failed request has status 0 and an error text; its body is left unchecked.
        if (cases[i].kind != Kind::Failed) {
            EXPECT_EQ(got[i].body, cases[i].body);
        }
        EXPECT_EQ(got[i].error, cases[i].error);
        EXPECT_EQ(threads[i], std::this_thread::get_id());
    }
    EXPECT_EQ(server.targets().size(), std::size(cases)) << "the redirect was not followed";
}

TEST(HttpClient, ServerDownAndServerTooSlowFail) {
    int closedPort = 0;
    {
        // The inner scope ends the server, whose destructor stops listening and joins its thread
        // before the port is used below.
        test::LogServer gone;  // a port that was just free and is closed again
        // The last colon is the one before the port; the first belongs to "http:".
        closedPort = std::stoi(gone.base().substr(gone.base().rfind(':') + 1));
    }
    test::LogServer slow;
    eng::HttpLimits limits;
    // Well under the 5 s that drain() waits, so the timeout is delivered before drain() gives up.
    // The slow server holds its answer until it is destroyed, so only the timeout can end that
    // request.
    limits.timeoutMs = 300;
    eng::HttpClient client(limits);
    eng::HttpResult down, late;
    client.get("http://127.0.0.1:" + std::to_string(closedPort) + "/x",
               [&](const eng::HttpResult& r) { down = r; });
    client.get(slow.base() + "/slow", [&](const eng::HttpResult& r) { late = r; });
    drain(client);
    EXPECT_EQ(down.kind, Kind::Failed);
    // The wording for a refused connection is left open; there just has to be one.
    EXPECT_FALSE(down.error.empty());
    EXPECT_EQ(late.kind, Kind::Failed);
    EXPECT_NE(late.error.find("timed out"), std::string::npos) << late.error;
}

TEST(HttpClient, ShutdownAbandonsRequestsToAServerThatNeverAnswers) {
    test::LogServer server;
    // Held by pointer so that the test can destroy the client itself and still check afterwards
    // that no callback ran.
    auto client = std::make_unique<eng::HttpClient>();
    bool called = false;
    client->get(server.base() + "/slow", [&](const eng::HttpResult&) { called = true; });
    while (server.targets().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // By now the server has recorded the request, so the shutdown meets one that is truly under
    // way, not one still waiting to be sent.
    const auto t0 = Clock::now();
    client->shutdown();
    // Far below the 10 s the request itself would be allowed.
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(3));
    client->deliver();
    EXPECT_FALSE(called);
    client->get(server.base() + "/ok", [&](const eng::HttpResult&) { called = true; });
    EXPECT_EQ(client->pending(), 0u) << "nothing is queued after shutdown";
    client.reset();
    EXPECT_FALSE(called);
}

// Between games: the requests of the one that went never call back, and the client serves the
// next one.
TEST(HttpClient, AbandonAllForgetsEveryRequestAndTakesNewOnes) {
    test::LogServer server;
    eng::HttpClient client;
    std::vector<std::string> called;
    // A request delivered before the abandon keeps its effect, and shows that the client worked up
    // to then.
    client.get(server.base() + "/ok", [&](const eng::HttpResult&) { called.push_back("done"); });
    drain(client);
    ASSERT_EQ(called, std::vector<std::string>{"done"});
    client.get(server.base() + "/slow", [&](const eng::HttpResult&) { called.push_back("slow"); });
    client.get(server.base() + "/ok", [&](const eng::HttpResult&) { called.push_back("ok"); });
    // The answered one waits for deliver(); the slow one is under way.
    while (server.targets().size() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The server records a target before it answers, so the third target does not yet mean that
    // the answer is back. The pause gives it time to reach the client.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto t0 = Clock::now();
    client.abandonAll();
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(3));
    EXPECT_EQ(client.pending(), 0u);
    // Lets the held answer go out after the abandon; the delivery below must still find nothing,
    // neither this one nor the "/ok" that was already answered.
    server.release();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(client.deliver(), 0u);
    client.get(server.base() + "/ok", [&](const eng::HttpResult& r) {
        called.push_back(r.kind == Kind::Ok ? "next" : "failed");
    });
    // A request counts as pending until its callback has been delivered.
    EXPECT_EQ(client.pending(), 1u);
    drain(client);
    EXPECT_EQ(called, (std::vector<std::string>{"done", "next"}));
}

TEST(HttpClient, FullQueueDropsTheOldestWithOneWarning) {
    test::LogServer server;
    eng::HttpLimits limits;
    // One request runs and four wait. Requests 1 to 4 fill the queue, then 5 pushes out 1, 6
    // pushes out 2, and so on until 10 pushes out 6, which leaves 7 to 10.
    limits.maxWaiting = 4;
    limits.maxRunning = 1;
    eng::HttpClient client(limits);
    eng::log::setCapture(true);
    // Lines captured earlier would otherwise be counted among the warnings.
    eng::log::clearCaptured();
    std::vector<int> delivered;
    // Takes the only running slot. The wait that follows makes sure it has left the queue, so it
    // cannot be among the dropped ones.
    client.get(server.base() + "/slow", [&](const eng::HttpResult&) { delivered.push_back(0); });
    while (server.targets().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    for (int i = 1; i <= 10; ++i)
        client.get(server.base() + "/ok",
                   [&, i](const eng::HttpResult&) { delivered.push_back(i); });
    int warnings = 0;
    for (const auto& l : eng::log::captured())
        warnings += l.find("oldest are dropped") != std::string::npos;
    // Six requests were dropped, but the warning is not repeated for each.
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(client.pending(), 5u);  // the one under way and the four newest
    server.release();
    drain(client);
    // With one request running at a time, the answers come back in the order of asking.
    EXPECT_EQ(delivered, (std::vector<int>{0, 7, 8, 9, 10}));
    // Capture is shared by the whole log, so it is switched off again for the tests that follow.
    eng::log::setCapture(false);
}

TEST(HttpClient, EscapeEncodesWhatAQueryCannotHold) {
    EXPECT_EQ(eng::HttpClient::escape("Dist:1|Sec:60"), "Dist%3A1%7CSec%3A60");
    // A space becomes %20, not the plus sign of form encoding.
    EXPECT_EQ(eng::HttpClient::escape("Linux Player"), "Linux%20Player");
    // Left as they are, & and = would split the value into further query parameters.
    EXPECT_EQ(eng::HttpClient::escape("a&b=c"), "a%26b%3Dc");
    // Letters, digits and - . _ ~ are the unreserved characters of a URL and pass unchanged.
    EXPECT_EQ(eng::HttpClient::escape("kVn58Bq-._~"), "kVn58Bq-._~");
}

}  // namespace
