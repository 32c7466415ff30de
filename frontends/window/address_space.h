#pragma once

namespace window {

// Has every thread allocate from malloc's main arena. A thread's own arena
// reserves 64 MiB of address space (128 MiB while it is made), and under an
// address-space limit (ulimit -v) whether it can be made depends on the
// limit: one made leaves too little for the window's buffers later, so the
// game would run under one limit and freeze under a larger one. The threads
// allocate little, so sharing one arena costs nothing worth measuring. Call
// before the first thread starts.
void keep_one_malloc_arena();

// Ends the program in failure, saying so in one line, when the address-space
// limit is below what the program needs to show its picture full screen on a
// screen of this size. Below that need the GL driver, the threads or Xlib
// would fail one after another, some with lines of their own, some by
// freezing the window or waiting for ever. Call after the choice of Mesa's
// rasterizer threads and before anything loads the GL driver.
void end_unless_address_space_suffices(int screen_width, int screen_height);

}  // namespace window
