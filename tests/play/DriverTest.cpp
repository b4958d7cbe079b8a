/*
 * Checks what the driver program answers, what it refuses and what it leaves on the disk. The
 * Driver tests talk to a running game through Drive, one command and one JSON answer at a time.
 * Most Startup tests run the program through the shell instead, because a refused start ends with
 * status 1 and a message, which they catch in a file and compare. Between runs they damage, block
 * or link files in the data folder, then look at the files themselves to see that nothing else was
 * touched.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/level/model/LevelBounds.h"
#include "game/level/model/Puzzle.h"
#include "tests/support/Drive.h"
#include "tests/support/HeavyLevels.h"

using namespace engine;
using test::Drive;
using testing::HasSubstr;

namespace {

TEST(Driver, AnswersABadCommandWithAnErrorAndGoesOn) {
    Drive game;
    // Some lines are malformed, and others are well formed but fail as they run: nothing named
    // Nobody turns up within 0.1 seconds, and no picture can be written under /proc.
    for (const char* line :
         {"dance", "wait", "wait soon", "wait -1", "wait nan", "tap Nobody", "tap \"open", "until Nobody 0.1",
          "resize 0 0", "ads maybe", "type hello", "shot /proc/none/a.png", "state now"}) {
        const Json answer = game.ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        // A missing error text reads as the empty default, so it fails here too.
        EXPECT_NE(opt(answer, "error", ""), "") << line;
    }
    // Still the splash: the refused commands neither ended the game nor carried it on to the next
    // scene.
    EXPECT_EQ(game.state()["scene"], "SplashScene");
}

TEST(Driver, RefusesALevelFileOutOfBoundsAndSaysWhy) {
    const Json pin = {{"h", {100, 200}}, {"t", {300, 200}}};
    const auto balls = [](int count, double least, double most) {
        return Json{{"b", {{{"p", {375, 900}}, {"n", count}, {"min", least}, {"max", most}}}}};
    };
    // The division rounds down, so one ball more than this, at ten each, is sure to pass the
    // limit: a limit of 605 would give 60, and 61 balls split into 610.
    const int mostBig = level_bounds::kMaxBalls / kBallsPerBigBall;
    struct Case {
        std::string text;
        std::string refusal;  ///< Empty for a level that is played.
    };
    // Where it can, a limit is tried from both sides: the value at the limit must play and the
    // next step must be refused. The text "750 x 12001" also ties the test to a greatest height of
    // 12000, so a change of that constant has to be made here too.
    const Case cases[] = {
        {dumpJson({{"b", balls(1, 9, 12)["b"]}, {"p", std::vector<Json>(101, pin)}}), "101 pins, more than 100"},
        // Balls that may be drawn big count ten each, as the level splits them.
        {dumpJson(balls(mostBig + 1, 39.9, 40.1)), format("%d balls once split, more than", (mostBig + 1) * 10)},
        // The tallest level takes input once its opening pan has shown all of it.
        {dumpJson({{"b", balls(1, 9, 12)["b"]}, {"sz", {750, level_bounds::kMaxHeight}}}), ""},
        {dumpJson({{"b", balls(1, 9, 12)["b"]}, {"sz", {750, level_bounds::kMaxHeight + 1}}}), "a size of 750 x 12001"},
        // The heaviest knot and room that a level can have, and one step past them.
        {dumpJson(test::heavy::mapOf(*test::heavy::knot())), ""},
        {dumpJson(test::heavy::mapOf(*test::heavy::knot(1))), "pairs of balls born within reach, more than"},
        {dumpJson(test::heavy::mapOf(*test::heavy::heap())), ""},
        {dumpJson(test::heavy::mapOf(*test::heavy::heap(1.001f))), "square pixels, more than"},
        {dumpJson(balls(1, level_bounds::kMinBallRadius - 0.01, 12)), "a ball radius outside"},
        {dumpJson(balls(1, level_bounds::kMinBallRadius, 12)), ""},
        // Text has no infinities, and a number too large for a float reads as one.
        {R"({"b": [{"p": [375, 900], "n": 1, "min": 9, "max": 12}], "bomb": [[100, -1e999]]})",
         "cannot read a level map"},
        {R"({"b": [{"p": [375, 900], "n": 1, "min": 9, "max": 12}], "p": [{"h": [1e39, 200], "t": [300, 200]}]})",
         "a number that is not finite"},
    };
    // One game takes all the cases in turn, so a refused level must also leave it able to load the
    // next.
    Drive game;
    for (const auto& [text, refusal] : cases) {
        const std::string file = files::getWritablePath() + "level.json";
        files::write(file, text);
        const Json answer = game.ask("level " + file);
        EXPECT_EQ(answer["ok"], refusal.empty()) << text.substr(0, 100);
        if (!refusal.empty()) {
            EXPECT_THAT(opt(answer, "error", ""), HasSubstr(refusal));
        } else {
            EXPECT_EQ(game.state()["kind"], 0) << text.substr(0, 100);
        }
    }
}

TEST(Driver, TheSameSeedTimeAndCommandsGiveTheSameAnswersAndPictures) {
    // Each device name has a data folder of its own, so the second run can't take anything over
    // from the first. The answer to the shot command is left out of what is compared.
    const auto play = [](const std::string& device) {
        Drive game({.device = device, .seed = 5});
        const std::string picture = files::getWritablePath() + device + ".png";
        Json answers;
        for (const char* line : {"wait 5", "tree", "state", "events"}) answers.push_back(game.run(line));
        game.run("shot " + picture);
        return std::pair(answers, files::read(picture));
    };
    const auto first = play("first");
    const auto second = play("second");
    EXPECT_EQ(first.first, second.first);
    // Compared as a plain truth, so a failure doesn't print the bytes of two pictures.
    EXPECT_TRUE(first.second == second.second);
}

TEST(Startup, RefusesWithOneLineAndChangesNothing) {
    const std::string home = files::getWritablePath();
    files::write(home + "list.json", "[1]");
    files::write(home + "torn.json", "{\"a\":");
    // This game keeps its data folder in use for the last case, in which a second copy is started
    // on the same folder.
    Drive other;
    // An answer proves that the game is up before the other copies are started.
    other.state();

    const std::pair<std::string, const char*> cases[] = {
        {"trundle --data-dir fresh", "no display"},
        {"trundle --data-dir fresh --seed 1", "--help"},
        {"trundle-drive --data-dir fresh --size 10x", "--size"},
        {"trundle-drive --data-dir fresh --server http://localhost/", "/api/"},
        {"trundle-drive --data-dir fresh --server localhost/api/", "URL"},
        {"trundle-drive --data-dir fresh --server http://example.org/api/", "https"},
        {"trundle-drive --data-dir fresh --offline --server http://localhost/api/", "excludes"},
        {"trundle-drive --data-dir fresh --config absent.json", "absent.json"},
        {"trundle-drive --data-dir fresh --config list.json", "list.json"},
        {"trundle-drive --data-dir fresh --config torn.json", "torn.json"},
        {"trundle-drive --data-dir /proc/self", "cannot save"},
        {"trundle-drive --data-dir list.json/below", "cannot save"},
        {"trundle-drive --data-dir phone", "another copy"},
    };
    for (const auto& [command, complaint] : cases) {
        // The command stands outside the quotes so that the shell splits it into program and
        // options. The file "said" and the relative folders are found in the home folder, because
        // the cd comes first.
        const std::string shell = "cd '" + home + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                                  files::getInstallPath() + "'bin/" + command + " </dev/null >said 2>&1";
        EXPECT_EQ(WEXITSTATUS(std::system(shell.c_str())), 1) << command;
        const std::string said = files::readText(home + "said");
        EXPECT_THAT(said, HasSubstr(complaint));
        // One line break means one line of complaint, with no usage text or log around it.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    // Looked at once after the loop, this covers all the cases that name the folder: not one of
    // them may have made it.
    EXPECT_FALSE(files::isDirectory(home + "fresh"));
}

/// Runs the driver on `folder` as a user who doesn't own what the test makes, and answers what it said.
std::string launchAsAnother(const std::string& folder, const std::string& options = {}) {
    // Root may write a file whatever its mode, so a test run by root hands the driver to another
    // user; anyone else is already stopped by the mode.
    const std::string asAnother = geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
    // The output goes beside the folder and not into it, since the test lists the folder's
    // contents afterwards. The shell opens this file before setpriv changes the user, so the other
    // user needs no right to write it.
    const std::string said = folder + ".said";
    const std::string shell = asAnother + "'" + files::getInstallPath() + "bin/trundle-drive' --data-dir '" + folder +
                              "' " + options + " </dev/null >'" + said + "' 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(shell.c_str())), 1) << shell;
    return files::readText(said);
}

/// SQLite would open such a file for reading alone, and the game would play on, saving nothing.
TEST(Startup, RefusesADatabaseThatItCannotWriteAndChangesNothing) {
    namespace fs = std::filesystem;
    const std::string home = files::getWritablePath();
    // The other user may pass through the home folder to a path that it is given, but can't list
    // what is there.
    fs::permissions(home, fs::perms::owner_all | fs::perms::others_exec);

    const std::string shared = home + "shared";
    fs::create_directory(shared);
    // With the folder open to everyone, the mode of game.db is the one thing left to refuse.
    fs::permissions(shared, fs::perms::all);
    const std::string save = "SQLite format 3 of somebody else";
    files::write(shared + "/game.db", save);
    chmod((shared + "/game.db").c_str(), 0444);  // Only root can still write it; the driver runs as another then.
    const std::string said = launchAsAnother(shared);
    EXPECT_EQ(said, "trundle-drive: cannot save in " + shared + "/game.db: Permission denied\n");
    // The list is exact, so a journal or another database left behind by the refused start would
    // show.
    EXPECT_EQ(files::list(shared), std::vector<std::string>{"game.db"});
    EXPECT_EQ(files::readText(shared + "/game.db"), save);

    // A folder takes the place of each file in turn. That stops root as well, so these launches
    // need no other user.
    const std::pair<const char*, const char*> blocked[] = {
        {"game.db", ""},
        {"properties.db", ""},
        {"abtesting.db-journal", ""},
        {"server/server.db", ""},
        {"server/server.db", "--offline"},  // Without its server, the game doesn't open that.
    };
    for (const auto& [name, options] : blocked) {
        const std::string folder = home + "blocked";
        // Every case begins with an empty folder, or the blocks of earlier cases would still be in
        // the way.
        fs::remove_all(folder);
        fs::create_directories(folder + "/" + name);
        const std::string shell = "'" + files::getInstallPath() + "bin/trundle-drive' --data-dir '" + folder + "' " +
                                  options + " </dev/null >'" + home + "said' 2>&1";
        const int status = WEXITSTATUS(std::system(shell.c_str()));
        if (*options) {
            // The game started, met the end of its empty input and ended in good order.
            EXPECT_EQ(status, 0) << name;
            continue;
        }
        EXPECT_EQ(status, 1) << name;
        EXPECT_EQ(files::readText(home + "said"),
                  "trundle-drive: cannot save in " + folder + "/" + name + ": Is a directory\n");
        // The first part of the name is what the folder may hold: "server/server.db" gives
        // "server", and "game.db", where no slash is found, stays whole.
        EXPECT_EQ(files::list(folder),
                  std::vector<std::string>{std::string(name).substr(0, std::string(name).find('/'))});
    }
}

/// Whatever the damage to a database, the game starts: the A/B tests hold nothing of the player's progress, and what
/// can be read of the progress is kept.
TEST(Startup, SetsADamagedDatabaseAsideWithOneLineAndMakesItAnew) {
    const std::string folder = Drive::dataFolder();
    { Drive install; }
    // A header that names a schema format above any that SQLite writes; and noise.
    const auto newerFormat = [](const std::string& path) {
        // Opening for both reading and writing keeps the rest of the file; writing alone would cut
        // it to nothing. The length is given because the text begins with zero bytes.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(44);
        file.write("\0\0\0\x09", 4);
    };
    const auto noise = [](const std::string& path) { files::write(path, std::string(8192, 'x')); };
    // The two cases of abtesting.db follow each other, so the second damages the file that the
    // game made anew after the first.
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"abtesting.db", newerFormat}, {"abtesting.db", noise}, {"game.db", newerFormat}};
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        const std::string path = folder + name;
        // Without this, the file set aside by an earlier case would satisfy the check at the end
        // of this one.
        files::remove(path + ".damaged");
        // Its log of commits would hold the header as it was.
        for (const char* log : {"-wal", "-shm"}) files::remove(path + log);
        damage(path);
        const std::string said = folder + "../said";
        // One command and then the end of input: the game has to come up, answer and leave by
        // itself. Standard error is caught apart from the answers, so the lines counted below are
        // the complaints.
        const std::string shell = "printf 'state\\n' | '" + files::getInstallPath() +
                                  "bin/trundle-drive' --data-dir '" + folder + "' --offline >/dev/null 2>'" + said +
                                  "'";
        EXPECT_EQ(WEXITSTATUS(std::system(shell.c_str())), 0);
        const std::string lines = files::readText(said);
        EXPECT_THAT(lines, HasSubstr(std::string(name) + " is damaged"));
        EXPECT_EQ(std::ranges::count(lines, '\n'), 1) << lines;
        EXPECT_TRUE(files::exists(path + ".damaged"));
    }
}

// The first run makes the folders of the save. Three of them are then replaced by links to folders
// elsewhere, and the next launch has to move each link aside, make a real folder in its place and
// leave the link's target as it was.
TEST(Startup, AFolderOfTheSaveThatIsALinkIsSetAsideAndWhatItPointsAtIsLeftAlone) {
    namespace fs = std::filesystem;
    const std::string folder = Drive::dataFolder();
    { Drive().wait(3); }
    // Shows that three seconds were enough for the game to make its folders; otherwise the links
    // would stand in for something that it never uses.
    ASSERT_TRUE(fs::is_directory(folder + "classic") && fs::is_directory(folder + "event_cache"));

    const std::string elsewhere = folder + "../elsewhere/";
    const std::vector<std::string> linked = {"classic", "boss", "event_cache"};
    for (const std::string& name : linked) {
        files::write(elsewhere + name + "/theirs", "theirs");
        // Removing a path that doesn't exist is no error here, so "boss" needs no check
        // beforehand.
        fs::remove_all(folder + name);
        fs::create_directory_symlink(elsewhere + name, folder + name);
    }
    const std::string said = folder + "../said";
    const std::string shell = "echo 'wait 3' | '" + files::getInstallPath() + "bin/trundle-drive' --data-dir '" +
                              folder + "' >/dev/null 2>'" + said + "'";
    EXPECT_EQ(WEXITSTATUS(std::system(shell.c_str())), 0);

    const std::string log = files::readText(said);
    for (const std::string& name : linked) {
        SCOPED_TRACE(name);
        // Exactly the one file: nothing was written through the link and nothing was deleted.
        EXPECT_THAT(files::list(elsewhere + name), testing::ElementsAre("theirs"));
        EXPECT_EQ(files::readText(elsewhere + name + "/theirs"), "theirs");
        EXPECT_TRUE(fs::is_symlink(folder + name + ".aside"));
        // symlink_status doesn't follow links; a plain is_directory would also accept a link that
        // leads to a folder.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder + name)));
        EXPECT_THAT(log, HasSubstr(name + " set aside as " + name + ".aside: it is a link"));
    }
    EXPECT_FALSE(files::list(folder + "classic").empty()) << "the levels came again";
}

/// SQLite finds a database's journals by their names beside it and writes through a link to wherever it points: a
/// link that points nowhere fails every statement, and the game would play on from level 1, saving nothing.
TEST(Startup, RefusesADatabaseThatItCannotUseAndKeepsTheSave) {
    namespace fs = std::filesystem;
    const std::string folder = Drive::dataFolder();
    {
        // Gives the save something to lose: the code raises the balance to the 300 coins that the
        // last lines look for.
        Drive game;
        game.run("link zozeduvid://b/WELCOME");
        game.run("wait 4");
        game.press("btn_ok");
        game.run("wait 4");
    }
    const std::string db = folder + "game.db";
    // The bytes that the database must still have after each refused launch.
    const Bytes save = files::read(db);
    files::write(folder + "elsewhere", "somebody else's");

    // Expects the launch to be refused, and answers all that it said on both outputs.
    const auto launchSays = [&] {
        const std::string said = folder + "../said";
        const std::string shell = "'" + files::getInstallPath() + "bin/trundle-drive' --data-dir '" + folder +
                                  "' </dev/null >'" + said + "' 2>&1";
        EXPECT_EQ(WEXITSTATUS(std::system(shell.c_str())), 1);
        return files::readText(said);
    };
    const std::string isALink = "it is a link, and the game keeps its save only in files of its own\n";
    const std::string hasOtherNames = "it has other names too, and the game keeps its save only in files of its own\n";
    // A second name made this way is an ordinary file by its type, so checking for links alone
    // wouldn't notice it.
    const auto nameOfElsewhere = [&](const std::string& path) { fs::create_hard_link(folder + "elsewhere", path); };
    // Each case spoils one file beside a database and gives the end of the complaint, which must
    // name that very file and not the database.
    const struct {
        const char* name;
        std::function<void(const std::string&)> spoil;
        std::string complaint;
    } cases[] = {
        {"game.db-wal", [](const std::string& path) { fs::create_symlink("/nonexistent/x", path); }, isALink},
        {"game.db-shm", [&](const std::string& path) { fs::create_symlink(folder + "elsewhere", path); }, isALink},
        {"game.db-journal", [](const std::string& path) { fs::create_directory(path); }, "Is a directory\n"},
        // The game would cut the other file short, or write its pages over it.
        {"game.db-wal", nameOfElsewhere, hasOtherNames},
        {"game.db-shm", nameOfElsewhere, hasOtherNames},
        {"game.db-journal", nameOfElsewhere, hasOtherNames},
        {"abtesting.db-wal", nameOfElsewhere, hasOtherNames},
    };
    for (const auto& [name, spoil, complaint] : cases) {
        SCOPED_TRACE(name);
        const std::string path = folder + name;
        const bool existed = fs::exists(path);
        // A log left by the first run is moved out of the way and put back afterwards, so every
        // case meets the same save.
        if (existed) fs::rename(path, path + ".kept");
        spoil(path);
        EXPECT_EQ(launchSays(), "trundle-drive: cannot save in " + path + ": " + complaint);
        // This removes a link and not what it points at, and an empty folder as well, so it undoes
        // each kind of spoiling.
        fs::remove(path);
        if (existed) fs::rename(path + ".kept", path);
        EXPECT_TRUE(files::read(db) == save);
        // The links and second names lead to this file, so a write that went through one would
        // show here.
        EXPECT_EQ(files::readText(folder + "elsewhere"), "somebody else's");
    }

    // The database itself under a second name, which every change of the save would change too.
    fs::create_hard_link(db, folder + "backup.db");
    // The complaint names the database in its usual place, not the extra name.
    EXPECT_EQ(launchSays(), "trundle-drive: cannot save in " + db + ": " + hasOtherNames);
    fs::remove(folder + "backup.db");

    // A link that points nowhere in the database's own place.
    fs::rename(db, db + ".kept");
    fs::create_symlink("/nonexistent/x", db);
    EXPECT_EQ(launchSays(), "trundle-drive: cannot save in " + db + ": " + isALink);
    fs::remove(db);
    fs::rename(db + ".kept", db);

    // Held by another program, whose lock would refuse every write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    // The lock is taken by this process and met by the driver as another one.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(launchSays(), "trundle-drive: cannot save in " + db + ": database is locked\n");
    // Closing the connection rolls the open transaction back and frees the lock, which the last
    // game needs.
    sqlite3_close_v2(other);

    Drive game;
    // After all the refusals, the save opens with its full balance.
    EXPECT_EQ(game.state()["coins"], 300);
}

}  // namespace
