/*
 * Gathers the program's failures into one exit. end_in_failure writes its parts as one line on
 * standard error and leaves with status 1, and end_every_failure_alike points the X, freeglut and
 * uncaught-exception handlers at it. A request the X server refuses is first checked against the
 * hook that explain_refused_requests_with sets, so a refusal on a destroyed window is reported as
 * the destruction.
 */
#include "frontends/window/failure_end.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <exception>

namespace window {
namespace {

constexpr std::string_view kProgram = "dorwick: ";

// While this is null, each refusal is reported as a refusal.
bool (*window_destroyed)(const _XDisplay* refused_on) = nullptr;

int on_lost_connection(Display* display) {
    end_in_failure({kProgram, "lost the connection to X display \"", DisplayString(display), "\""});
}

int on_refused_request(Display* display, XErrorEvent* error) {
    if (window_destroyed != nullptr && window_destroyed(display)) end_as_window_destroyed();
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    end_in_failure({kProgram, "the X server refused a request: ", text});
}

void on_freeglut_error(const char* format, va_list arguments) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    end_in_failure({kProgram, text});
}

void on_uncaught_exception() {
    const char* what = "stopped by an unexpected failure";
    try {
        // Rethrown only to read what() from a std::exception; anything else keeps the default
        // text.
        if (const std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    end_in_failure({kProgram, what});
}

}  // namespace

void end_in_failure(std::initializer_list<std::string_view> parts) {
    // writev() rather than stdio: another thread may hold standard error's lock.
    std::array<iovec, 8> pieces{};
    std::size_t count = 0;
    for (const std::string_view part : parts)
        if (count + 1 < pieces.size()) pieces[count++] = {const_cast<char*>(part.data()), part.size()};
    pieces[count++] = {const_cast<char*>("\n"), 1};
    (void)writev(STDERR_FILENO, pieces.data(), static_cast<int>(count));
    _exit(1);
}

void end_as_window_destroyed() { end_in_failure({kProgram, "the window was destroyed by another program"}); }

void end_every_failure_alike() {
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(on_lost_connection);
    XSetErrorHandler(on_refused_request);
    glutInitErrorFunc(on_freeglut_error);
    std::set_terminate(on_uncaught_exception);
}

void explain_refused_requests_with(bool (*check)(const _XDisplay* refused_on)) { window_destroyed = check; }

}  // namespace window
