/*
 * Appends accepted events as lines to a local file, syncs them to disk and delivers them in
 * batches to a receiver. A side file stores the byte offset up to which lines were dealt with; an
 * upload reads from there, posts the complete lines and moves the offset after success, so a crash
 * in between repeats a batch rather than losing it. Either a worker thread or Update on the frame
 * loop drives these steps, under the same rules for batch size, delay and retry. _mutex guards the
 * wake-up counter and the queued log messages, _uploadMutex a whole pass of UploadPending.
 */
#include "ads/AnalyticsService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/HttpPost.h"
#include "platform/PreferenceStore.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// The held type survives: a bool is written as true or false and an int as a number, not as text.
nlohmann::json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// UTC with milliseconds. Division rounds towards zero, so times before 1970 need the correction:
// -1 ms gives second 0, lowered to -1, and fraction 999, which reads 1969-12-31T23:59:59.999Z.
std::string TimeText(AnalyticsService::Clock::time_point time) {
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    if (millis % 1000 < 0) --seconds;
    int fraction = static_cast<int>(((millis % 1000) + 1000) % 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, fraction);
    return text;
}

// write may take just part of the text or be interrupted by a signal, hence the loop. After a
// false return, the start of the text may already be in the file.
bool WriteAll(int fd, const std::string& text) {
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, at, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Missing files, folders, devices and errors all count as size 0, so callers need no error path of
// their own.
std::uintmax_t FileSize(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return 0;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// The bytes of a regular file from offset up to its size now; a device or folder reads as empty.
std::string ReadFrom(const std::filesystem::path& file, std::uintmax_t offset) {
    std::uintmax_t size = FileSize(file);
    // This also keeps the unsigned subtraction below from wrapping around when the file is shorter
    // than the offset.
    if (offset >= size) return {};
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::string text(static_cast<std::size_t>(size - offset), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // If the file shrank after its size was taken, the read falls short and the text is cut to the
    // bytes that really arrived.
    text.resize(in ? text.size() : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return text;
}

}  // namespace

AnalyticsService::AnalyticsService(Options options) : _options(std::move(options)) {
    if (!_options.now) _options.now = [] { return Clock::now(); };
    _loop.on = _options.uploadOnFrameLoop;
    // Must be noted before the default poster is filled in below; from then on post is set in both
    // cases and the two can't be told apart.
    _loop.userPoster = static_cast<bool>(_options.post);
    _loop.retryDelay = _options.retryDelay;
    if (!_options.post && !_options.endpoint.empty()) {
        std::string endpoint = _options.endpoint;
        long timeout = _options.timeoutSeconds;
        _options.post = [this, endpoint, timeout](const std::string& body, std::string& error) {
            platform::HttpPostResult result = platform::HttpPost(endpoint, body, ContentType, timeout, &_stop);
            error = result.error;
            return result.ok;
        };
    }
    // Called for its side effect: it copies the stored switch into _enabled before a worker can
    // read it.
    IsEnabled();
}

// _stop is set under the mutex so that a worker between testing its condition and falling asleep
// can't miss the wake-up. The join comes before the members go, since the worker uses them to its
// last step.
AnalyticsService::~AnalyticsService() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
    if (_fd >= 0) ::close(_fd);
}

// Reads the store afresh and refreshes _enabled, the atomic copy that the upload code looks at
// instead of the store.
bool AnalyticsService::IsEnabled() const {
    bool enabled = !_options.preferences || _options.preferences->GetInt(IsEnabledKey, 1) != 0;
    _enabled = enabled;
    return enabled;
}

void AnalyticsService::SetEnabled(bool enabled) {
    if (_options.preferences) _options.preferences->SetInt(IsEnabledKey, enabled ? 1 : 0);
    _enabled = enabled;
    {
        // No line was added, but the worker's wait ends only on _stop or a raised _waiting, so the
        // counter is raised to make it look at the switch again.
        std::lock_guard lock(_mutex);
        ++_waiting;
    }
    _wake.notify_all();
}

// Passing false does not stop uploads that have already started.
void AnalyticsService::SetInitializeOnStartup(bool initialize) {
    if (initialize && IsEnabled()) StartWorker();
}

void AnalyticsService::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!IsEnabled()) return;
    // The line is on disk before the worker is started or woken, so the recount after the wake-up
    // finds it. An event that could not be written wakes nobody.
    if (!Append(EventLine({name, parameters}, _options.now()))) return;
    StartWorker();
    {
        std::lock_guard lock(_mutex);
        ++_waiting;
    }
    _wake.notify_all();
}

