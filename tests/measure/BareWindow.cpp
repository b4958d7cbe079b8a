// bare-window WIDTH HEIGHT: the least that a program does to show an OpenGL ES window like the game's.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // The arguments are checked first, so a wrong call ends before SDL starts.
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    // SDL chooses the window's pixel format from these attributes, so they have to be set before
    // the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::atoi(argv[1]),
                                          std::atoi(argv[2]), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    // Creating the context also makes it current, which the GL calls below depend on.
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    // SDL_QuitRequested also pumps the event queue, which keeps the window responsive.
    while (!SDL_QuitRequested()) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        // Holds the loop to about 60 rounds a second even where the swap does not wait for the
        // display.
        SDL_Delay(16);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
