// The analytics service as the game uses it: events as JSON lines in the data folder, the off
// switch, damaged and unwritable files, and uploads in batches that survive failures and restarts.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/AnalyticsService.h"
#include "engine/Log.h"
#include "platform/HttpPost.h"
#include "platform/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Gives each test an empty folder, the path of its events file and a preference store in memory. A
// service is built in the test's body from Local, so it is gone before the store it points to and
// the folder are. Tests that need a restart or an unusual file reuse or change the same options.
class AnalyticsFolder : public ::testing::Test {
protected:
    AnalyticsFolder() {
        folder = fs::temp_directory_path() /
                 ("geoquiz-analytics-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / AnalyticsService::FileName;
        engine::Log::SetEcho(false);
        // The recent log is shared by the whole process; without clearing it, CountLogged would
        // also count messages from earlier tests.
        engine::Log::ClearRecent();
    }
    ~AnalyticsFolder() override { fs::remove_all(folder); }

    // No endpoint: nothing runs by itself, the test calls the uploads.
    AnalyticsService::Options Local(AnalyticsService::Poster post = {}) {
        AnalyticsService::Options options;
        options.file = file;
        options.preferences = store.get();
        options.post = std::move(post);
        // The clock stands still, so time stamps can be compared exactly: 1741064767089 ms after
        // the epoch is 2025-03-04T05:06:07.089Z.
        options.now = [] { return AnalyticsService::Clock::time_point(std::chrono::milliseconds(1741064767089)); };
        return options;
    }
    std::vector<std::string> Lines() const {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Counts log entries, not occurrences: an entry holding the text twice adds 1.
    static int CountLogged(const std::string& part) {
        int count = 0;
        for (const engine::LogEntry& entry : engine::Log::Recent()) count += entry.message.find(part) != std::string::npos;
        return count;
    }
    // Polls every 5 ms for at most 10 s and returns as soon as the condition holds, so the long
    // limit costs time only in a failing test. The last check after the deadline covers a
    // condition that came true during the final sleep.
    static bool WaitFor(const std::function<bool()>& condition) {
        for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
            if (condition()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return condition();
    }

    fs::path folder, file;
    std::unique_ptr<platform::PreferenceStore> store = platform::PreferenceStore::InMemory();
};

// Answers each connection with the given status and keeps the requests it read.
class LocalServer {
public:
    // The port in the address stays 0, so the system picks a free one and getsockname reads it
    // back. The socket already listens when the constructor returns, so a client may connect
    // before the thread reaches accept.
    explicit LocalServer(int status) : _status(status) {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_socket, 4);
        socklen_t length = sizeof address;
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LocalServer() {
        ::shutdown(_socket, SHUT_RDWR);
        ::close(_socket);
        // Shutting the socket down makes the blocked accept fail, which ends Serve. The join must
        // finish before the members go, as the thread uses the promise and the status.
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/events"; }
    // May be called once per server; a second get_future on the same promise throws.
    std::future<std::string> firstRequest() { return _first.get_future(); }

    int port = 0;

private:
    // Takes one connection at a time until accept fails. A request can arrive in several pieces,
    // so it is read until the body announced by its headers is complete, and only then answered.
    void Serve() {
        bool first = true;
        for (;;) {
            int client = ::accept(_socket, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[4096];
            // npos means the full length isn't known yet. With the blank line found at 116 and a
            // Content-Length of 2, the request is complete at 116 + 4 + 2 = 122 bytes. The 16
            // skips "Content-Length: ", and stoul stops at the line end.
            std::size_t expected = std::string::npos;
            while (expected == std::string::npos || request.size() < expected) {
                ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                // A client that closes early or a read error ends the reading; what came so far is
                // still answered and kept.
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
                std::size_t headerEnd = request.find("\r\n\r\n");
                std::size_t lengthAt = request.find("Content-Length: ");
                if (headerEnd != std::string::npos && lengthAt != std::string::npos)
                    expected = headerEnd + 4 + std::stoul(request.substr(lengthAt + 16));
            }
            // "Connection: close" tells the client not to reuse a connection that is closed right
            // after the answer.
            std::string answer = "HTTP/1.1 " + std::to_string(_status) + " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
            // A promise takes one value; setting it again would throw on this thread and end the
            // process. Later requests are answered but not kept.
            if (first) _first.set_value(request);
            first = false;
        }
    }

    int _status;
    int _socket = -1;
    std::thread _thread;
    std::promise<std::string> _first;
};

}  // namespace

TEST_F(AnalyticsFolder, EachEventIsOneJsonLineWithItsNameParametersAndTime) {
    AnalyticsService service(Local());
    service.CustomEvent("endStandard", {{"language", std::string("English")}, {"levelNum", 3}, {"isLevelUp", true}});
    service.CustomEvent("startCustom", {});

    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    nlohmann::json first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["name"], "endStandard");
    // Compared as JSON, so the order of the keys in the line doesn't matter, but the types do: 3
    // stays a number and true a boolean.
    EXPECT_EQ(first["parameters"], nlohmann::json({{"language", "English"}, {"levelNum", 3}, {"isLevelUp", true}}));
    EXPECT_EQ(first["time"], "2025-03-04T05:06:07.089Z");
    // An event without parameters still carries an empty object, so a reader needn't handle a
    // missing or null field.
    EXPECT_EQ(nlohmann::json::parse(lines[1])["parameters"], nlohmann::json::object());
    EXPECT_EQ(service.PendingLines(), 2u);
}

TEST_F(AnalyticsFolder, TheStoredSwitchTurnsRecordingOffAndOn) {
    AnalyticsService service(Local());
    EXPECT_TRUE(service.IsEnabled());  // absent key: on

    service.SetEnabled(false);
    service.CustomEvent("startStandard", {});
    // The fallback of -1 tells a stored 0 from a switch that was never written.
    EXPECT_EQ(store->GetInt(AnalyticsService::IsEnabledKey, -1), 0);
    EXPECT_FALSE(fs::exists(file));

    // The store is changed behind the service's back, and the next event must follow it. A service
    // that kept the switch from its construction or from SetEnabled would fail here.
    store->SetInt(AnalyticsService::IsEnabledKey, 1);
    service.CustomEvent("startStandard", {});
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(AnalyticsFolder, ALineCutShortByACrashNeitherSwallowsTheNextNorHoldsUpUploads) {
    // The second line has neither its closing brackets nor a line end, as when a process dies
    // while writing. The next event must start a line of its own, or it would be glued to the
    // fragment and lost with it.
    std::ofstream(file) << R"({"name":"startStandard","parameters":{},"time":"2025-01-01T00:00:00.000Z"})" "\n"
                        << R"({"name":"endSta)";
    std::vector<std::string> bodies;
    AnalyticsService service(Local([&bodies](const std::string& body, std::string&) { return bodies.push_back(body), true; }));

    service.CustomEvent("startCustom", {});
    ASSERT_TRUE(service.UploadPending());
    service.ReportToLog();

    // The fragment stays in the file, giving three lines, but is left out of the batch, which
    // holds the two whole ones.
    ASSERT_EQ(Lines().size(), 3u);
    ASSERT_EQ(bodies.size(), 1u);
    nlohmann::json batch = nlohmann::json::parse(bodies[0]);
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0]["name"], "startStandard");
    EXPECT_EQ(batch[1]["name"], "startCustom");
    EXPECT_EQ(CountLogged("1 damaged analytics lines"), 1);
    // The damaged line counts as dealt with; if it stayed pending, each later upload would meet it
    // again.
    EXPECT_EQ(service.PendingLines(), 0u);
}

TEST_F(AnalyticsFolder, AFailedUploadKeepsItsLinesForTheNextBatchAndARestartSendsNothingTwice) {
    bool receiverUp = false;
    std::vector<std::string> bodies;
    auto post = [&](const std::string& body, std::string& error) {
        // The comma expression fills in the error text and then returns false; the service must
        // pass that text on to the log.
        if (!receiverUp) return error = "connection refused", false;
        bodies.push_back(body);
        return true;
    };
    {
        // The inner scope destroys this service before the next one opens the same file and
        // preferences, as a restart of the game would.
        AnalyticsService service(Local(post));
        service.CustomEvent("startStandard", {});
        service.CustomEvent("endStandard", {});
        EXPECT_FALSE(service.UploadPending());
        service.ReportToLog();
        EXPECT_EQ(CountLogged("connection refused"), 1);
        EXPECT_EQ(service.PendingLines(), 2u);

        service.CustomEvent("startCustom", {});
        receiverUp = true;
        EXPECT_TRUE(service.UploadPending());
        ASSERT_EQ(bodies.size(), 1u);
        // The two lines that failed and the one recorded since go out together, in one array of
        // three.
        EXPECT_EQ(nlohmann::json::parse(bodies[0]).size(), 3u);
        EXPECT_EQ(service.PendingLines(), 0u);
    }
    AnalyticsService restarted(Local(post));
    // With nothing left to send, an upload succeeds without calling post, so the count of bodies
    // stays at 1. What was sent must therefore be remembered outside the service object.
    EXPECT_TRUE(restarted.UploadPending());
    EXPECT_EQ(bodies.size(), 1u);
    EXPECT_EQ(Lines().size(), 3u);  // the record stays in the data folder
}

// Covers three ways to fail: the first two paths can't be opened as a file, while /dev/full opens
// but refuses what is written.
TEST_F(AnalyticsFolder, AnUnwritableFileNeverStopsTheGame) {
    struct Case {
        const char* what;
        fs::path file;
    } cases[] = {
        {"the file's name is taken by a folder", folder / "taken"},
        {"the folder is missing", folder / "missing" / AnalyticsService::FileName},
        {"the disk is full", "/dev/full"},
    };
    fs::create_directories(folder / "taken");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the expected count of 1 belongs to that case alone. Two events
        // are recorded, which shows the failure is logged once and not for each event.
        engine::Log::ClearRecent();
        AnalyticsService::Options options = Local();
        options.file = c.file;
        AnalyticsService service(options);

        service.CustomEvent("startStandard", {});
        service.CustomEvent("endStandard", {});

        EXPECT_EQ(CountLogged("Analytics events cannot be written"), 1);
        // Lines that never reached the file must not count as waiting, or uploads would look for
        // them.
        EXPECT_EQ(service.PendingLines(), 0u);
    }
}

