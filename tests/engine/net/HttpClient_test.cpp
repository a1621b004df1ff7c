/*
 * Runs HTTP posts, mostly against a small local server, and checks how a request ends: success, an
 * HTTP error, a network error, a time-out, a block before sending or a cancel at shutdown.
 * HttpPost returns a shared request at once; its outcome and callbacks arrive while the test steps
 * frames. PostAndWait in the fixture holds that pattern for many of the tests. Handlers are
 * registered with On before Start, and Received lists what reached the server.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/RoutineScheduler.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::HttpOptions;
using engine::HttpRequest;
using Outcome = HttpRequest::Outcome;
using qvtest::LocalHttpServer;

// One number sets both the connect limit and the overall limit, so Json(0.3) gives the whole
// exchange 0.3 seconds.
HttpOptions Json(double timeout = 5) {
    HttpOptions o;
    o.headers = {{"Content-Type", "application/json"}};
    o.connectTimeoutSeconds = timeout;
    o.timeoutSeconds = timeout;
    return o;
}

class HttpClientTest : public qvtest::EngineTest {
protected:
    // Posts and checks the result arrives only through a later frame's
    // main-thread queue, with the completion callback run on this thread.
    std::shared_ptr<HttpRequest> PostAndWait(const std::string& url, std::string body = "{}",
                                             HttpOptions options = Json()) {
        auto req = engine::HttpPost(url, std::move(body), std::move(options));
        // Even a request that is blocked locally must not be done yet here, so a caller can still
        // add its callback before the result lands.
        EXPECT_FALSE(req->IsDone());
        int calls = 0;
        req->OnCompleted([&calls](HttpRequest& r) {
            ++calls;
            EXPECT_TRUE(r.IsDone());
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
        });
        EXPECT_TRUE(StepUntilDone(*req));
        EXPECT_EQ(calls, 1);
        return req;
    }
    // Set during static initialisation, on the thread that later runs the tests. Being static, it
    // can be read in the callback without a capture.
    static inline std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(HttpClientTest, SuccessDeliversStatusAndBody) {
    LocalHttpServer server;
    server.On("/API/VersionCheck", [](const LocalHttpServer::Request& r) {
        return LocalHttpServer::Reply{200, "{\"got\":" + r.body + "}", "application/json"};
    });
    ASSERT_TRUE(server.Start());
    const std::string body = R"({"VersionCheck":{"versionID":"1.0.0","note":"版本"}})";
    auto req = PostAndWait(server.Url("/API/VersionCheck?key=secret-query"), body);
    EXPECT_EQ(req->GetOutcome(), Outcome::Success);
    EXPECT_TRUE(req->Succeeded());
    EXPECT_FALSE(req->IsNetworkError());
    EXPECT_EQ(req->Status(), 200);
    EXPECT_EQ(req->Body(), "{\"got\":" + body + "}");
    EXPECT_TRUE(req->ErrorText().empty());

    auto seen = server.Received();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].contentType, "application/json");
    EXPECT_EQ(seen[0].body, body);  // raw UTF-8 bytes, unchanged
    // Neither the body nor the query string may end up in the log.
    EXPECT_FALSE(log_.Contains("版本"));
    EXPECT_FALSE(log_.Contains("secret-query"));
}

TEST_F(HttpClientTest, ErrorStatusIsAnHttpErrorWithItsBody) {
    LocalHttpServer server;
    server.On("/fail", [](const LocalHttpServer::Request&) {
        return LocalHttpServer::Reply{500, "server broke"};
    });
    ASSERT_TRUE(server.Start());
    auto req = PostAndWait(server.Url("/fail"));
    // A reply with an error status is still a reply: status and body stay readable, and it does
    // not count as a network error.
    EXPECT_EQ(req->GetOutcome(), Outcome::HttpError);
    EXPECT_TRUE(req->IsHttpError());
    EXPECT_FALSE(req->IsNetworkError());
    EXPECT_EQ(req->Status(), 500);
    EXPECT_EQ(req->Body(), "server broke");
    EXPECT_NE(req->ErrorText().find("500"), std::string::npos);

    auto missing = PostAndWait(server.Url("/nothing-here"));
    EXPECT_EQ(missing->Status(), 404);
    EXPECT_TRUE(missing->IsHttpError());
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkError) {
    // Starting a server and letting it go out of scope yields a port number that was in use a
    // moment ago, without hard-coding one.
    int port;
    {
        LocalHttpServer gone;
        ASSERT_TRUE(gone.Start());
        port = gone.Port();
    }  // nothing listens there now
    auto req = PostAndWait("http://127.0.0.1:" + std::to_string(port) + "/x");
    EXPECT_EQ(req->GetOutcome(), Outcome::NetworkError);
    EXPECT_TRUE(req->IsNetworkError());
    EXPECT_EQ(req->Status(), 0);
    EXPECT_NE(req->ErrorText().find("connect"), std::string::npos) << req->ErrorText();
}

TEST_F(HttpClientTest, NoReplyWithinTheTimeOutIsTimedOut) {
    LocalHttpServer server;
    // The handler holds its reply back, so the 0.3 second limit ends the request. Status stays 0
    // and the body empty, as no reply was received.
    server.On("/slow", [&server](const LocalHttpServer::Request&) {
        server.HoldUntilStopped();
        return LocalHttpServer::Reply{200, "too late"};
    });
    ASSERT_TRUE(server.Start());
    auto req = PostAndWait(server.Url("/slow"), "{}", Json(0.3));
    EXPECT_EQ(req->GetOutcome(), Outcome::TimedOut);
    EXPECT_TRUE(req->IsNetworkError());
    EXPECT_EQ(req->Status(), 0);
    EXPECT_TRUE(req->Body().empty());
}

TEST_F(HttpClientTest, SelfSignedCertificateIsRefused) {
    LocalHttpServer server(LocalHttpServer::Tls::SelfSigned);
    server.On("/x", [](const LocalHttpServer::Request&) { return LocalHttpServer::Reply{}; });
    ASSERT_TRUE(server.Start());
    auto req = PostAndWait(server.Url("/x"));
    EXPECT_EQ(req->GetOutcome(), Outcome::NetworkError);
    EXPECT_NE(req->ErrorText().find("certificate"), std::string::npos) << req->ErrorText();
    EXPECT_TRUE(server.Received().empty());  // the handshake failed before any request
}

// Refused before any traffic: the result is there exactly one frame later.
TEST_F(HttpClientTest, BadAddressesAndHeadersAreBlockedBeforeSending) {
    struct Case {
        std::string url;
        HttpOptions options;
    };
    // The line break in this value would end the header and start a second one, X-Evil, if it were
    // sent as is.
    HttpOptions injected = Json();
    injected.headers.push_back({"X-Id", "1\r\nX-Evil: 1"});
    // A length of 1 would contradict the two-byte body {}.
    HttpOptions length = Json();
    length.headers.push_back({"Content-Length", "1"});
    HttpOptions noTime = Json();
    noTime.timeoutSeconds = 0;
    // Several rows look almost acceptable: a host name that merely begins with the loopback
    // digits, a port above 65535, a bracket left open, a space in the path, a user name and
    // password before the host.
    const Case cases[] = {
        {"http://192.0.2.10/API/x?token=abc", Json()},
        {"http://example.com:9096/API/morvadel2/VersionCheck", Json()},
        {"http://127.0.0.1.example.com/", Json()},
        {"http://127.1/", Json()},  // not a literal loopback address
        {"ftp://127.0.0.1/", Json()},
        {"127.0.0.1/x", Json()},
        {"http://user:pw@127.0.0.1/", Json()},
        {"http://127.0.0.1:99999/", Json()},
        {"http://127.0.0.1/a b", Json()},
        {"http://[::1/", Json()},
        {"http://127.0.0.1/", injected},
        {"http://127.0.0.1/", length},
        {"http://127.0.0.1/", noTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared so that the word "blocked" has to come from this row.
        log_.Clear();
        auto req = engine::HttpPost(c.url, "{}", c.options);
        EXPECT_FALSE(req->IsDone());
        StepFrames(1);
        ASSERT_TRUE(req->IsDone());
        EXPECT_EQ(req->GetOutcome(), Outcome::Blocked);
        EXPECT_TRUE(req->IsNetworkError());
        EXPECT_FALSE(req->ErrorText().empty());
        EXPECT_TRUE(log_.Contains("blocked"));
        EXPECT_FALSE(log_.Contains("token=abc"));
        EXPECT_FALSE(log_.Contains("pw@"));
    }
}

// Returns the first IPv4 address in the interface list that is not loopback, or nullopt if the
// list cannot be read or has none. The address is copied into a string, so the list can be freed
// before returning.
std::optional<std::string> NonLoopbackIPv4() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return std::nullopt;
    std::optional<std::string> found;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
        auto* in = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
        // The address is in network byte order. After ntohl its first octet is the top byte, so
        // 0x7F000001 >> 24 gives 127.
        if ((ntohl(in->sin_addr.s_addr) >> 24) == 127) continue;
        char text[INET_ADDRSTRLEN];
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) found = text;
    }
    freeifaddrs(list);
    return found;
}

TEST_F(HttpClientTest, PlainHttpToOtherHostsOnlyWhenListed) {
    auto ip = NonLoopbackIPv4();
    if (!ip) GTEST_SKIP() << "no non-loopback IPv4 address on this machine";
    LocalHttpServer server(LocalHttpServer::Tls::None, *ip);
    server.On("/x", [](const LocalHttpServer::Request&) { return LocalHttpServer::Reply{}; });
    ASSERT_TRUE(server.Start());

    auto blocked = PostAndWait(server.Url("/x"));
    EXPECT_EQ(blocked->GetOutcome(), Outcome::Blocked);
    EXPECT_TRUE(server.Received().empty());  // nothing reached the server

    // The same URL now succeeds, so the host list alone makes the difference. The final count of 1
    // confirms that the blocked try never arrived.
    E().Service<engine::HttpClient>().SetPlainHttpHosts({*ip});
    auto allowed = PostAndWait(server.Url("/x"));
    EXPECT_EQ(allowed->GetOutcome(), Outcome::Success);
    EXPECT_EQ(server.Received().size(), 1u);
}

// An empty component, there so that the routine below has a behaviour to start it.
class Host : public engine::Behaviour {};

TEST_F(HttpClientTest, RoutineAwaitsTheRequest) {
    LocalHttpServer server;
    server.On("/x", [](const LocalHttpServer::Request&) {
        return LocalHttpServer::Reply{200, "ok"};
    });
    ASSERT_TRUE(server.Start());
    auto* host = engine::Node::Create("host")->AddComponent<Host>();
    std::string seen;
    // The URL is taken by value because the coroutine outlives the temporary string passed to it.
    // The reference stays valid because seen is declared outside and lives to the end of the test.
    auto run = [](std::string url, std::string& out) -> engine::Routine {
        auto req = engine::HttpPost(url, "{}", Json());
        co_await req;
        out = req->Body();
    };
    auto handle = host->StartRoutine(run(server.Url("/x"), seen));
    // 3000 sleeps of 2 ms wait at least 6 seconds, longer than the request's 5 second limit, so
    // the loop does not give up before a slow request has ended.
    for (int i = 0; i < 3000 && handle.IsRunning(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        StepFrames(1);
    }
    EXPECT_EQ(seen, "ok");
}

TEST_F(HttpClientTest, CallbackAddedWhenDoneRunsNextFrame) {
    // This scheme is blocked, so the request is done after one frame without a server. A callback
    // added late is queued, not called from inside OnCompleted.
    auto req = engine::HttpPost("ftp://x/", "{}");
    StepFrames(1);
    ASSERT_TRUE(req->IsDone());
    bool ran = false;
    req->OnCompleted([&ran](HttpRequest&) { ran = true; });
    EXPECT_FALSE(ran);
    StepFrames(1);
    EXPECT_TRUE(ran);
}

// Shutting the engine down with a request in flight ends it at once, joins
// the worker and runs no callback.
TEST(HttpClientShutdownTest, EngineShutdownCancelsRequestsInFlight) {
    LocalHttpServer server;
    server.On("/slow", [&server](const LocalHttpServer::Request&) {
        server.HoldUntilStopped();
        return LocalHttpServer::Reply{};
    });
    ASSERT_TRUE(server.Start());
    // These live outside the driver's scope so that the outcomes can still be read after the
    // shutdown.
    std::shared_ptr<HttpRequest> inFlight, queued;
    bool called = false;
    {
        engine::HeadlessDriver driver;
        // The 60 second limit is far beyond the wait below, so a time-out does not end the
        // requests before the shutdown does.
        inFlight = engine::HttpPost(server.Url("/slow"), "{}", Json(60));
        queued = engine::HttpPost(server.Url("/slow"), "{}", Json(60));
        inFlight->OnCompleted([&called](HttpRequest&) { called = true; });
        queued->OnCompleted([&called](HttpRequest&) { called = true; });
        // Waits until the first request has reached the server. The count must then be 1 although
        // two were posted: the second is still waiting, so the shutdown meets one request in
        // flight and one in the queue.
        for (int i = 0; i < 3000 && server.Received().empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            driver.Frames(1);
        }
        ASSERT_EQ(server.Received().size(), 1u);
    }
    EXPECT_EQ(inFlight->GetOutcome(), Outcome::Canceled);
    EXPECT_EQ(queued->GetOutcome(), Outcome::Canceled);
    EXPECT_FALSE(called);
}

}  // namespace
