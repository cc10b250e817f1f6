#include "base/codec/MessagePack.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/codec/Error.h"
#include "base/codec/PackStream.h"
#include "base/codec/RecordCache.h"
#include "base/codec/Timestamp.h"
#include "base/time/DateTime.h"

namespace Codec {
namespace {

/// One byte of input can stand for a whole record of defaults, so the memory that it claims needs a bound of its own.
constexpr std::size_t MaxDecodedSize = 256 << 20;
constexpr std::size_t UnionLength = 2;
constexpr std::size_t WriterStartSize = 32 << 10;
/// A shorter list of stamped records is written record by record: its stamps are not worth comparing apart.
constexpr std::size_t LeastListKept = 16;

/// The bytes being written, and where stamped records may be taken from instead.
struct Writer : PackWriter {
    RecordCache* cache = nullptr;
};

void WriteHolder(Writer& out, Ref value);

/// Writes any value. A save is mostly the small fields of records, so a scalar is written right here, in one call from
/// the loop over a record's fields or a list's elements; only a value that holds others costs a second call.
void Write(Writer& out, Ref value) {
    switch (value.GetKind()) {
        case Kind::Gap: return out.Nil();
        case Kind::Bool: return out.Bool(value.As<bool>());
        case Kind::Integer: return out.Integer(value.Described<IntegerType>().Get(value.object));
        case Kind::Float: return out.Float(value.As<float>());
        case Kind::Double: return out.Double(value.As<double>());
        case Kind::Text: return out.Text(value.As<std::string>());
        case Kind::Date: return WriteTimestamp(out, value.As<DateTime>());
        case Kind::Nullable:
        case Kind::List:
        case Kind::Map:
        case Kind::Record:
        case Kind::Union: return WriteHolder(out, value);
    }
}

void WriteElements(Writer& out, Ref list, const ListType& type, std::size_t count) {
    out.ArrayHeader(count);
    type.forEach(list.object, [&](Ref element) { Write(out, element); });
}

void WriteList(Writer& out, Ref list) {
    const auto& type = list.Described<ListType>();
    const std::size_t count = type.count(list.object);
    if (!out.cache || !type.stamps || count < LeastListKept) return WriteElements(out, list, type, count);
    std::vector<std::uint64_t> stamps;
    type.stamps(list.object, stamps);
    if (const std::optional<ByteView> kept = out.cache->FindList(stamps)) return out.Raw(*kept);
    const RecordCache::ListStart begun = out.cache->StartList();
    const std::size_t start = out.Size();
    WriteElements(out, list, type, count);
    out.cache->KeepList(std::move(stamps), begun, out.Since(start));
}

void WriteMap(Writer& out, Ref map) {
    const auto& type = map.Described<MapType>();
    out.MapHeader(type.count(map.object));
    type.forEach(map.object, [&](Ref key, Ref value) {
        Write(out, key);
        Write(out, value);
    });
}

void WriteFields(Writer& out, Ref record) {
    const std::span<const Slot> slots = SlotsOf(record);
    out.ArrayHeader(slots.size());
    for (const Slot& slot : slots) Write(out, At(record, slot));
}

void WriteRecord(Writer& out, Ref record) {
    const auto stampOf = record.Described<RecordType>().stamp;
    if (!out.cache || !stampOf) return WriteFields(out, record);
    const std::uint64_t stamp = stampOf(record.object);
    const std::size_t start = out.Size();
    if (const std::optional<ByteView> kept = out.cache->Find(stamp)) {
        out.Raw(*kept);
    } else {
        WriteFields(out, record);
    }
    out.cache->Keep(stamp, out.Since(start));
}

void WriteUnion(Writer& out, Ref pointer) {
    const auto active = pointer.Described<UnionType>().Active(pointer.object);
    if (!active) return out.Nil();
    out.ArrayHeader(UnionLength);
    out.Integer(static_cast<std::int64_t>(active->first));
    Write(out, active->second);
}

/// Kept apart from Write, so that Write stays small: it holds only the scalars' cases.
[[gnu::noinline]] void WriteHolder(Writer& out, Ref value) {
    switch (value.GetKind()) {
        case Kind::Nullable: {
            const std::optional<Ref> held = value.Described<NullableType>().get(value.object);
            return held ? Write(out, *held) : out.Nil();
        }
        case Kind::List: return WriteList(out, value);
        case Kind::Map: return WriteMap(out, value);
        case Kind::Record: return WriteRecord(out, value);
        case Kind::Union: return WriteUnion(out, value);
        default: return;
    }
}

/// Fills described values from MessagePack, within bounds on depth and memory.
class Decoder {
public:
    explicit Decoder(ByteView plain) : _in(plain) {}

