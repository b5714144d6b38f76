#include <touchgfx/hal/HALSDL2.hpp>

#include <SDL.h>
#include <SDL_image.h>
#include <math.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <iterator>

namespace touchgfx
{
HALSDL2::HALSDL2(NoDMA&, LCD16bpp&, SDL2TouchController&, int16_t width, int16_t height)
    : HAL(width, height), windowTitle("TouchGFX simulator"), frameInterval(16.0f), programFolder("."), window(nullptr),
      displaySurface(nullptr), skinSurface(nullptr), skinX(0), skinY(0), windowWidth(width),
      windowHeight(height), sdlStarted(false)
{
}

HALSDL2::~HALSDL2()
{
    shutdown();
}

bool HALSDL2::sdl_init(int argc, char** argv)
{
    if (argc > 0 && argv && argv[0])
    {
        const std::string program(argv[0]);
        const std::string::size_type slash = program.find_last_of('/');
        if (slash != std::string::npos)
        {
            programFolder = slash == 0 ? "/" : program.substr(0, slash);
        }
        else
        {
            programFolder.clear();
        }
    }
    // The window's own surface, never a texture or OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
        return false;
    }
    sdlStarted = true;
    if (programFolder.empty())
    {
        char* base = SDL_GetBasePath();
        programFolder = base ? base : ".";
        SDL_free(base);
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    {
        fprintf(stderr, "IMG_Init failed: %s\n", IMG_GetError());
        shutdown();
        return false;
    }
    window = SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                              SDL_WINDOW_SHOWN);
    if (!window)
    {
        fprintf(stderr, "SDL_CreateWindow failed: %s\n", SDL_GetError());
        shutdown();
        return false;
    }
    displaySurface = SDL_CreateRGBSurfaceWithFormatFrom(getFrameBuffer(), getDisplayWidth(), getDisplayHeight(), 16,
                                                        getDisplayWidth() * static_cast<int>(sizeof(uint16_t)),
                                                        SDL_PIXELFORMAT_RGB565);
    if (!displaySurface || !SDL_GetWindowSurface(window))
    {
        fprintf(stderr, "SDL window surface failed: %s\n", SDL_GetError());
        shutdown();
        return false;
    }
    return true;
}

bool HALSDL2::loadSkin(DisplayOrientation orientation, int x, int y)
{
    const std::string path = programFolder + (programFolder.empty() || programFolder.back() == '/' ? "" : "/") +
                             (orientation == ORIENTATION_PORTRAIT ? "p.dat" : "l.dat");
    SDL_Surface* surface = window ? IMG_Load(path.c_str()) : nullptr;
    if (!surface)
    {
        printf("Unable to load skin image from %s\n", path.c_str());
        fflush(stdout);
        return false;
    }
    const int w = surface->w;
    const int h = surface->h;
    if (skinSurface)
    {
        SDL_FreeSurface(skinSurface);
    }
    skinSurface = surface;
    skinX = x;
    skinY = y;
    windowWidth = w;
    windowHeight = h;
    SDL_SetWindowSize(window, w, h);
    return true;
}

bool HALSDL2::isInstrumentKey(int32_t keyCode)
{
    static const SDL_Keycode keys[] = {
        SDLK_w,    SDLK_s,    SDLK_c,    SDLK_v,    SDLK_UP,   SDLK_DOWN, SDLK_RETURN, SDLK_RSHIFT,
        SDLK_1,    SDLK_2,    SDLK_3,    SDLK_4,    SDLK_5,    SDLK_6,    SDLK_8,      SDLK_KP_1,
        SDLK_KP_2, SDLK_KP_3, SDLK_KP_4, SDLK_KP_5, SDLK_KP_6, SDLK_KP_8, SDLK_PLUS,   SDLK_MINUS,
        SDLK_KP_PLUS, SDLK_KP_MINUS,
    };
    return std::find(std::begin(keys), std::end(keys), keyCode) != std::end(keys);
}

