#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "checked_game.h"
#include "key_stream.h"

// Every input kept beside the fuzzer, seeds and past findings alike, plays
// clean in every build, sanitizers included.
TEST(FuzzCorpus, EveryKeptInputPlaysClean) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DORWICK_FUZZ_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const robust::StreamedPlay stream = robust::key_stream(bytes);
        EXPECT_EQ(robust::play_checked(stream.script, stream.options()).fault(), std::nullopt) << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}
