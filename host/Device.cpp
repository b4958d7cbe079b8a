#include "host/Device.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "Velko/Classes/data/UserPropertyDB.h"
#include "Velko/Classes/feedback/FeedbackService.h"
#include "Velko/Classes/net/BaseUrl.h"
#include "Velko/Classes/net/PageUrls.h"
#include "Velko/Classes/services/ExperimentDB.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/CryptoLibrary.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/TaskQueue.h"
#include "engine/render/ImageLibrary.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/text/FontLibrary.h"
#include "game/app/Startup.h"
#include "game/dialogs/FeedbackHelper.h"
#include "game/player/UserDataDB.h"
#include "host/StartupError.h"
#include "host/java/DesktopJava.h"
#include "server/LocalServer.h"

using namespace engine;

namespace host {
namespace {

Json readConfigOverlay(const std::string& file) {
    const std::string path = std::filesystem::absolute(file);
    if (!files::exists(path)) throw StartupError("cannot read " + file);
    const std::optional<Json> values = tryParseJson(files::readText(path));
    if (!values) throw StartupError(file + " is not JSON");
    if (const std::string fault = DesktopJava::findConfigFault(*values); !fault.empty()) {
        throw StartupError(file + ": " + fault);
    }
    return *values;
}

/// Blocks from this size on are mapped apart, and handed back to the system as soon as they are freed.
constexpr int kLargeBlockBytes = 256 << 10;
/// The same while a window launches: the most that the allocator takes on the heap. Each block handed back makes the
/// processors running the game's other threads drop their address translations, and the main thread, which is loading
/// the graphics driver then, waits for that: the launch's decoded pictures would cost its first frame some 3 ms.
constexpr int kLaunchBlockBytes = 32 << 20;

/// What the window's launch fills of the heap before its first frame is some 30 MB.
constexpr size_t kLaunchHeapBytes = kLaunchBlockBytes - (64 << 10);
/// Of a huge page, which a fault of new memory fills whole where the heap is marked for them.
constexpr uintptr_t kHugePageBytes = 2 << 20;

/// The part of the heap marked for huge pages, from `reserveLaunchHeap` until `endLaunch`.
struct HugeHeap {
    char* begin = nullptr;
    size_t bytes = 0;
};
HugeHeap& hugeHeap() {
    static HugeHeap heap;
    return heap;
}

/// Left to itself, the allocator soon puts blocks of up to 32 MB on the heap, where decoded pictures leave holes for
/// good, and gives each of the server's threads a heap of its own to fill.
void keepHeapSmall(int largeBlockBytes) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 8 * kLargeBlockBytes);
    mallopt(M_ARENA_MAX, 1);
#endif
}

bool startsServer(const Options& options) {
    return options.serverUrl.empty() && !options.offline;
}

/// The SQLite files that the launch opens.
std::vector<std::string> listDatabases(const Options& options) {
    std::vector<std::string> names{UserDataDB::kFileName, ExperimentDB::kFileName, orrin::UserPropertyDB::kFileName};
    if (startsServer(options)) {
        names.push_back(std::string(server::LocalServer::kStateFolder) + server::LocalServer::kDatabaseFile);
    }
    return names;
}

/// Null when it cannot start, as on a full disk: the game can do without.
std::unique_ptr<server::LocalServer> startServer(const std::string& folder,
                                                 std::shared_ptr<server::HeldPort> held = nullptr) {
    try {
        return std::make_unique<server::LocalServer>(
            server::LocalServer::Options{.dataFolder = folder, .held = std::move(held)});
    } catch (const std::runtime_error& error) {
        log::error("Playing without the server: %s", error.what());
        return nullptr;
    }
}

std::string fromEnvironment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

/// The feedback service is looked for beside the game server, unless the environment says otherwise. Keys do not belong
/// on a command line, where other users could read them.
void pointFeedbackAt(const std::string& site) {
    orrin::setFeedbackSites(fromEnvironment("TRUNDLE_FEEDBACK_SITE", site), fromEnvironment("TRUNDLE_FILE_SITE", site));
    orrin::kMd5Key = fromEnvironment("TRUNDLE_FEEDBACK_KEY", orrin::kMd5Key);
    kFeedbackApiKey = fromEnvironment("TRUNDLE_FILE_KEY", kFeedbackApiKey);
}

/// An empty address leaves the game without a server.
void pointGameAt(const std::string& apiUrl) {
    kBaseUrl = apiUrl;
    if (apiUrl.empty()) return orrin::setFeedbackSites("", "");
    const std::string site = apiUrl.substr(0, apiUrl.rfind("/api/"));
    orrin::kPrivacyUrl = site + "/privacy.html";
    orrin::kTermsUrl = site + "/useragreement.html";
    pointFeedbackAt(site);
}

}  // namespace

