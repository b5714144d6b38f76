#include "DisplayProbe.hpp"

#include <netdb.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

#ifdef FS_WINDOW_X11
#include <xcb/xcb.h>
#endif

namespace touchgfx
{
namespace displayprobe
{
namespace
{
// Whether something accepts a connection on the local socket at path (in the abstract
// namespace when abstractName).
bool acceptsLocal(const std::string& path, bool abstractName)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const size_t offset = abstractName ? 1 : 0;
    if (path.empty() || path.size() + offset >= sizeof(address.sun_path))
    {
        return false;
    }
    memcpy(address.sun_path + offset, path.data(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return false;
    }
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool accepted = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    return accepted;
}

// Whether a Wayland compositor accepts connections at the socket WAYLAND_DISPLAY names.
bool waylandAnswers()
{
    const char* name = getenv("WAYLAND_DISPLAY");
    const std::string socketName = name && *name ? name : "wayland-0";
    if (socketName[0] == '/')
    {
        return acceptsLocal(socketName, false);
    }
    return isSet("XDG_RUNTIME_DIR") && acceptsLocal(std::string(getenv("XDG_RUNTIME_DIR")) + "/" + socketName, false);
}

#ifdef FS_WINDOW_X11
// Whether something accepts a TCP connection at host and port.
bool acceptsTcp(const char* host, int port)
{
    addrinfo hints = {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, std::to_string(port).c_str(), &hints, &found) != 0)
    {
        return false;
    }
    bool accepted = false;
    for (const addrinfo* a = found; a && !accepted; a = a->ai_next)
    {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd >= 0)
        {
            accepted = connect(fd, a->ai_addr, a->ai_addrlen) == 0;
            close(fd);
        }
    }
    freeaddrinfo(found);
    return accepted;
}

// Whether an X server accepts connections at the display DISPLAY names (local socket, also
// the abstract one, or TCP), whatever it then makes of the client.
bool xDisplayAnswers()
{
    char* host = nullptr;
    int number = 0;
    if (!isSet("DISPLAY") || !xcb_parse_display(nullptr, &host, &number, nullptr))
    {
        return false;
    }
    const std::string name(host ? host : "");
    free(host);
    if (name.empty() || name == "unix")
    {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        return acceptsLocal(path, true) || acceptsLocal(path, false);
    }
    return acceptsTcp(name.c_str(), 6000 + number);
}
#else
bool xDisplayAnswers()
{
    return false;
}
#endif
} // namespace

bool isSet(const char* name)
{
    const char* value = getenv(name);
    return value && *value;
}

bool mayReachWayland()
{
    const char* wayland = getenv("WAYLAND_DISPLAY");
    return (wayland && wayland[0] == '/') || isSet("XDG_RUNTIME_DIR");
}

bool mayReachDisplay()
{
    return isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || mayReachWayland();
}

bool displayAnswers()
{
    // A Wayland socket answers only where one may be reached.
    return xDisplayAnswers() || waylandAnswers();
}
} // namespace displayprobe
} // namespace touchgfx
