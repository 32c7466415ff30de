/*
 * Gives tests one Xlib connection of their own to find a viewable top-level window by title, read
 * its place, size and pixels, and act on it as a user, window manager or other client would. Each
 * call that changes something ends with XSync, so the server has handled it before the call
 * returns. Key-press timing needs watch_key_presses first. forget_key_presses then drains what has
 * queued, and next_key_press gives the moment the next KeyPress is read. Making a client sets a
 * process-wide X error handler that ignores errors, so a window that vanishes mid-call gives empty
 * results.
 */
#include "tests/window/x_client.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <stdexcept>
#include <thread>

namespace {

// A window may go while we look at it; its errors must not end the test.
int ignore_error(Display*, XErrorEvent*) { return 0; }

// Counts the zero bits below a colour mask's lowest set bit, for example 0xff00 gives 8; a zero
// mask gives 0.
int shift_of(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

}  // namespace

XClient::XClient(const std::string& display_name) : display_(XOpenDisplay(display_name.c_str())) {
    if (display_ == nullptr) throw std::runtime_error("cannot open " + display_name);
    XSetErrorHandler(ignore_error);
}

XClient::~XClient() { XCloseDisplay(display_); }

unsigned long XClient::find_window(const std::string& wanted) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    unsigned long found = 0;
    // Only the root's direct children are searched, and the loop stops at the first viewable one
    // with this title.
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable &&
            title(children[i]) == wanted)
            found = children[i];
    }
    if (children != nullptr) XFree(children);
    return found;
}

std::string XClient::title(unsigned long window) {
    char* name = nullptr;
    // A window without a name gives an empty string.
    if (!XFetchName(display_, window, &name) || name == nullptr) return {};
    std::string text = name;
    XFree(name);
    return text;
}

Geometry XClient::geometry(unsigned long window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return {};
    int x = 0, y = 0;
    Window child = 0;
    // The window's origin is mapped to root coordinates, so x and y are its place on the screen;
    // width and height exclude the border.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

// A window whose attributes cannot be read has width 0 and so gives an empty image.
Image XClient::capture(unsigned long window) {
    const Geometry size = geometry(window);
    return capture(window, {0, 0, size.width, size.height});
}

Image XClient::capture(unsigned long window, Geometry area) {
    // A zero width returns an empty image without asking the server.
    if (area.width == 0) return {};
    XImage* image = XGetImage(display_, window, area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    Image out{area.width, area.height, {}};
    out.pixels.reserve(static_cast<std::size_t>(area.width * area.height));
    // Each channel is masked and then shifted down. With red_mask 0xff0000 the shift is 16, so the
    // pixel 0x336699 gives red 0x33; alpha is always 255.
    const int red = shift_of(image->red_mask), green = shift_of(image->green_mask), blue = shift_of(image->blue_mask);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Pixels are pushed row by row, which matches Image::at's y * width + x.
            const unsigned long value = XGetPixel(image, x, y);
            out.pixels.push_back(render::Pixel{static_cast<std::uint8_t>((value & image->red_mask) >> red),
                                               static_cast<std::uint8_t>((value & image->green_mask) >> green),
                                               static_cast<std::uint8_t>((value & image->blue_mask) >> blue), 255});
        }
    }
    XDestroyImage(image);
    return out;
}

void XClient::focus(unsigned long window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

void XClient::close(unsigned long window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // WM_PROTOCOLS with WM_DELETE_WINDOW in the first long is the request a window manager sends;
    // format 32 because the data are longs.
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the event goes to the client that created the window.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

void XClient::destroy(unsigned long window) {
    XDestroyWindow(display_, window);
    XSync(display_, False);
}

void XClient::kill_client(unsigned long window) {
    // Closes the connection of whichever client owns the window, not just the window.
    XKillClient(display_, window);
    XSync(display_, False);
}

void XClient::resize(unsigned long window, int width, int height) {
    XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display_, False);
}

void XClient::cover(Geometry area) {
    const int screen = DefaultScreen(display_);
    const Window cover = XCreateSimpleWindow(display_, RootWindow(display_, screen), area.x, area.y,
                                             static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), 0,
                                             WhitePixel(display_, screen), WhitePixel(display_, screen));
    XMapRaised(display_, cover);
    XSync(display_, False);
    // The white window stays mapped for 200 ms, so the covered area must be exposed and redrawn
    // once it goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    XDestroyWindow(display_, cover);
    XSync(display_, False);
}

void XClient::watch_key_presses(unsigned long window) {
    // Selecting KeyPress on another client's window makes those presses arrive on this connection
    // too.
    XSelectInput(display_, window, KeyPressMask);
    XSync(display_, False);
}

void XClient::forget_key_presses() {
    // XSync first, so events the server has already sent are queued and then dropped.
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
    }
}

std::optional<std::chrono::steady_clock::time_point> XClient::next_key_press(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Non-KeyPress events are discarded; the time returned is when the press was read here,
        // not the server's timestamp.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == KeyPress) return std::chrono::steady_clock::now();
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{ConnectionNumber(display_), POLLIN, 0};
        // When poll times out, the next pass finds no time left and returns nothing; a poll error
        // also returns nothing.
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) < 0) return std::nullopt;
    }
}
