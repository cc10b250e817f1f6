#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/codec/Fields.h"

namespace Velmora::Analytics {

/// One named parameter of an event: a text or a number. Fractions keep six decimal places, so that a float's widening
/// noise never reaches the service.
struct EventParam {
    static constexpr int DecimalPlaceLimit = 6;

    EventParam() = default;
    EventParam(std::string key, std::string value) : Key(std::move(key)), StringValue(std::move(value)) {}
    EventParam(std::string key, const char* value) : EventParam(std::move(key), std::string(value)) {}
    EventParam(std::string key, int value) : Key(std::move(key)), NumericValue(value) {}
    EventParam(std::string key, float value) : Key(std::move(key)) { SetFloatValue(value); }
    EventParam(std::string key, double value) : Key(std::move(key)) { SetDoubleValue(value); }
    // The other kinds travel as their text.
    EventParam(std::string key, bool value) : EventParam(std::move(key), value ? "True" : "False") {}
    EventParam(std::string key, std::int64_t value) : EventParam(std::move(key), std::to_string(value)) {}
    /// An absent value.
    EventParam(std::string key, std::nullptr_t) : EventParam(std::move(key), "Null") {}

    /// The widest fraction that there is, narrowed to a double first.
    void SetDecimalValue(long double value) { SetDoubleValue(static_cast<double>(value)); }
    void SetFloatValue(float value) { SetDoubleValue(value); }
    void SetDoubleValue(double value);

    std::string Key;
    std::optional<std::string> StringValue;
    std::optional<double> NumericValue;

    CODEC_FIELDS(Codec::Named("key", Key), Codec::Named("string_value", StringValue),
                 Codec::Named("numeric_value", NumericValue))
};

}  // namespace Velmora::Analytics
