#pragma once

#include <functional>
#include <string_view>

namespace window {

// Starts a thread that runs for as long as the process lives. When the system
// cannot give it one (too little memory, too many threads), the program ends
// in failure saying which thread it could not start. The thread takes the name
// as its own, the one /proc/<pid>/task/*/comm shows.
void start_detached_thread(std::string_view name, std::function<void()> body);

}  // namespace window
