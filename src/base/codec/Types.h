#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/codec/Fields.h"

/// What the formats know about a value. Each C++ type has one small description (see Describe.h), and each format is
/// one ordinary function that walks descriptions, so that no format is compiled again for every record.
namespace Codec {

enum class Kind { Gap, Bool, Integer, Float, Double, Text, Date, Nullable, List, Map, Record, Union };

struct Type {
    Kind kind;
    std::size_t size;
};

/// A reference to a value of any described type.
struct Ref {
    void* object;
    const Type* type;

    Kind GetKind() const { return type->kind; }

    template <class T>
    T& As() const {
        return *static_cast<T*>(object);
    }

    template <class Description>
    const Description& Described() const {
        return static_cast<const Description&>(*type);
    }
};

template <class T>
Ref RefTo(const T& value);

/// One entry of a record's field list.
struct Field {
    Field(GapMark);
    Field(Ref value, std::string_view name) : value(value), name(name) {}

    template <class T>
    Field(const T& member) : value(RefTo(member)) {}

    template <class T>
    Field(NamedMember<T> named) : value(RefTo(named.member)), name(named.name) {}

    Ref value;
    std::string_view name;
};

/// Integers of every width, and enumerations, read and written by their width and sign.
struct IntegerType : Type {
    bool isSigned;

    std::int64_t Get(void* integer) const {
        switch (size) {
            case 1: return isSigned ? Load<std::int8_t>(integer) : Load<std::uint8_t>(integer);
            case 2: return isSigned ? Load<std::int16_t>(integer) : Load<std::uint16_t>(integer);
            case 4: return isSigned ? Load<std::int32_t>(integer) : Load<std::uint32_t>(integer);
            default: return isSigned ? Load<std::int64_t>(integer) : Load<std::uint64_t>(integer);
        }
    }

    /// False when the number does not fit.
    bool Set(void* integer, std::int64_t number) const {
        switch (size) {
            case 1: return isSigned ? Store<std::int8_t>(integer, number) : Store<std::uint8_t>(integer, number);
            case 2: return isSigned ? Store<std::int16_t>(integer, number) : Store<std::uint16_t>(integer, number);
            case 4: return isSigned ? Store<std::int32_t>(integer, number) : Store<std::uint32_t>(integer, number);
            default: return isSigned ? Store<std::int64_t>(integer, number) : Store<std::uint64_t>(integer, number);
        }
    }

private:
    /// Widened here, so that both sides of a choice between signed and unsigned are already 64-bit and signed.
    template <class Number>
    static std::int64_t Load(void* integer) {
        Number number;
        std::memcpy(&number, integer, sizeof number);
        return static_cast<std::int64_t>(number);
    }

    template <class Number>
    static bool Store(void* integer, std::int64_t number) {
        if (!std::in_range<Number>(number)) return false;
        const auto narrow = static_cast<Number>(number);
        std::memcpy(integer, &narrow, sizeof narrow);
        return true;
    }
};

/// Optionals and shared pointers.
struct NullableType : Type {
    std::optional<Ref> (*get)(void* nullable);
    Ref (*emplace)(void* nullable);
    void (*clear)(void* nullable);
    bool isPointer;
};

/// Vectors and sets.
struct ListType : Type {
    std::size_t (*count)(void* list);
    void (*clear)(void* list);
    void (*forEach)(void* list, const std::function<void(Ref element)>& visit);
    /// Hands a new element to `fill`, and keeps it if that returns true.
    void (*add)(void* list, const std::function<bool(Ref element)>& fill);
    /// Makes room for this many elements in all, where the list can, so that a list read is not grown step by step.
    void (*reserve)(void* list, std::size_t count);
    std::size_t elementSize;
    /// For a list of stamped records held by value or by shared pointer: puts each element's stamp in `into`, 0 for
    /// a null one, so that a list whose records have not moved can be written as it was last time.
    void (*stamps)(const void* list, std::vector<std::uint64_t>& into) = nullptr;
};

struct MapType : Type {
    std::size_t (*count)(void* map);
    void (*clear)(void* map);
    void (*forEach)(void* map, const std::function<void(Ref key, Ref value)>& visit);
    /// Hands a new entry to `fill`, and keeps it if that returns true.
    void (*add)(void* map, const std::function<bool(Ref key, Ref value)>& fill);
};

/// Where a record keeps one of its fields, and under which JSON and CSV name.
struct Slot {
    std::size_t offset;
    const Type* type;
    std::string_view name;
};

struct RecordType : Type {
    /// The record type's fields in key order, gaps included; made once, from the first record that asks.
    std::span<const Slot> (*slots)(void* record);
    /// The field list as it was written, commas included.
    std::string_view names;
    bool neverNil;
    /// Called after each read into a record of the type, when the type declares `void CodecAfterRead()`.
    void (*afterRead)(void* record);
    /// The record's stamp (see Stamp.h), when the type declares `std::uint64_t CodecStamp() const`.
    std::uint64_t (*stamp)(const void* record);
};

/// A shared pointer to a base class, stored with the key of the derived record that it points to. The base class
/// declares `static const Codec::UnionType& CodecUnion();` and defines it with `Codec::UnionOf`.
class UnionType : public Type {
public:
    struct Case {
        /// The record pointed to, if it is of this case.
        std::optional<Ref> (*get)(void* pointer);
        Ref (*emplace)(void* pointer);
    };

    std::string_view name;
    /// Indexed by key.
    std::vector<Case> cases;
    void (*clear)(void* pointer);

    /// The key and the record; nothing for a null pointer or a type that has no key.
    std::optional<std::pair<std::size_t, Ref>> Active(void* pointer) const;
};

/// A record's fields in key order, gaps included.
inline std::span<const Slot> SlotsOf(Ref record) {
    return record.Described<RecordType>().slots(record.object);
}

/// The field of a record that a slot describes.
inline Ref At(Ref record, const Slot& slot) {
    return {static_cast<char*>(record.object) + slot.offset, slot.type};
}

/// Lets a record that was just read, copied into or filled set itself right.
inline void AfterRead(Ref record) {
    if (const auto afterRead = record.Described<RecordType>().afterRead) afterRead(record.object);
}

/// Lays out a record type's field list, as listed for one record at `record`, as slots.
std::vector<Slot> MakeSlots(const std::vector<Field>& fields, const void* record, std::size_t size,
                            std::string_view names);

/// A record's fields in key order, gaps included.
std::vector<Field> FieldsOf(Ref record);

/// A record's fields with their names, gaps left out.
std::vector<Field> NamedFieldsOf(Ref record);

/// Whether this is a shared pointer to nothing.
bool IsNullPointer(Ref value);

/// Makes every described part of `to` a copy of that of `from`, sharing nothing. Both are of the same type.
void CopyValue(Ref from, Ref to);

}  // namespace Codec