std::string AnalyticsService::EventLine(const AnalyticsEvent& event, Clock::time_point time) {
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [key, value] : event.parameters) parameters[key] = ToJson(value);
    nlohmann::json line = {{"name", event.name}, {"parameters", parameters}, {"time", TimeText(time)}};
    // Content names are not guaranteed to be UTF-8; a line must still be written.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The file is opened by the first event and stays open until a write fails or the service ends. A
// run of failures is logged once; the next success arms the message again.
bool AnalyticsService::Append(const std::string& line) {
    if (_fd < 0) {
        _fd = ::open(_options.file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (_fd < 0) {
            if (!_hasLoggedWriteFailure)
                engine::Log::Error("Analytics events cannot be written to " + _options.file.string() + ": " + std::strerror(errno));
            _hasLoggedWriteFailure = true;
            return false;
        }
        // A line cut short by a crash must not swallow the next one.
        struct stat info {};
        // Starting from a newline means that an empty file or a failed read adds nothing. A
        // cut-off line that gets its newline here is later counted as damaged and skipped.
        char last = '\n';
        if (::fstat(_fd, &info) == 0 && info.st_size > 0 && ::pread(_fd, &last, 1, info.st_size - 1) == 1 && last != '\n')
            WriteAll(_fd, "\n");
    }
    if (!WriteAll(_fd, line) || ::fdatasync(_fd) != 0) {
        if (!_hasLoggedWriteFailure)
            engine::Log::Error("Analytics events cannot be written to " + _options.file.string() + ": " + std::strerror(errno));
        _hasLoggedWriteFailure = true;
        ::close(_fd);
        // The next event opens the file again and so repeats the check for a cut-off last line,
        // which a partial write may have left behind.
        _fd = -1;
        return false;
    }
    _hasLoggedWriteFailure = false;
    ++_loop.linesThisRun;
    return true;
}

std::filesystem::path AnalyticsService::CursorFile() const {
    std::filesystem::path cursor = _options.file;
    cursor += ".sent";
    return cursor;
}

// A missing or unreadable cursor reads as 0, which sends the whole file again.
std::uintmax_t AnalyticsService::ReadCursor() const {
    std::ifstream in(CursorFile());
    std::uintmax_t offset = 0;
    if (!(in >> offset)) return 0;
    // A cursor past the end belongs to a file that was replaced: start again from its beginning.
    return offset <= FileSize(_options.file) ? offset : 0;
}

// The offset goes to a temporary file that is then renamed over the cursor, so a reader finds the
// old number or the new one, not half of one. On failure the old cursor stays and the batch will
// be sent again.
bool AnalyticsService::WriteCursor(std::uintmax_t offset) const {
    std::filesystem::path temporary = CursorFile();
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << offset << "\n";
        // Flushing first lets a full disk show in the check below; the inner scope closes the file
        // before the rename.
        out.flush();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, CursorFile(), error);
    return !error;
}

// Counts newlines, so blank and damaged lines are included and a line without its end is not.
std::size_t AnalyticsService::PendingLines() const {
    std::string tail = ReadFrom(_options.file, ReadCursor());
    return static_cast<std::size_t>(std::count(tail.begin(), tail.end(), '\n'));
}

// Walks the unsent text line by line. With two complete lines of 10 bytes each, newlines included,
// and a 4-byte fragment after them, consumed ends at 20 and the fragment stays. Damaged lines
// count towards the limit, blank ones don't.
bool AnalyticsService::NextBatch(Batch& batch) {
    batch = Batch{};
    batch.offset = ReadCursor();
    std::string tail = ReadFrom(_options.file, batch.offset);

    nlohmann::json events = nlohmann::json::array();
    std::size_t lines = 0;
    while (lines < _options.maxLinesPerRequest) {
        std::size_t end = tail.find('\n', batch.consumed);
        if (end == std::string::npos) break;  // a line still being written waits for the next batch
        std::string_view line(tail.data() + batch.consumed, end - batch.consumed);
        batch.consumed = end + 1;
        if (line.empty()) continue;
        ++lines;
        // With exceptions switched off, bad JSON yields a discarded value, which is not an object
        // and so counts as damaged.
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object()) events.push_back(std::move(event));
        else ++batch.damaged;
    }
    // Tests the bytes, not the events: a batch of damaged or blank lines alone returns true with
    // an empty body, so that the cursor can still move past it.
    if (batch.consumed == 0) return false;
    batch.events = events.size();
    if (!events.empty()) batch.body = events.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return true;
}

