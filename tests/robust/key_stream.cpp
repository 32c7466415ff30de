/*
 * Turns any byte string, such as a fuzzer input, into a key script and start options. A Decoder
 * reads the bytes in order through a Reader. Text-like bytes become strokes, one byte value starts
 * a long wait, and each other byte selects an operation that takes its arguments from the bytes
 * after it. All steps collect in one KeyPiece under budgets for total waiting, flood presses and
 * typed characters, and they are copied into the script only after the last byte. A start time and
 * a number of seconds left are kept on the result, and StreamedPlay::options turns them into
 * PlayOptions.
 */
#include "key_stream.h"

#include <algorithm>
#include <string>
#include <vector>

#include "command_phrases.h"
#include "game/command_input.h"
#include "key_piece.h"
#include "platform/key_codes.h"
#include "platform/time_of_day.h"

namespace robust {
namespace {

namespace keys = platform::keys;

constexpr std::int64_t kMinuteUs = 60'000'000;
// Enough for one time-out from the start, and no more: an idle hour at the
// prompt is a hundred thousand passes of the command input.
constexpr std::int64_t kLongestWaitsUs = 61 * kMinuteUs;
// Enough to overflow the key-code ring once: every code kept costs a pass.
constexpr int kMostFloodPresses = 12'288;
// Every pass of the command input echoes, wraps and scrolls the whole text
// typed so far, so the letters and spaces of one input are limited; past the
// limit they are left out.
constexpr int kMostTypedPresses = 2'048;
// Gap between repeated presses of a held key.
constexpr std::int64_t kRepeatGapUs = 33'000;

// key_of and kNamedKey both index this table, so its order fixes which byte gives which key.
constexpr int kNamedKeys[] = {
    ' ',           keys::kEnter,  keys::kBackspace, keys::kEscape, keys::kTab, keys::kShift, keys::kControl,
    keys::kAlt,    keys::kF1,     keys::kF2,        keys::kF3,     keys::kF4,  keys::kF5,    keys::kF6,
    keys::kF7,     keys::kF8,     keys::kF9,        keys::kF10,    keys::kF11, keys::kF12,   keys::kHome,
    keys::kUp,     keys::kPageUp, keys::kLeft,      keys::kRight,  keys::kEnd, keys::kDown,  keys::kPageDown,
    keys::kInsert, keys::kDelete,
};
constexpr int kModifiers[] = {keys::kShift, keys::kControl, keys::kAlt};

// Chosen by an operation byte modulo their count; the floods stand away from
// the places of 0x00 and 0xFF, which the fuzzer's mutations favour.
enum class Op {
    kPhrase,
    kLonePress,
    kLoneRelease,
    kModifierTap,
    kFlood,
    kAnyCode,
    kShortWait,
    kPace,
    kNamedKey,
    kHeldKey,
    kPause,
    kStartTime,
    kTimeLeft,
    kCount
};

// step tests this byte before the operations, so it never selects one.
constexpr std::uint8_t kLongWaitByte = 0xA5;

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool done() const { return at_ >= bytes_.size(); }
    // Past the end, next() returns 0, so an operation cut short by the input's end takes zeros as
    // its remaining arguments.
    std::uint8_t next() { return done() ? 0 : bytes_[at_++]; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Letters first, both cases, then the named keys, then any other code.
int key_of(std::uint8_t b) {
    // Bytes 0 to 25 give 'a' to 'z' and 26 to 51 give 'A' to 'Z'. Bytes 52 to 81 index the 30
    // named keys, 52 giving ' '. From 82 up, the byte itself is the code.
    if (b < 26) return 'a' + b;
    if (b < 52) return 'A' + (b - 26);
    const std::size_t named = static_cast<std::size_t>(b - 52);
    if (named < std::size(kNamedKeys)) return kNamedKeys[named];
    return b;
}

const std::vector<std::string_view>& every_phrase() {
    // Ongoing, then quitting, then endings. moves is not added, since its phrases are already in
    // ongoing.
    static const std::vector<std::string_view> phrases = [] {
        const CommandPhrases& sorted = command_phrases();
        std::vector<std::string_view> all = sorted.ongoing;
        all.insert(all.end(), sorted.quitting.begin(), sorted.quitting.end());
        all.insert(all.end(), sorted.endings.begin(), sorted.endings.end());
        return all;
    }();
    return phrases;
}

class Decoder {
public:
    explicit Decoder(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    StreamedPlay play();

private:
    void step(std::uint8_t byte);
    void operation(Op op);
    void wait(std::int64_t duration);
    bool may_press(int code);
    void stroke(int code);
    void press(int code);

    Reader in_;
    KeyPiece keys_;
    // The three budgets are shared by every operation of one input.
    std::int64_t waited_us_ = 0;
    int flood_presses_left_ = kMostFloodPresses;
    int typed_presses_left_ = kMostTypedPresses;
    bool paused_ = false;
    StreamedPlay out_;
};

void Decoder::wait(std::int64_t duration) {
    // Total waiting through this function stops at kLongestWaitsUs. Once the budget is spent,
    // allowed is 0 and keys_.wait_us drops the step. Gaps inside strokes and the fixed waits
    // written straight to keys_ do not count against it.
    const std::int64_t allowed = std::min(duration, kLongestWaitsUs - waited_us_);
    waited_us_ += allowed;
    keys_.wait_us(allowed);
}

bool Decoder::may_press(int code) {
    // Only typed characters draw on the budget; any other code may always be pressed.
    if (!game::is_typed_character(code)) return true;
    if (typed_presses_left_ == 0) return false;
    --typed_presses_left_;
    return true;
}

void Decoder::stroke(int code) {
    if (may_press(code)) keys_.stroke(code);
}

void Decoder::press(int code) {
    if (may_press(code)) keys_.press(code);
}

void Decoder::step(std::uint8_t byte) {
    // Newline and carriage return stroke Enter, and backspace and DEL stroke Backspace. Tab,
    // escape and printable ASCII are stroked as their own codes.
    if (byte == '\n' || byte == '\r') {
        stroke(keys::kEnter);
    } else if (byte == '\b' || byte == 127) {
        stroke(keys::kBackspace);
    } else if (byte == '\t' || byte == 27 || (byte >= 32 && byte < 127)) {
        stroke(byte);
    } else if (byte == kLongWaitByte) {
        // The next byte picks 1 to 64 minutes; for example, 3 gives 4 minutes and 64 gives 1
        // minute.
        wait(kMinuteUs * (1 + in_.next() % 64));
    } else {
        // Every other byte selects one of the 13 operations by remainder: 0 gives kPhrase and 255
        // gives kNamedKey.
        operation(static_cast<Op>(byte % static_cast<int>(Op::kCount)));
    }
}

void Decoder::operation(Op op) {
    switch (op) {
        case Op::kPhrase: {
            const std::uint8_t b = in_.next();
            // The next byte chooses the phrase by remainder, and its high bit ORs 0x20 into each
            // character, turning ASCII capitals to lower case.
            std::string text(every_phrase()[b % every_phrase().size()]);
            if (b & 0x80)
                std::transform(text.begin(), text.end(), text.begin(),
                               [](char c) { return static_cast<char>(c | 0x20); });
            // The phrase's characters go through stroke, so they spend the typed-character budget
            // and may be cut off partway.
            for (const char c : text) stroke(c);
            stroke(keys::kEnter);
            break;
        }
        case Op::kLonePress:
            press(key_of(in_.next()));
            // The key is left down and never released.
            keys_.wait_us(KeyPiece::kPlayerGapUs);
            break;
        case Op::kLoneRelease:
            // Releases are never limited by a budget.
            keys_.release(key_of(in_.next())).wait_us(KeyPiece::kPlayerGapUs);
            break;
        case Op::kModifierTap:
            stroke(kModifiers[in_.next() % std::size(kModifiers)]);
            break;
        case Op::kNamedKey:
            stroke(kNamedKeys[in_.next() % std::size(kNamedKeys)]);
            break;
        case Op::kAnyCode:
            // Gives codes 1 to 255, never 0.
            stroke(1 + in_.next() % 255);
            break;
        case Op::kShortWait:
            // Up to 2.55 s in 10 ms steps, within the wait budget.
            wait(10'000LL * in_.next());
            break;
        case Op::kPace:
            // Only later strokes use the new gap, from 0 to 510 ms in 2 ms steps.
            keys_.set_gap_us(2'000LL * in_.next());
            break;
        case Op::kFlood: {
            const int code = key_of(in_.next());
            // The code byte comes first, then the count byte. The count is 48 to 12'288 presses,
            // 48 for a count byte of 0, and never more than the flood budget left. The full count
            // is charged even if the typed budget stops the loop early. The pairs have no waits
            // between them, so they all land at one instant.
            const int count = std::min(48 * (1 + in_.next()), flood_presses_left_);
            flood_presses_left_ -= count;
            for (int i = 0; i < count && may_press(code); ++i) keys_.press(code).release(code);
            keys_.wait_us(KeyPiece::kPlayerGapUs);
            break;
        }
        case Op::kHeldKey: {
            const int code = key_of(in_.next());
            const int repeats = 2 + in_.next() % 64;
            // 2 to 65 presses 33 ms apart with no release between them, then a single release, as
            // when a key is held down.
            for (int i = 0; i < repeats && may_press(code); ++i) keys_.press(code).wait_us(kRepeatGapUs);
            keys_.release(code).wait_us(KeyPiece::kPlayerGapUs);
            break;
        }
        case Op::kPause:
            // paused_ makes the pauses and resumes alternate, each pause followed by a resume.
            paused_ ? keys_.resume() : keys_.pause();
            paused_ = !paused_;
            break;
        case Op::kStartTime: {
            const int seconds_before_midnight = 1 + (in_.next() << 8 | in_.next());
            // Two bytes give 1 to 65'536 seconds, and the play starts that long before midnight;
            // for example, 1 starts it one second before.
            out_.start_time_of_day_ms = platform::kMillisecondsPerDay - 1000LL * seconds_before_midnight;
            break;
        }
        case Op::kTimeLeft:
            // From 1 to 256 seconds.
            out_.seconds_left = 1 + in_.next();
            break;
        case Op::kCount:
            break;
    }
}

StreamedPlay Decoder::play() {
    while (!in_.done()) step(in_.next());
    keys_.append_to(out_.script);
    return std::move(out_);
}

}  // namespace

PlayOptions StreamedPlay::options() const {
    PlayOptions options;
    options.start_time_of_day_ms = start_time_of_day_ms;
    if (seconds_left)
        options.after_start_up = [left = *seconds_left](game::GameState& state) {
            state.deadline -= game::kTimeLimitSeconds - left;
        };
    return options;
}

// Each call decodes with a fresh Decoder, so the budgets start full for every input.
StreamedPlay key_stream(std::span<const std::uint8_t> bytes) { return Decoder(bytes).play(); }

}  // namespace robust
