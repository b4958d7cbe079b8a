#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/UserDefaults.h"
#include "tests/jni/JvmFixture.h"
#include "tests/support/TestServer.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// The VM loads the real libtrundle.so, whose game has nothing in common with this program but the writable folder.
class EntryPoints : public JvmFixture {
protected:
    static constexpr const char* kApp = "com/qalmet/test/App";

    static void loadLibrary() {
        velko::callStatic<void>(kApp, "load", std::string(TRUNDLE_LIBRARY), files::getWritablePath());
    }
    static std::string run(const char* method) { return velko::callStatic<std::string>(kApp, method); }
    static std::string stored(const char* name) { return files::getWritablePath() + name; }
    /// The file as it stands on the disk. This program's own file functions would take a state that the library has
    /// not put in place yet for one that an earlier run left behind, and put it in place themselves, over the
    /// library's newer one.
    static std::string onDisk(const char* name) {
        std::ifstream file(stored(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(EntryPoints, AreAllThatTheLibraryExports) {
    const std::unique_ptr<FILE, int (*)(FILE*)> symbols(popen(NM " -D --defined-only -j '" TRUNDLE_LIBRARY "'", "r"),
                                                        pclose);
    std::set<std::string> exported;
    for (char name[512]; std::fscanf(symbols.get(), "%511s", name) == 1;) exported.insert(name);

    std::set<std::string> expected = {"JNI_OnLoad", "engine_app_init"};
    std::istringstream declared(run("listNativeMethods"));
    expected.insert(std::istream_iterator<std::string>(declared), {});
    EXPECT_EQ(expected.size(), 2u + 28);
    EXPECT_EQ(exported, expected);
}

TEST_F(EntryPoints, AnswerQuestionsFromTheStoredState) {
    UserDefaults::get().setBool("music", false);
    UserDefaults::get().setBool("inst_ref_reported", true);
    UserDefaults::get().setInt("firstLT", static_cast<int>(std::time(nullptr)) - 60 * 60 * 60);
    files::write(stored("guid"), toMsgPack({{"id", 42}, {"token", "jeton-é😀"}}));
    loadLibrary();

    EXPECT_EQ(run("askAboutThePlayer"), "[false, jeton-é😀, 42, true, true]");
    EXPECT_EQ(run("askAboutAds"), "[false, true, true, 4, 3]");
    EXPECT_THAT(run("askForTokens"), testing::MatchesRegex(R"(\[[a-z0-9]{6}, null, null\])"));
}

TEST_F(EntryPoints, DeliverReportsAndTheGameCallsBack) {
    loadLibrary();
    EXPECT_EQ(run("reportAds"), "done");
    EXPECT_THAT(takeCalls(), HasSubstr("onFirebaseEvent[Ad_total_interstitial_show]"));

    EXPECT_EQ(run("cancelSignIns"), "done");
    EXPECT_THAT(takeCalls(),
                testing::ContainsRegex(R"(onFirebaseEvent\[SignIn_error\].*onFirebaseEvent\[SignIn_error\])"));

    EXPECT_EQ(run("reportTheRest"), "done");
    const UserDefaults defaults(stored("UserDefaults.json"));
    EXPECT_EQ(defaults.getString("userInfoFirebasePushToken"), "push-球😀");
    EXPECT_TRUE(defaults.getBool("userInfoDirty"));
}

TEST_F(EntryPoints, TakeEventsFromASecondThread) {
    loadLibrary();
    EXPECT_EQ(run("reportEventsFromAThread"), "done");

    Json events;
    test::pumpUntil([&] {
        events = optArray(tryParseMsgPack(asBytes(onDisk("stats.dat"))).value_or(Json()), "events");
        return events.size() >= 2;
    });
    EXPECT_EQ(events[0]["eventType"], "Notification_open");
    EXPECT_EQ(events[1]["params"], Json({{"text", "é😀"}}));
    EXPECT_EQ(events[1]["cliVer"], "1.2.3");
}

}  // namespace
