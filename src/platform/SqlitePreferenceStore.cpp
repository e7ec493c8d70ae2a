/*
 * Keeps preferences in a one-table SQLite database, in a file or in memory. OpenFile tries the
 * file, and Prepare checks its shape before changing it; depending on the outcome the file is
 * used, copied into memory, or moved aside for a fresh one. The constructor then prepares five
 * statements that later calls share. Getters go through Find and setters through Write, and each
 * use must reset its statement before the next. Transactions are counted, so that only the
 * outermost pair reaches SQLite.
 */
#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/Log.h"

namespace platform {
namespace {

// The value column has no declared type, so SQLite keeps integers, floats and text as they were
// bound instead of converting them. The in-memory store uses the same table, which lets
// CopyReadOnly insert rows unchanged.
constexpr const char* CreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)";

// Damaged: SQLite says the file is not a sound store, so it is set aside. Busy: another program
// holds it. Unwritable: it cannot be written now (a full disk, a read-only folder, no journal).
enum class Outcome { Ready, Damaged, Busy, Unwritable };

// The default is success, so an empty OpenAttempt returned from Prepare means the store is ready.
struct OpenAttempt {
    Outcome outcome = Outcome::Ready;
    std::string reason;
};

bool IsBusy(int code) {
    // Extended result codes keep the primary code in the low byte: 517 & 0xff is 5, which is
    // SQLITE_BUSY.
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Steps a statement that answers with one text per row, collecting the rows.
int QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // Rows are appended to what the vector already holds, so callers clear it between queries.
        // A NULL becomes empty text.
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Must run before the handle is closed, because the message is read from it. Without a handle the
// text comes from the code alone.
OpenAttempt Fail(sqlite3* db, int code) {
    OpenAttempt attempt;
    int primary = code & 0xff;
    attempt.outcome = IsBusy(code)                                          ? Outcome::Busy
                      : primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Outcome::Damaged
                                                                              : Outcome::Unwritable;
    attempt.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return attempt;
}

// Brings an opened file into shape: its journal, full sync, the one table; anything else is damage.
OpenAttempt Prepare(sqlite3* db, SqlitePreferenceStore::Journal journal) {
    // Only reads until the file is known to be a store: one set aside keeps the bytes it had.
    std::vector<std::string> rows;
    // The filter hides SQLite's own entries, such as the automatic index behind the text primary
    // key; with it counted, a sound store would show two names and be taken for damaged. The
    // escape makes the underscore literal instead of a wildcard.
    int rc = QueryTexts(db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", rows);
    if (rc != SQLITE_OK) return Fail(db, rc);
    if (rows.empty()) {
        // A new store holds nothing a crash could lose: it is made without waiting for the disk
        // (a torn one fails the check at the next start and is set aside for a fresh one). Every
        // write after this waits for the disk again.
        rc = sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(db, rc);
        rc = QueryTexts(db, "PRAGMA journal_mode=WAL", rows);
        if (rc != SQLITE_OK) return Fail(db, rc);
        rows.clear();
        rc = sqlite3_exec(db, CreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(db, rc);
    } else {
        if (rows.size() != 1 || rows[0] != "preferences") return {Outcome::Damaged, "unexpected tables"};
        // The names are compared in table order, so a missing, extra or reordered column is
        // refused.
        std::vector<std::string> columns;
        sqlite3_stmt* info = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('preferences') ORDER BY cid", -1, &info, nullptr);
        if (rc != SQLITE_OK) return Fail(db, rc);
        while ((rc = sqlite3_step(info)) == SQLITE_ROW)
            columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
        sqlite3_finalize(info);
        if (rc != SQLITE_DONE) return Fail(db, rc);
        if (columns != std::vector<std::string>{"key", "type", "value"})
            return {Outcome::Damaged, "unexpected columns in the preferences table"};
    }

    rows.clear();
    // A sound file answers with the single row "ok"; otherwise the rows describe the problems, and
    // the first one becomes the reason.
    rc = QueryTexts(db, "PRAGMA quick_check", rows);
    if (rc != SQLITE_OK) return Fail(db, rc);
    if (rows.empty() || rows[0] != "ok") return {Outcome::Damaged, rows.empty() ? "integrity check failed" : rows[0]};

    rows.clear();
    bool writeAhead = journal == SqlitePreferenceStore::Journal::WriteAhead;
    rc = QueryTexts(db, writeAhead ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", rows);
    if (rc != SQLITE_OK) return Fail(db, rc);
    if (rows.empty() || rows[0] != (writeAhead ? "wal" : "delete"))
        return {Outcome::Damaged, writeAhead ? "the file cannot use write-ahead logging" : "the file cannot use a rollback journal"};
    // The setting belongs to the connection and is not stored in the file, so it is made at each
    // opening. It also ends the OFF used while a new store was created.
    rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc);
    return {};
}

// Leaves db set only when the outcome is Ready; otherwise the handle is closed and db is null.
OpenAttempt TryOpen(const std::filesystem::path& file, SqlitePreferenceStore::Journal journal, sqlite3*& db) {
    db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        // Waits up to two seconds for another program's lock before SQLite reports the store as
        // busy.
        sqlite3_busy_timeout(db, 2000);
        // SQLite reads little or nothing at opening, so a file that is no database usually shows
        // itself only at the first query in here.
        OpenAttempt attempt = Prepare(db, journal);
        if (attempt.outcome == Outcome::Ready) return attempt;
        sqlite3_close(db);
        db = nullptr;
        return attempt;
    }
    // A failed opening can still hand back a handle, which carries the message and has to be
    // closed as well.
    OpenAttempt attempt = Fail(db, rc);
    sqlite3_close(db);
    db = nullptr;
    return attempt;
}

// UTC with the year first, so the names sort by time whatever the local time zone. The text takes
// 15 characters and its terminator.
std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Renames the file and its journal files aside; the new name, or empty when it could not move.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::string base = file.string() + ".damaged-" + Timestamp();
    std::filesystem::path target = base;
    std::error_code error;
    // Two moves within one second would get the same name, so the later ones end in "-2", "-3" and
    // so on.
    for (int n = 2; std::filesystem::exists(target, error); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(file, target, error);
    // The main file moves first. If that fails, its journals are left in place, still matching it.
    if (error) return {};
    // A journal left behind would be replayed into the fresh store.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        // SQLite finds a journal by adding the suffix to the full database name. Using the new
        // name plus the same suffix keeps the journal with the store that was set aside.
        std::filesystem::path journal = file.string() + suffix;
        if (std::filesystem::exists(journal, error))
            std::filesystem::rename(journal, target.string() + suffix, error);
        // Reached with the journal still present only when the rename failed; deleting it is then
        // the remaining way to keep it from the fresh store.
        if (std::filesystem::exists(journal, error)) std::filesystem::remove(journal, error);
    }
    return target;
}

// A default string_view has a null pointer, which SQLite would bind as NULL, and the table refuses
// NULL. Pointing at empty text stores an empty string instead.
const char* Text(std::string_view text) { return text.data() ? text.data() : ""; }

// Copies the rows of a store that cannot be written into the in-memory database db; false when the
// file cannot even be read.
bool CopyReadOnly(const std::filesystem::path& file, sqlite3* db, std::string& reason) {
    sqlite3* source = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
    // Opening alone does not show whether the rows can be read, so a small query tests it before
    // the normal path is chosen.
    if (rc == SQLITE_OK) rc = sqlite3_exec(source, "SELECT 1 FROM preferences LIMIT 1", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Without its shared-memory file a journalled store cannot even be read normally; read the
        // main file as it lies (changes still in the journal stay there for a later run).
        sqlite3_close(source);
        source = nullptr;
        std::string uri = "file:";
        // Characters such as '?', '#' and '%' have a meaning in a URI, so everything outside the
        // plain set is escaped: a space becomes "%20". The unsigned char keeps each escape at two
        // digits, which with '%' and the terminator fills the four bytes.
        for (unsigned char c : file.string()) {
            if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
                uri += static_cast<char>(c);
            } else {
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", c);
                uri += escaped;
            }
        }
        uri += "?immutable=1";
        rc = sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    sqlite3_stmt* rows = nullptr;
    sqlite3_stmt* insert = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(source, "SELECT key, type, value FROM preferences", -1, &rows, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    // A row that is inserted sets rc back to SQLITE_OK and the loop goes on. It ends with
    // SQLITE_DONE after the last row, or with an error from either side, and only the former
    // counts as copied.
    while (rc == SQLITE_OK && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
        // Result columns count from 0 and parameters from 1. Binding the value itself keeps its
        // storage type.
        for (int column = 0; column < 3; ++column) sqlite3_bind_value(insert, column + 1, sqlite3_column_value(rows, column));
        rc = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
        sqlite3_reset(insert);
    }
    bool copied = rc == SQLITE_DONE;
    if (!copied) reason = source ? sqlite3_errmsg(source) : sqlite3_errstr(rc);
    // Statements go before the connection, since sqlite3_close refuses to close one that still has
    // some.
    sqlite3_finalize(rows);
    sqlite3_finalize(insert);
    sqlite3_close(source);
    // Removes the rows that arrived before the failure, so the player does not see half a store.
    if (!copied) sqlite3_exec(db, "DELETE FROM preferences", nullptr, nullptr, nullptr);
    return copied;
}

// Converting a double outside the int range is undefined, so the limits are tested first: 3e9
// gives 2147483647. Within the range the fraction is dropped, and -2.9 gives -2.
int ClampToInt(double value, int fallback) {
    if (std::isnan(value)) return fallback;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Narrowing to float first gives the shortest text that reads back as the same float. A stored
// 0.1f prints as "0.1" and not with the extra digits its double form carries.
std::string FloatText(double value) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, static_cast<float>(value));
    return std::string(text, result.ptr);
}

// Accepts a number only when it uses up the whole text. "12" is an integer; "1.5" stops the
// integer parse at the dot and is then read as a real; "12abc" fails both. A whole number too
// large for long long is also read as a real.
bool ParseWhole(std::string_view text, long long& integer, double& real, bool& isInteger) {
    const char* end = text.data() + text.size();
    auto asInteger = std::from_chars(text.data(), end, integer);
    if (asInteger.ec == std::errc() && asInteger.ptr == end && !text.empty()) {
        isInteger = true;
        return true;
    }
    auto asReal = std::from_chars(text.data(), end, real);
    isInteger = false;
    return asReal.ec == std::errc() && asReal.ptr == end && !text.empty();
}

// The text is fetched before its size, so that the byte count belongs to the converted text. Using
// the count keeps zero bytes inside a string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return std::string(text ? reinterpret_cast<const char*>(text) : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::string ValueText(sqlite3_stmt* statement, int column) {
    // Goes by how SQLite stored the value, not by the type column beside it.
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return FloatText(sqlite3_column_double(statement, column));
        default: return ColumnText(statement, column);
    }
}

