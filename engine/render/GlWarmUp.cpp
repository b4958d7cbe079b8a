#include "engine/render/GlWarmUp.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Processors.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GlStates.h"

namespace engine {
namespace {

/// What a texture of that kind, size and number of levels is sampled as. Its texels are never read.
GLuint makeTexture(const gl::TextureState& state, bool canMipmap) {
    // Of a size that halves as often as the most levels that a picture has, a power of two or not as the state says.
    constexpr int kPowerOfTwo = 1 << GlDevice::kMipLevels;
    constexpr int kOther = 3 << GlDevice::kMipLevels;
    const int width = state.powerOfTwoWidth ? kPowerOfTwo : kOther;
    const int height = state.powerOfTwoHeight ? kPowerOfTwo : kOther;
    const bool picture = state.kind == Texture::Kind::kPicture;
    const bool mipmapped = picture && canMipmap;
    const int levels = mipmapped ? state.levels : 1;
    const GLenum format = state.kind == Texture::Kind::kMask ? GL_LUMINANCE_ALPHA : GL_RGBA;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    gl::setSampling(mipmapped, levels);
    for (int level = 0; level < levels; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GLint(format), std::max(width >> level, 1), std::max(height >> level, 1), 0,
                     format, GL_UNSIGNED_BYTE, nullptr);
    }
    gl::setWrap(state.wrapU, state.wrapV);
    return name;
}

/// The clip that gives the state's stencil.
ClipState clipOf(const gl::DrawState& state) {
    using enum gl::DrawState::Stencil;
    switch (state.stencil) {
        case kNone: return {};
        case kTest: return {.depth = 1};
        case kRaise: return {.stencilMode = StencilMode::kRaise};
        case kLower: return {.stencilMode = StencilMode::kLower, .depth = 1};
    }
    return {};
}

/// A warm-up that has to wait for a processor is no loss, and the frames should not wait for it.
void yieldToTheFrames() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, gettid(), 10);  // The calling thread's alone, on Linux.
#endif
}

}  // namespace

std::unique_ptr<GlWarmUp> GlWarmUp::start(std::span<const BlendFunc> blends) {
    // Where each state is built twice, 40 ms each time, two threads build those that a launch draws within a second,
    // and the rest in four or five; fewer processors are left to the frames. On one processor a thread would take
    // its time from the frames, which then wait 16 to 57 ms each for it.
    const size_t processors = countProcessorsGiven();
    const size_t threads = processors <= 1 ? 0 : std::clamp<size_t>(processors / 4, 1, 2);
    std::vector<SDL_Window*> windows;
    for (size_t index = 0; index < threads; ++index) {
        if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
            windows.push_back(window);
        }
    }
    if (windows.empty()) {
        log::info("The drawing states are built as they are first drawn: %s",
                  threads ? SDL_GetError() : "the program has one processor");
        return nullptr;
    }
    return std::make_unique<GlWarmUp>(std::move(windows), gl::everyDrawState(blends));
}

GlWarmUp::GlWarmUp(std::vector<SDL_Window*> windows, std::vector<gl::DrawState> states) : _states(std::move(states)) {
    for (SDL_Window* window : windows) _workers.push_back(std::make_unique<Worker>(window));
    // Once they are all there, for the last thread to end counts them.
    for (const std::unique_ptr<Worker>& each : _workers) {
        each->thread = std::thread([this, worker = each.get()] {
            run(worker->window);
            worker->ended = true;
        });
    }
}

GlWarmUp::~GlWarmUp() {
    _stopping = true;
    wait();
}

void GlWarmUp::wait() {
    for (const std::unique_ptr<Worker>& worker : _workers) close(*worker);
}

void GlWarmUp::closeEndedThreads() {
    for (const std::unique_ptr<Worker>& worker : _workers) {
        if (worker->ended) close(*worker);
    }
}

void GlWarmUp::close(Worker& worker) {
    if (worker.thread.joinable()) worker.thread.join();
    if (worker.window) SDL_DestroyWindow(std::exchange(worker.window, nullptr));
}

void GlWarmUp::run(SDL_Window* window) {
    yieldToTheFrames();
    // Current on this thread from its making; its framebuffer is made as the window's, for the code is built for that.
    if (const SDL_GLContext context = SDL_GL_CreateContext(window)) {
        drawStates();
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
    } else {
        log::error("The drawing states are built as they are first drawn: %s", SDL_GetError());
    }
    SDL_TLSCleanup();  // What SDL keeps for a thread that it did not start, as the current context.
    // Building takes some 20 MB on the threads' own heaps, which keep it when they end.
    if (++_done == _workers.size()) gl::returnFreedMemory();
}

void GlWarmUp::drawStates() {
    const gl::Program programs[] = {gl::linkProgram(false), gl::linkProgram(true)};
    const bool canMipmap = gl::canMipmap();

    // A triangle without area at the corner: the driver sets up for it and draws nothing. Its second copy is pointed
    // at in turn with the first, below.
    const Vertex vertices[4] = {};
    const uint16_t indices[3] = {0, 1, 2};
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    gl::enableVertexAttributes();
    glViewport(0, 0, 1, 1);
    glScissor(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    size_t draws = 0;
    const auto draw = [&](const gl::Program& program) {
        // The device points at each batch's own vertices. After a few draws that move the pointers, software GL
        // gives each attribute a buffer of its own, for which it builds other vertex code; so does the warm-up.
        gl::pointAtVertex(draws++ % 2);
        glUseProgram(program.name);
        glUniform4f(program.projection, 1, 1, 0, 0);
        glUniform1f(program.threshold, 0.5f);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, nullptr);
        if (glGetError() != GL_NO_ERROR) ++_refused;
    };

    // Of each kind and size of texture, the one that stands for it.
    std::map<gl::TextureState, GLuint> textures;
    for (size_t index = _next++; index < _states.size() && !_stopping; index = _next++) {
        const gl::DrawState& state = _states[index];
        auto [texture, isNew] = textures.try_emplace(state.texture);
        if (isNew) texture->second = makeTexture(state.texture, canMipmap);
        gl::setStencil(clipOf(state));
        gl::setBlend(state.blend);
        glBindTexture(GL_TEXTURE_2D, texture->second);

        // By a program that has built, as the window's has on a new machine, and by one that has built nothing, as
        // the window's where the cache is warm (GlWarmUp.h).
        draw(programs[state.alphaTest]);
        const gl::Program untouched = gl::linkProgram(state.alphaTest);
        draw(untouched);
        glDeleteProgram(untouched.name);
        glFlush();  // Its code is kept until what was drawn with it has been drawn: 60 MB at the peak, unflushed.
        ++_drawn;
    }

    for (const auto& [_, name] : textures) glDeleteTextures(1, &name);
    glDeleteBuffers(2, buffers);
    for (const gl::Program& program : programs) glDeleteProgram(program.name);
    glFinish();
}

}  // namespace engine
