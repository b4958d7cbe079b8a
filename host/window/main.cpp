#include "engine/audio/AudioEngine.h"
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

int play(int argc, char** argv) {
    const std::optional<Options> options = Options::parse(Program::kWindow, argc, argv);
    if (!options) return 0;

    // Whatever can refuse comes before the data folder is touched.
    const Device::Setup setup = Device::Setup::from(Program::kWindow, *options);
    startApplication();
    Window window(options->size, Application::getCurrent()->getGlContextAttributes());
    Device device(setup);

    AudioEngine::get().openDevice();
    device.launch(window.getSurfaceSize());
    window.show(Director::get().getView()->getTitle());
    playUntilClosed(window, device);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return reportingStartupErrors("trundle", play, argc, argv);
}
