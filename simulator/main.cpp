// The simulator program: the instrument's front end in a desktop window, fed by the demo
// device model. Returns 0 when the window is closed (also by another program), Escape is
// released or the program is asked to end (SIGTERM, SIGINT, SIGHUP), 2 when the settings could
// not be saved then (or could not be read), 1 when the window system cannot be started; ends
// with 1 when it fails under the running program (an X error of the run, a lost X connection),
// and with the status the run came to when the connection is lost as the window closes. A
// write to an output whose reader has gone, or past the file size limit, fails without ending
// the program.
#include <cstdint>

#include <touchgfx/Texts.hpp>
#include <touchgfx/hal/GenericInit.hpp>
#include <touchgfx/hal/HAL.hpp>
#include <touchgfx/hal/HALSDL2.hpp>
#include <touchgfx/widgets/canvas/CanvasWidgetRenderer.hpp>

#include "gui/src/common/FrontendHeap.h"
#include "simulator/RefusedWrites.h"

// A broken invariant stops the program in every build of it.
#ifdef NDEBUG
#error "the simulator keeps its assertions: build it without NDEBUG"
#endif

int main(int argc, char** argv) {
    simulator::SurviveRefusedWrites();
    touchgfx::NoDMA dma;
    touchgfx::LCD16bpp lcd;
    touchgfx::SDL2TouchController tc;

    // The window stands before the front end is built: the device model makes its storage
    // folders, and a program without a window leaves nothing behind.
    static touchgfx::HALSDL2 s_hal(dma, lcd, tc, 320, 320);
    s_hal.setWindowTitle("MorlaS");
    s_hal.setVsyncInterval(16.0f);
    if (!s_hal.sdl_init(argc, argv)) {
        return 1;
    }
    touchgfx::touchgfx_generic_init(s_hal);

    static uint8_t s_canvasBuffer[4096];
    touchgfx::CanvasWidgetRenderer::setupBuffer(s_canvasBuffer, sizeof(s_canvasBuffer));

    s_hal.loadSkin(touchgfx::ORIENTATION_LANDSCAPE, 25, 24);
    touchgfx::Texts::setLanguage(0);

    // Returns when the loop ends, after the live screen has been released and the settings
    // saved.
    touchgfx::HAL::getInstance()->taskEntry();
    // Whoever started the program must not take a lost setting for a clean end.
    return FrontendHeap::getInstance().app.endStatus();
}
