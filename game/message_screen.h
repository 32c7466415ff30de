#pragma once

#include "game/content/texts.h"
#include "platform/text_platform.h"

namespace game {

// The keys typed for the command are still in the character buffer, so a
// screen that waits for the player drops them first and then takes one new key.
void wait_for_new_key(platform::TextPlatform& screen);

// A cleared screen with the lines, left by one new key press.
void show_message_screen(platform::TextPlatform& screen, texts::Lines lines);

// The help screen: its first key press, of any key, changes nothing.
void show_help_screen(platform::TextPlatform& screen);

}  // namespace game
