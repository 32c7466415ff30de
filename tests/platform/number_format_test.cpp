/*
 * Checks print_number_formatted, which writes a value into out by a picture of # digits. A value
 * too wide for the picture gets a leading %, and halves round away from zero. The return value is
 * the picture position to resume at, or 0 once the picture is done.
 */
#include <gtest/gtest.h>

#include "platform/number_format.h"

namespace {

std::string format(std::string_view picture, float value) {
    std::string out;
    platform::print_number_formatted(picture, value, 1, out);
    return out;
}

}  // namespace

TEST(NumberFormat, PictureExamples) {
    const struct {
        const char* picture;
        float value;
        const char* expected;
    } cases[] = {
        {" ###", 59, "  59"},           {" ###", 0, "   0"},
        {" ###", 1469, " %1469"},       {"##.###", 58.95f, "58.950"},
        {"##.###", 7.5f, " 7.500"},     {"##.###", 0.4f, " 0.400"},
        {"##.###", -0.016f, "-0.016"},  {"##.###", -30.5f, "%-30.500"},
        {"##.###", 59.9995f, "60.000"}, {"##.###", 99.9996f, "%100.000"},
        {"##.###", 59.999f, "59.999"},  {"###", 2.5f, "  3"},
        {"###", -2.5f, " -3"},
    };
    for (const auto& c : cases) EXPECT_EQ(format(c.picture, c.value), c.expected) << c.picture << " " << c.value;
}

TEST(NumberFormat, CountdownPictureTakesTwoCalls) {
    std::string out;
    const int next = platform::print_number_formatted(" ###:##.###", 29, 1, out);
    EXPECT_EQ(out, "  29:");
    // The first call stops after the colon, at position 6, so a second call from there prints the
    // seconds.
    EXPECT_EQ(next, 6);
    EXPECT_EQ(platform::print_number_formatted(" ###:##.###", 59.01f, next, out), 0);
    EXPECT_EQ(out, "  29:59.010");
}
