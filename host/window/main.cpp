#include <future>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Processors.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Frame.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GlWarmUp.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "game/app/Startup.h"
#include "host/Device.h"
#include "host/StartupError.h"
#include "host/window/QuitSignals.h"
#include "host/window/Window.h"
#include "host/window/WindowLoop.h"

using namespace engine;
using namespace host;

namespace {

/// Builds the device and launches the game on the screen that it is given, once the main thread has opened the
/// display. Returns the window's icon, which the main thread would otherwise decode on the way to the first frame.
Image launch(std::optional<Device>& device, const Device::Setup& setup, std::future<Size> screen) {
    // Opened while the main thread sets up the display, which loads no library, they do not make the graphics
    // driver's loading wait for them. On one processor too, where they take the time in which the main thread waits
    // for the display: opened as they were first needed, beside the driver's loading, they made the first frame come
    // some 20 ms later.
    setup.openLibraries();
    // Started now, most of the decoding is done before the driver's loading begins, which it would slow down.
    decodeFirstPicturesAhead();
    // While the display answers the main thread. Alone, the icon waits for the first frame, as the picture codecs
    // that decode it do; the window system shows it only after that frame anyway.
    Image icon = setup.alone ? Image() : Window::readIcon();
    readFirstFilesAhead();
    const Size size = screen.get();  // A display that cannot be opened leaves the data folder untouched.
    device.emplace(setup);
    device->launch(size);
    Director::get().tick(0);  // The first scene enters.
    prepareFrame();
    return icon;
}

int play(int argc, char** argv) {
    QuitSignals::catchSignals();
    const std::optional<Options> options = Options::parse(Program::kWindow, argc, argv);
    if (!options) return 0;

    // Whatever can refuse comes before the data folder is touched.
    Device::Setup setup = Device::Setup::from(Program::kWindow, *options);
    // On one processor, where nothing overlaps, the first frame does not wait for the server to start, nor for the
    // libraries that only the server needs, and the main thread, whose work all that comes before it waits for, runs
    // as soon as the display has answered it.
    const bool alone = countProcessorsGiven() <= 1;
    setup.alone = alone;
    if (alone) {
        takeShortTurns(true);
        Device::reserveLaunchHeap();
    }
    std::optional<Display> display;
    std::optional<QuitSignals> quitSignals;  // Posts to the display's events.
    std::optional<Window> window;            // Outlives the device, whose game draws into it.
    std::optional<Device> device;
    // A screen is drawn at its pace, so pictures are decoded on the picture threads before they are needed.
    setDecodingAhead(true);
    // The splash's first requests would load the HTTP library and its many dependencies, one at a time with the
    // graphics driver's, so they wait for the first frame.
    HttpClient::get().holdRequests();
    startApplication();

    // Opening the display and loading the graphics driver take longer than all of the game's launch, which needs no
    // graphics. The device and the game belong to the other thread until `get`.
    std::promise<Size> screen;
    std::future<Image> launched =
        std::async(std::launch::async, launch, std::ref(device), std::cref(setup), screen.get_future());
    const Size size = [&] {
        try {
            display.emplace();
            quitSignals.emplace();
            return options->size.value_or(display->fitPhone());
        } catch (...) {
            screen.set_exception(std::current_exception());  // Or the launch would wait for it forever.
            throw;
        }
    }();
    screen.set_value(size);
    window.emplace(*display, size, Application::getCurrent()->getGlContextAttributes());
    GlDevice::open();  // Its shaders are built while the launch finishes.
    const Image icon = launched.get();

    window->show(Director::get().getView()->getTitle());
    // Whole, with the pictures that were decoded during the launch, and before the first answers from the server are
    // seen to.
    window->present(GlDevice::kUploadAll);
    // The window system takes a while over it, which the first frame need not wait for; alone, nor for its decoding,
    // which is done here, in the frame that opens the sound, rather than in the next, which starts the server.
    window->setIcon(alone ? Window::readIcon() : icon);
    if (alone) takeShortTurns(false);
    // Beside the frames that follow, where the driver's code for what they draw may not yet be built, which takes
    // longer than a frame may; begun before the first frame, its threads would slow that frame's own building.
    const std::unique_ptr<GlWarmUp> warmUp = GlWarmUp::start(Application::getCurrent()->getBlendsDrawn());
    Device::endLaunch();
    // Only now, as loading the mixer and opening the output would hold up the first frame. The splash's music, which
    // has been playing in silence, starts here.
    AudioEngine::get().openDevice();
    // A frame later still, so that no frame carries both them and the sound's opening: on one processor the server's
    // start, with the libraries that only it needs, takes some 8 ms of it.
    playUntilClosed(*window, *device, warmUp.get(), [&] {
        device->startServerLater();
        HttpClient::get().releaseRequests();
    });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return reportingStartupErrors("trundle", play, argc, argv);
}
