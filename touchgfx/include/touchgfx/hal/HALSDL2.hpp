#ifndef TOUCHGFX_HAL_HALSDL2_HPP
#define TOUCHGFX_HAL_HALSDL2_HPP

#include <touchgfx/hal/HAL.hpp>

#include <string>

struct SDL_Window;
struct SDL_Surface;

namespace touchgfx
{
/**
 * The desktop window driver over SDL2: one frame whenever the frame interval has passed
 * (between frames the loop sleeps; events are taken before each frame), keyboard
 * keys as key bytes, the display drawn inside an optional skin image. Pixels reach the window
 * through its own surface (no renderer, no OpenGL); a frame copies only what it redrew.
 * Escape released, the window closed or a hang-up (SIGHUP, taken as SDL takes SIGINT and
 * SIGTERM, as a close request) ends the loop; F3 released saves a PNG screenshot
 * of the display into the folder "screenshots" of the working directory; the window destroyed
 * by another program ends the loop as its close does. The window and SDL are closed once, at
 * the end of the loop or by the destructor; an X error while they close is told in one line and
 * does not end the program. An X error while the loop runs ends the program with Xlib's report
 * and status 1, and so does a lost X connection (status 0 when the window was closing anyway);
 * the window system is not called again then.
 */
class HALSDL2 : public HAL
{
public:
    HALSDL2(NoDMA&, LCD16bpp&, SDL2TouchController&, int16_t width, int16_t height);
    ~HALSDL2() override;

    void setWindowTitle(const char* title) { windowTitle = title ? title : ""; }
    const char* getWindowTitle() const { return windowTitle.c_str(); }

    /** The frame interval in milliseconds. */
    void setVsyncInterval(float ms) { frameInterval = ms; }
    float getVsyncInterval() const { return frameInterval; }

    /**
     * Creates the window, hidden until taskEntry shows it with the first frame; prints the
     * reason and returns false when SDL video cannot start or has no display to show it on
     * (SDL's reason when a display answered or a video driver is named, else that no display
     * is there to show the window on).
     */
    bool sdl_init(int argc, char** argv);

    /**
     * Loads the PNG image "l.dat" (landscape) or "p.dat" (portrait) from the program's folder;
     * the display is drawn at (x, y) inside it and the window takes its size. Without it the
     * window shows the display alone.
     */
    bool loadSkin(DisplayOrientation orientation, int x, int y);

    void taskEntry() override;

    /**
     * Saves the display into "screenshots" under the first numbered name where nothing
     * stands, made as a new file; returns the path (valid until the next screenshot), or "" on
     * a failure, which is told on stderr. Memory it cannot have is such a failure.
     */
    const char* saveScreenshot();

    /** Test hook: called with each screenshot name just before it is opened (null: none). */
    typedef void (*ScreenshotSeam)(const char* name);
    static void setScreenshotSeam(ScreenshotSeam seam);

    /**
     * True for the SDL key codes the instrument reads (letters W, S, C, V, cursor up and down,
     * Return, right Shift, digits 1 to 6 and 8 of either row, "+" and "-" of either block);
     * every other key press gives no key byte.
     */
    static bool isInstrumentKey(int32_t keyCode);

    SDL_Window* getWindow() const { return window; }
    const std::string& getProgramFolder() const { return programFolder; }

protected:
    void present() override;

private:
    /** Closes the window and SDL; later calls, and a call from inside the first, do nothing. */
    void shutdown();
    /** The PNG skin at path drawn over black in the window's pixel format; null on failure. */
    SDL_Surface* readSkin(const char* path) const;
    /** Draws the skin and the whole display into the window. */
    void presentAll();
    /** Writes the display as PNG into fd, the new file name, and closes it; removes it on failure. */
    bool writeScreenshot(int fd, const char* name) const;
    /** Sleeps until the next frame is due (the frame interval after lastFrame). */
    void waitForFrame(uint64_t lastFrame) const;

    std::string windowTitle;
    float frameInterval;
    std::string programFolder;
    SDL_Window* window;
    SDL_Surface* displaySurface;
    SDL_Surface* skinSurface;
    int skinX;
    int skinY;
    int windowWidth;
    int windowHeight;
    bool sdlStarted;
    char screenshotPath[32]; // the last screenshot saved, held here: telling it needs no allocation
};
} // namespace touchgfx

#endif
