#include <gtest/gtest.h>

#include <thread>

#include "frontends/window/box_exchange.h"

// The game thread waits in ask() until the window thread answers the box it took.
TEST(BoxExchange, TheGameWaitsForTheWindowsAnswer) {
    window::BoxExchange boxes;
    bool first = true;
    bool second = false;
    std::thread game([&] {
        first = boxes.ask({"Unhandled Error #5", "Line:3", window::MessageBox::Buttons::YesNo});
        second = boxes.ask({"Unhandled Error #5", "Line:4", window::MessageBox::Buttons::YesNo});
    });
    for (const bool answer : {false, true}) {
        const window::MessageBox* asked = nullptr;
        while ((asked = boxes.take_asked()) == nullptr) std::this_thread::yield();
        EXPECT_EQ(asked->text, answer ? "Line:4" : "Line:3");
        EXPECT_EQ(boxes.take_asked(), nullptr) << "a box is handed out once";
        boxes.answer(answer);
    }
    game.join();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}
