/*
 * Runs HTTP requests against a small local server and checks the answer, the failures, the time
 * limit and cancelling. A request starts when it is constructed and works on its own thread, so
 * tests poll IsDone through WaitDone before they read the response. Destroying a request that is
 * still running has to stop it.
 */
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/LocalHttpServer.h"

using namespace std::chrono_literals;

namespace {

// The request runs on its own thread; the test waits on the wall clock, as the frame loop would.
bool WaitDone(const platform::HttpRequest& request, std::chrono::milliseconds limit = 5000ms) {
    // The steady clock is not moved by changes to the system time, so the limit holds.
    auto until = std::chrono::steady_clock::now() + limit;
    while (!request.IsDone() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(2ms);
    // Asks once more, so a request that finished just as the limit passed still counts as done.
    return request.IsDone();
}

}  // namespace

TEST(HttpClient, AGetHandsBackTheBodyOfAnAnswer) {
    LocalHttpServer server({200, "{\"is_request_in_eea_or_unknown\":false}"});
    auto request = platform::HttpGet(server.BaseUrl() + "/getconfig/pubvendors", 4);
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_TRUE(request->Response().ok) << request->Response().error;
    EXPECT_EQ(request->Response().status, 200);
    EXPECT_EQ(request->Response().body, "{\"is_request_in_eea_or_unknown\":false}");
    // The list also shows that exactly one request was sent, with the path unchanged.
    EXPECT_EQ(server.Paths(), std::vector<std::string>{"/getconfig/pubvendors"});
}

TEST(HttpClient, EveryFailureIsReportedWithItsReasonAndNoBody) {
    LocalHttpServer failing({500, "{\"a\":false}"});
    // These 70 * 1024 bytes exceed what the client accepts, so the request must fail in spite of
    // its status 200.
    LocalHttpServer huge({200, std::string(70 * 1024, 'x')});
    struct Case {
        const char* what;
        std::string url;
        const char* reasonContains;
    };
    const Case cases[] = {
        {"an HTTP error status", failing.BaseUrl() + "/x", "500"},
        {"nothing listening", LocalHttpServer::RefusingUrl() + "/x", "127.0.0.1"},
        {"an answer too large to be what was asked", huge.BaseUrl() + "/x", "larger than"},
        {"a scheme other than http or https", "file:///etc/hostname", "file"},
    };
    for (const Case& c : cases) {
        // The time limit of 4 seconds lies below WaitDone's 5, so a request that hangs ends by its
        // own limit before the test gives up.
        platform::HttpRequest request(c.url, 4);
        ASSERT_TRUE(WaitDone(request)) << c.what;
        EXPECT_FALSE(request.Response().ok) << c.what;
        // Holds for the 500 answer too, although that server does send a body.
        EXPECT_TRUE(request.Response().body.empty()) << c.what;
        EXPECT_NE(request.Response().error.find(c.reasonContains), std::string::npos) << c.what << ": " << request.Response().error;
    }
}

TEST(HttpClient, AServerThatSaysNothingEndsTheRequestAtItsTimeOut) {
    LocalHttpServer silent({200, "{}", 0ms, true});
    auto start = std::chrono::steady_clock::now();
    platform::HttpRequest request(silent.BaseUrl() + "/x", 0.3f);
    ASSERT_TRUE(WaitDone(request, 3000ms));
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(request.Response().ok);
    // The lower bound shows that the request really waited and did not fail at once; it sits a
    // little under the 0.3 seconds to allow for timing differences.
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 2000ms);
}

TEST(HttpClient, DroppingARequestThatStillRunsCancelsItAtOnce) {
    LocalHttpServer silent({200, "{}", 0ms, true});
    auto start = std::chrono::steady_clock::now();
    {
        platform::HttpRequest request(silent.BaseUrl() + "/x", 4);
        std::this_thread::sleep_for(50ms);
        // Confirms the request is still running when the block ends, as otherwise its destructor
        // would have nothing to cancel.
        EXPECT_FALSE(request.IsDone());
    }
    // Measured after the block, so the destructor's time is included. Staying under 2 seconds
    // shows that it did not sit out the request's limit of 4.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2000ms);
}
