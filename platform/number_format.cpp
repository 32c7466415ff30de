/*
 * Fills the numeric fields of a picture string with values, one field per call.
 * print_number_formatted finds the first field at or after the given position and copies the text
 * before it. It then writes the value formatted by format_field, copies the text up to the next
 * field and returns that field's 1-based position, so the caller can pass the next value from
 * there. find_field measures a field's digits, and rounded_digits does the rounding that
 * format_field then pads or flags.
 */
#include "platform/number_format.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

struct Field {
    std::size_t start = std::string_view::npos;
    std::size_t end = std::string_view::npos;  // one past the field
    int integer_digits = 0;
    int decimals = 0;
    bool has_point = false;
};

// A field starts at a '#' or at a '.' directly followed by '#', so a lone point is plain text;
// with no field, start stays npos. For "x ##.# y" from 0 it gives start 2, end 6, two integer
// digits and one decimal.
Field find_field(std::string_view picture, std::size_t from) {
    Field field;
    std::size_t i = from;
    while (i < picture.size()) {
        if (picture[i] == '#') break;
        if (picture[i] == '.' && i + 1 < picture.size() && picture[i + 1] == '#') break;
        ++i;
    }
    if (i >= picture.size()) return field;
    field.start = i;
    while (i < picture.size() && picture[i] == '#') {
        ++field.integer_digits;
        ++i;
    }
    if (i < picture.size() && picture[i] == '.') {
        field.has_point = true;
        ++i;
        while (i < picture.size() && picture[i] == '#') {
            ++field.decimals;
            ++i;
        }
    }
    field.end = i;
    return field;
}

// The digits of |value| rounded half away from zero to `decimals` places,
// worked on the shortest decimal form of the single-precision value so that
// 58.95 is 58.95 and not 58.9499...
std::string rounded_digits(float value, int decimals, std::string& integer_part) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    const auto point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string{} : text.substr(point + 1);
    // Only the first dropped digit decides: 2.675 at two decimals has '5' at fraction[2], so
    // digits "267" become "268", giving integer part "2" and fraction "68".
    const bool round_up =
        fraction.size() > static_cast<std::size_t>(decimals) && fraction[static_cast<std::size_t>(decimals)] >= '5';
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    std::string digits = whole + fraction;
    // The carry runs through trailing 9s: 9.96 at one decimal gives "99", which becomes "00" and
    // then "100", so the integer part is "10" and the fraction "0".
    if (round_up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<std::size_t>(i)];
    }
    integer_part = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    return digits.substr(digits.size() - static_cast<std::size_t>(decimals));
}

std::string format_field(const Field& field, float value) {
    std::string integer_part;
    const std::string fraction = rounded_digits(value, field.decimals, integer_part);
    // Leading zeros go, so a value below 1 leaves an empty integer part.
    integer_part.erase(0, integer_part.find_first_not_of('0'));
    // A minus sign is shown only if some shown digit is non-zero: -0.04 at one decimal gives "0.0"
    // with no sign.
    const bool negative = value < 0 && (integer_part.find_first_not_of('0') != std::string::npos ||
                                        fraction.find_first_not_of('0') != std::string::npos);
    std::string left = (negative ? "-" : "") + integer_part;
    const auto width = static_cast<std::size_t>(field.integer_digits);
    // A value below 1 shows "0" before the point when the field has room.
    if (integer_part.empty() && left.size() < width) left += '0';
    std::string out;
    // A number too wide for its field is written whole after a "%".
    if (left.size() > width)
        out = "%" + left;
    else
        out = std::string(width - left.size(), ' ') + left;
    // A field such as "#." keeps its point even with no decimals after it.
    if (field.has_point) out += "." + fraction;
    return out;
}

}  // namespace

int print_number_formatted(std::string_view picture, float value, int position, std::string& output) {
    // Positions count from 1; 0 or less starts at the beginning, and a start past the end writes
    // nothing and returns 0.
    const std::size_t from = position < 1 ? 0 : static_cast<std::size_t>(position - 1);
    if (from >= picture.size()) return 0;
    const Field field = find_field(picture, from);
    // With no field left, the rest of the picture is copied and the value is not used.
    if (field.start == std::string_view::npos) {
        output += picture.substr(from);
        return 0;
    }
    output += picture.substr(from, field.start - from);
    output += format_field(field, value);
    const Field next = find_field(picture, field.end);
    if (next.start == std::string_view::npos) {
        output += picture.substr(field.end);
        return 0;
    }
    output += picture.substr(field.end, next.start - field.end);
    // The next field's 0-based start plus one is its 1-based position. The text up to it is
    // already in output, so the next call starts right at that field.
    return static_cast<int>(next.start) + 1;
}

}  // namespace platform