// Leaves a statement ready for its next use whichever way the caller returns.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        // A query left on a row keeps its read open, and parameters of a stepped statement cannot
        // be bound again until it is reset. Clearing the bindings keeps an old value out of the
        // next use.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

// The statements share one owner, so that they can be finalized together before the connection
// closes. A slot stays null when its preparation failed, and finalizing null does nothing.
struct SqlitePreferenceStore::Statements {
    sqlite3_stmt* find = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* all = nullptr;

    ~Statements() {
        for (sqlite3_stmt* s : {find, set, remove, removeAll, all}) sqlite3_finalize(s);
    }
};

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenFile(const std::filesystem::path& file, Journal journal) {
    std::error_code error;
    // A failure here is not examined, because the attempt to open the file then fails and reports
    // it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);

    sqlite3* db = nullptr;
    OpenAttempt attempt = TryOpen(file, journal, db);
    if (attempt.outcome == Outcome::Ready) return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(db, file));

    if (attempt.outcome == Outcome::Busy || attempt.outcome == Outcome::Unwritable) {
        // Not damaged, so it stays where it is: the run shows what it holds and saves nothing.
        std::string why = attempt.outcome == Outcome::Busy ? "is locked by another program" : "cannot be written";
        // The in-memory store has no file behind it, so changes made to the copied rows end with
        // the run.
        std::unique_ptr<SqlitePreferenceStore> store = OpenInMemory();
        std::string reason;
        if (std::filesystem::exists(file, error) && CopyReadOnly(file, store->_db, reason)) {
            engine::Log::Error("Preference store " + file.string() + " " + why + " (" + attempt.reason +
                               "); progress is shown, but nothing of this run will be saved.");
        } else {
            engine::Log::Error("Preference store " + file.string() + " " + why + " (" + attempt.reason +
                               "); settings of this run are kept in memory only.");
        }
        return store;
    }

    // Only a damaged file gets this far. Without a successful move there is no second attempt, so
    // a file that could not be set aside is not opened again.
    std::filesystem::path aside = std::filesystem::exists(file, error) ? MoveAside(file) : std::filesystem::path{};
    if (!aside.empty()) {
        std::string damage = attempt.reason;
        // The old name is free now, so this creates a new database. It is tried once, and another
        // failure leads to the in-memory store.
        attempt = TryOpen(file, journal, db);
        if (attempt.outcome == Outcome::Ready) {
            engine::Log::Error("Preference store " + file.string() + " could not be read (" + damage +
                               "); it was moved to " + aside.string() + " and a fresh store started.");
            return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(db, file));
        }
    }
    engine::Log::Error("Preference store " + file.string() + " could not be opened (" + attempt.reason +
                       "); settings of this run are kept in memory only.");
    return OpenInMemory();
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenInMemory() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, CreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Only an exhausted memory gets here; nothing sensible is left to fall back to.
        engine::Log::Error(std::string("Preference store in memory could not be created: ") + sqlite3_errmsg(db));
    }
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(db, {}));
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, std::filesystem::path file)
    : _db(db), _file(std::move(file)), _statements(std::make_unique<Statements>()) {
    // The table must exist before this runs, since SQLite checks it while preparing. The
    // persistent flag tells SQLite that the statements will be kept and reused for long.
    auto prepare = [this](const char* sql, sqlite3_stmt*& statement) {
        if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            engine::Log::Error(std::string("Preference store statement failed: ") + sqlite3_errmsg(_db));
    };
    prepare("SELECT value FROM preferences WHERE key = ?1", _statements->find);
    // Replaces type and value together when the key exists, so a key keeps one row even when an
    // int is later stored as a string.
    prepare("INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
            _statements->set);
    prepare("DELETE FROM preferences WHERE key = ?1", _statements->remove);
    prepare("DELETE FROM preferences", _statements->removeAll);
    prepare("SELECT key, type, value FROM preferences ORDER BY key", _statements->all);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Members are destroyed only after this body, which would be too late: the statements have to
    // be gone before the connection can close.
    _statements.reset();
    sqlite3_close(_db);
}

