#pragma once

#include <memory>

#include "engine/io/JsonFwd.h"
#include "host/DataFolder.h"
#include "host/Options.h"

namespace server {
class HeldPort;
class LocalServer;
}  // namespace server

namespace host {

class DesktopJava;

/// The desktop in the role of a phone with the game installed: its storage, its Java side, its network and the app's
/// life cycle. One to a process.
class Device {
public:
    /// Options that have been checked, with the files they name read. Getting one changes nothing on disk.
    struct Setup {
        /// Throws `StartupError`. A program gets its setup first, before it starts a thread, for this also shapes the
        /// heap, which threads that have already allocated would escape. The device may then be made on any thread.
        static Setup from(Program program, const Options& options);

        /// Opens the shared libraries that the device and the game's launch will need (those of text, and unless the
        /// launch is `alone`, the picture codecs, the cryptography library and the local server's HTTP module), which
        /// touches nothing on disk. For a thread that can do it while no other loads libraries; the device opens them
        /// anyway when it needs them.
        void openLibraries() const;

        Program program;
        Options options;
        std::shared_ptr<const engine::Json> configOverlay;
        /// For a launch on one processor, where all that comes before the first frame delays it: the local server
        /// starts once that frame is shown (`startServerLater`), on a port held for it meanwhile, which the game is
        /// told from the start, and the libraries that nothing but the server needs until then are opened by its start.
        bool alone = false;
    };

    /// Throws `StartupError`.
    explicit Device(const Setup& setup);
    /// Quits the app, and waits until all that it wants to save is on disk.
    ~Device();

    /// Starts the application, unless that has been done. `screen` is in pixels. Throws `StartupError`.
    void launch(engine::Size screen);
    /// The local server that the setup put off, if it did. Before any request is sent.
    void startServerLater();
    /// For a window's launch on one processor, where each fault of new memory delays the first frame: the heap that
    /// the launch will fill is taken at once, and marked for huge pages, which a fault fills 2 MB at a time rather
    /// than 4 KB. After `Setup::from`, before other threads start.
    static void reserveLaunchHeap();
    /// Once the first frame of a window is shown: the heap is kept small from then on, as it is for the other
    /// programs from the start, and what it takes is in small pages again.
    static void endLaunch();

    bool isInBackground() const { return _inBackground; }
    void enterBackground();
    void enterForeground();
    void changeScreenSize(engine::Size screen);

    DesktopJava& getJava() { return *_java; }

private:
    DataFolder _folder;
    std::unique_ptr<server::LocalServer> _server;
    std::shared_ptr<server::HeldPort> _heldPort;  ///< Until `startServerLater`.
    std::unique_ptr<DesktopJava> _java;
    std::string _launchLink;
    bool _inBackground = false;
};

}  // namespace host
