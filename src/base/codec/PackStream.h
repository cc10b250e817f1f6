#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/Bytes.h"

namespace Codec {

/// The first byte of a value. Within a family, each marker doubles the width of the one before.
namespace Marker {
enum : std::uint8_t {
    FixMap = 0x80,
    FixArray = 0x90,
    FixText = 0xa0,
    Nil = 0xc0,
    Unused,
    False,
    True,
    Binary8,
    Binary16,
    Binary32,
    Extension8,
    Extension16,
    Extension32,
    Float32,
    Float64,
    Unsigned8,
    Unsigned16,
    Unsigned32,
    Unsigned64,
    Signed8,
    Signed16,
    Signed32,
    Signed64,
    FixExtension1,
    FixExtension2,
    FixExtension4,
    FixExtension8,
    FixExtension16,
    Text8,
    Text16,
    Text32,
    Array16,
    Array32,
    Map16,
    Map32,
    NegativeFixInteger,
};
}  // namespace Marker

constexpr std::size_t MaxFixCount = 15;
constexpr std::int64_t MinFixInteger = -32;
constexpr std::int64_t MaxFixInteger = 127;

/// Appends MessagePack values to a buffer, each in its shortest form.
class PackWriter {
public:
    void Nil() { Put(Marker::Nil); }
    void Bool(bool value) { Put(value ? Marker::True : Marker::False); }

    void Integer(std::int64_t value) {
        if (value >= MinFixInteger && value <= MaxFixInteger) return Put(static_cast<std::uint8_t>(value));
        WideInteger(value);
    }

    void Float(float value);
    void Double(double value);
    void Text(std::string_view text);
    /// Always with a 32-bit length, which is what readers of the LZ4 envelope expect.
    void Binary(ByteView bytes);
    void Extension(std::int8_t type, ByteView body);

    void ArrayHeader(std::size_t count) {
        if (count <= MaxFixCount) return Put(Marker::FixArray + count);
        LongArrayHeader(count);
    }

    void MapHeader(std::size_t count);
    /// The low `size` bytes of a number, big-endian, with no marker.
    void BigEndian(std::uint64_t value, int size);

    /// Room for so many bytes in all, taken at once. Only what is written to is cleared first, as the buffer grows
    /// into the room: a small value written into a roomy buffer clears no more than it needs.
    void Reserve(std::size_t size) { _bytes.reserve(size); }

    /// Bytes already encoded, as they stand.
    void Raw(ByteView bytes) { Append(bytes.data(), bytes.size()); }

    /// How many bytes are written.
    std::size_t Size() const { return _used; }
    /// What was written from `start` on, valid until the next write.
    ByteView Since(std::size_t start) const { return {_bytes.data() + start, _used - start}; }

    Bytes Take() {
        _bytes.resize(_used);
        _used = 0;
        return std::move(_bytes);
    }

private:
    void WideInteger(std::int64_t value);
    void LongArrayHeader(std::size_t count);
    void Marked(std::uint8_t marker, std::uint64_t value, int size);
    void Grow(std::size_t size);

    void Put(std::uint8_t byte) {
        if (_used == _bytes.size()) Grow(1);
        _bytes[_used++] = byte;
    }

    void Append(const void* data, std::size_t size) {
        // An empty text or byte string may hand over a null pointer, which memcpy must not be given even for no bytes.
        if (size == 0) return;
        if (_bytes.size() - _used < size) Grow(size);
        std::memcpy(_bytes.data() + _used, data, size);
        _used += size;
    }

    /// Written up to `_used`; the rest is room for what comes next.
    Bytes _bytes;
    std::size_t _used = 0;
};

/// Takes MessagePack values from the front of a buffer. Every length is checked against what is left, and a value of
/// another kind than the one asked for throws `Codec::Error`.
class PackReader {
public:
    enum class Token { Nil, Bool, Integer, Real, Text, Binary, Extension, Array, Map };

    struct ExtensionValue {
        std::int8_t type;
        ByteView body;
    };

    explicit PackReader(ByteView bytes) : _rest(bytes) {}

    ByteView Rest() const { return _rest; }
    Token Peek() const;

    /// Takes the next value if it is nil.
    bool TryNil();
    bool Bool();
    std::int64_t Integer();
    /// A float, a double or an integer.
    double Real();
    std::string_view Text();
    ByteView Binary();
    ExtensionValue Extension();
    std::size_t ArrayHeader();
    std::size_t MapHeader();
    /// Passes over one value with all that it holds.
    void Skip();
    std::uint64_t BigEndian(int size);

private:
    std::uint8_t TakeMarker(Token expected);
    ByteView TakeBytes(std::uint64_t count);
    std::size_t CheckedCount(std::uint64_t count) const;

    ByteView _rest;
};

}  // namespace Codec
