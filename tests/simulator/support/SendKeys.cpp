// Test helper: sends key presses and releases to a window of the X display, found by its
// title once it is shown. Usage: simulator_sendkeys <title> [--wait seconds] key... where a
// key is an X key name ("s", "1", "F3", "Escape"), or --destroy (destroys the window, as
// another program may) or --kill-client (the server closes the connection of the window's
// program); it waits up to 10 s (or the given time) by the clock for the window. Exit status 0
// when sent, 2 without a display, 3 when no window has the title.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "XKeys.h"

namespace {

constexpr int c_iDefaultWaitS = 10;

// Windows of other clients may vanish while the tree is searched: their errors are ignored.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

bool IsShown(Display* pDisplay, Window w) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(pDisplay, w, &attributes) != 0 && attributes.map_state == IsViewable;
}

Window FindWindow(Display* pDisplay, Window w, const char* pcTitle) {
    char* pcName = nullptr;
    if (XFetchName(pDisplay, w, &pcName) != 0 && pcName != nullptr) {
        const bool bMatch = std::strcmp(pcName, pcTitle) == 0;
        XFree(pcName);
        if (bMatch && IsShown(pDisplay, w)) {
            return w;
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* pChildren = nullptr;
    unsigned int uiCount = 0;
    if (XQueryTree(pDisplay, w, &root, &parent, &pChildren, &uiCount) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < uiCount && found == 0; ++i) {
        found = FindWindow(pDisplay, pChildren[i], pcTitle);
    }
    if (pChildren != nullptr) {
        XFree(pChildren);
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return 1;
    }
    Display* pDisplay = XOpenDisplay(nullptr);
    if (pDisplay == nullptr) {
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    int iArg = 2;
    int iWaitS = c_iDefaultWaitS;
    if (argc > 3 && std::strcmp(argv[2], "--wait") == 0) {
        iWaitS = std::atoi(argv[3]);
        iArg = 4;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(iWaitS);
    Window w = FindWindow(pDisplay, DefaultRootWindow(pDisplay), argv[1]);
    while (w == 0 && std::chrono::steady_clock::now() < until) {
        usleep(100000);
        w = FindWindow(pDisplay, DefaultRootWindow(pDisplay), argv[1]);
    }
    if (w == 0) {
        XCloseDisplay(pDisplay);
        return 3;
    }
    for (; iArg < argc; ++iArg) {
        if (std::strcmp(argv[iArg], "--destroy") == 0) {
            XDestroyWindow(pDisplay, w);
            XSync(pDisplay, False);
        } else if (std::strcmp(argv[iArg], "--kill-client") == 0) {
            XKillClient(pDisplay, w);
            XSync(pDisplay, False);
        } else {
            xkeys::PressKey(pDisplay, w, argv[iArg], 60000, 120000);
        }
    }
    XCloseDisplay(pDisplay);
    return 0;
}
