// Test helper, preloaded into the simulator (LD_PRELOAD): makes one X request fail on the
// program's own connection at a chosen moment, without waiting for luck.
//   XERROR_INJECT=teardown  after the shown window is destroyed, an event is sent to it (BadWindow,
//                           X_SendEvent); the error reaches the program while it closes the display.
//   XERROR_INJECT=run       right after the window is mapped, an event is sent to a window that no
//                           longer exists; the error reaches the program while it runs.
//   XERROR_INJECT=last      as the Escape release is read, an event is sent to a window that no
//                           longer exists, and the program reads nothing more while it runs: the
//                           error of its last request is read only when it has stopped running.
//   XERROR_INJECT=hidden-destroy  the DestroyNotify of the shown window never reaches the program:
//                           a window destroyed by another program is seen only through the
//                           errors of the program's requests about it.
//   XERROR_INJECT=cut-at-close  as the shown window is destroyed, the connection is cut (its
//                           socket shut down, as when the X server goes away): the program loses
//                           it while it closes the window.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <sys/socket.h>

#include <cstdlib>
#include <cstring>

namespace {

Window g_shown = 0;
bool g_injected = false;
bool g_holdReading = false;

bool Mode(const char* pcMode) {
    const char* pcValue = std::getenv("XERROR_INJECT");
    return pcValue != nullptr && std::strcmp(pcValue, pcMode) == 0;
}

template <class F>
F Next(const char* pcName) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, pcName));
}

// Queues a client message to w (no round trip: the error comes back with a later request).
void SendTo(Display* pDisplay, Window w) {
    XClientMessageEvent e = {};
    e.type = ClientMessage;
    e.display = pDisplay;
    e.window = w;
    e.message_type = XInternAtom(pDisplay, "XERROR_INJECT", False);
    e.format = 8;
    XEvent event;
    event.xclient = e;
    XSendEvent(pDisplay, w, False, NoEventMask, &event);
    XFlush(pDisplay);
    g_injected = true;
}

// Queues a client message to a window that no longer exists.
void SendToGone(Display* pDisplay) {
    const Window gone = XCreateSimpleWindow(pDisplay, DefaultRootWindow(pDisplay), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(pDisplay, gone);
    SendTo(pDisplay, gone);
}

void Mapped(Display* pDisplay, Window w) {
    g_shown = w;
    if (Mode("run") && !g_injected) {
        SendToGone(pDisplay);
    }
}

}  // namespace

extern "C" int XMapRaised(Display* pDisplay, Window w) {
    static const auto next = Next<int (*)(Display*, Window)>("XMapRaised");
    const int iResult = next(pDisplay, w);
    Mapped(pDisplay, w);
    return iResult;
}

extern "C" int XMapWindow(Display* pDisplay, Window w) {
    static const auto next = Next<int (*)(Display*, Window)>("XMapWindow");
    const int iResult = next(pDisplay, w);
    Mapped(pDisplay, w);
    return iResult;
}

extern "C" int XDestroyWindow(Display* pDisplay, Window w) {
    static const auto next = Next<int (*)(Display*, Window)>("XDestroyWindow");
    const bool bShown = w != 0 && w == g_shown;
    if (Mode("cut-at-close") && bShown) {
        shutdown(ConnectionNumber(pDisplay), SHUT_RDWR);
    }
    const int iResult = next(pDisplay, w);
    if (Mode("teardown") && !g_injected && bShown) {
        SendTo(pDisplay, w);
    }
    return iResult;
}

// The events as the program reads them (SDL takes its events with XCheckIfEvent): the Escape
// release, the shown window's DestroyNotify.
void Read(Display* pDisplay, XEvent* pEvent) {
    if (Mode("hidden-destroy") && pEvent->type == DestroyNotify && g_shown != 0 &&
        pEvent->xdestroywindow.window == g_shown) {
        // Named for no window: nobody reads it as the shown window's.
        pEvent->xdestroywindow.window = None;
        pEvent->xdestroywindow.event = None;
        return;
    }
    if (Mode("last") && !g_injected && pEvent->type == KeyRelease && XLookupKeysym(&pEvent->xkey, 0) == XK_Escape) {
        SendToGone(pDisplay);
        g_holdReading = true;
    }
}

extern "C" Bool XCheckIfEvent(Display* pDisplay, XEvent* pEvent, Bool (*predicate)(Display*, XEvent*, XPointer),
                              XPointer arg) {
    static const auto next =
        Next<Bool (*)(Display*, XEvent*, Bool (*)(Display*, XEvent*, XPointer), XPointer)>("XCheckIfEvent");
    const Bool bFound = next(pDisplay, pEvent, predicate, arg);
    if (bFound) {
        Read(pDisplay, pEvent);
    }
    return bFound;
}

extern "C" int XNextEvent(Display* pDisplay, XEvent* pEvent) {
    static const auto next = Next<int (*)(Display*, XEvent*)>("XNextEvent");
    const int iResult = next(pDisplay, pEvent);
    Read(pDisplay, pEvent);
    return iResult;
}

// Nothing more is read while the program runs (the error stays on its way).
extern "C" int XPending(Display* pDisplay) {
    static const auto next = Next<int (*)(Display*)>("XPending");
    return g_holdReading ? 0 : next(pDisplay);
}