void AnalyticsService::BatchSent(const Batch& batch) {
    if (batch.damaged > 0)
        Report(std::to_string(batch.damaged) + " damaged analytics lines in " + _options.file.string() + " were skipped");
    // For example, a batch from offset 1000 that took 250 bytes moves the cursor to 1250.
    if (!WriteCursor(batch.offset + batch.consumed)) Report("Analytics upload progress cannot be written to " + CursorFile().string());
}

bool AnalyticsService::UploadPending() {
    if (!_options.post) return true;
    // Held from reading the cursor until it is moved, so two callers can't post the same lines.
    std::lock_guard uploading(_uploadMutex);
    Batch batch;
    if (!NextBatch(batch)) return true;
    if (!batch.body.empty()) {
        std::string error;
        if (!_options.post(batch.body, error)) {
            Report("Analytics upload failed, " + std::to_string(batch.events) + " events kept for later: " + error);
            return false;
        }
    }
    BatchSent(batch);
    return true;
}

// Messages are queued because this also runs on the worker; ReportToLog hands them to the log on
// the frame loop.
void AnalyticsService::Report(std::string message) {
    std::lock_guard lock(_mutex);
    _reports.push_back(std::move(message));
}

void AnalyticsService::Update() {
    UploadOnFrameLoop();
    ReportToLog();
}

// Does one step per call: it either checks on a POST under way or decides whether to start one.
// Lines that arrive during a POST stay noted in _waiting until it is done.
void AnalyticsService::UploadOnFrameLoop() {
    FrameLoopUploads& loop = _loop;
    if (!loop.on || !loop.started) return;
    if (loop.sending) {
        if (!loop.sending->IsDone()) return;
        // The result is taken before reset destroys the request that holds it.
        platform::HttpPostResult result = loop.sending->Result();
        loop.sending.reset();
        FrameLoopBatchDone(result.ok, result.error);
        return;
    }
    bool hadNew = false;
    {
        std::lock_guard lock(_mutex);
        hadNew = _waiting > 0;
        _waiting = 0;
    }
    SteadyClock::time_point now = SteadyClock::now();
    if (hadNew) {
        std::size_t before = loop.pending;
        loop.pending = PendingLines();
        // The clock starts only when the queue was empty, so a steady trickle of lines can't keep
        // pushing the deadline back.
        if (before == 0 && loop.pending > 0) loop.oldest = now;
    }
    // With the defaults, 3 lines go once 30 seconds have passed and 20 go at once, but after a
    // failure both wait for retryAt.
    bool due = loop.pending > 0 && _enabled && (loop.pending >= _options.batchSize || now >= loop.oldest + _options.batchDelay) &&
               now >= loop.retryAt;
    if (!due) return;
    if (!NextBatch(loop.batch)) {
        loop.pending = 0;
        return;
    }
    if (loop.batch.body.empty()) {
        FrameLoopBatchDone(true, {});
    } else if (loop.userPoster) {
        std::string error;
        bool ok = _options.post(loop.batch.body, error);
        FrameLoopBatchDone(ok, error);
    } else {
        loop.sending = std::make_unique<platform::HttpPostRequest>(_options.endpoint, loop.batch.body, ContentType, _options.timeoutSeconds);
    }
}

