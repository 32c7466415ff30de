#pragma once

#include <initializer_list>
#include <string_view>

struct _XDisplay;

namespace window {

// The one way the program ends when it cannot go on: the parts written on
// standard error as one line, then status 1 at once. It takes no memory, so
// it works when memory has run out, and no exit handlers run: freeglut's
// would destroy the window and so run its close callback, which ends the
// program with status 0, while the game and display threads still run.
[[noreturn]] void end_in_failure(std::initializer_list<std::string_view> parts);

// Ends the program in failure because another program destroyed its window.
[[noreturn]] void end_as_window_destroyed();

// Sends through end_in_failure what would otherwise end the program some
// other way: a lost connection to the X display (on any of the program's
// connections), a request the X server refuses, a failure inside freeglut and
// an exception that nothing catches. A closed standard error ends nothing:
// the game goes on without it.
void end_every_failure_alike();
// Tells the X error handler how to learn, when the X server refuses a request
// on the given connection, whether another program has destroyed the window:
// drawing on a destroyed window is refused, and the refusal may come before
// the news of the destruction, on another connection. Such a refusal is
// reported as the destruction.
void explain_refused_requests_with(bool (*window_destroyed)(const _XDisplay* refused_on));

}  // namespace window
