#include "frontends/window/detached_thread.h"

#include <pthread.h>

#include <string>
#include <system_error>
#include <thread>

#include "frontends/window/failure_end.h"

namespace window {

void start_detached_thread(std::string_view name, std::function<void()> body) {
    try {
        // Named from inside so that /proc and debuggers tell the threads apart; a name
        // longer than the kernel's 15 characters is refused and the thread keeps the
        // program's.
        std::thread([thread_name = std::string(name), body = std::move(body)] {
            pthread_setname_np(pthread_self(), thread_name.c_str());
            body();
        }).detach();
    } catch (const std::system_error& error) {
        end_in_failure({"dorwick: cannot start the ", name, " thread: ", error.what()});
    }
}

}  // namespace window
