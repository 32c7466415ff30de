#include "frontends/window/address_space.h"

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "frontends/window/failure_end.h"

namespace window {
namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = 1024 * kKiB;

// What the program needs is the peak of its address space (VmPeak) in a game
// played in its window and then full screen with no limit: at or above it no
// request for address space is refused, so the game runs as it does without
// a limit. Below it the driver makes do with less for a while, and further
// down the game runs under some limits and freezes under larger ones, so the
// need cannot be found by trying limits. Measured with Debian 12's Mesa 22.3
// and its software driver (llvmpipe) on Xvfb, on screens of 640x480 to
// 3840x2160, with stacks of 2 and 8 MiB and with LP_NUM_THREADS unset and 4,
// the figures below, the margin left out, exceed every peak by under 1 MiB;
// the build (GCC or clang, optimised or not), the number of cores and a cold
// shader cache change the peak by under 1 MiB.
//
// Mapped whatever the screen: the libraries, most of them the GL driver's
// (LLVM 115 MiB, ICU's data 30 MiB, the driver 25 MiB, Z3 22 MiB), LLVM's
// code memory, the heap and the X connections' buffers.
constexpr std::uint64_t kFixed = 240 * kMiB;
// The buffers of a full-screen window: the driver's colour buffer, shared
// with the X server, and its depth buffer, 4 bytes a pixel each.
constexpr std::uint64_t kBytesPerPixel = 8;
// Threads whose stacks are mapped whatever the rasterizer does: the game
// thread, the display thread and Mesa's shader-cache thread.
constexpr std::uint64_t kSteadyThreads = 3;
// Mesa's rasterizer makes, for each thread LP_NUM_THREADS asks for, a drawing
// thread and a compute thread, 32 of each at most.
constexpr std::uint64_t kThreadsPerRasterizerThread = 2;
constexpr long kMostRasterizerThreads = 32;
// For what the measurements did not see: other machines, other versions of
// the libraries. A long game adds little: forty rounds of resizes, full
// screens and the help and inventory screens on 3840x2160 raised the peak by
// 0.75 MiB.
constexpr std::uint64_t kMargin = 16 * kMiB;

// The threads Mesa's rasterizer makes, read as Mesa reads LP_NUM_THREADS.
// Without a number there it makes one per core: counted as the most it makes.
std::uint64_t rasterizer_threads() {
    const char* asked = std::getenv("LP_NUM_THREADS");
    if (asked == nullptr) return kMostRasterizerThreads;
    char* end = nullptr;
    const long threads = std::strtol(asked, &end, 0);
    if (end == asked || threads < 0 || threads > kMostRasterizerThreads) return kMostRasterizerThreads;
    return static_cast<std::uint64_t>(threads);
}

// What each thread maps for its stack: the default size, which follows the
// stack limit (ulimit -s), and its guard page.
std::uint64_t thread_stack_bytes() {
    std::size_t stack = 8 * kMiB;
    std::size_t guard = 4 * kKiB;
    pthread_attr_t defaults;
    if (pthread_getattr_default_np(&defaults) == 0) {
        pthread_attr_getstacksize(&defaults, &stack);
        pthread_attr_getguardsize(&defaults, &guard);
        pthread_attr_destroy(&defaults);
    }
    return stack + guard;
}

std::uint64_t address_space_needed(int screen_width, int screen_height) {
    const std::uint64_t threads = kSteadyThreads + kThreadsPerRasterizerThread * rasterizer_threads();
    const std::uint64_t pixels = static_cast<std::uint64_t>(screen_width) * static_cast<std::uint64_t>(screen_height);
    return kFixed + threads * thread_stack_bytes() + kBytesPerPixel * pixels + kMargin;
}

}  // namespace

void keep_malloc_address_space_steady() {
    mallopt(M_ARENA_MAX, 1);
    // Setting the threshold, here to its first value, keeps it from rising.
    mallopt(M_MMAP_THRESHOLD, 128 * kKiB);
}

void end_unless_address_space_suffices(int screen_width, int screen_height) {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    const std::uint64_t need = address_space_needed(screen_width, screen_height);
    if (limit.rlim_cur >= need) return;
    // In KiB, as ulimit -v takes it.
    const std::string line = "dorwick: too little memory: the address space is limited to " +
                             std::to_string(limit.rlim_cur / kKiB) + " KiB (ulimit -v), and the game needs " +
                             std::to_string((need + kKiB - 1) / kKiB) + " KiB on this " + std::to_string(screen_width) +
                             "x" + std::to_string(screen_height) + " display";
    end_in_failure({line});
}

}  // namespace window
