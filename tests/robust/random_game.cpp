/*
 * Builds a random key script from a seed by drawing pieces (real phrases, near misses, corrected
 * typos, noise, held keys, fast bursts and idle waits) until the requested number of presses is
 * reached. Every choice comes from one mt19937_64 owned by Generator, so the same seed gives the
 * same sequence of draws. Before a piece is kept, could_end_game replays it on top of the codes
 * typed since the last Enter; take then folds a kept piece into that state, while a rejected piece
 * is dropped and another drawn. The game closes with quit_and_leave, and its total duration is
 * checked before the pieces are copied into a KeyScript.
 */
#include "random_game.h"

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "command_phrases.h"
#include "key_piece.h"
#include "platform/key_codes.h"

namespace robust {
namespace {

namespace keys = platform::keys;

// Well inside the time limit, so that no game times out.
constexpr std::int64_t kLongestGameUs = 40LL * 60 * 1'000'000;
constexpr std::int64_t kRepeatGapUs = 33'000;

// Non-character keys that noise_key may strike.
constexpr int kSpecialKeys[] = {keys::kF1,     keys::kF2,   keys::kF5,      keys::kF10,    keys::kF11,
                                keys::kF12,    keys::kHome, keys::kUp,      keys::kLeft,   keys::kRight,
                                keys::kDown,   keys::kEnd,  keys::kPageUp,  keys::kInsert, keys::kDelete,
                                keys::kEscape, keys::kTab,  keys::kPageDown};
// Held down around a single noise stroke.
constexpr int kModifiers[] = {keys::kShift, keys::kControl, keys::kAlt};
// Digits and punctuation that missed inserts into a phrase and noise_key may strike.
constexpr std::string_view kOtherCharacters = "0123456789.,;:'!?-_=+/\\()[]{}@#$%^&*\"`~|<>";

// Holds the random source and the codes typed since the last kept Enter; one instance builds one
// script.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    headless::KeyScript script(int presses);

private:
    // A value from 0 to n - 1; n must be at least 1. below(26) gives 0 to 25.
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    // True with a chance of percent in 100: chance(40) holds when the draw is 0 to 39.
    bool chance(int percent) { return below(100) < percent; }
    // Takes two draws, the case first and then the letter.
    char letter() { return static_cast<char>((chance(50) ? 'a' : 'A') + below(26)); }
    template <typename T, std::size_t N>
    T pick(const T (&items)[N]) {
        return items[below(static_cast<int>(N))];
    }
    // items must not be empty.
    std::string_view pick(const std::vector<std::string_view>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

    KeyPiece next_piece();
    KeyPiece real_phrase();
    KeyPiece near_miss();
    KeyPiece corrected_typo();
    KeyPiece noise();
    KeyPiece held_key();
    KeyPiece fast_burst();
    KeyPiece idle();
    KeyPiece quit_and_leave();

    std::string in_some_case(std::string_view phrase);
    std::string missed(std::string_view phrase);
    int noise_key();
    // Whether the piece, after the codes typed since the last Enter, could end the game.
    bool could_end_game(const KeyPiece& piece) const;
    void take(const KeyPiece& piece);

    // The only source of randomness; adding, removing or reordering any draw changes every script
    // a seed produces, so replay seeds printed by the test would no longer reproduce the game they
    // name.
    std::mt19937_64 rng_;
    // Codes kept since the last Enter across all kept pieces, so that a phrase split over several
    // pieces is judged whole by could_end_game.
    std::vector<int> since_enter_;
};

// Styles 0 to 2 lower every letter, 3 and 4 lower each letter with even odds, and 5 to 9 keep the
// phrase's case; leading and trailing runs of 1 to 3 spaces are then added, each with a chance of
// 15 in 100.
std::string Generator::in_some_case(std::string_view phrase) {
    std::string text(phrase);
    const int style = below(10);
    for (char& c : text) {
        // The || and && short-circuit, so chance(50) draws once per character only for styles 3
        // and 4; the number of draws therefore depends on the style.
        const bool lower = style < 3 || (style < 5 && chance(50));
        if (lower && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (chance(15)) text = std::string(static_cast<std::size_t>(1 + below(3)), ' ') + text;
    if (chance(15)) text += std::string(static_cast<std::size_t>(1 + below(3)), ' ');
    return text;
}

// Applies one of eight edits to the phrase and then passes it through in_some_case. The phrase
// must not be empty, as at() draws below its length.
std::string Generator::missed(std::string_view phrase) {
    std::string text(phrase);
    const auto at = [&] { return static_cast<std::size_t>(below(static_cast<int>(text.size()))); };
    // The first space at or after a random index; it is computed, and its draw taken, whatever
    // edit is chosen.
    const std::size_t space = text.find(' ', at());
    switch (below(8)) {
        case 0:
            text.erase(at(), 1);
            break;
        case 1: {
            const std::size_t i = at();
            // Doubles the character at i.
            text.insert(i, 1, text[i]);
            break;
        }
        case 2:
            // The new letter may equal the old one, leaving the phrase unchanged apart from case.
            text[at()] = letter();
            break;
        case 3:
            // Doubles an existing gap between words; a one-word phrase gets a trailing S instead.
            if (space != std::string::npos)
                text.insert(space, 1, ' ');
            else
                text += "S";
            break;
        case 4:
            // Joins two words; a one-word phrase is prefixed with GO instead.
            if (space != std::string::npos)
                text.erase(space, 1);
            else
                text = "GO " + text;
            break;
        case 5:
            // Keeps 1 to size characters: for "GO NORTH" a draw of 2 leaves "GO ", and a draw of 7
            // keeps the whole phrase.
            text.resize(at() + 1);
            break;
        case 6:
            text += ' ';
            text += letter();
            text += letter();
            break;
        default:
            text.insert(at(), 1,
                        kOtherCharacters[static_cast<std::size_t>(below(static_cast<int>(kOtherCharacters.size())))]);
            break;
    }
    return in_some_case(text);
}

// Kinds are equally likely; the default gives any code from 1 to 255.
int Generator::noise_key() {
    switch (below(6)) {
        case 0:
            return letter();
        case 1:
            return ' ';
        case 2:
            return kOtherCharacters[static_cast<std::size_t>(below(static_cast<int>(kOtherCharacters.size())))];
        case 3:
            return pick(kSpecialKeys);
        case 4:
            return keys::kBackspace;
        default:
            return 1 + below(255);
    }
}

// Moves come often, so that the hero gets about and the phrases bound to
// far locations get their chance.
KeyPiece Generator::real_phrase() {
    const CommandPhrases& phrases = command_phrases();
    KeyPiece piece;
    // Moves take 40 in 100 draws, ongoing phrases the rest.
    piece.type(in_some_case(pick(chance(40) ? phrases.moves : phrases.ongoing)));
    return piece.stroke(keys::kEnter);
}

KeyPiece Generator::near_miss() {
    KeyPiece piece;
    piece.type(missed(pick(command_phrases().ongoing)));
    return piece.stroke(keys::kEnter);
}

// Types the text up to a random cut, then 1 to 3 wrong letters and as many Backspaces, then the
// rest. A cut of 0 puts the wrong letters before the first character.
KeyPiece Generator::corrected_typo() {
    const std::string text = in_some_case(pick(command_phrases().ongoing));
    const std::size_t at = static_cast<std::size_t>(below(static_cast<int>(text.size())));
    KeyPiece piece;
    piece.type(text.substr(0, at));
    const int wrong = 1 + below(3);
    for (int i = 0; i < wrong; ++i) piece.stroke(letter());
    for (int i = 0; i < wrong; ++i) piece.stroke(keys::kBackspace);
    piece.type(text.substr(at));
    return piece.stroke(keys::kEnter);
}

// Makes 1 to 12 events: 6 in 10 are a plain stroke, 2 in 10 a stroke inside a held modifier, 1 in
// 10 a lone press and 1 in 10 a lone release; each lone event is followed by a player's gap. Half
// the pieces then end with Enter.
KeyPiece Generator::noise() {
    KeyPiece piece;
    const int count = 1 + below(12);
    for (int i = 0; i < count; ++i) {
        const int kind = below(10);
        if (kind < 6) {
            piece.stroke(noise_key());
        } else if (kind < 8) {
            const int modifier = pick(kModifiers);
            piece.press(modifier).stroke(noise_key()).release(modifier);
        } else if (kind == 8) {
            piece.press(noise_key()).wait_us(KeyPiece::kPlayerGapUs);
        } else {
            piece.release(noise_key()).wait_us(KeyPiece::kPlayerGapUs);
        }
    }
    if (chance(50)) piece.stroke(keys::kEnter);
    return piece;
}

KeyPiece Generator::held_key() {
    const int choice = below(10);
    // Enter 4 in 10, a letter 3 in 10, Backspace 2 in 10 and space 1 in 10.
    const int code = choice < 4 ? keys::kEnter : choice < 7 ? letter() : choice < 9 ? keys::kBackspace : ' ';
    // 5 to 60 presses with no release between them, as a key held down repeats; one release ends
    // the hold.
    const int repeats = 5 + below(56);
    KeyPiece piece;
    for (int i = 0; i < repeats; ++i) piece.press(code).wait_us(kRepeatGapUs);
    return piece.release(code).wait_us(KeyPiece::kPlayerGapUs);
}

KeyPiece Generator::fast_burst() {
    // Typing starts at a gap of 5,000 to 25,000 µs in steps of 5,000 and is set back to the
    // player's gap before the closing wait.
    KeyPiece piece(5'000 + 5'000 * below(5));
    piece.type(chance(70) ? in_some_case(pick(command_phrases().ongoing)) : missed(pick(command_phrases().ongoing)));
    piece.stroke(keys::kEnter);
    piece.set_gap_us(KeyPiece::kPlayerGapUs);
    return piece.wait_us(KeyPiece::kPlayerGapUs);
}

KeyPiece Generator::idle() {
    KeyPiece piece;
    // 0.3 s to 3.0 s in steps of 0.1 s: a draw of 27 gives 300,000 + 2,700,000 µs.
    return piece.wait_us(300'000 + 100'000 * below(28));
}

// Weights out of 100: real phrase 40, near miss 20, corrected typo 6, noise 20, held key 4, fast
// burst 6, idle 4.
KeyPiece Generator::next_piece() {
    const int kind = below(100);
    if (kind < 40) return real_phrase();
    if (kind < 60) return near_miss();
    if (kind < 66) return corrected_typo();
    if (kind < 86) return noise();
    if (kind < 90) return held_key();
    if (kind < 96) return fast_burst();
    return idle();
}

// Works on a copy, so the state changes only through take. At each Enter it checks the codes since
// the previous Enter; codes after the piece's last Enter stay unchecked here and are judged when a
// later piece brings its Enter.
bool Generator::could_end_game(const KeyPiece& piece) const {
    std::vector<int> codes = since_enter_;
    for (const int code : piece.codes()) {
        if (code == keys::kEnter) {
            if (tail_could_end_game(codes)) return true;
            codes.clear();
        } else {
            codes.push_back(code);
        }
    }
    return false;
}

// Must run only for a kept piece, after could_end_game has passed it, so that since_enter_ matches
// what the script holds.
void Generator::take(const KeyPiece& piece) {
    for (const int code : piece.codes()) {
        if (code == keys::kEnter)
            since_enter_.clear();
        else
            since_enter_.push_back(code);
    }
}

// Clears what was typed since the last Enter and sends it, gives any waiting
// screen time and keys to close, then quits and answers the end prompt. The
// waits outlast the emptying of the key queues that each command input begins with.
KeyPiece Generator::quit_and_leave() {
    // Five seconds after each key that can open or close a screen.
    constexpr std::int64_t kSettleUs = 5'000'000;
    KeyPiece piece;
    for (std::size_t i = 0; i < since_enter_.size(); ++i) piece.stroke(keys::kBackspace);
    piece.stroke(keys::kEnter).wait_us(kSettleUs);
    // Three Escapes, each followed by the settle wait, for any screen that is still waiting.
    for (int i = 0; i < 3; ++i) piece.stroke(keys::kEscape).wait_us(kSettleUs);
    piece.type(in_some_case(pick(command_phrases().quitting)));
    return piece.stroke(keys::kEnter).wait_us(kSettleUs).stroke(keys::kEscape);
}

headless::KeyScript Generator::script(int presses) {
    KeyPiece game;
    game.type("  ");  // two keys leave the introduction
    while (game.presses() < presses) {
        KeyPiece piece = next_piece();
        // A rejected piece has already taken its draws; those draws are part of what a seed
        // produces.
        if (could_end_game(piece)) continue;
        take(piece);
        game.append(piece);
    }
    game.append(quit_and_leave());
    // Throws std::logic_error if the whole script, quit included, runs past 40 minutes.
    if (game.duration_us() > kLongestGameUs) throw std::logic_error("a random game outlasts its time limit");
    headless::KeyScript script;
    game.append_to(script);
    return script;
}

}  // namespace

// A fresh Generator on each call, so the script depends on the seed and presses alone; the test
// relies on this to rebuild a failing game's keys.
headless::KeyScript random_game_script(std::uint64_t seed, int presses) { return Generator(seed).script(presses); }

}  // namespace robust
