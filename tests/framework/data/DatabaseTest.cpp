/*
 * Runs the database layer against real SQLite files. NotesDB is a small BaseDbHelper whose
 * constructor opens "notes.db", so making a second one after the first has closed stands for a
 * restart of the app. UserProperty is tested in the same way as a store of keys that keeps values
 * in memory and on disk. Failures are provoked with bad SQL, a page limit, directories in place of
 * files and overwritten bytes, and are observed through return values, the "Db_error" events and
 * the room state. Checkpointer works on another thread, so tests drain it before they look at its
 * results.
 */
#include <sqlite3.h>

#include <atomic>
#include <thread>

#include "Velko/Classes/data/BaseDbHelper.h"
#include "Velko/Classes/data/Checkpointer.h"
#include "Velko/Classes/data/UserProperty.h"
#include "engine/io/Files.h"
#include "engine/io/Room.h"
#include "tests/framework/ServicesFixture.h"
#include "tests/support/SystemCalls.h"

using namespace engine;
using namespace orrin;
using testing::ElementsAre;

namespace {

class NotesDB : public BaseDbHelper {
public:
    explicit NotesDB(int version = 1, std::vector<std::string> upgrade = {})
        : BaseDbHelper(version), _upgrade(std::move(upgrade)) {
        // Opening belongs in this body: virtual calls made from the base constructor would not
        // reach createTables and updateTables here, and _upgrade would not be built yet.
        open("notes.db");
    }

    int upgradedFrom = 0;

private:
    void createTables() override { execSql("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT, data BLOB)"); }
    void updateTables(int stored) override {
        upgradedFrom = stored;
        // Results are ignored on purpose of the test: a failing statement must spoil the whole
        // upgrade even if the override does not report it.
        for (const std::string& sql : _upgrade) execSql(sql);
    }

    std::vector<std::string> _upgrade;
};

class DatabaseTest : public ServicesFixture {
protected:
    // Gives the "type" of each reported error in the order of reporting, so a test can check that
    // nothing else went wrong.
    std::vector<std::string> errorTypes() {
        std::vector<std::string> types;
        for (const Json& params : java.events("Db_error")) types.push_back(params["type"]);
        return types;
    }
};

TEST_F(DatabaseTest, AnUpgradeHappensWhollyOrNotAtAll) {
    EXPECT_EQ(NotesDB(1).getVersion(), 1);
    const std::string addColumn = "ALTER TABLE notes ADD COLUMN mood INTEGER";
    {
        // The first statement succeeds and the second fails, so the added column must be taken
        // back along with the version.
        NotesDB failed(2, {addColumn, "MISSPELT"});
        EXPECT_EQ(failed.getVersion(), 1);
        // Here getCount is the number of columns, as the table has no rows: id, text and data make
        // 3, and mood makes 4 after the upgrade that succeeds.
        EXPECT_EQ(failed.query("SELECT * FROM notes").getCount(), 3);
    }
    EXPECT_EQ(NotesDB(2, {addColumn}).query("SELECT * FROM notes").getCount(), 4);

    // A stored version above the requested one also goes through updateTables, which gets the
    // stored 2, and the file is then marked as version 1.
    NotesDB older(1);
    EXPECT_EQ(older.upgradedFrom, 2);
    EXPECT_EQ(older.getVersion(), 1);
}

TEST_F(DatabaseTest, ValuesAreStoredExactly) {
    NotesDB db;
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The "é" takes two bytes, which makes 29.
    const std::string text("'); DROP TABLE notes; -- é\0!", 29);
    // The five values fill the placeholders from left to right: three for the first row and two
    // for the second. The empty text of row 2 must stay distinct from the NULL of row 3.
    ASSERT_TRUE(
        db.execSql("INSERT INTO notes VALUES (?, ?, ?), (?, ?, NULL), (3, NULL, NULL)", 1, text, Bytes{0, 255}, 2, ""));

    Cursor row = db.query("SELECT text, data FROM notes ORDER BY id");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.getString(0), text);
    int size = 0;
    const auto* bytes = static_cast<const uint8_t*>(row.getBlob(1, size));
    EXPECT_EQ(Bytes(bytes, bytes + size), (Bytes{0, 255}));
    EXPECT_TRUE(row.next() && !row.isNullText(0));
    EXPECT_TRUE(row.next() && row.isNullText(0));
    EXPECT_FALSE(row.next());
    // A statement that returns rows counts as a success too.
    EXPECT_TRUE(db.execSql("SELECT * FROM notes"));
}