void HALSDL2::taskEntry()
{
    if (!window)
    {
        endOfRun();
        return;
    }
    bool running = true;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t lastFrame = SDL_GetPerformanceCounter();
    bool firstFrame = true;
    while (running)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
            switch (event.type)
            {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_KEYDOWN:
                if (isInstrumentKey(event.key.keysym.sym))
                {
                    queueKey(keyByte(event.key.keysym.sym));
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
                {
                    presentAll();
                }
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE)
                {
                    running = false;
                }
                else if (event.key.keysym.sym == SDLK_F3)
                {
                    saveScreenshot();
                }
                break;
            default:
                break;
            }
        }
        if (!running)
        {
            break;
        }
        const uint64_t now = SDL_GetPerformanceCounter();
        const double elapsedMs = static_cast<double>(now - lastFrame) * 1000.0 / static_cast<double>(frequency);
        if (firstFrame || elapsedMs >= frameInterval)
        {
            lastFrame = now;
            frame();
            if (firstFrame)
            {
                presentAll();
            }
            firstFrame = false;
        }
        waitForEventOrFrame(lastFrame);
    }
    endOfRun();
    shutdown();
}

void HALSDL2::waitForEventOrFrame(uint64_t lastFrame) const
{
    const double elapsedMs = static_cast<double>(SDL_GetPerformanceCounter() - lastFrame) * 1000.0 /
                             static_cast<double>(SDL_GetPerformanceFrequency());
    const double waitMs = frameInterval - elapsedMs;
    if (waitMs > 0.0)
    {
        // The event stays queued for the loop.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(ceil(waitMs)));
    }
}

void HALSDL2::present()
{
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    const Rect& area = getLastRedrawnRegion();
    if (!target || !displaySurface || area.isEmpty())
    {
        return;
    }
    SDL_Rect src = {area.x, area.y, area.width, area.height};
    SDL_Rect dst = {(skinSurface ? skinX : 0) + area.x, (skinSurface ? skinY : 0) + area.y, area.width, area.height};
    SDL_BlitSurface(displaySurface, &src, target, &dst);
    SDL_UpdateWindowSurfaceRects(window, &dst, 1);
}

void HALSDL2::presentAll()
{
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!target || !displaySurface)
    {
        return;
    }
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    if (skinSurface)
    {
        SDL_BlitSurface(skinSurface, nullptr, target, nullptr);
    }
    SDL_Rect dst = {skinSurface ? skinX : 0, skinSurface ? skinY : 0, getDisplayWidth(), getDisplayHeight()};
    SDL_BlitSurface(displaySurface, nullptr, target, &dst);
    SDL_UpdateWindowSurface(window);
}

std::string HALSDL2::saveScreenshot()
{
    mkdir("screenshots", 0755);
    std::string path;
    for (int n = 1; n < 100000; ++n)
    {
        char name[64];
        snprintf(name, sizeof(name), "screenshots/img_%04d.png", n);
        struct stat st;
        if (stat(name, &st) != 0)
        {
            path = name;
            break;
        }
    }
    if (path.empty())
    {
        return path;
    }
    SDL_Surface* display = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint16_t*>(getFrameBuffer()), getDisplayWidth(),
                                                              getDisplayHeight(), 16, getDisplayWidth() * 2,
                                                              SDL_PIXELFORMAT_RGB565);
    if (!display)
    {
        return std::string();
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(display, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(display);
    if (!rgb)
    {
        return std::string();
    }
    const int result = IMG_SavePNG(rgb, path.c_str());
    SDL_FreeSurface(rgb);
    if (result != 0)
    {
        fprintf(stderr, "Unable to save screenshot %s: %s\n", path.c_str(), IMG_GetError());
        return std::string();
    }
    return path;
}

void HALSDL2::shutdown()
{
    if (skinSurface)
    {
        SDL_FreeSurface(skinSurface);
        skinSurface = nullptr;
    }
    if (displaySurface)
    {
        SDL_FreeSurface(displaySurface);
        displaySurface = nullptr;
    }
    if (window)
    {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (sdlStarted)
    {
        IMG_Quit();
        SDL_Quit();
        sdlStarted = false;
    }
}
} // namespace touchgfx
