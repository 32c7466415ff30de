#include "frontends/window/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <initializer_list>

namespace window {

void open_closed_standard_streams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1) continue;
        // The lowest free descriptor is this one, since those below are open.
        const int opened = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != stream && opened != -1) close(opened);
    }
}

}  // namespace window
