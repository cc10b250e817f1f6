#pragma once

#include <cstdint>
#include <string_view>

#include "base/Bytes.h"

namespace Codec {

/// Appends MessagePack values to a buffer, each in its shortest form.
class PackWriter {
public:
    void Nil();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Float(float value);
    void Double(double value);
    void Text(std::string_view text);
    /// Always with a 32-bit length, which is what readers of the LZ4 envelope expect.
    void Binary(ByteView bytes);
    void Extension(std::int8_t type, ByteView body);
    void ArrayHeader(std::size_t count);
    void MapHeader(std::size_t count);
    /// The low `size` bytes of a number, big-endian, with no marker.
    void BigEndian(std::uint64_t value, int size);

    void Reserve(std::size_t size) { _bytes.reserve(size); }
    Bytes Take() { return std::move(_bytes); }

private:
    void Marked(std::uint8_t marker, std::uint64_t value, int size);
    void Append(const void* data, std::size_t size);

    Bytes _bytes;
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
