// Asks an X11 window to close, as a window manager does when its close button is pressed: close-window WINDOW_ID

#include <cstdlib>
#include <string>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
    Display* display = argc == 2 ? XOpenDisplay(nullptr) : nullptr;
    if (display == nullptr) {
        return EXIT_FAILURE;
    }
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = std::stoul(argv[1]);
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, request.xclient.window, False, NoEventMask, &request);
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}
