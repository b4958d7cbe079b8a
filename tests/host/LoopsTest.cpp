/*
 * Runs the window's loop and the driver's command loop with the game inside, and checks what
 * reaches the game, what is answered and when the loops end. Input is prepared beforehand, as SDL
 * events in the queue or as lines of a text stream, so a loop finds its whole script waiting. One
 * more test starts a Device whose server comes later than the address that the game is told.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <sstream>

#include "Velko/Classes/net/BaseUrl.h"
#include "engine/core/Immortal.h"
#include "engine/core/MainThread.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game/app/Startup.h"
#include "host/Device.h"
#include "host/drive/Driver.h"
#include "host/window/Window.h"
#include "host/window/WindowLoop.h"
#include "tests/support/FullDisk.h"

using namespace engine;
using namespace host;

namespace {

Options offline() {
    Options options;
    options.dataDir = files::getWritablePath();
    options.offline = true;
    return options;
}

void pressKey(SDL_Keycode key) {
    // SDL_PushEvent copies the event into the queue, so a local one will do.
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}};
    SDL_PushEvent(&event);
}

void tellWindow(SDL_WindowEventID news) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(news)}};
    SDL_PushEvent(&event);
}

int bitsOf(SDL_GLattr buffer) {
    int bits = 0;
    SDL_GL_GetAttribute(buffer, &bits);
    return bits;
}

TEST(WindowLoop, PassesKeysOnUnlessMinimisedAndEndsWhenTheGameAsks) {
    // SDL reads this when its video starts, so it has to come before the Display. The offscreen
    // driver needs no desktop.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    startApplication();
    // Left open: closing it unloads the graphics driver, whose leftovers would then count as our leaks.
    static Immortal<Display> display;
    static Immortal<Window> window(*display, Size(188, 334), Application::getCurrent()->getGlContextAttributes());
    EXPECT_EQ(bitsOf(SDL_GL_ALPHA_SIZE), 8);
    // A driver may grant more depth than was asked for, hence no exact number.
    EXPECT_GE(bitsOf(SDL_GL_DEPTH_SIZE), 24);
    EXPECT_EQ(bitsOf(SDL_GL_STENCIL_SIZE), 8);

    Device device(Device::Setup::from(Program::kWindow, offline()));
    device.launch(window->getSurfaceSize());
    int backs = 0;
    // The count is raised inside the comparison, so the listener answers true each time.
    listen<BackKeyListener>(-1)->onBack = [&] { return ++backs > 0; };
    listen<AccelerationListener>(-1)->onAcceleration = [](const Acceleration&) { Application::requestQuit(); };

    // The first Escape counts, the one sent while minimised is dropped and Backspace counts again,
    // which makes two. Space then brings the acceleration event whose listener asks to quit, all
    // within a single frame.
    pressKey(SDLK_ESCAPE);
    tellWindow(SDL_WINDOWEVENT_MINIMIZED);
    pressKey(SDLK_ESCAPE);
    tellWindow(SDL_WINDOWEVENT_RESTORED);
    pressKey(SDLK_BACKSPACE);
    pressKey(SDLK_SPACE);
    int afterFirstFrame = 0;
    playUntilClosed(*window, device, nullptr, [&] { ++afterFirstFrame; });
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(Director::get().getFrameCount(), 1u);
    EXPECT_EQ(afterFirstFrame, 1);
}

TEST(Device, StartsTheServerThatItPutOffWhereItToldTheGameThatItWouldBe) {
    Options options;
    options.dataDir = files::getWritablePath() + "later";
    Device::Setup setup = Device::Setup::from(Program::kDrive, options);
    setup.alone = true;
    // As the window's launch does: alone, the server's start opens its own libraries.
    setup.openLibraries();
    Device device(setup);
    // Copied before the server starts, to show that the start does not change the address.
    const std::string told = kBaseUrl;
    ASSERT_THAT(told, testing::StartsWith("http://127.0.0.1:"));
    device.startServerLater();
    EXPECT_EQ(kBaseUrl, told);
    HttpResponse answer;
    HttpClient::get().send({.url = told + "experiment?index=1", .callback = [&](HttpResponse& got) { answer = got; }});
    // The callback fills the local `answer`, so the request has to be finished before the answer
    // is read.
    ASSERT_TRUE(settle(20));
    EXPECT_EQ(answer.status, 200) << answer.body;
}

TEST(DriverLoop, AnswersTheCommandInWhichTheGameAsksToQuitAndNoMore) {
    Driver driver(offline());
    // The quit falls due at 0.15 s, during the second wait, which runs from 0.1 to 0.2 s. That
    // command is still answered, the third is not, and the blank line gets no answer: two in all.
    Scheduler::get().scheduleOnce(Application::requestQuit, &driver, 0.15f, "quit");

    const std::string path = files::getWritablePath() + "answers";
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> answers(std::fopen(path.c_str(), "w"), std::fclose);
    std::istringstream commands("wait 0.1\n\nwait 0.1\nwait 0.1\n");
    driver.serve(commands, answers.get());
    // The stream is still open here, so the text is found only because serve has already flushed
    // it.
    EXPECT_EQ(files::readText(path), "{\"ok\":true}\n{\"ok\":true}\n");
}

TEST(DriverLoop, GoingToTheBackgroundWritesTheStatesThatAFullDiskRefused) {
    Driver driver(offline());
    const std::string path = files::getWritablePath() + "kept";
    {
        // The disk is full within this block alone. The refused state must be remembered until
        // "background" writes it, with room again.
        const test::FullDisk full;
        EXPECT_FALSE(files::writeState(path, "state"));
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> answers(std::fopen("/dev/null", "w"), std::fclose);
    std::istringstream commands("background\n");
    driver.serve(commands, answers.get());
    EXPECT_EQ(files::readText(path), "state");
}

}  // namespace