// On success the shared statement stays on the row, and the caller reads column 0 from it. Callers
// therefore set up a ResetOnExit before calling. A read error is logged and then treated like an
// absent key.
bool SqlitePreferenceStore::Find(std::string_view key) const {
    sqlite3_stmt* s = _statements->find;
    if (!s) return false;
    sqlite3_bind_text(s, 1, Text(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE)
        engine::Log::Error("Could not read preference " + std::string(key) + ": " + sqlite3_errmsg(_db));
    return false;
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    ResetOnExit reset{_statements->find};
    if (!Find(key)) return defaultValue;
    sqlite3_stmt* s = _statements->find;
    switch (sqlite3_column_type(s, 0)) {
        // The detour through double costs nothing here: it holds every int exactly, and larger
        // values are clamped anyway.
        case SQLITE_INTEGER: return ClampToInt(static_cast<double>(sqlite3_column_int64(s, 0)), defaultValue);
        case SQLITE_FLOAT: return ClampToInt(sqlite3_column_double(s, 0), defaultValue);
        default: {
            long long integer = 0;
            double real = 0;
            bool isInteger = false;
            std::string text = ColumnText(s, 0);
            // Text that is not wholly a number gives the default: "7.9" reads as 7, "7 lives" as
            // the default.
            if (!ParseWhole(text, integer, real, isInteger)) return defaultValue;
            return ClampToInt(isInteger ? static_cast<double>(integer) : real, defaultValue);
        }
    }
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    ResetOnExit reset{_statements->find};
    if (!Find(key)) return defaultValue;
    sqlite3_stmt* s = _statements->find;
    switch (sqlite3_column_type(s, 0)) {
        // A float holds whole numbers exactly only up to 16777216, so a stored 16777217 reads back
        // as 16777216.
        case SQLITE_INTEGER: return static_cast<float>(sqlite3_column_int64(s, 0));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(s, 0));
        default: {
            long long integer = 0;
            double real = 0;
            bool isInteger = false;
            std::string text = ColumnText(s, 0);
            if (!ParseWhole(text, integer, real, isInteger)) return defaultValue;
            return isInteger ? static_cast<float>(integer) : static_cast<float>(real);
        }
    }
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    ResetOnExit reset{_statements->find};
    if (!Find(key)) return std::string(defaultValue);
    // The text is copied into the result before the guard resets the statement, which would end
    // the life of SQLite's own buffer.
    return ValueText(_statements->find, 0);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    ResetOnExit reset{_statements->find};
    return Find(key);
}

