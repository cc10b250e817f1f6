/*
 * Writes and reads the MessagePack wire format. PackWriter appends a marker and then a big-endian
 * number or raw bytes to a growing buffer. PackReader consumes a view from the front: Peek
 * classifies the next marker, TakeMarker insists on the expected kind, and TakeBytes checks the
 * length and moves on, so input that is cut short throws Error. Texts, binaries and extension
 * bodies come back as views into the input, which must outlive them.
 */
#include "base/codec/PackStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "base/codec/Error.h"

namespace Codec {
namespace {

// The longest text whose length fits inside the marker byte itself.
constexpr std::size_t MaxFixText = 31;
constexpr std::size_t MaxFixExtension = 16;

// Kept in the order of PackReader::Token, because TakeMarker uses the token's value as the index.
constexpr std::array TokenNames{"nil",      "a bool",       "an integer", "a float", "a text",
                                "a binary", "an extension", "an array",   "a map"};

/// 0, 1, 2 or 3 for a number that needs 1, 2, 4 or 8 bytes.
int UnsignedStep(std::uint64_t value) {
    if (std::in_range<std::uint8_t>(value)) return 0;
    if (std::in_range<std::uint16_t>(value)) return 1;
    return std::in_range<std::uint32_t>(value) ? 2 : 3;
}

// The same steps for signed ranges: -128 still gives 0, while -129 gives 1.
int SignedStep(std::int64_t value) {
    if (std::in_range<std::int8_t>(value)) return 0;
    if (std::in_range<std::int16_t>(value)) return 1;
    return std::in_range<std::int32_t>(value) ? 2 : 3;
}

// Turns a step into bytes, 0 to 3 becoming 1, 2, 4 and 8. The reader also passes the distance of a
// marker from the first of its family, since each family's markers follow one another by doubling
// width.
int Width(int step) {
    return 1 << step;
}

}  // namespace

// Numbers from zero up use the unsigned markers, which reach twice as far: 200 fits one byte,
// where a signed form would need two. A negative -200 has step 1 and is written as Signed16 with
// the bytes FF 38.
void PackWriter::WideInteger(std::int64_t value) {
    const int step = value < 0 ? SignedStep(value) : UnsignedStep(value);
    Marked((value < 0 ? Marker::Signed8 : Marker::Unsigned8) + step, value, Width(step));
}

void PackWriter::Float(float value) {
    Marked(Marker::Float32, std::bit_cast<std::uint32_t>(value), sizeof value);
}

void PackWriter::Double(double value) {
    Marked(Marker::Float64, std::bit_cast<std::uint64_t>(value), sizeof value);
}

void PackWriter::Text(std::string_view text) {
    if (text.size() <= MaxFixText) {
        Put(Marker::FixText + text.size());
    } else {
        const int step = UnsignedStep(text.size());
        Marked(Marker::Text8 + step, text.size(), Width(step));
    }
    Append(text.data(), text.size());
}

// The length takes four bytes whatever the size, though the reader accepts the shorter forms too.
void PackWriter::Binary(ByteView bytes) {
    Marked(Marker::Binary32, bytes.size(), 4);
    Append(bytes.data(), bytes.size());
}

void PackWriter::Extension(std::int8_t type, ByteView body) {
    // Bodies of 1, 2, 4, 8 or 16 bytes have markers that imply their size: 8 has three trailing
    // zero bits, so it takes the fourth marker. An empty body is no power of two and goes the long
    // way with a length of 0.
    if (body.size() <= MaxFixExtension && std::has_single_bit(body.size())) {
        Put(Marker::FixExtension1 + std::countr_zero(body.size()));
    } else {
        const int step = UnsignedStep(body.size());
        Marked(Marker::Extension8 + step, body.size(), Width(step));
    }
    // The type stands between the length and the body, and the reader relies on that order.
    Put(type);
    Append(body.data(), body.size());
}

// The format has no array marker with a one-byte count, so the choice starts at two bytes.
void PackWriter::LongArrayHeader(std::size_t count) {
    std::in_range<std::uint16_t>(count) ? Marked(Marker::Array16, count, 2) : Marked(Marker::Array32, count, 4);
}

void PackWriter::MapHeader(std::size_t count) {
    if (count <= MaxFixCount) return Put(Marker::FixMap + count);
    std::in_range<std::uint16_t>(count) ? Marked(Marker::Map16, count, 2) : Marked(Marker::Map32, count, 4);
}

void PackWriter::BigEndian(std::uint64_t value, int size) {
    static_assert(std::endian::native == std::endian::little);
    // A size of 0 would shift by all 64 bits, which is undefined.
    assert(size >= 1 && size <= 8);
    // The low bytes move to the top, swapped, so that the first `size` bytes in memory are the number's, high first.
    const std::uint64_t swapped = __builtin_bswap64(value << (64 - 8 * size));
    // For 300 in two bytes this appends 01 2C. Higher bytes are shifted out, which is what
    // shortens a sign-extended negative number.
    Append(&swapped, size);
}

void PackWriter::Grow(std::size_t size) {
    // A buffer that starts empty takes a few hundred bytes at once rather than doubling from one.
    constexpr std::size_t LeastGrowth = 256;
    // Doubling keeps repeated small appends cheap, and the middle term covers one large append:
    // with 256 bytes full, adding 1000 gives 1256 rather than 512.
    _bytes.resize(std::max({2 * _bytes.size(), _used + size, LeastGrowth}));
}

void PackWriter::Marked(std::uint8_t marker, std::uint64_t value, int size) {
    Put(marker);
    BigEndian(value, size);
}

// Consumes nothing. The tests climb through the marker values, so each one relies on those before
// it and they cannot be reordered.
PackReader::Token PackReader::Peek() const {
    if (_rest.empty()) throw Error("the data ends too early");
    const std::uint8_t marker = _rest.front();
    if (marker < Marker::FixMap) return Token::Integer;
    if (marker < Marker::FixArray) return Token::Map;
    if (marker < Marker::FixText) return Token::Array;
    if (marker < Marker::Nil) return Token::Text;
    if (marker == Marker::Nil) return Token::Nil;
    if (marker == Marker::Unused) throw Error("the data is not MessagePack");
    if (marker <= Marker::True) return Token::Bool;
    if (marker <= Marker::Binary32) return Token::Binary;
    if (marker <= Marker::Extension32) return Token::Extension;
    if (marker <= Marker::Float64) return Token::Real;
    if (marker <= Marker::Signed64) return Token::Integer;
    if (marker <= Marker::FixExtension16) return Token::Extension;
    if (marker <= Marker::Text32) return Token::Text;
    if (marker <= Marker::Array32) return Token::Array;
    if (marker <= Marker::Map32) return Token::Map;
    // Only the negative fix integers are left above the maps.
    return Token::Integer;
}

// Any other value stays unread, so the caller can go on to read it as usual.
bool PackReader::TryNil() {
    if (Peek() != Token::Nil) return false;
    TakeBytes(1);
    return true;
}

bool PackReader::Bool() {
    return TakeMarker(Token::Bool) == Marker::True;
}

std::int64_t PackReader::Integer() {
    const std::uint8_t marker = TakeMarker(Token::Integer);
    // These markers are the number itself: 05 is 5, and FF as a signed byte is -1.
    if (marker < Marker::FixMap || marker >= Marker::NegativeFixInteger) return static_cast<std::int8_t>(marker);
    if (marker >= Marker::Signed8) {
        const int size = Width(marker - Marker::Signed8);
        const int spareBits = 64 - 8 * size;
        // Moves the number's sign bit to the top and back down to extend it: the single byte 9C is
        // 156 unsigned and becomes -100.
        return static_cast<std::int64_t>(BigEndian(size) << spareBits) >> spareBits;
    }
    const std::uint64_t value = BigEndian(Width(marker - Marker::Unsigned8));
    // An unsigned number above the signed maximum would otherwise turn negative.
    if (!std::in_range<std::int64_t>(value)) throw Error(fmt::format("{} is out of range", value));
    return static_cast<std::int64_t>(value);
}

double PackReader::Real() {
    // Whole numbers are accepted as reals. Unsigned64 is handled apart, because Integer refuses
    // its upper half, which a double can still approximate.
    if (Peek() == Token::Integer && _rest.front() != Marker::Unsigned64) return static_cast<double>(Integer());
    if (Peek() == Token::Integer) {
        TakeBytes(1);
        return static_cast<double>(BigEndian(8));
    }
    if (TakeMarker(Token::Real) == Marker::Float64) return std::bit_cast<double>(BigEndian(8));
    return std::bit_cast<float>(static_cast<std::uint32_t>(BigEndian(4)));
}

std::string_view PackReader::Text() {
    const std::uint8_t marker = TakeMarker(Token::Text);
    // A marker below Nil carries the length in itself; for the others the length is read first and
    // then that many bytes.
    const auto bytes =
        TakeBytes(marker < Marker::Nil ? marker - Marker::FixText : BigEndian(Width(marker - Marker::Text8)));
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

ByteView PackReader::Binary() {
    return TakeBytes(BigEndian(Width(TakeMarker(Token::Binary) - Marker::Binary8)));
}

PackReader::ExtensionValue PackReader::Extension() {
    const std::uint8_t marker = TakeMarker(Token::Extension);
    // The third fixed marker is at distance 2, so its body has 4 bytes. The size has to be taken
    // before the type, which follows it in the input.
    const std::uint64_t size = marker >= Marker::FixExtension1 ? Width(marker - Marker::FixExtension1)
                                                               : BigEndian(Width(marker - Marker::Extension8));
    const auto type = static_cast<std::int8_t>(BigEndian(1));
    return {type, TakeBytes(size)};
}

std::size_t PackReader::ArrayHeader() {
    const std::uint8_t marker = TakeMarker(Token::Array);
    // An element takes at least one byte, so a count beyond the bytes left is refused before a
    // caller reserves room for it.
    if (marker < Marker::FixText) return CheckedCount(marker - Marker::FixArray);
    return CheckedCount(BigEndian(marker == Marker::Array16 ? 2 : 4));
}

std::size_t PackReader::MapHeader() {
    const std::uint8_t marker = TakeMarker(Token::Map);
    if (marker < Marker::FixArray) return CheckedCount(marker - Marker::FixMap);
    return CheckedCount(BigEndian(marker == Marker::Map16 ? 2 : 4));
}

void PackReader::Skip() {
    // Counting what is still owed, instead of recursing, makes any depth safe.
    for (std::size_t pending = 1; pending > 0; --pending) {
        switch (Peek()) {
            case Token::Nil:
            case Token::Bool: TakeBytes(1); break;
            case Token::Integer:
            // Real also takes integers, and unlike Integer it does not throw on a large unsigned
            // one, so skipping is not stopped by a value's range.
            case Token::Real: Real(); break;
            case Token::Text: Text(); break;
            case Token::Binary: Binary(); break;
            case Token::Extension: Extension(); break;
            // The loop's own decrement pays for the header. For [1, [2, 3]] the count goes 1, 2,
            // 1, 2, 1, 0.
            case Token::Array: pending += ArrayHeader(); break;
            // Each entry owes a key and a value.
            case Token::Map: pending += 2 * MapHeader(); break;
        }
    }
}

std::uint64_t PackReader::BigEndian(int size) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : TakeBytes(size)) value = value << 8 | byte;
    return value;
}

// A mismatch throws before anything is consumed. The marker is returned because it also tells the
// width or the value.
std::uint8_t PackReader::TakeMarker(Token expected) {
    const Token found = Peek();
    if (found != expected) {
        throw Error(fmt::format("expected {}, found {}", TokenNames[static_cast<int>(expected)],
                                TokenNames[static_cast<int>(found)]));
    }
    return TakeBytes(1).front();
}

ByteView PackReader::TakeBytes(std::uint64_t count) {
    // The check has to come first, as taking more than the view holds is undefined.
    const auto bytes = _rest.first(CheckedCount(count));
    _rest = _rest.subspan(bytes.size());
    return bytes;
}

// Compares at the full 64 bits, before the count is narrowed to a size.
std::size_t PackReader::CheckedCount(std::uint64_t count) const {
    if (count > _rest.size()) throw Error("the data ends too early");
    return count;
}

}  // namespace Codec
