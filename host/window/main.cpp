#include <future>

#include "engine/audio/AudioEngine.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Frame.h"
#include "engine/render/GlDevice.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "game/app/Startup.h"
#include "host/Device.h"
#include "host/StartupError.h"
#include "host/window/Window.h"
#include "host/window/WindowLoop.h"

using namespace engine;
using namespace host;

namespace {

void launch(std::optional<Device>& device, const Device::Setup& setup, Size screen) {
    device.emplace(setup);
    device->launch(screen);
    Director::get().tick(0);  // The first scene enters.
    prepareFrame();
}

int play(int argc, char** argv) {
    const std::optional<Options> options = Options::parse(Program::kWindow, argc, argv);
    if (!options) return 0;

    // Whatever can refuse comes before the data folder is touched.
    const Device::Setup setup = Device::Setup::from(Program::kWindow, *options);
    const Display display;
    std::optional<Window> window;  // Outlives the device, whose game draws into it.
    std::optional<Device> device;
    // A screen is drawn at its pace, so pictures are decoded on the picture threads before they are needed.
    setDecodingAhead(true);
    // The splash's first requests would load the HTTP library and its many dependencies, one at a time with the
    // graphics driver's, so they wait for the first frame.
    HttpClient::get().holdRequests();
    startApplication();

    // Loading the graphics driver takes longer than all of the game's launch, which needs no graphics. The device and
    // the game belong to the other thread until `get`.
    const Size size = options->size.value_or(display.fitPhone());
    const GlContextAttributes attributes = Application::getCurrent()->getGlContextAttributes();
    std::future<void> launched = std::async(std::launch::async, launch, std::ref(device), std::cref(setup), size);
    window.emplace(display, size, attributes);
    GlDevice::open();  // Its shaders are built while the launch finishes.
    launched.get();

    window->show(Director::get().getView()->getTitle());
    // Whole, with the pictures that were decoded during the launch, and before the first answers from the server are
    // seen to.
    window->present(GlDevice::kUploadAll);
    // Only now, as loading the mixer and opening the output would hold up the first frame. The splash's music, which
    // has been playing in silence, starts here.
    AudioEngine::get().openDevice();
    HttpClient::get().releaseRequests();
    playUntilClosed(*window, *device);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return reportingStartupErrors("trundle", play, argc, argv);
}
