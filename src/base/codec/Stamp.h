#pragma once

#include <cstdint>

namespace Codec {

/// Marks which state of a record the encoder last saw. Every record that holds one takes a new value when it is made,
/// copied, moved or read, and whenever one of its setters runs, all from a single counter that only grows: so no two
/// states of any records ever share a value, and bytes kept under one stand for that state alone. A record whose
/// fields are private, and written only through setters that call `Renew`, declares
///
///     std::uint64_t CodecStamp() const { return _stamp.Value(); }
///     void CodecAfterRead() { _stamp.Renew(); }
///
/// and the encoder may then reuse its bytes from an earlier save (see `RecordCache`).
class Stamp {
public:
    Stamp() : _value(Next()) {}
    Stamp(const Stamp&) : _value(Next()) {}
    /// The record moved from has changed too.
    Stamp(Stamp&& other) noexcept : _value(Next()) { other.Renew(); }
    Stamp& operator=(const Stamp&) {
        Renew();
        return *this;
    }
    Stamp& operator=(Stamp&& other) noexcept {
        Renew();
        other.Renew();
        return *this;
    }
    ~Stamp() = default;

    void Renew() { _value = Next(); }
    std::uint64_t Value() const { return _value; }

private:
    /// Any thread may make a record; the values need only be unique, not ordered between threads.
    static std::uint64_t Next();

    std::uint64_t _value;
};

}  // namespace Codec
