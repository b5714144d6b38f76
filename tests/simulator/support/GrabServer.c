/* Stand-in for a program that grabs the X server and stalls: once it holds the grab, the
 * server answers no other client until this program is killed (its connection then closes).
 * Usage: simulator_grab_server
 * Exit status 2 without a display. */
#include <X11/Xlib.h>
#include <unistd.h>

int main(void) {
    Display* pDisplay = XOpenDisplay(NULL);
    if (pDisplay == NULL) {
        return 2;
    }
    XGrabServer(pDisplay);
    XSync(pDisplay, False);
    for (;;) {
        pause();
    }
}