    void ReadRoot(Ref value) {
        if (!Read(value, 0)) throw Error("expected a record, found nil");
        if (_dropped > 0) Log::Warning("Skipped {} nil entries in stored data", _dropped);
    }

private:
    /// False when the input has nil for a record that is held by value.
    bool Read(Ref value, int depth) {
        switch (value.GetKind()) {
            case Kind::Gap: _in.Skip(); break;
            case Kind::Bool: value.As<bool>() = _in.Bool(); break;
            case Kind::Integer: ReadInteger(value); break;
            case Kind::Float: value.As<float>() = static_cast<float>(_in.Real()); break;
            case Kind::Double: value.As<double>() = _in.Real(); break;
            case Kind::Text: value.As<std::string>() = _in.TryNil() ? "" : _in.Text(); break;
            case Kind::Date: value.As<DateTime>() = ReadTimestamp(_in); break;
            case Kind::Nullable: ReadNullable(value, depth); break;
            case Kind::List: ReadList(value, depth); break;
            case Kind::Map: ReadMap(value, depth); break;
            case Kind::Record: return ReadRecord(value, depth);
            case Kind::Union: ReadUnion(value, depth); break;
        }
        return true;
    }

    /// Reads into a value that was just allocated. Only these count as depth: they are the only way for a record to
    /// hold its own kind, and so whatever was read is still within the bound when it is stored again.
    bool ReadNew(Ref value, int depth) {
        if (depth >= MaxDepth) throw Error("the data nests too deeply");
        Charge(value.type->size);
        return Read(value, depth + 1);
    }

    /// The same for a value whose room was charged with its list's.
    bool ReadCharged(Ref value, int depth) {
        if (depth >= MaxDepth) throw Error("the data nests too deeply");
        return Read(value, depth + 1);
    }

    void Charge(std::size_t size) {
        _decodedSize += size;
        if (_decodedSize > MaxDecodedSize) throw Error("the data is too large");
    }

    /// Counts an element of a list or a map that is missing its record; false for one.
    bool Kept(Ref entry, bool read) {
        const bool present = read && !IsNullPointer(entry);
        if (!present) ++_dropped;
        return present;
    }

    void ReadInteger(Ref integer) {
        const std::int64_t number = _in.Integer();
        if (!integer.Described<IntegerType>().Set(integer.object, number)) {
            throw Error(fmt::format("{} is out of range", number));
        }
    }

    void ReadNullable(Ref nullable, int depth) {
        const auto& type = nullable.Described<NullableType>();
        if (_in.TryNil()) return type.clear(nullable.object);
        ReadNew(type.emplace(nullable.object), depth);
    }

    void ReadList(Ref list, int depth) {
        const auto& type = list.Described<ListType>();
        type.clear(list.object);
        if (_in.TryNil()) return;
        // The room for all the elements is charged before it is taken, as the elements one by one would be: a header
        // may claim as many elements as the input has bytes, at every level.
        const std::size_t count = _in.ArrayHeader();
        Charge(count * type.elementSize);
        type.reserve(list.object, count);
        const std::function<bool(Ref)> fill = [&](Ref element) { return Kept(element, ReadCharged(element, depth)); };
        for (std::size_t left = count; left > 0; --left) type.add(list.object, fill);
    }

    void ReadMap(Ref map, int depth) {
        const auto& type = map.Described<MapType>();
        type.clear(map.object);
        if (_in.TryNil()) return;
        const std::function<bool(Ref, Ref)> fill = [&](Ref key, Ref value) {
            ReadNew(key, depth);
            return Kept(value, ReadNew(value, depth));
        };
        for (std::size_t left = _in.MapHeader(); left > 0; --left) type.add(map.object, fill);
    }

    bool ReadRecord(Ref record, int depth) {
        if (_in.TryNil()) {
            if (record.Described<RecordType>().neverNil) throw Error("typecode is null, struct not supported");
            return false;
        }
        const std::size_t count = _in.ArrayHeader();
        const std::span<const Slot> slots = SlotsOf(record);
        for (std::size_t key = 0; key < count; ++key) {
            if (key < slots.size()) {
                Read(At(record, slots[key]), depth);
            } else {
                _in.Skip();
            }
        }
        AfterRead(record);
        return true;
    }

    void ReadUnion(Ref pointer, int depth) {
        const auto& type = pointer.Described<UnionType>();
        type.clear(pointer.object);
        if (_in.TryNil()) return;
        if (_in.ArrayHeader() != UnionLength) {
            throw Error(fmt::format("Invalid Union data was detected. Type:global::{}", type.name));
        }
        const std::int64_t key = _in.Integer();
        if (key < 0 || key >= std::ssize(type.cases)) return _in.Skip();
        if (!_in.TryNil()) ReadNew(type.cases[key].emplace(pointer.object), depth);
    }

    PackReader _in;
    std::size_t _decodedSize = 0;
    int _dropped = 0;
};

}  // namespace

Bytes WriteMessagePack(Ref value, RecordCache* cache) {
    Writer out;
    out.cache = cache;
    if (cache) cache->Begin();
    // Every value written here starts with this room, whatever its size. A save is mostly a few large containers,
    // which would otherwise grow the buffer from nothing many times over; a small value costs one roomy allocation.
    out.Reserve(WriterStartSize);
    Write(out, value);
    if (cache) cache->Finish();
    return out.Take();
}

void ReadMessagePack(ByteView plain, Ref value) {
    Decoder(plain).ReadRoot(value);
}

}  // namespace Codec