void AnalyticsService::FrameLoopBatchDone(bool ok, const std::string& error) {
    FrameLoopUploads& loop = _loop;
    SteadyClock::time_point now = SteadyClock::now();
    if (ok) {
        BatchSent(loop.batch);
        loop.retryDelay = _options.retryDelay;
        loop.retryAt = {};
        loop.pending = PendingLines();
        // More than one request's worth follows at once; later lines start a batch of their own.
        loop.oldest = loop.pending >= _options.maxLinesPerRequest ? now - _options.batchDelay : now;
    } else {
        Report("Analytics upload failed, " + std::to_string(loop.batch.events) + " events kept for later: " + error);
        loop.retryAt = now + loop.retryDelay;
        // With the defaults, successive failures wait 60, 120, 240, 480 and 960 seconds, then 1800
        // from there on, as 1920 exceeds the maximum.
        loop.retryDelay = std::min(loop.retryDelay * 2, _options.maxRetryDelay);
    }
}

void AnalyticsService::ReportToLog() {
    std::vector<std::string> reports;
    {
        std::lock_guard lock(_mutex);
        // Swapped out under the lock and logged after it, so the worker is not held up by logging.
        reports.swap(_reports);
    }
    for (const std::string& report : reports) engine::Log::Warning(report);
}

// Can be called for every event: a running worker or a started frame loop ends it here. Without an
// endpoint nothing starts, even if a poster was given.
void AnalyticsService::StartWorker() {
    if (_options.endpoint.empty() || !_options.post || _worker.joinable() || _loop.started) return;
    if (!_loop.on) {
        try {
            _worker = std::thread([this] { WorkerLoop(); });
            return;
        } catch (const std::system_error&) {
            // No threads here (a browser page): the frame loop moves the uploads on instead.
            _loop.on = true;
        }
    }
    _loop.started = true;
    _loop.pending = PendingLines();
    // What earlier runs left goes out at once; this run's lines wait for their batch.
    bool leftByEarlierRuns = _loop.pending > _loop.linesThisRun;
    _loop.oldest = SteadyClock::now() - (leftByEarlierRuns ? _options.batchDelay : std::chrono::milliseconds(0));
}

void AnalyticsService::WorkerLoop() {
    SteadyClock::time_point oldest{};
    SteadyClock::time_point retryAt{};
    auto retryDelay = _options.retryDelay;
    // Counted before this run's lines, so that one written in between counts as this run's.
    std::size_t pending = PendingLines();
    std::size_t thisRun = _loop.linesThisRun;
    // What earlier runs left goes out at once; lines this run wrote before the worker started
    // wait for their batch as any other.
    if (pending > thisRun) oldest = SteadyClock::now() - _options.batchDelay;
    else if (pending > 0) oldest = SteadyClock::now();

    while (!_stop) {
        SteadyClock::time_point now = SteadyClock::now();
        bool due = pending > 0 && _enabled && (pending >= _options.batchSize || now >= oldest + _options.batchDelay) && now >= retryAt;
        if (due) {
            if (UploadPending()) {
                retryDelay = _options.retryDelay;
                retryAt = {};
                pending = PendingLines();
                // More than one request's worth follows at once; lines that came in meanwhile
                // start a batch of their own.
                oldest = pending >= _options.maxLinesPerRequest ? now - _options.batchDelay : now;
            } else {
                retryAt = now + retryDelay;
                retryDelay = std::min(retryDelay * 2, _options.maxRetryDelay);
            }
            // Back to the top without waiting: after a success more may be due already, and after
            // a failure retryAt holds the next try back.
            continue;
        }

        std::unique_lock lock(_mutex);
        // Tested under the lock before sleeping and at every wake-up, so an earlier notification
        // isn't lost and a spurious one is ignored.
        auto poked = [this] { return _stop || _waiting > 0; };
        if (pending == 0 || !_enabled) {
            // Nothing can fall due by time alone here, so the sleep has no deadline.
            _wake.wait(lock, poked);
        } else {
            SteadyClock::time_point until = std::max(oldest + _options.batchDelay, retryAt);
            // A full batch needn't wait for its age; only the retry time can still be holding it
            // back.
            if (pending >= _options.batchSize) until = retryAt;
            _wake.wait_until(lock, until, poked);
        }
        bool hadNew = _waiting > 0;
        // Cleared before the recount: a line that arrives in between raises it again and costs one
        // more count, but is not overlooked.
        _waiting = 0;
        lock.unlock();
        if (hadNew) {
            std::size_t before = pending;
            pending = PendingLines();
            if (before == 0 && pending > 0) oldest = SteadyClock::now();
        }
    }
}
