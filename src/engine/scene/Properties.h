#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/EnumNames.h"
#include "base/Geometry.h"
#include "base/text/Text.h"

/// A mistake in content. Its text reads "file:line: reason".
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One element of a content file: a name, named values as text, and inner elements.
/// It remembers which values were asked for, so that a misspelt one can be reported.
class Properties {
public:
    struct Value {
        std::string key;
        std::string text;
        mutable bool wasRead = false;
    };

    Properties() = default;
    /// `location` is "file:line".
    Properties(std::string name, std::string location)
        : _name(std::move(name)), _place(std::make_shared<const std::string>(std::move(location))) {}
    /// At a line of a file. Every element read from one file shares its name.
    Properties(std::string name, std::shared_ptr<const std::string> file, int line)
        : _name(std::move(name)), _place(std::move(file)), _line(line) {}
    /// Where `place` is. Its place is shared rather than copied: templates expand into many elements that all stand
    /// at the same few places.
    Properties(std::string name, const Properties& place)
        : _name(std::move(name)), _place(place._place), _line(place._line) {}

    const std::string& Name() const { return _name; }
    /// "file:line", or the text that it was made with.
    std::string Location() const;
    const std::vector<Properties>& Children() const { return _children; }
    /// In the order written. Looking at them here does not count as asking for them.
    const std::vector<Value>& Values() const { return _values; }

    void Set(std::string_view key, std::string text);
    /// The child is taken as finished: it keeps no room to grow, since content is held for as long as the game runs.
    void AddChild(Properties child);
    /// Gives back the room that values and children were added into one at a time, once no more will come.
    void Shrink();

    /// The value as a string, bool, int, float, Color, named enumeration, vector ("x y"; a single number stands
    /// for every part), or `std::vector` of one of these, with commas between.
    /// Throws a `ContentError` when the text is not one.
    template <typename T>
    std::optional<T> Find(std::string_view key) const {
        const std::string* text = FindText(key);
        if (!text) return std::nullopt;
        T value{};
        if (!Parse(*text, value)) FailOnValue(key, *text);
        return value;
    }

    template <typename T>
    T Require(std::string_view key) const {
        if (auto value = Find<T>(key)) return *std::move(value);
        FailOnMissing(key);
    }

    /// Leaves `field` as it is when there is no such value.
    template <typename T>
    void Read(std::string_view key, T& field) const {
        if (auto value = Find<T>(key)) field = *std::move(value);
    }

    /// Throws for the first value, here or in an inner element, that nobody asked for.
    void RejectUnread() const;
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    const std::string* FindText(std::string_view key) const;
    [[noreturn]] void FailOnValue(std::string_view key, std::string_view text) const;
    [[noreturn]] void FailOnMissing(std::string_view key) const;

    static bool Parse(std::string_view text, std::string& value);
    static bool Parse(std::string_view text, bool& value);
    static bool Parse(std::string_view text, int& value);
    static bool Parse(std::string_view text, float& value);
    static bool Parse(std::string_view text, Vec2& value);
    static bool Parse(std::string_view text, Vec3& value);
    static bool Parse(std::string_view text, Vec4& value);
    static bool Parse(std::string_view text, Color& value);

    template <typename Enum>
        requires std::is_enum_v<Enum>
    static bool Parse(std::string_view text, Enum& value) {
        const auto parsed = TryParseEnum<Enum>(text);
        if (parsed) value = *parsed;
        return parsed.has_value();
    }

    template <typename Item>
    static bool Parse(std::string_view text, std::vector<Item>& items) {
        if (Text::IsBlank(text)) return true;
        for (const std::string_view piece : Text::SplitViews(text, ",")) {
            if (!Parse(Text::TrimView(piece), items.emplace_back())) return false;
        }
        return true;
    }

    std::string _name;
    /// A file with `_line`, or else the whole of the place. Never changed once made, so copies share it.
    std::shared_ptr<const std::string> _place;
    int _line = 0;
    std::vector<Value> _values;
    std::vector<Properties> _children;
};
