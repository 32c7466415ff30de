#pragma once

namespace window {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, as when
// the program is started with `2>&-`. Called before anything opens a file or
// a connection, which would otherwise get that descriptor: every line meant
// for standard error would then go into it.
void open_closed_standard_streams();

}  // namespace window
