#ifndef TOUCHGFX_SRC_DISPLAYPROBE_HPP
#define TOUCHGFX_SRC_DISPLAYPROBE_HPP

// Whether a window system can be reached from the environment, and whether one answers there:
// what the window driver tells when SDL video cannot start.
namespace touchgfx
{
namespace displayprobe
{
/** Whether the environment variable name is set and not empty. */
bool isSet(const char* name);

/**
 * Whether a Wayland socket may be reachable (a relative socket name lies in XDG_RUNTIME_DIR).
 * When it is not, the Wayland library prints its own complaint about XDG_RUNTIME_DIR.
 */
bool mayReachWayland();

/**
 * Whether a window system may be reachable: an X display or a Wayland socket. When neither is,
 * SDL would still try each driver. A driver the user names in SDL_VIDEODRIVER is always tried.
 */
bool mayReachDisplay();

/**
 * Whether a display server accepts connections: an X server at the display DISPLAY names
 * (local socket, also the abstract one, or TCP; only with X support built in), or a Wayland
 * compositor at the socket WAYLAND_DISPLAY names, whatever it then makes of the client.
 */
bool displayAnswers();
} // namespace displayprobe
} // namespace touchgfx

#endif
