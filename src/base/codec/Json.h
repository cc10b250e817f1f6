#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A JSON document of no fixed shape. Objects keep their members in order, and 64-bit integers stay exact.
///
///     Json event = Json::Object{{"name", "merge"}, {"count", 3}};
///     event["items"].Add(1001);
///     int count = Json::Parse(text).Get("result").Get("count").AsInt();
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _value(value) {}
    Json(std::integral auto value) : _value(static_cast<std::int64_t>(value)) {}
    /// Keeps the digits that the float prints with: 0.1f is 0.1.
    Json(float value);
    Json(double value) : _value(value) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(Array elements);
    Json(Object members);

    /// Throws `Codec::Error` when the text is not JSON or nests too deeply.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// The text without white space, or on several lines when `indent` is above 0.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    /// Each of these gives the fallback for a value of another kind or out of range. A fraction is cut off.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// Empty for a value of another kind.
    const Array& Elements() const;
    const Object& Members() const;

    const Json* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// The member, or null when there is none.
    const Json& Get(std::string_view name) const;
    const Json& operator[](std::string_view name) const { return Get(name); }

    /// The member, added at the end if it is missing. A value that is no object becomes one.
    Json& operator[](std::string_view name);
    void Remove(std::string_view name);
    /// Appends an element. A value that is no array becomes one.
    void Add(Json element);

    bool operator==(const Json& other) const;

private:
    void DumpTo(std::string& text) const;
    static void DumpObject(const Object& members, std::string& text);
    static void DumpString(std::string_view string, std::string& text);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};