TEST_F(DatabaseTest, FailuresAreReportedAndChangeNothing) {
    NotesDB db;
    EXPECT_FALSE(db.query("SELEC 1").next());
    // One placeholder gets two values, so binding the second, a text, is what fails.
    EXPECT_FALSE(db.execSql("INSERT INTO notes (id) VALUES (?)", 1, "one too many"));
    // The second row repeats the key of the first, and the statement is undone as a whole, so the
    // count below is 0.
    EXPECT_FALSE(db.execSql("INSERT INTO notes (id) VALUES (2), (2)"));
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM notes"), 0);
    EXPECT_THAT(errorTypes(), ElementsAre("prepare", "bindText", "exeSql"));
}

TEST_F(DatabaseTest, AWriteThatTheDiskHasNoRoomForIsToldUntilOneIsTakenAgain) {
    NotesDB db;
    // Larger than a database page of 4096 bytes, so the row cannot fit into space the file already
    // has.
    const Bytes page(8192, 7);
    // The file may grow no further: SQLite then refuses as it does on a full disk.
    db.execSql("PRAGMA max_page_count = " + std::to_string(db.queryInt("PRAGMA page_count")));
    EXPECT_FALSE(db.execSql("INSERT INTO notes (data) VALUES (?)", page));
    // The function passed in ignores the failed insert, yet the transaction must still report
    // failure.
    EXPECT_FALSE(db.transaction([&] { db.execSql("INSERT INTO notes (data) VALUES (?)", page); }));
    EXPECT_TRUE(room::isOut());
    EXPECT_EQ(room::where(), files::getWritablePath());
    // An error of another kind must not be taken for news about the room, nor may the transaction
    // below, which only reads.
    EXPECT_FALSE(db.execSql("MISSPELT"));
    EXPECT_TRUE(db.transaction([&] { db.queryInt("SELECT COUNT(*) FROM notes"); }));
    EXPECT_TRUE(room::isOut()) << "only a write that reaches the file tells of room";

    db.execSql("PRAGMA max_page_count = 100000");
    EXPECT_TRUE(db.transaction([&] { db.execSql("INSERT INTO notes (data) VALUES (?)", page); }));
    EXPECT_FALSE(room::isOut());
    // One change when the room ran out and one when it came back; the second refused write did not
    // count again.
    EXPECT_EQ(room::changes(), 2U);
}

TEST_F(DatabaseTest, AFileThatCannotBeUsedOnlyGivesZeros) {
    // A directory under the file's name makes opening fail. Queries then give 0 instead of
    // stopping the app.
    files::createDirectories(stored("notes.db"));
    EXPECT_EQ(NotesDB().queryInt("SELECT COUNT(*) FROM notes"), 0);
    EXPECT_EQ(errorTypes().at(0), "open");

    files::createDirectories(stored("properties.db"));
    UserProperty properties;
    properties.set("hints", 3);
    // The value that could not be written is not kept in memory either, and isEmpty does not claim
    // that an unreadable store is empty.
    EXPECT_EQ(properties.getInt("hints"), 0);
    EXPECT_FALSE(properties.isEmpty());
}

TEST_F(DatabaseTest, ADamagedFileGivesWayToOneWithTheTablesThatCanBeRead) {
    constexpr size_t kPage = 4096;  // The schema has the first, "notes" the second and "extra" the third.
    NotesDB().execSql("INSERT INTO notes (id) VALUES (1)");
    NotesDB().execSql("CREATE TABLE extra AS SELECT 1");
    // Each temporary NotesDB above closes at the end of its line, so by now the file holds its
    // content without a log beside it.
    const std::string whole = files::readText(stored("notes.db"));
    const std::string noise(kPage, 'x');

    const std::pair<std::string, int> damagesAndNotesLeft[] = {
        {noise, 0},
        {whole.substr(0, kPage), 0},
        {whole.substr(0, 2 * kPage), 1},
        {whole.substr(0, 2 * kPage) + noise, 1},
        // A schema format above any that SQLite writes, which it reads no table of.
        {whole.substr(0, 44) + std::string("\0\0\0\x09", 4) + whole.substr(48), 0},
    };
    // Opening sets the damaged file aside unchanged and salvages what it can. The new note has id
    // 2, so it cannot collide with a salvaged note 1. With two whole pages left, for example, note
    // 1 survives and the count is 2.
    for (const auto& [damaged, notesLeft] : damagesAndNotesLeft) {
        files::write(stored("notes.db"), damaged);
        EXPECT_TRUE(NotesDB().execSql("INSERT INTO notes (id) VALUES (2)"));
        EXPECT_EQ(NotesDB().queryInt("SELECT COUNT(*) FROM notes"), notesLeft + 1);
        EXPECT_EQ(files::readText(stored("notes.db.damaged")), damaged);
    }
}

