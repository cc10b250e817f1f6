#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "base/codec/Describe.h"
#include "base/time/DateTime.h"

/// The local text file of the day in which the game notes how long each stretch of play lasted. Nothing reads it
/// back. The file is the one of the day of the first line of the process, in the folder "Playlog" of the data folder.
namespace Playlog {

inline constexpr int MAX_LOG_LINE = 5;

/// A value set out after a line's message, with the names of its type and of its fields' types: a record as a block
/// of its fields, a list or a map as a block of its entries, anything else as its text.
class Context {
public:
    enum class Shape { Plain, Record, Array, Collection, OtherGeneric };

    /// A missing value.
    Context(std::nullptr_t) : _isNull(true) {}

    template <class T>
        requires(!std::same_as<T, Context>)
    Context(const T& value) : _type(TypeNameOf<T>()), _shape(ShapeOf<T>()) {
        // What stands for a record or a collection where only a text will do.
        if (_shape != Shape::Plain && _shape != Shape::OtherGeneric) _text = _type;
        Read(value);
    }

    const std::string& Type() const { return _type; }
    Shape GetShape() const { return _shape; }
    bool IsNull() const { return _isNull; }
    const std::string& Text() const { return _text; }
    /// A record's fields by name, an array's or a list's elements by index, or a map's entries by key.
    const std::vector<std::pair<std::string, Context>>& Parts() const { return _parts; }

private:
    template <class T>
    struct IsArray : std::false_type {};
    template <class T, std::size_t N>
    struct IsArray<std::array<T, N>> : std::true_type {};

    struct Field;

    /// The name of the type itself, without its namespaces.
    static std::string ShortName(const std::type_info& type);
    static std::string IntegerName(std::size_t size, bool isSigned);

    template <class T>
    static std::string TypeNameOf() {
        using namespace Codec::Describe;
        if constexpr (std::is_same_v<T, bool>) {
            return "Boolean";
        } else if constexpr (std::is_integral_v<T>) {
            return IntegerName(sizeof(T), std::is_signed_v<T>);
        } else if constexpr (std::is_same_v<T, float>) {
            return "Single";
        } else if constexpr (std::is_same_v<T, double>) {
            return "Double";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "String";
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return "DateTime";
        } else if constexpr (NamedEnum<T>) {
            return SourceOf(EnumDetail::Key<T>{}).Title;
        } else if constexpr (IsArray<T>::value) {
            return TypeNameOf<typename T::value_type>() + "[]";
        } else if constexpr (Optional<T>) {
            return "Nullable`1";
        } else if constexpr (SharedPointer<T>) {
            return TypeNameOf<typename T::element_type>();
        } else if constexpr (requires { typename T::mapped_type; }) {
            return "Dictionary`2";
        } else if constexpr (requires { typename T::key_type; }) {
            return "HashSet`1";
        } else if constexpr (requires { typename T::value_type; }) {
            return "List`1";
        } else {
            return ShortName(typeid(T));
        }
    }

    template <class T>
    static constexpr Shape ShapeOf() {
        using namespace Codec::Describe;
        if constexpr (SharedPointer<T>) {
            return ShapeOf<typename T::element_type>();
        } else if constexpr (Record<T>) {
            return Shape::Record;
        } else if constexpr (IsArray<T>::value) {
            return Shape::Array;
        } else if constexpr (Optional<T>) {
            return Shape::OtherGeneric;
        } else if constexpr (!std::is_same_v<T, std::string> && requires { typename T::value_type; }) {
            return Shape::Collection;
        } else {
            return Shape::Plain;
        }
    }

    template <class T>
    void Read(const T& value) {
        using namespace Codec::Describe;
        if constexpr (SharedPointer<T>) {
            if (value) {
                Read(*value);
            } else {
                _isNull = true;
            }
        } else if constexpr (Optional<T>) {
            if (value) _text = Context(*value).Text();
        } else if constexpr (Record<T>) {
            ReadFields(value);
        } else if constexpr (requires { typename T::mapped_type; }) {
            for (const auto& [key, entry] : value) _parts.emplace_back(Context(key).Text(), Context(entry));
        } else if constexpr (!std::is_same_v<T, std::string> && requires { typename T::value_type; }) {
            for (const auto& element : value) _parts.emplace_back(std::to_string(_parts.size()), Context(element));
        } else if constexpr (std::is_same_v<T, bool>) {
            _text = value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            _text = fmt::format("{}", value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            _text = value;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            _text = value.ToString();
        } else if constexpr (NamedEnum<T>) {
            _text = EnumName(value);
        } else if constexpr (std::is_enum_v<T>) {
            _text = std::to_string(static_cast<long long>(value));
        } else {
            _text = _type;
        }
    }

    template <class T>
    void ReadFields(const T& record);

    std::string _type;
    Shape _shape = Shape::Plain;
    bool _isNull = false;
    std::string _text;
    std::vector<std::pair<std::string, Context>> _parts;
};

/// One entry of a record's field list, as the record itself gives it.
struct Context::Field {
    template <class T>
    Field(const T& member) : address(&member), context(member) {}
    template <class T>
    Field(Codec::NamedMember<T> named) : address(&named.member), context(named.member) {}
    Field(Codec::GapMark) : context(nullptr) {}

    const void* address = nullptr;
    Context context;
};

template <class T>
void Context::ReadFields(const T& record) {
    const std::vector<Codec::Field> named = Codec::NamedFieldsOf(Codec::RefTo(record));
    for (Field& field : const_cast<T&>(record).template CodecFields<Field>()) {
        for (const Codec::Field& written : named) {
            if (written.value.object == field.address) _parts.emplace_back(written.name, std::move(field.context));
        }
    }
}

void Log(std::string_view message);
void WriteLog(std::string_view lastMsg);
/// Each context is set out after the message.
void WriteLog(std::string_view lastMsg, const std::vector<Context>& contexts);
/// The newest lines, oldest first.
const std::deque<std::string>& logList();

}  // namespace Playlog
