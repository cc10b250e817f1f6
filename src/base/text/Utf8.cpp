/*
 * Converts between UTF-8 and code points. Take reads one code point from the front and is the base
 * of Decode and IsValid; Length and Substring go through Decode, so they read the whole text on
 * each call. Append is the way back and needs a valid code point, which Encode ensures by putting
 * Replacement for any other.
 */
#include "base/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace {

constexpr int BitsPerTrailByte = 6;
constexpr char32_t TrailMark = 0x80;
constexpr char32_t TrailMask = 0x3F;
/// The least code point that needs one, two and three trail bytes.
constexpr std::array<char32_t, 3> LeastWithTrail = {0x80, 0x800, 0x10000};

bool IsScalar(char32_t point) {
    const bool isSurrogate = point >= 0xD800 && point <= 0xDFFF;
    return point <= 0x10FFFF && !isSurrogate;
}

/// Takes one code point off the text, or one bad byte.
std::optional<char32_t> Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence: 0xE2 is 1110 0010, so
    // three bytes.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;

    const std::size_t trail = length - 1;
    // Refuses a trail byte without a lead, a lead that asks for more than three trail bytes, and a
    // sequence cut short by the end of the text.
    if (trail == 0 || trail > LeastWithTrail.size() || trail > text.size()) return std::nullopt;
    char32_t point = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(0, trail)) {
        // Only the lead has been taken off, so the next call starts at the byte after it: E2 82 41
        // gives two replacements and 'A'.
        if ((byte & ~TrailMask) != TrailMark) return std::nullopt;
        point = point << BitsPerTrailByte | (byte & TrailMask);
    }
    // Also refuses a point written with more bytes than it needs, such as C0 80 for 0.
    if (point < LeastWithTrail[trail - 1] || !IsScalar(point)) return std::nullopt;
    text.remove_prefix(trail);
    return point;
}

void Append(std::string& text, char32_t point) {
    constexpr std::array<char32_t, 4> LeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
    int trail = 0;
    // Each limit reached adds a trail byte: 0x20AC passes 0x80 and 0x800, so it gets two, and its
    // lead is 0xE2.
    for (const char32_t least : LeastWithTrail) trail += point >= least;
    text += static_cast<char>(LeadMarks[trail] | point >> (trail * BitsPerTrailByte));
    while (trail-- > 0) text += static_cast<char>(TrailMark | (point >> (trail * BitsPerTrailByte) & TrailMask));
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += Take(text).value_or(Replacement);
    return points;
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t point : codePoints) Append(text, IsScalar(point) ? point : Replacement);
    return text;
}

bool Utf8::IsValid(std::string_view text) {
    while (!text.empty()) {
        if (!Take(text)) return false;
    }
    return true;
}

std::size_t Utf8::Length(std::string_view text) {
    return Decode(text).size();
}

std::string Utf8::Substring(std::string_view text, std::size_t first, std::size_t count) {
    const std::u32string points = Decode(text);
    // substr would throw for a start past the end.
    return first < points.size() ? Encode(points.substr(first, count)) : std::string();
}

std::string_view Utf8::WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}
