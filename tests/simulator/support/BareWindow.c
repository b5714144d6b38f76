/* The baseline of scripts/measure-window.sh: an SDL2 window of a given size set up and paced as
 * the simulator's window driver does it (software window surface, events taken, a frame every
 * 16 ms, a sleep until the next one), whose frames find nothing to redraw: the window, a grey
 * frame around a 320 x 320 RGB565 area at (25, 24), is presented when shown and when exposed.
 * Keys are taken and ignored. Ends on SIGTERM, on the window's close and on Escape.
 * Usage: simulator_bare_window WIDTH HEIGHT
 * Exit status 0 at the end, 1 on wrong use, 2 when no window can be opened. */
#include <SDL.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

enum { DisplaySize = 320, DisplayX = 25, DisplayY = 24 };
static const double FrameMs = 16.0;

/* The services the simulator's driver skips at SDL's start, skipped here too. */
static void SkipUnusedServices(void) {
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    char bus[4096];
    struct stat st;
    if (!getenv("DBUS_SESSION_BUS_ADDRESS") &&
        (!runtime || snprintf(bus, sizeof bus, "%s/bus", runtime) >= (int)sizeof bus || stat(bus, &st) != 0)) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
}

/* As the driver: with an X display and no Wayland socket in reach, only the X driver is tried. */
static void ChooseVideoDriver(void) {
    const char* named = getenv("SDL_VIDEODRIVER");
    const char* display = getenv("DISPLAY");
    const char* wayland = getenv("WAYLAND_DISPLAY");
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    const int waylandInReach = (wayland && wayland[0] == '/') || (runtime && *runtime);
    if (!(named && *named) && display && *display && !waylandInReach) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
}

static double ElapsedMs(Uint64 from) {
    return (double)(SDL_GetPerformanceCounter() - from) * 1000.0 / (double)SDL_GetPerformanceFrequency();
}

/* The whole window: a grey frame around the display area. */
static void PresentAll(SDL_Window* window, SDL_Surface* display) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) {
        return;
    }
    SDL_FillRect(target, NULL, SDL_MapRGB(target->format, 90, 90, 90));
    SDL_Rect dst = {DisplayX, DisplayY, DisplaySize, DisplaySize};
    SDL_BlitSurface(display, NULL, target, &dst);
    SDL_UpdateWindowSurface(window);
}

static int Run(SDL_Window* window, SDL_Surface* display) {
    Uint64 lastFrame = SDL_GetPerformanceCounter();
    SDL_FillRect(display, NULL, SDL_MapRGB(display->format, 64, 96, 160));
    SDL_ShowWindow(window);
    PresentAll(window, display);
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT || (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE)) {
                return 0;
            }
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                PresentAll(window, display);
            }
        }
        /* A frame that finds nothing to redraw. */
        if (ElapsedMs(lastFrame) >= FrameMs) {
            lastFrame = SDL_GetPerformanceCounter();
        }
        const double waitMs = FrameMs - ElapsedMs(lastFrame);
        if (waitMs > 0.0) {
            SDL_Delay((Uint32)ceil(waitMs));
        }
    }
}

int main(int argc, char** argv) {
    const int width = argc == 3 ? atoi(argv[1]) : 0;
    const int height = argc == 3 ? atoi(argv[2]) : 0;
    if (width < DisplayX + DisplaySize || height < DisplayY + DisplaySize) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT (at least %d x %d)\n", argv[0], DisplayX + DisplaySize,
                DisplayY + DisplaySize);
        return 1;
    }
    SkipUnusedServices();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ChooseVideoDriver();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_HIDDEN);
    SDL_Surface* display =
        SDL_CreateRGBSurfaceWithFormat(0, DisplaySize, DisplaySize, 16, SDL_PIXELFORMAT_RGB565);
    int status = 2;
    if (window && display && SDL_GetWindowSurface(window)) {
        status = Run(window, display);
    } else {
        fprintf(stderr, "no window: %s\n", SDL_GetError());
    }
    if (display) {
        SDL_FreeSurface(display);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return status;
}
