#pragma once

namespace window {

// Sets malloc up so that the program's address space is the same under any
// limit (ulimit -v) and does not grow in a long game:
// - Every thread allocates from the main arena. A thread's own arena reserves
//   64 MiB of address space (128 MiB while it is made), and whether it can be
//   made depends on the limit: one made leaves too little for the window's
//   buffers later, so the game ran under one limit and froze under a larger.
// - Large blocks, such as the window's buffers, are always mapped and
//   unmapped whole. By default, once such a block is freed, blocks up to its
//   size come from the heap, which keeps their space when they are freed:
//   resizes and full screens grew the address space by about a full-screen
//   buffer.
// After start-up neither setting costs a system call. Call before the first
// thread starts.
void keep_malloc_address_space_steady();

// Ends the program in failure, saying so in one line, when the address-space
// limit is below what the program needs to show its picture full screen on a
// screen of this size. Below that need the GL driver, the threads or Xlib
// would fail one after another, some with lines of their own, some by
// freezing the window or waiting for ever. Call after the choice of Mesa's
// rasterizer threads and before anything loads the GL driver.
void end_unless_address_space_suffices(int screen_width, int screen_height);

}  // namespace window