TEST_F(AnalyticsFolder, UploadsRunOnAWorkerAndTheFrameLoopKeepsRecordingMeanwhile) {
    // The promises are declared before the service, so they outlive the worker that uses them
    // through the captured references.
    std::promise<std::thread::id> posted;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    AnalyticsService::Options options = Local([&, first = true](const std::string&, std::string&) mutable {
        // Only the first call may set the promise; the flag keeps a later batch from setting it
        // again.
        if (first) posted.set_value(std::this_thread::get_id());
        first = false;
        released.wait();
        return true;
    });
    // An endpoint switches the automatic uploads on. The test's own post takes the batches, so
    // nothing is sent to this address.
    options.endpoint = "http://127.0.0.1:9/events";
    options.batchSize = 2;
    // An hour's delay can't run out during the test, so only reaching two lines can start the
    // upload.
    options.batchDelay = 1h;
    AnalyticsService service(options);

    service.CustomEvent("startStandard", {});
    service.CustomEvent("endStandard", {});
    std::future<std::thread::id> poster = posted.get_future();
    ASSERT_EQ(poster.wait_for(10s), std::future_status::ready);
    EXPECT_NE(poster.get(), std::this_thread::get_id());

    // The receiver is still busy with the first batch.
    service.CustomEvent("startStandard", {});
    // The worker is still held in post, yet the event returned and its line is on disk, so
    // recording doesn't wait for an upload under way.
    EXPECT_EQ(Lines().size(), 3u);

    release.set_value();
    // The third line waits for a batch of its own.
    EXPECT_TRUE(WaitFor([&] { return service.PendingLines() == 1; }));
}

