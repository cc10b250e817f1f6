/*
 * Converts described values to and from JSON by switching on their kind. WriteJson and ReadJson
 * are the two entry points, and the helpers for lists, maps, records and unions call back into
 * them for whatever they hold, so one call walks a whole tree. The choice about maps is handed
 * down unchanged to every level. Reading fills an existing value in place and throws Error at the
 * first mismatch, which leaves the parts read before it filled in.
 */
#include "base/codec/JsonRecords.h"

#include <fmt/format.h>

#include "base/codec/Error.h"
#include "base/codec/Scalar.h"

namespace Codec {
namespace {

// Both directions take their fields from here, so a map left out on writing is also ignored on
// reading. Only fields that are maps themselves are dropped: a map that is an element of a list is
// still converted.
std::vector<Field> MembersOf(Ref record, JsonMaps maps) {
    std::vector<Field> fields = NamedFieldsOf(record);
    if (maps == JsonMaps::Omitted) {
        std::erase_if(fields, [](const Field& field) { return field.value.GetKind() == Kind::Map; });
    }
    return fields;
}

Json WriteList(Ref list, JsonMaps maps) {
    Json::Array elements;
    list.Described<ListType>().forEach(list.object, [&](Ref element) { elements.push_back(WriteJson(element, maps)); });
    return elements;
}

Json WriteMap(Ref map, JsonMaps maps) {
    Json::Object members;
    // JSON member names are text, so the key is formatted as a scalar; ReadMap parses it back.
    map.Described<MapType>().forEach(
        map.object, [&](Ref key, Ref value) { members.emplace_back(FormatScalar(key), WriteJson(value, maps)); });
    return members;
}

Json WriteRecord(Ref record, JsonMaps maps) {
    Json::Object members;
    for (const Field& field : MembersOf(record, maps)) members.emplace_back(field.name, WriteJson(field.value, maps));
    return members;
}

// A union becomes a pair of case key and value, such as [2, {...}], and an empty one becomes null.
Json WriteUnion(Ref pointer, JsonMaps maps) {
    const auto active = pointer.Described<UnionType>().Active(pointer.object);
    if (!active) return nullptr;
    return Json::Array{active->first, WriteJson(active->second, maps)};
}

void Expect(bool holds, std::string_view what) {
    if (!holds) throw Error(fmt::format("expected {}", what));
}

// 5.0 gives 5 with either fallback and passes, while 1e30 gives 0 and then 1 and is refused.
void ReadInteger(const Json& json, Ref integer) {
    // Some writers give whole numbers as 5.0; those that a 64-bit integer cannot hold differ in their fallbacks.
    Expect(json.IsNumber() && json.AsInt64(0) == json.AsInt64(1), "an integer");
    // Set reports a number that the field's own type cannot hold, so nothing is cut short
    // silently.
    Expect(integer.Described<IntegerType>().Set(integer.object, json.AsInt64()), "a smaller integer");
}

// Tells the container whether to keep the entry. ReadJson leaves a value untouched on null, so
// without this check a null record would pass for one full of defaults. A null number is kept: [1,
// null, 3] still gives three integers.
bool ReadEntry(const Json& json, Ref entry, JsonMaps maps) {
    ReadJson(json, entry, maps);
    return !IsNullPointer(entry) && !(json.IsNull() && entry.GetKind() == Kind::Record);
}

void ReadList(const Json& json, Ref list, JsonMaps maps) {
    Expect(json.IsArray(), "an array");
    const auto& type = list.Described<ListType>();
    // Clearing comes after the check, so input of the wrong kind leaves the old elements in place.
    type.clear(list.object);
    type.reserve(list.object, json.Elements().size());
    for (const Json& element : json.Elements()) {
        type.add(list.object, [&](Ref entry) { return ReadEntry(element, entry, maps); });
    }
}

void ReadMap(const Json& json, Ref map, JsonMaps maps) {
    Expect(json.IsObject(), "an object");
    const auto& type = map.Described<MapType>();
    type.clear(map.object);
    for (const auto& [name, member] : json.Members()) {
        type.add(map.object, [&](Ref key, Ref value) {
            ParseScalar(name, key);
            return ReadEntry(member, value, maps);
        });
    }
}

void ReadRecord(const Json& json, Ref record, JsonMaps maps) {
    Expect(json.IsObject(), "an object");
    // The loop goes over the fields, not the input's members, so the order of members does not
    // matter.
    for (const Field& field : MembersOf(record, maps)) {
        const Json* member = json.Find(field.name);
        if (!member) continue;
        try {
            ReadJson(*member, field.value, maps);
        } catch (const Error& error) {
            // Each enclosing record puts its field name in front, so a bad y inside pos reads
            // "pos: y: expected a number". List positions are not named.
            throw Error(fmt::format("{}: {}", field.name, error.what()));
        }
    }
    // Runs once all fields are in, and after the same step of any nested records. It is not
    // reached if a field fails.
    AfterRead(record);
}

void ReadUnion(const Json& json, Ref pointer, JsonMaps maps) {
    const auto& type = pointer.Described<UnionType>();
    const Json::Array& pair = json.Elements();
    Expect(pair.size() == 2 && pair[0].IsInteger(), "a key and a record");
    const std::int64_t key = pair[0].AsInt64();
    // With three cases, keys 0 to 2 are read and 3 empties the pointer instead of failing, so data
    // with an unfamiliar case still loads.
    if (key < 0 || key >= std::ssize(type.cases)) return type.clear(pointer.object);
    // The case is created before its body is read, so [1, null] gives a fresh value with its
    // defaults.
    ReadJson(pair[1], type.cases[key].emplace(pointer.object), maps);
}

}  // namespace

Json WriteJson(Ref value, JsonMaps maps) {
    switch (value.GetKind()) {
        case Kind::Gap: return nullptr;
        case Kind::Bool: return value.As<bool>();
        case Kind::Integer: return value.Described<IntegerType>().Get(value.object);
        case Kind::Float: return value.As<float>();
        case Kind::Double: return value.As<double>();
        case Kind::Text:
        case Kind::Date: return FormatScalar(value);
        case Kind::Nullable: {
            const std::optional<Ref> held = value.Described<NullableType>().get(value.object);
            return held ? WriteJson(*held, maps) : Json();
        }
        case Kind::List: return WriteList(value, maps);
        case Kind::Map: return WriteMap(value, maps);
        case Kind::Record: return WriteRecord(value, maps);
        case Kind::Union: return WriteUnion(value, maps);
    }
    return nullptr;
}

// Null returns before the kind is looked at, so it never empties anything: a list or a nullable
// keeps what it already held.
void ReadJson(const Json& json, Ref value, JsonMaps maps) {
    if (json.IsNull()) return;
    switch (value.GetKind()) {
        case Kind::Gap: return;
        case Kind::Bool:
            Expect(json.IsBool(), "true or false");
            value.As<bool>() = json.AsBool();
            return;
        case Kind::Integer: return ReadInteger(json, value);
        case Kind::Float:
            Expect(json.IsNumber(), "a number");
            value.As<float>() = static_cast<float>(json.AsDouble());
            return;
        case Kind::Double:
            Expect(json.IsNumber(), "a number");
            value.As<double>() = json.AsDouble();
            return;
        case Kind::Text:
        case Kind::Date: Expect(json.IsString(), "a text"); return ParseScalar(json.AsString(), value);
        // Null was handled above, so there is a value to hold and it can be created before it is
        // read.
        case Kind::Nullable: return ReadJson(json, value.Described<NullableType>().emplace(value.object), maps);
        case Kind::List: return ReadList(json, value, maps);
        case Kind::Map: return ReadMap(json, value, maps);
        case Kind::Record: return ReadRecord(json, value, maps);
        case Kind::Union: return ReadUnion(json, value, maps);
    }
}

}  // namespace Codec
