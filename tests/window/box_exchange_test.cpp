/*
 * Runs a game thread that asks two yes/no boxes in turn while the test, as the window thread,
 * waits on the doorbell, takes each asked box and answers it, false then true; each ask() must
 * return the answer given to its own box.
 */
#include <gtest/gtest.h>

#include <thread>

#include "frontends/window/box_exchange.h"

// The game thread wakes the window thread and waits in ask() until it answers the box it took.
TEST(BoxExchange, TheGameWaitsForTheWindowsAnswer) {
    window::Doorbell asked;
    window::BoxExchange boxes(asked);
    bool first = true;
    bool second = false;
    std::thread game([&] {
        first = boxes.ask({"Unhandled Error #5", "Line:3", window::MessageBox::Buttons::YesNo});
        second = boxes.ask({"Unhandled Error #5", "Line:4", window::MessageBox::Buttons::YesNo});
    });
    for (const bool answer : {false, true}) {
        EXPECT_TRUE(asked.wait(std::chrono::seconds(30))) << "the window thread is not woken";
        const window::MessageBox* asked_box = nullptr;
        while ((asked_box = boxes.take_asked()) == nullptr) std::this_thread::yield();
        EXPECT_EQ(asked_box->text, answer ? "Line:4" : "Line:3");
        EXPECT_EQ(boxes.take_asked(), nullptr) << "a box is handed out once";
        boxes.answer(answer);
    }
    game.join();
    // first starts true and second false, so each passes only if ask() returned the answer for its
    // box.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}