TEST_F(AnalyticsFolder, LinesLeftByAnEarlierRunGoOutWhenTheServiceStarts) {
    // Written before the service exists, so the line can only be found by reading the file, not
    // through CustomEvent.
    std::ofstream(file) << R"({"name":"endCustom","parameters":{},"time":"2025-01-01T00:00:00.000Z"})" "\n";
    std::promise<std::string> posted;
    AnalyticsService::Options options = Local([&](const std::string& body, std::string&) { return posted.set_value(body), true; });
    options.endpoint = "http://127.0.0.1:9/events";
    options.batchDelay = 1h;
    AnalyticsService service(options);

    // One line and an hour's delay show that the start itself makes leftover lines due, without
    // waiting for the batch delay.
    service.SetInitializeOnStartup(true);

    std::future<std::string> body = posted.get_future();
    ASSERT_EQ(body.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(nlohmann::json::parse(body.get())[0]["name"], "endCustom");
    // The body arrives from inside post, before the service has counted the line as sent, so the
    // count needs a wait of its own.
    EXPECT_TRUE(WaitFor([&] { return service.PendingLines() == 0; }));
}

TEST_F(AnalyticsFolder, TheEndpointReceivesEachBatchAsAJsonArray) {
    LocalServer server(200);
    std::future<std::string> request = server.firstRequest();
    // No post is given, so the service's own sender makes a real HTTP request to the local server.
    AnalyticsService::Options options = Local();
    options.endpoint = server.Url();
    options.batchSize = 1;
    AnalyticsService service(options);

    service.CustomEvent("startStandard", {{"levelNum", 2}});

    ASSERT_EQ(request.wait_for(10s), std::future_status::ready);
    std::string text = request.get();
    // rfind with position 0 matches only at the very start, so this checks the request line as a
    // prefix.
    EXPECT_EQ(text.rfind("POST /events HTTP/1.1\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("Content-Type: application/json\r\n"), std::string::npos) << text;
    nlohmann::json batch = nlohmann::json::parse(text.substr(text.find("\r\n\r\n") + 4));
    EXPECT_EQ(batch[0]["parameters"]["levelNum"], 2);
    EXPECT_TRUE(WaitFor([&] { return service.PendingLines() == 0; }));
}

TEST_F(AnalyticsFolder, ARefusedPostIsAFailureAndOnlyWebAddressesAreSent) {
    LocalServer server(503);
    platform::HttpPostResult refused = platform::HttpPost(server.Url(), "[]", AnalyticsService::ContentType, 5);
    EXPECT_FALSE(refused.ok);
    // The server did answer, so the status is reported, but an answer of 503 still isn't a
    // success.
    EXPECT_EQ(refused.status, 503);

    fs::path target = folder / "written-by-post";
    // A file address must be refused before anything is written; checking the target as well
    // catches a post that reports failure yet creates the file.
    platform::HttpPostResult local = platform::HttpPost("file://" + target.string(), "[]", AnalyticsService::ContentType, 5);
    EXPECT_FALSE(local.ok);
    EXPECT_FALSE(fs::exists(target));
}

// Where no thread starts (a browser page), the frame loop moves the uploads on: a batch goes out
// in the Update of the frame it becomes due, from the frame loop's own thread, and a failure
// waits out its retry delay before the same lines go again.
TEST_F(AnalyticsFolder, OnTheFrameLoopABatchGoesOutWhenDueAndAFailureWaitsItsRetryDelay) {
    bool receiverUp = false;
    std::vector<std::thread::id> posters;
    std::vector<std::string> bodies;
    AnalyticsService::Options options = Local([&](const std::string& body, std::string& error) {
        // Noted before the outcome is decided, so posters counts every attempt while bodies counts
        // only the accepted ones.
        posters.push_back(std::this_thread::get_id());
        if (!receiverUp) return error = "connection refused", false;
        bodies.push_back(body);
        return true;
    });
    options.endpoint = "http://127.0.0.1:9/events";
    options.uploadOnFrameLoop = true;
    options.batchSize = 2;
    options.batchDelay = 1h;
    options.retryDelay = 50ms;
    AnalyticsService service(options);

    service.CustomEvent("startStandard", {});
    service.Update();
    EXPECT_TRUE(posters.empty()) << "one line is not a batch yet";
    service.CustomEvent("endStandard", {});
    service.Update();
    ASSERT_EQ(posters.size(), 1u);
    EXPECT_EQ(posters[0], std::this_thread::get_id());
    EXPECT_EQ(CountLogged("connection refused"), 1);
    EXPECT_EQ(service.PendingLines(), 2u);

    receiverUp = true;
    // The receiver is back, but this frame comes before the 50 ms delay is over, so no second
    // attempt may be made.
    service.Update();
    EXPECT_EQ(posters.size(), 1u) << "the retry waits its delay";
    // 60 ms is past the 50 ms delay, so the next Update must send the same two lines again.
    std::this_thread::sleep_for(60ms);
    service.Update();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(bodies[0]).size(), 2u);
    EXPECT_EQ(service.PendingLines(), 0u);
}

TEST_F(AnalyticsFolder, OnTheFrameLoopThePostIsSentOffTheLoopAndTheEndpointGetsTheBatch) {
    LocalServer server(200);
    std::future<std::string> request = server.firstRequest();
    AnalyticsService::Options options = Local();
    options.endpoint = server.Url();
    options.uploadOnFrameLoop = true;
    options.batchSize = 1;
    AnalyticsService service(options);

    service.CustomEvent("endStandard", {{"levelNum", 3}});
    auto started = std::chrono::steady_clock::now();
    service.Update();
    // Bounds only the call that starts the post; the answer is waited for below.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 500ms) << "a frame does not wait for the answer";
    ASSERT_TRUE(WaitFor([&] {
        // In this mode the frame loop moves uploads on, so the wait has to keep calling Update, as
        // frames would.
        service.Update();
        return service.PendingLines() == 0;
    }));
    ASSERT_EQ(request.wait_for(10s), std::future_status::ready);
    std::string text = request.get();
    nlohmann::json batch = nlohmann::json::parse(text.substr(text.find("\r\n\r\n") + 4));
    EXPECT_EQ(batch[0]["parameters"]["levelNum"], 3);
}

TEST_F(AnalyticsFolder, OnTheFrameLoopLinesLeftByAnEarlierRunGoOutInTheFirstFrame) {
    std::ofstream(file) << R"({"name":"endCustom","parameters":{},"time":"2025-01-01T00:00:00.000Z"})" "\n";
    std::vector<std::string> bodies;
    AnalyticsService::Options options = Local([&](const std::string& body, std::string&) { return bodies.push_back(body), true; });
    options.endpoint = "http://127.0.0.1:9/events";
    options.uploadOnFrameLoop = true;
    options.batchDelay = 1h;
    AnalyticsService service(options);

    service.Update();
    EXPECT_TRUE(bodies.empty()) << "nothing moves before the service is started";
    service.SetInitializeOnStartup(true);
    // A single line goes out in the first frame after the start, although the batch delay is an
    // hour.
    service.Update();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(bodies[0])[0]["name"], "endCustom");
}
