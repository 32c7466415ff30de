#include "frontends/window/detached_thread.h"

#include <system_error>
#include <thread>

#include "frontends/window/failure_end.h"

namespace window {

void start_detached_thread(std::string_view name, std::function<void()> body) {
    try {
        std::thread(std::move(body)).detach();
    } catch (const std::system_error& error) {
        end_in_failure({"dorwick: cannot start the ", name, " thread: ", error.what()});
    }
}

}  // namespace window
