/*
 * Fills the method table with the answers about device and app that the game asks its Java side
 * for. Facts that stay fixed for the run are worked out once, on registration, while free space,
 * the asset copy and the zip read run anew on every call. The C++ types of each lambda decide the
 * signature it is found by, so changing a parameter or result type makes it a different method.
 */
#include "host/java/DeviceCalls.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "host/java/JavaMethods.h"

using namespace engine;

namespace host {
namespace {

using Text = const std::string&;

constexpr const char* kPackage = "com.qalmet.trundle";
constexpr const char* kVersion = "1.3.0";
constexpr const char* kBuild = "130";
// A float, where the long press below is an int: the type goes into the signature that the caller
// must match.
constexpr float kTouchSlopPixels = 8;
constexpr int kLongPressMilliseconds = 400;

std::string findOsVersion() {
    utsname system = {};
    uname(&system);
    return std::string(system.sysname) + ' ' + system.release;
}

/// The "DE" of a locale such as "de_DE.UTF-8"; empty when it names no country.
std::string findCountry() {
    // "de_DE.UTF-8" has its separator at 2, so two characters from 3 on give "DE"; "C" has none
    // and gives an empty text.
    const char* locale = std::getenv("LANG");
    const std::string name = locale ? locale : "";
    const std::size_t separator = name.find('_');
    return separator == name.npos ? "" : name.substr(separator + 1, 2);
}

std::string findTimeZone() {
    // TZ wins over the system's setting, and its optional leading colon is skipped:
    // ":Europe/Berlin" gives "Europe/Berlin".
    if (const char* zone = std::getenv("TZ"); zone && *zone) return zone + (*zone == ':' ? 1 : 0);
    constexpr std::string_view kZonesFolder = "zoneinfo/";
    std::error_code error;
    // The link's target names the zone: "/usr/share/zoneinfo/Europe/Berlin" is cut after
    // "zoneinfo/". When the link cannot be read, the path is empty and the answer is UTC.
    const std::string path = std::filesystem::read_symlink("/etc/localtime", error);
    const std::size_t folder = path.find(kZonesFolder);
    return folder == path.npos ? "UTC" : path.substr(folder + kZonesFolder.size());
}

std::int64_t findFreeSpace() {
    std::error_code error;
    const auto space = std::filesystem::space(files::getWritablePath(), error);
    return error ? 0 : static_cast<std::int64_t>(space.available);
}

bool copyAssetToCache(Text asset, Text name) {
    // The checks run before the write, so a missing asset or a name that leads out of the cache
    // folder answers false and leaves the disk as it was.
    return files::exists(asset) && files::staysInsideFolder(name) &&
           files::write(files::getWritablePath() + "cache/" + name, files::read(asset));
}

}  // namespace

void addDeviceCalls(JavaMethods& methods, const DesktopJava::Options& options) {
    // Without a player at the window, system, country and time zone are fixed, so that they do not
    // vary with the machine.
    const bool real = options.interactive;
    const std::pair<const char*, std::string> facts[] = {
        {"getPackage", kPackage},
        {"getVersion", kVersion},
        {"getBuild", kBuild},
        {"getChannel", "desktop"},
        {"getModel", "Desktop"},
        {"getOsVersion", real ? findOsVersion() : "Linux"},
        {"getCountry", real ? findCountry() : "US"},
        {"getTimeZone", real ? findTimeZone() : "UTC"},
        {"getNetworkStatus", options.offline ? "offline" : "online"},
        // Nobody tracks the player here, so there are no such ids.
        {"getFirebaseAnalyticsID", ""},
        {"getAdjustId", ""},
        {"getGoogleAdId", ""},
    };
    for (const auto& fact : facts) methods.add(fact.first, [value = fact.second] { return value; });

    methods.add("getScaledTouchSlop", [] { return kTouchSlopPixels; });
    methods.add("getLongPressTimeOut", [] { return kLongPressMilliseconds; });
    methods.add("getFreeDiskSpaceInBytes", findFreeSpace);
    methods.add("isAppInstalled", [](Text) { return false; });
    methods.add("copyAssetToCache", copyAssetToCache);
    // A missing entry and an empty one look the same to the caller: no bytes.
    methods.add("readZipEntry",
                [](Text archive, Text entry) { return zip::readEntry(archive, entry).value_or(Bytes()); });
    methods.add(velko::kEngineClass, "getSafeInsets", [] { return std::vector<int>(4); });

    // These do nothing but must be present, since a call to an unknown method gets no value at all
    // instead of an empty one.
    for (const char* name : {"vibrate", "performHapticFeedback", "openSetting", "requestNotificationPermission",
                             "showFirebaseInstallationToken"}) {
        methods.add(name, [] {});
    }
    methods.add("vibrateOneShot", [](std::int64_t, int) {});
    methods.add("scheduleNotification", [](int, int, Text, Text, bool) {});
    methods.add("cancelNotification", [](int) {});
    methods.add("share", [](int, Text, Text, Text, Text) {});
}

}  // namespace host