// Expects parameters 2 and 3 to be bound already when storing; it adds the key, runs the statement
// and clears all bindings. Outside a transaction the step commits by itself. A failure is only
// logged, so callers do not learn of it.
void SqlitePreferenceStore::Write(sqlite3_stmt* s, std::string_view key, const char* action) {
    if (!s) return;
    ResetOnExit reset{s};
    // Deleting everything takes no parameter; its key serves only the log message.
    if (s != _statements->removeAll)
        sqlite3_bind_text(s, 1, Text(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s) != SQLITE_DONE)
        engine::Log::Error(std::string("Could not ") + action + " preference " + std::string(key) + ": " +
                           sqlite3_errmsg(_db));
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    // The literal lives as long as the program, so SQLite may use it without making a copy.
    sqlite3_bind_text(_statements->set, 2, "int", -1, SQLITE_STATIC);
    sqlite3_bind_int64(_statements->set, 3, value);
    Write(_statements->set, key, "store");
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    sqlite3_bind_text(_statements->set, 2, "float", -1, SQLITE_STATIC);
    // SQLite keeps no NaN; such a value reads back as 0.
    sqlite3_bind_double(_statements->set, 3, std::isnan(value) ? 0.0 : static_cast<double>(value));
    Write(_statements->set, key, "store");
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_bind_text(_statements->set, 2, "string", -1, SQLITE_STATIC);
    sqlite3_bind_text(_statements->set, 3, Text(value), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    Write(_statements->set, key, "store");
}

// Only the step from depth 0 to 1 opens a transaction. IMMEDIATE takes the write lock now, so a
// conflict with another program shows here and not halfway through the group. If it fails, the
// depth still counts and each write commits on its own.
void SqlitePreferenceStore::Begin() {
    if (_transactionDepth++ > 0) return;
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        engine::Log::Error(std::string("Could not begin writing preferences together: ") + sqlite3_errmsg(_db));
}

void SqlitePreferenceStore::Commit() {
    // With two nested transactions the depth goes 1, 2, then back to 1, where the inner end
    // returns, and to 0, where the outer one commits.
    if (_transactionDepth == 0 || --_transactionDepth > 0) return;
    // Autocommit is on when no transaction is open, either because BEGIN failed or because SQLite
    // rolled back after an error. There is nothing to commit then.
    if (sqlite3_get_autocommit(_db)) return;
    if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::Log::Error(std::string("Could not store preferences written together: ") + sqlite3_errmsg(_db));
        // A failed COMMIT can leave the transaction open, and later writes would pile up inside
        // it. Rolling back gives up the whole group and returns to single commits.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) { Write(_statements->remove, key, "delete"); }

void SqlitePreferenceStore::DeleteAll() { Write(_statements->removeAll, "(all)", "delete"); }

std::vector<PreferenceStore::Entry> SqlitePreferenceStore::AllEntries() const {
    std::vector<Entry> entries;
    sqlite3_stmt* s = _statements->all;
    if (!s) return entries;
    ResetOnExit reset{s};
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) entries.push_back({ColumnText(s, 0), ColumnText(s, 1), ValueText(s, 2)});
    // The rows read before an error are still returned, so after this message the list may be
    // incomplete.
    if (rc != SQLITE_DONE) engine::Log::Error(std::string("Could not list preferences: ") + sqlite3_errmsg(_db));
    return entries;
}

}  // namespace platform
