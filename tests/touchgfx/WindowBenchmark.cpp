// The window's share of a frame: events, the redraw of the changed part (a quarter of the
// display, the screen itself left out) and its way to the window. Needs a window system.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <touchgfx/hal/HALSDL2.hpp>

namespace
{
void BM_WindowFrame(benchmark::State& state)
{
    touchgfx::NoDMA dma;
    touchgfx::LCD16bpp lcd;
    touchgfx::SDL2TouchController tc;
    touchgfx::HALSDL2 hal(dma, lcd, tc, 320, 320);
    if (!hal.sdl_init(0, nullptr))
    {
        state.SkipWithError("no window system");
        return;
    }
    // Shown, as the loop shows it with its first frame: a hidden window is never presented to.
    SDL_ShowWindow(hal.getWindow());
    for (auto _ : state)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
        }
        hal.invalidateArea(touchgfx::Rect(80, 80, 160, 160));
        hal.frame();
    }
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMicrosecond);
} // namespace
