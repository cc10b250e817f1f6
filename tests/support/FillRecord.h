/*
 * Walks a record by its codec description and writes a made-up value into each leaf it reaches.
 * FillValue is the hub: it takes the next number of one running count, writes plain values, and
 * for lists and maps calls helpers that call it back for their entries. The count and the flag
 * generator live on between calls of Fill, so a second record goes on where the first stopped.
 */
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "base/codec/Describe.h"
#include "base/time/DateTime.h"

/// Sets every field of a record, and of all records under it, through the field lists. No two numbers or texts are
/// alike, and the seed decides the flags.
class RecordFiller {
public:
    explicit RecordFiller(unsigned seed) : _flags(seed) {}

    template <class Record>
    void Fill(Record& record) {
        FillValue(Codec::RefTo(record));
    }

private:
    static constexpr int EntriesPerCollection = 2;

    void FillValue(Codec::Ref value) {
        using enum Codec::Kind;
        // Containers take a number too: in a record with a single text field, the record is 1 and
        // the text reads "téxt 2".
        const int number = ++_count;
        switch (value.GetKind()) {
            case Bool: value.As<bool>() = _flags() % 2 == 0; break;
            case Integer: FillInteger(value, number); break;
            case Float: value.As<float>() = static_cast<float>(number) + 0.5f; break;
            case Double: value.As<double>() = number + 0.1; break;
            case Text: value.As<std::string>() = "téxt " + std::to_string(number); break;
            case Date: value.As<DateTime>() = DateTime(2024, 3, 9).AddSeconds(number); break;
            case Nullable: FillValue(value.Described<Codec::NullableType>().emplace(value.object)); break;
            case List: FillList(value); break;
            case Map: FillMap(value); break;
            case Record:
                for (const Codec::Field& field : Codec::FieldsOf(value)) FillValue(field.value);
                break;
            // Left as they are, though each has used up a number.
            case Gap:
            case Union: break;
        }
    }

    /// A 64-bit field gets a number that needs its width.
    static void FillInteger(Codec::Ref integer, std::int64_t number) {
        // The shift is done in 64 bits: 3 becomes 3298534883328, and where Set refuses that for a
        // narrower field, plain 3 goes in.
        const auto& type = integer.Described<Codec::IntegerType>();
        if (!type.Set(integer.object, number << 40)) type.Set(integer.object, number);
    }

    void FillList(Codec::Ref list) {
        for (int i = 0; i < EntriesPerCollection; ++i) {
            list.Described<Codec::ListType>().add(list.object, [this](Codec::Ref element) {
                FillValue(element);
                return true;
            });
        }
    }

    void FillMap(Codec::Ref map) {
        for (int i = 0; i < EntriesPerCollection; ++i) {
            map.Described<Codec::MapType>().add(map.object, [this](Codec::Ref key, Codec::Ref value) {
                FillValue(key);
                FillValue(value);
                return true;
            });
        }
    }

    std::mt19937 _flags;
    int _count = 0;
};
