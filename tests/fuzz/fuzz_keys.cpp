// Plays the game from start-up on key events made from the fuzzer's bytes,
// and stops the fuzzer at the first broken invariant or wrong way out.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "checked_game.h"
#include "key_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const robust::StreamedPlay stream = robust::key_stream(std::span<const std::uint8_t>(data, size));
    const robust::Played played = robust::play_checked(stream.script, stream.options());
    if (const auto fault = played.fault()) {
        std::fprintf(stderr, "%s\nlast screen:\n%s", fault->c_str(), played.last.text().c_str());
        std::abort();
    }
    return 0;
}
