/*
 * Lays out record types as slots and copies values of any described type. A slot holds an offset,
 * not an address, so slots made from one record serve every record of its type through `At`.
 * `CopyValue` picks a helper by kind, and the helpers for values that hold others call it again
 * for each part.
 */
#include "base/codec/Types.h"

#include <cassert>
#include <string>

#include "base/time/DateTime.h"

namespace Codec {
namespace {

constexpr Type GapType{Kind::Gap, 0};

/// Removes the first entry from the text of a field list and returns it.
std::string_view TakeName(std::string_view& names) {
    std::size_t end = 0;
    // Commas within parentheses do not end an entry: "a, f(b, c), d" gives "a", "f(b, c)" and "d".
    for (int depth = 0; end < names.size() && (depth > 0 || names[end] != ','); ++end) {
        if (names[end] == '(') ++depth;
        if (names[end] == ')') --depth;
    }
    std::string_view name = names.substr(0, end);
    // The last entry has no comma after it, so the step past the comma is held to what is left.
    names.remove_prefix(std::min(end + 1, names.size()));
    while (name.starts_with(' ')) name.remove_prefix(1);
    while (name.ends_with(' ')) name.remove_suffix(1);
    return name;
}

template <class T>
void Assign(Ref from, Ref to) {
    to.As<T>() = from.As<T>();
}

void CopyNullable(Ref from, Ref to) {
    const auto& type = from.Described<NullableType>();
    const std::optional<Ref> value = type.get(from.object);
    if (!value) return type.clear(to.object);
    // Emplacing cannot free the source: a pointer that both share is still held by `from`.
    CopyValue(*value, type.emplace(to.object));
}

void CopyList(Ref from, Ref to) {
    const auto& type = from.Described<ListType>();
    // Cleared first, so that the copy replaces the old elements and does not add to them.
    type.clear(to.object);
    type.forEach(from.object, [&](Ref element) {
        type.add(to.object, [&](Ref copy) {
            CopyValue(element, copy);
            return true;
        });
    });
}

void CopyMap(Ref from, Ref to) {
    const auto& type = from.Described<MapType>();
    type.clear(to.object);
    type.forEach(from.object, [&](Ref key, Ref value) {
        // Key and value are filled within the callback, before the map keeps the entry; returning
        // true keeps it.
        type.add(to.object, [&](Ref keyCopy, Ref valueCopy) {
            CopyValue(key, keyCopy);
            CopyValue(value, valueCopy);
            return true;
        });
    });
}

void CopyRecord(Ref from, Ref to) {
    for (const Slot& slot : SlotsOf(from)) CopyValue(At(from, slot), At(to, slot));
    // Runs once all fields are in place. A record that renews its stamp here is not mistaken for
    // the state it had before the copy.
    AfterRead(to);
}

void CopyUnion(Ref from, Ref to) {
    const auto& type = from.Described<UnionType>();
    const auto active = type.Active(from.object);
    // A null pointer, or a record whose type has no key, leaves the target null.
    if (!active) return type.clear(to.object);
    CopyValue(active->second, type.cases[active->first].emplace(to.object));
}

}  // namespace

Field::Field(GapMark) : value{nullptr, &GapType} {}

// Cases are tried in key order and the first that matches wins, so the key is the index in
// `cases`.
std::optional<std::pair<std::size_t, Ref>> UnionType::Active(void* pointer) const {
    for (std::size_t key = 0; key < cases.size(); ++key) {
        if (const auto record = cases[key].get(pointer)) return std::pair{key, *record};
    }
    return std::nullopt;
}

std::vector<Slot> MakeSlots(const std::vector<Field>& fields, const void* record, [[maybe_unused]] std::size_t size,
                            std::string_view names) {
    std::vector<Slot> slots;
    slots.reserve(fields.size());
    for (const Field& field : fields) {
        // A name is taken for each field, even a gap or one with its own name, or the later names
        // would shift. Slots keep views of the names, whose text must outlive them.
        const std::string_view written = TakeName(names);
        const std::string_view name = field.name.empty() ? written : field.name;
        if (field.value.GetKind() == Kind::Gap) {
            slots.push_back({0, field.value.type, name});
            continue;
        }
        // Every listed field is a member, so it lies at the same place in every record of the type.
        const auto offset = static_cast<const char*>(field.value.object) - static_cast<const char*>(record);
        // A record at address 1000 with a member at 1008 gives offset 8. A field outside the
        // record would give an offset that is wrong for other records.
        assert(offset >= 0 && static_cast<std::size_t>(offset) < size);
        slots.push_back({static_cast<std::size_t>(offset), field.value.type, name});
    }
    return slots;
}

// The fields refer into this record and are valid only while it lives.
std::vector<Field> FieldsOf(Ref record) {
    std::vector<Field> fields;
    for (const Slot& slot : SlotsOf(record)) fields.emplace_back(At(record, slot), slot.name);
    return fields;
}

std::vector<Field> NamedFieldsOf(Ref record) {
    std::vector<Field> fields;
    for (const Slot& slot : SlotsOf(record)) {
        if (slot.type->kind != Kind::Gap) fields.emplace_back(At(record, slot), slot.name);
    }
    return fields;
}

// An empty optional is not a null pointer and gives false.
bool IsNullPointer(Ref value) {
    if (value.GetKind() == Kind::Union) return !value.Described<UnionType>().Active(value.object);
    if (value.GetKind() != Kind::Nullable) return false;
    const auto& type = value.Described<NullableType>();
    return type.isPointer && !type.get(value.object);
}

void CopyValue(Ref from, Ref to) {
    // Needed for more than speed: copying a list or map onto itself would clear it before it was
    // read.
    if (from.object == to.object) return;
    switch (from.GetKind()) {
        case Kind::Gap: return;
        case Kind::Bool: return Assign<bool>(from, to);
        case Kind::Integer: {
            const auto& type = from.Described<IntegerType>();
            type.Set(to.object, type.Get(from.object));
            return;
        }
        case Kind::Float: return Assign<float>(from, to);
        case Kind::Double: return Assign<double>(from, to);
        case Kind::Text: return Assign<std::string>(from, to);
        case Kind::Date: return Assign<DateTime>(from, to);
        case Kind::Nullable: return CopyNullable(from, to);
        case Kind::List: return CopyList(from, to);
        case Kind::Map: return CopyMap(from, to);
        case Kind::Record: return CopyRecord(from, to);
        case Kind::Union: return CopyUnion(from, to);
    }
}

}  // namespace Codec