TEST_F(DatabaseTest, ALongLogOfCommitsIsWrittenIntoTheFileBesideThePlay) {
    NotesDB notes;
    ASSERT_TRUE(notes.execSql("INSERT INTO notes (id) VALUES (6)"));
    // Five million bytes make the log long enough for it to be written back without the database
    // being closed.
    ASSERT_TRUE(notes.execSql("INSERT INTO notes (id, data) VALUES (7, zeroblob(5000000))"));
    Checkpointer::drain();

    // Read as the file alone, without the log of commits beside it.
    sqlite3* file = nullptr;
    // With immutable=1 SQLite ignores the log, so the rows seen are those in the main file. The
    // helper must stay open meanwhile, since closing it would empty the log as well and prove
    // nothing.
    const std::string alone = "file:" + stored("notes.db") + "?immutable=1";
    ASSERT_EQ(sqlite3_open_v2(alone.c_str(), &file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(file, "SELECT group_concat(id) FROM notes", -1, &statement, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "6,7");
    // The text read above belongs to the statement, so it is compared first; and sqlite3_close
    // refuses a connection whose statements are not finalized.
    sqlite3_finalize(statement);
    sqlite3_close(file);
}

TEST_F(DatabaseTest, ALogThatTheLastSessionEmptiedIsStartedAsTheFileOpens) {
    NotesDB().execSql("INSERT INTO notes (id) VALUES (1)");
    ASSERT_EQ(files::size(stored("notes.db-wal")), 0) << "the log is emptied as the file closes";

    // The log's start waits for the disk, so it is made here rather than by the first commit of the play.
    NotesDB notes;
    // Nothing has been committed through this helper yet, so the log can only have grown while
    // opening.
    EXPECT_GT(files::size(stored("notes.db-wal")), 0);
    EXPECT_TRUE(notes.execSql("INSERT INTO notes (id) VALUES (2)"));
    EXPECT_EQ(notes.queryInt("SELECT COUNT(*) FROM notes"), 2);
}

TEST_F(DatabaseTest, ANewFileIsMadeWithoutWaitingForTheDiskAndFlushedOnAThread) {
    const std::thread::id opener = std::this_thread::get_id();
    // Atomic because the flush callback also runs on the background thread.
    std::atomic<int> here = 0, elsewhere = 0;
    test::calls::onFlush([&] { ++(std::this_thread::get_id() == opener ? here : elsewhere); });
    {
        NotesDB notes;
        // Checked right after opening and before any wait, so a flush on this thread can only come
        // from making the file.
        EXPECT_EQ(here, 0) << "a first launch makes its databases on the main thread";
        EXPECT_TRUE(notes.execSql("INSERT INTO notes (id) VALUES (1)"));
        Checkpointer::drain();
        EXPECT_GE(elsewhere, 3) << "the file, its log and its folder";
    }
    // The callback refers to counters of this test and must be gone before they are.
    test::calls::onFlush({});
    EXPECT_EQ(NotesDB().queryInt("SELECT COUNT(*) FROM notes"), 1);
}

TEST_F(DatabaseTest, PropertiesSurviveARestartAlsoAfterBeingReadWhileAbsent) {
    {
        UserProperty properties;
        EXPECT_TRUE(properties.isEmpty());
        // Reading the keys before they exist must not leave an absence in memory that hides the
        // values written below. The quote in "it's" would break SQL that is put together as text.
        EXPECT_EQ(properties.getString("it's") + properties.getString("hints"), "");
        properties.set("known", "old");
        // One batch both inserts a key, "it's", and updates another, "known".
        properties.updateProperties(std::map<std::string, std::string>{{"it's", "\"new\""}, {"known", "newer"}});
        properties.add("hints", 3);
        properties.add("hints", 2);
        // The key already holds 3 + 2 = 5, so 99 is not taken; "on" is absent and is stored as 1.
        properties.initValueIfNotExist("hints", 99);
        properties.initValueIfNotExist("on", true);
    }
    UserProperty properties;
    EXPECT_EQ(properties.getAll(), Json({{"it's", "\"new\""}, {"known", "newer"}, {"hints", 5}, {"on", 1}}));
    // A stored 5 does not read as true.
    EXPECT_FALSE(properties.getBool("hints"));
    properties.clearData();
    EXPECT_EQ(properties.getInt("hints"), 0);
    EXPECT_TRUE(UserProperty().isEmpty());
}

TEST_F(DatabaseTest, ABatchOfAnySizeWritesItsNewAndItsKnownKeysApart) {
    std::map<std::string, int> ones, twos;
    for (int number = 0; number < 700; ++number) ones["old" + std::to_string(number)] = 1;
    // Each old key appears twice in the second batch, as itself and with "new" before it: 700
    // known and 700 unknown keys, all set to 2.
    for (const auto& [key, one] : ones) twos[key] = twos["new" + key] = 2;

    UserProperty properties;
    properties.updateProperties(ones);
    // The first helper does not know of this key and will try to insert it. That failure must undo
    // all the inserts but none of the updates.
    UserProperty().set("newold699", 9);  // Behind its back, so that inserting the key fails.
    properties.updateProperties(twos);

    EXPECT_THAT(errorTypes(), ElementsAre("exeSql"));
    EXPECT_EQ(properties.getAll().size(), ones.size());
    UserProperty restarted;
    // On disk are the 700 old keys and the one written separately.
    EXPECT_EQ(restarted.getAll().size(), ones.size() + 1);
    // Both the memory of the first helper and the file must hold 2, hence 4.
    for (const auto& [key, one] : ones) EXPECT_EQ(properties.getInt(key) + restarted.getInt(key), 4) << key;
}

TEST_F(DatabaseTest, SumsStopAtTheEndOfTheirRange) {
    UserProperty properties;
    for (int twice = 0; twice < 2; ++twice) {
        properties.add("coins", INT_MAX);
        properties.addTimeLimitedProperty("lives", INT_MAX, -1);
    }
    // A second entry with another expiry makes the total of all entries pass the range, where the
    // loop above did so within a single entry.
    properties.set("lives", 1, kNow + 10);
    EXPECT_EQ(UserProperty().getInt("coins"), INT_MAX);
    EXPECT_EQ(properties.getTimeLimitedTotalCount("lives"), INT_MAX);
}

TEST_F(DatabaseTest, TimeLimitedCountsKeepTheirOrderAndExpire) {
    UserProperty properties;
    EXPECT_EQ(properties.getFirstTimeLimitedValue("k"), (TimeLimitedValue{0, -1}));
    properties.set("k", 5, -1);
    properties.set("k", 7, kNow + 20);
    // Adding twice with the same expiry merges into one entry with count 2. Entries are ordered by
    // expiry, and -1, which never expires, comes last.
    properties.addTimeLimitedProperty("k", 1, kNow + 10);
    properties.addTimeLimitedProperty("k", 1, kNow + 10);
    EXPECT_EQ(properties.getString("k"), R"([{"c":2,"t":1800000010},{"c":7,"t":1800000020},{"c":5,"t":-1}])");

    clock::advance(10);
    // An entry still counts at the very second of its expiry: 2 + 7 + 5 = 14. One second later the
    // 2 is gone and 12 remain.
    EXPECT_EQ(properties.getTimeLimitedTotalCount("k"), 14);
    clock::advance(1);
    EXPECT_EQ(properties.getTimeLimitedTotalCount("k"), 12);
    // A count of 0 removes an entry that has an expiry, but the lasting entry stays with a count
    // of 0.
    properties.set("k", 0, kNow + 20);
    properties.set("k", 0, -1);
    EXPECT_EQ(properties.getString("k"), R"([{"c":0,"t":-1}])");
}

}  // namespace
