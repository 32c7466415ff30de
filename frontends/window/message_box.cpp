/*
 * Lays out a framed text box centred on the page, then draws it and hit-tests it from that same
 * layout. with_box copies the page and paints the box rows over it. answer_at rebuilds the layout
 * to find the button under a cell, and answer_of maps keys to answers. Caption and body lines are
 * clipped to fixed limits before the inner width is taken.
 */
#include "frontends/window/message_box.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/key_codes.h"

namespace window {
namespace {

// Code page 437 double-line frame characters.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';

constexpr std::uint8_t kForeground = 15;  // white
constexpr std::uint8_t kBackground = 1;   // blue
// A framed row is the inner width plus four cells (two borders, two spaces), so the widest box
// leaves one column free on each side.
constexpr std::size_t kMaxInner = platform::kColumns - 6;
// A box is its lines plus five rows (two borders, two blank rows, the buttons row), so it is at
// most kRows - 1 rows tall.
constexpr std::size_t kMaxLines = platform::kRows - 6;

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    // Stops after kMaxLines lines and drops the rest. Empty text gives one empty line, and "a\n"
    // gives "a" and then an empty line.
    for (std::size_t start = 0; lines.size() < kMaxLines;) {
        const std::size_t end = text.find('\n', start);
        // min turns npos into the end of the text, and the second substr clips the line to
        // kMaxInner.
        lines.emplace_back(text.substr(start, std::min(end, text.size()) - start).substr(0, kMaxInner));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

struct Button {
    std::string_view label;
    bool answer;
};
constexpr Button kYesNoButtons[] = {{"[Y]es", true}, {"[N]o", false}};
constexpr Button kOkButton[] = {{"[ OK ]", true}};
constexpr std::string_view kButtonGap = "   ";

std::span<const Button> buttons_of(MessageBox::Buttons buttons) {
    if (buttons == MessageBox::Buttons::YesNo) return kYesNoButtons;
    // Every value other than YesNo gets the single OK button.
    return kOkButton;
}

std::string buttons_line(MessageBox::Buttons buttons) {
    std::string line;
    for (const Button& button : buttons_of(buttons)) {
        if (!line.empty()) line += kButtonGap;
        line += button.label;
    }
    return line;
}

std::string centred(const std::string& text, std::size_t width) {
    // Needs text no wider than width; an odd remainder goes to the right. For example, text of 5
    // in width 8 gets 1 space on the left and 2 on the right.
    const std::size_t left = (width - text.size()) / 2;
    return std::string(left, ' ') + text + std::string(width - left - text.size(), ' ');
}

// The box's rows of characters and where its top left corner stands on the page.
struct Layout {
    std::vector<std::string> rows;
    std::size_t top = 0;
    std::size_t left = 0;
};

Layout layout_of(const MessageBox& box) {
    std::vector<std::string> body = lines_of(box.text);
    // Clipped to kMaxInner - 2 so that, with its two spaces, it still fits the inner width.
    const std::string caption = " " + box.caption.substr(0, kMaxInner - 2) + " ";
    std::size_t inner = std::max(caption.size(), buttons_line(box.buttons).size());
    for (const auto& line : body) inner = std::max(inner, line.size());

    std::vector<std::string> rows;
    std::string top_border(inner + 2, kHorizontal);
    // The border is inner + 2 wide and inner is at least the caption's size, so the caption fits.
    // With a border of 14 and a caption of 6, the caption starts at 4.
    top_border.replace((top_border.size() - caption.size()) / 2, caption.size(), caption);
    rows.push_back(kTopLeft + top_border + kTopRight);
    const auto framed = [&](const std::string& text) {
        // Pads the text to the inner width, so every framed row is inner + 4 long, the same as the
        // top and bottom borders.
        rows.push_back(kVertical + (" " + text + std::string(inner - text.size(), ' ') + " ") + kVertical);
    };
    framed("");
    for (const auto& line : body) framed(line);
    framed("");
    framed(centred(buttons_line(box.buttons), inner));
    rows.push_back(kBottomLeft + std::string(inner + 2, kHorizontal) + kBottomRight);

    // An odd leftover goes below or to the right. For example, 24 rows and a 9-row box give top 7,
    // leaving 7 rows above and 8 below.
    const std::size_t top = (platform::kRows - rows.size()) / 2;
    const std::size_t left = (platform::kColumns - rows.front().size()) / 2;
    return {std::move(rows), top, left};
}

}  // namespace

platform::CellGrid with_box(const platform::CellGrid& page, const MessageBox& box) {
    const Layout layout = layout_of(box);
    // The page passed in is left unchanged; the box exists only in the returned copy.
    platform::CellGrid cells = page;
    for (std::size_t r = 0; r < layout.rows.size(); ++r)
        for (std::size_t c = 0; c < layout.rows[r].size(); ++c)
            cells.at(static_cast<int>(layout.top + r), static_cast<int>(layout.left + c)) =
                platform::Cell{static_cast<std::uint8_t>(layout.rows[r][c]), kForeground, kBackground};
    return cells;
}

std::optional<bool> answer_at(const MessageBox& box, int row, int column) {
    const Layout layout = layout_of(box);
    // The buttons stand on the last row inside the frame.
    const auto buttons_row = static_cast<int>(layout.top + layout.rows.size() - 2);
    if (row != buttons_row) return std::nullopt;
    const std::string& text = layout.rows[layout.rows.size() - 2];
    for (const Button& button : buttons_of(box.buttons)) {
        // The row holds only borders, spaces and the buttons line, so find lands on the drawn
        // label. The hit span is the label's length from there, for example 5 cells for "[Y]es".
        const auto start = static_cast<int>(layout.left + text.find(button.label));
        if (column >= start && column < start + static_cast<int>(button.label.size())) return button.answer;
    }
    return std::nullopt;
}

std::optional<bool> answer_of(const MessageBox& box, const KeyMeaning& meaning) {
    // Pause, Break and display cycling never answer a box.
    if (meaning.kind != KeyMeaning::Kind::Code) return std::nullopt;
    const bool ok_box = box.buttons == MessageBox::Buttons::Ok;
    switch (meaning.code) {
        case 'Y':
        case 'y':
        case ' ':
        case platform::keys::kEnter:
            return true;
        case 'N':
        case 'n':
        case platform::keys::kEscape:
            // On a Yes/No box this is No; on an OK box, whose only button is OK, it is true.
            return ok_box;
        default:
            return std::nullopt;
    }
}

std::string log_line(const MessageBox& box) {
    std::string line = "[" + box.caption + "] ";
    // Each newline becomes " / ", so caption X with text "a\nb" logs as "[X] a / b".
    for (const char c : box.text) line += c == '\n' ? std::string(" / ") : std::string(1, c);
    if (box.buttons == MessageBox::Buttons::YesNo) line += " (Y/N)";
    return line;
}

}  // namespace window
