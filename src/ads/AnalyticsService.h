// Where the game's analytics events go. Each event becomes one JSON line (name, parameters and
// the time) appended to a file in the player's data folder and on disk before the call returns;
// when the edition names an endpoint, a worker thread uploads the lines not yet sent in batches,
// so the frame loop never waits on the network and a failed upload is tried again later. The
// stored switch "isAnalyticsEnabled" (absent: on) turns all of it off.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace platform {
class HttpPostRequest;
class PreferenceStore;
}

using AnalyticsValue = std::variant<std::string, int, bool>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
};

// What the game needs of an analytics service: named custom events with parameters and a switch.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual bool IsEnabled() const = 0;
    // Whether the service starts its work (uploading what earlier runs left) as soon as it can.
    virtual void SetInitializeOnStartup(bool initialize) = 0;
    // Never fails as far as the caller can tell: problems go to the log.
    virtual void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

class AnalyticsService : public IAnalyticsService {
public:
    using Clock = std::chrono::system_clock;
    // Sends one batch body; true when the receiver took it. Called on the worker thread.
    using Poster = std::function<bool(const std::string& body, std::string& error)>;

    struct Options {
        std::filesystem::path file;
        std::string endpoint;  // empty: nothing is uploaded
        platform::PreferenceStore* preferences = nullptr;  // holds the switch; null: always on
        Poster post;           // unset: an HTTP POST of the body to the endpoint
        std::function<Clock::time_point()> now;  // unset: the system clock
        std::size_t batchSize = 20;              // an upload starts once this many lines wait...
        std::chrono::milliseconds batchDelay = std::chrono::seconds(30);  // ...or the oldest waited this long
        std::chrono::milliseconds retryDelay = std::chrono::seconds(60);  // after a failure, doubling
        std::chrono::milliseconds maxRetryDelay = std::chrono::minutes(30);
        std::size_t maxLinesPerRequest = 500;
        long timeoutSeconds = 10;
        // Uploads move on in Update, on the frame loop, with the POST sent off the loop (where
        // post is unset) instead of on a worker thread. Chosen by itself where no thread can start.
        bool uploadOnFrameLoop = false;
    };

    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* IsEnabledKey = "isAnalyticsEnabled";
    static constexpr const char* ContentType = "application/json";

    explicit AnalyticsService(Options options);
    ~AnalyticsService() override;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    bool IsEnabled() const override;
    void SetEnabled(bool enabled);
    void SetInitializeOnStartup(bool initialize) override;
    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    // On the frame loop: passes what the worker has to say to the engine's log.
    void ReportToLog();
    // On the frame loop, once a frame: ReportToLog, and the uploads where they run on the loop.
    void Update();

    // One upload of the lines not yet sent (at most maxLinesPerRequest, as one JSON array);
    // true when there was nothing to send or the receiver took it. The worker calls it.
    bool UploadPending();
    // Complete lines after the last uploaded one.
    std::size_t PendingLines() const;

    // The file that records how far uploads got: a byte offset into the event file.
    std::filesystem::path CursorFile() const;
    static std::string EventLine(const AnalyticsEvent& event, Clock::time_point time);

private:
    // The lines after the cursor as one request: body (empty when every line was damaged), the
    // offset they start at and the bytes they take.
    struct Batch {
        std::string body;
        std::uintmax_t offset = 0;
        std::size_t consumed = 0, events = 0, damaged = 0;
    };
    // False when no complete line waits.
    bool NextBatch(Batch& batch);
    // Moves the cursor past a batch the receiver took.
    void BatchSent(const Batch& batch);
    void UploadOnFrameLoop();
    void FrameLoopBatchDone(bool ok, const std::string& error);

    bool Append(const std::string& line);
    void StartWorker();
    void WorkerLoop();
    void Report(std::string message);
    std::uintmax_t ReadCursor() const;
    bool WriteCursor(std::uintmax_t offset) const;

    Options _options;
    int _fd = -1;
    bool _hasLoggedWriteFailure = false;
    mutable std::atomic<bool> _enabled{true};

    // Shared with the worker.
    std::mutex _uploadMutex;  // one upload at a time
    std::mutex _mutex;
    std::condition_variable _wake;
    std::size_t _waiting = 0;  // lines appended since the worker last looked
    std::vector<std::string> _reports;
    std::atomic<bool> _stop{false};
    std::thread _worker;

    // Uploads on the frame loop.
    struct FrameLoopUploads {
        bool on = false;
        bool started = false;     // as the worker would be
        bool userPoster = false;  // post came with the options: called right there
        std::size_t pending = 0;
        // Lines this run wrote; read by the worker too, to tell them from what earlier runs left.
        std::atomic<std::size_t> linesThisRun{0};
        std::chrono::steady_clock::time_point oldest{}, retryAt{};
        std::chrono::milliseconds retryDelay{0};
        std::unique_ptr<platform::HttpPostRequest> sending;
        Batch batch;
    } _loop;
};
