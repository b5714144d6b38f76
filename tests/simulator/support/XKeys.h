// Key presses sent to a window of the X display (XSendEvent), by X key name ("s", "Return",
// "KP_Add", "F3").
#pragma once

#include <X11/Xlib.h>
#include <unistd.h>

namespace xkeys {

inline void SendKeyEvent(Display* pDisplay, Window w, int iType, long lMask, unsigned int uiKeycode) {
    XKeyEvent e = {};
    e.type = iType;
    e.display = pDisplay;
    e.window = w;
    e.root = DefaultRootWindow(pDisplay);
    e.subwindow = None;
    e.time = CurrentTime;
    e.same_screen = True;
    e.keycode = uiKeycode;
    XEvent event;
    event.xkey = e;
    XSendEvent(pDisplay, w, True, lMask, &event);
    XFlush(pDisplay);
}

// Presses the key, holds it for uiHoldUs and waits uiAfterUs after its release.
inline void PressKey(Display* pDisplay, Window w, const char* pcName, useconds_t uiHoldUs, useconds_t uiAfterUs) {
    const unsigned int uiKeycode = XKeysymToKeycode(pDisplay, XStringToKeysym(pcName));
    SendKeyEvent(pDisplay, w, KeyPress, KeyPressMask, uiKeycode);
    usleep(uiHoldUs);
    SendKeyEvent(pDisplay, w, KeyRelease, KeyReleaseMask, uiKeycode);
    usleep(uiAfterUs);
}

}  // namespace xkeys
