#include "Velko/Classes/data/Checkpointer.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/TaskQueue.h"

using namespace engine;

namespace orrin {
namespace {

/// How long the log grows, in pages of 4 kB, before it is written into the file: as long as SQLite's own default.
/// The first commit after each checkpoint starts the log afresh and waits for the disk once, so this is also how
/// seldom a commit waits: once in some hundreds. The log that the last session emptied is started as the file opens.
constexpr int kPagesBeforeCheckpoint = 1000;

/// How long a commit may wait for a checkpoint that empties the log, in milliseconds: far longer than a slow disk
/// takes.
constexpr int kMostMillisecondsHeldBack = 5000;

/// Checkpoints have a queue of their own, so that a slow disk holds up no picture or other file being read.
TaskQueue& checkpoints() {
    static Immortal<TaskQueue> queue;
    return *queue;
}

/// The databases open now, for `checkpointAll`.
struct OpenLogs {
    std::mutex mutex;
    std::vector<std::weak_ptr<Checkpointer>> logs;
};

OpenLogs& openLogs() {
    static Immortal<OpenLogs> instance;
    [[maybe_unused]] static const int checkpointsAtExit = std::atexit([] {
        Checkpointer::checkpointAll();
        Checkpointer::drain();
    });
    return *instance;
}

/// For each connection to a file that logs its commits.
void configureLog(sqlite3* db) {
    // The log and its index stay when the last connection closes: the index could not be made again on a full disk.
    int keep = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    // A log that has been written into the file is cut to nothing as it starts afresh, and as the file is closed, so
    // that it keeps no room on the disk, nor a stale copy of a page that could hide damage to the file.
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = 0", nullptr, nullptr, nullptr);
}

/// Starts an empty log, which waits until the disk has its header, so that the first of the game's own commits need
/// not: the commit writes the file's first page as it is.
void startLog(sqlite3* db, const std::string& path) {
    struct stat status = {};
    if (::stat((path + "-wal").c_str(), &status) == 0 && status.st_size > 0) return;
    int id = 0;
    const auto onRow = [](void* out, int, char** row, char**) {
        *static_cast<int*>(out) = row[0] ? std::atoi(row[0]) : 0;
        return 0;
    };
    if (sqlite3_exec(db, "PRAGMA application_id", onRow, &id, nullptr) != SQLITE_OK) return;
    const std::string rewrite = "PRAGMA application_id = " + std::to_string(id);
    sqlite3_exec(db, rewrite.c_str(), nullptr, nullptr, nullptr);
}

std::string journalMode(sqlite3* db, const char* sql) {
    std::string mode;
    const auto onRow = [](void* out, int, char** row, char**) {
        *static_cast<std::string*>(out) = row[0] ? row[0] : "";
        return 0;
    };
    sqlite3_exec(db, sql, onRow, &mode, nullptr);
    return mode;
}

}  // namespace

std::shared_ptr<Checkpointer> Checkpointer::attach(sqlite3* db, const std::string& path, bool created) {
    // A new file's making takes six flushes otherwise, which a slow disk makes seconds: on the main thread, frames.
    if (created) sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    if (journalMode(db, "PRAGMA journal_mode = WAL") != "wal") return nullptr;
    configureLog(db);
    if (created) sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    // A checkpoint that empties the log holds back commits while it writes, and the game's commit waits for it rather
    // than fail: that is only after the background or at the end, and only while the disk is writing.
    sqlite3_busy_timeout(db, kMostMillisecondsHeldBack);
    auto checkpointer = std::make_shared<Checkpointer>(path);
    // This replaces SQLite's own checkpoints, which the committing thread would make, and wait for.
    const auto onCommit = [](void* self, sqlite3*, const char*, int pages) {
        if (pages >= kPagesBeforeCheckpoint) static_cast<Checkpointer*>(self)->queue();
        return SQLITE_OK;
    };
    sqlite3_wal_hook(db, onCommit, checkpointer.get());
    startLog(db, path);

    OpenLogs& open = openLogs();
    const std::lock_guard lock(open.mutex);
    std::erase_if(open.logs, [](const auto& log) { return log.expired(); });
    open.logs.push_back(checkpointer);
    return checkpointer;
}

void Checkpointer::flushCreated(sqlite3* db, const std::string& path) {
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    checkpoints().post([path] {
        const std::string folder = path.substr(0, path.find_last_of('/') + 1);
        for (const std::string& file : {path, path + "-wal", folder}) {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            if (::fdatasync(fd) != 0) log::error("cannot flush %s: %s", file.c_str(), std::strerror(errno));
            ::close(fd);
        }
    });
}

void Checkpointer::checkpointAll() {
    OpenLogs& open = openLogs();
    const std::lock_guard lock(open.mutex);
    for (const auto& log : open.logs) {
        if (const auto checkpointer = log.lock()) {
            checkpointer->_emptyNext = true;
            checkpointer->queue();
        }
    }
}

Checkpointer::~Checkpointer() {
    sqlite3_close_v2(_own);
}

void Checkpointer::drain() {
    checkpoints().drain();
}

void Checkpointer::queue() {
    if (_queued.exchange(true)) return;
    checkpoints().post([self = shared_from_this()] { self->checkpoint(); });
}

void Checkpointer::checkpoint() {
    // Cleared first, so that a commit made during this checkpoint queues the next one.
    _queued = false;
    if (!_own) {
        if (sqlite3_open_v2(_path.c_str(), &_own, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            log::error("cannot write the log of %s into it: %s", _path.c_str(), sqlite3_errmsg(_own));
            sqlite3_close_v2(std::exchange(_own, nullptr));
            return;
        }
        configureLog(_own);
        // Until it has read the file's header, a connection doesn't know that the file keeps a log.
        sqlite3_exec(_own, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    }
    // Passive: it takes what the log holds now and never makes the game's own connection wait; what it cannot take
    // yet, the next one will, and the next commit starts the log afresh. Emptying the log as well waits for no one
    // either: it gives up at once if the game is in the middle of a commit, and is made only when the game is not.
    const bool empty = _emptyNext.exchange(false);
    sqlite3_wal_checkpoint_v2(_own, "main", empty ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE, nullptr,
                              nullptr);
}

}  // namespace orrin