Device::Setup Device::Setup::from(Program program, const Options& options) {
    keepHeapSmall(program == Program::kWindow ? kLaunchBlockBytes : kLargeBlockBytes);
    const Json overlay = options.configFile.empty() ? Json::object() : readConfigOverlay(options.configFile);
    return {program, options, std::make_shared<const Json>(overlay)};
}

void Device::Setup::openLibraries() const {
    FontLibrary::openLibraries();
    // Alone, the launch uses none of the others before the first frame, which each would delay by some 1 to 4 ms of
    // processor time: its first pictures are read from baked levels, the window's icon is decoded after that frame,
    // and the server opens its own as it starts.
    if (alone) return;
    ImageLibrary::get();
    CryptoLibrary::get();
    if (startsServer(options)) server::LocalServer::openHttpModule();
}

void Device::reserveLaunchHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    keepHeapSmall(kLaunchBlockBytes);
    // Kept whole until the first frame: the allocator would hand a free top of the heap back at once.
    mallopt(M_TRIM_THRESHOLD, 2 * kLaunchBlockBytes);
    char* const before = static_cast<char*>(sbrk(0));
    // Below the launch's size for blocks mapped apart, so the heap grows by it; volatile, or the pair is left out.
    void* volatile block = malloc(kLaunchHeapBytes);
    free(block);
    char* const after = static_cast<char*>(sbrk(0));
    const auto begin = (uintptr_t(before) + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const auto end = uintptr_t(after) & ~(kHugePageBytes - 1);
    // Where the heap could not grow in place (something is mapped after it), there is nothing to mark.
    if (end <= begin) return;
    if (madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) == 0) {
        hugeHeap() = {reinterpret_cast<char*>(begin), end - begin};
    }
#endif
}

void Device::endLaunch() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // The pages that are huge stay so until they are handed back; what the heap takes from now on is in small ones.
    if (const HugeHeap heap = std::exchange(hugeHeap(), {}); heap.bytes) {
        madvise(heap.begin, heap.bytes, MADV_NOHUGEPAGE);
    }
#endif
    keepHeapSmall(kLargeBlockBytes);
#ifdef __GLIBC__
    malloc_trim(0);  // What the launch has freed of the heap.
#endif
}

Device::Device(const Setup& setup)
    : _folder(setup.options.dataDir, listDatabases(setup.options)), _launchLink(setup.options.link) {
    const Options& options = setup.options;
    files::setWritablePath(_folder.getPath());

    std::string apiUrl = options.serverUrl;
    if (startsServer(options) && setup.alone) {
        if (std::optional<server::HeldPort> held = server::HeldPort::hold(_folder.getPath())) {
            _heldPort = std::make_shared<server::HeldPort>(std::move(*held));
            apiUrl = server::LocalServer::apiUrlOf(_heldPort->getPort());
        } else {
            log::error("Playing without the server: no port is free");
        }
    } else if (startsServer(options)) {
        _server = startServer(_folder.getPath());
        if (_server) apiUrl = _server->getApiUrl();
    }
    pointGameAt(apiUrl);

    _java = std::make_unique<DesktopJava>(
        DesktopJava::Options{.interactive = setup.program == Program::kWindow, .offline = options.offline});
    _java->overlayConfig(*setup.configOverlay);
}

Device::~Device() {
    // A phone sends an app to the background before it ends it, and that is when the game takes stock.
    if (Director::get().getRunningScene()) enterBackground();
    Director::get().end();
    TaskQueue::io().finish();
    files::writeUnwrittenStates();
    AudioEngine::get().closeDevice();
}

void Device::launch(Size screen) {
    Director::get().setView(View(screen, "Trundle"));
    if (!Application::getCurrent()) startApplication();
    if (!Application::getCurrent()->applicationDidFinishLaunching()) throw StartupError("the game failed to launch");
    if (!_launchLink.empty()) _java->openLink(_launchLink);
}

void Device::startServerLater() {
    // The game was told this port; should it be lost meanwhile, the game plays as it would without a server.
    if (_heldPort) _server = startServer(_folder.getPath(), std::exchange(_heldPort, nullptr));
}

void Device::enterBackground() {
    if (std::exchange(_inBackground, true)) return;
    EventDispatcher::get().cancelAllTouches();
    Application::getCurrent()->applicationDidEnterBackground();
    // A phone may end an app in the background without a word. Each state is safe from that once its store has saved
    // it; this puts them in their files too, after what the io queue holds, so that a loss of power loses none.
    TaskQueue::io().post([] { files::writeUnwrittenStates(); });
}

void Device::enterForeground() {
    if (std::exchange(_inBackground, false)) Application::getCurrent()->applicationWillEnterForeground();
}

void Device::changeScreenSize(Size screen) {
    Application::getCurrent()->applicationScreenSizeChanged(static_cast<int>(screen.width),
                                                            static_cast<int>(screen.height));
}

}  // namespace host
