#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>

struct sqlite3;

namespace orrin {

/// Keeps the disk's pace out of a database's commits. Each commit is appended to a log beside the file (its "-wal")
/// and is safe from the moment it returns, also if the game is killed then; only a crash of the whole system can lose
/// the last few, and the file is still whole then. Writing the log into the file, which waits for the disk, is a
/// checkpoint, made here on a thread of its own once the log has grown long.
///
/// The log and its index stay beside the file when it is closed, so that a later launch on a full disk can still read
/// the file. Made by the database's helper on the main thread; lives while a checkpoint is queued.
class Checkpointer : public std::enable_shared_from_this<Checkpointer> {
public:
    /// Turns `db`'s file at `path` to a log of commits, and answers null where that cannot be done, as on a full disk,
    /// where the file then stays as it was: slower, but as safe. For a file made just now, `created`, none of it waits
    /// for the disk, and the connection flushes nothing until `flushCreated`.
    static std::shared_ptr<Checkpointer> attach(sqlite3* db, const std::string& path, bool created = false);

    /// Once a new file is made, with its tables: the connection flushes as any other from now on, and the file, its
    /// log and its folder are flushed on the checkpoints' thread. Until then a kill loses nothing of it; only a crash
    /// of the whole system may leave it damaged, and the next launch sets it aside and makes it anew.
    static void flushCreated(sqlite3* db, const std::string& path);

    explicit Checkpointer(std::string path) : _path(std::move(path)) {}
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;
    ~Checkpointer();

    /// Queues a checkpoint of every open database, however short its log: for when the game may soon be stopped
    /// without a word, as in the background, since the log is the one copy of its commits until then. The end of
    /// the game makes them too, and waits for them.
    static void checkpointAll();

    /// Blocks until every checkpoint queued so far has been made.
    static void drain();

private:
    /// After a commit that has left the log long, on the committing thread, and for `checkpointAll`.
    void queue();
    /// On the checkpoints' thread.
    void checkpoint();

    const std::string _path;
    sqlite3* _own = nullptr;  ///< The checkpoints' own connection, used on their thread only.
    std::atomic<bool> _queued = false;
    /// Whether the next checkpoint also empties the log, whose copies of pages would otherwise stay until the next
    /// commit, and could take the place of newer ones if the log were damaged while the game was not running.
    std::atomic<bool> _emptyNext = false;
};

}  // namespace orrin
