/*
 * Tests two helpers for a program started with no X display: the message names the display that
 * failed and suggests xvfb-run on one line, and display_option finds the value after "-display".
 */
#include <gtest/gtest.h>

#include "frontends/window/no_display.h"

TEST(NoDisplay, TheMessageSaysWhatIsMissingAndHowToRun) {
    const std::string named = window::no_display_message("dorwick", ":7");
    EXPECT_NE(named.find("cannot open X display \":7\""), std::string::npos) << named;
    EXPECT_NE(named.find("xvfb-run -a dorwick"), std::string::npos) << named;
    EXPECT_EQ(named.find('\n'), std::string::npos);
}

TEST(NoDisplay, TheDisplayOptionIsTheOneFreeglutOpens) {
    char program[] = "dorwick", option[] = "-display", name[] = ":3", other[] = "-iconic";
    char* with[] = {program, other, option, name};
    char* without[] = {program, other, option};
    EXPECT_STREQ(window::display_option(4, with), ":3");
    // With "-display" as the last argument and no value after it, the option is not there.
    EXPECT_EQ(window::display_option(3, without), nullptr);
}
