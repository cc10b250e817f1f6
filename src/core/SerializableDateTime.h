#pragma once

#include <string>

#include "base/codec/Fields.h"
#include "base/time/DateTime.h"

/// A date and time that is stored as text which people can edit. Reading a text that is no date keeps the old value.
class SerializableDateTime {
public:
    static constexpr char Format[] = "yyyy-MM-dd HH:mm:ss";

    SerializableDateTime(DateTime value = {}) { Set(value); }
    SerializableDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : SerializableDateTime(DateTime(year, month, day, hour, minute, second)) {}

    DateTime Value() const {
        const bool wasRead = _text != _value.ToString(Format);
        return wasRead ? DateTime::TryParse(_text).value_or(_value) : _value;
    }

    void Set(DateTime value) {
        _value = value;
        _text = value.ToString(Format);
    }

    std::string ToString() const { return Value().ToString(Format); }

    /// A text that was no date is stored again as the value that it left in place.
    void CodecAfterRead() { Set(Value()); }

    CODEC_FIELDS(Codec::Named("text", _text))

private:
    DateTime _value;
    std::string _text;
};
