#pragma once

#include <string_view>
#include <vector>

/// Describes a record, once, for MessagePack, JSON, CSV and deep copies. It goes in the record's public part:
///
///     struct Reward {
///         int objectID = 0;
///         int count = 1;
///         std::shared_ptr<Reward> bonus;
///
///         CODEC_FIELDS(objectID, count, bonus)
///     };
///
/// A member's position is its MessagePack key, so a stored record only ever grows at the end; its name is its JSON
/// member and its CSV column. Private and inherited members may be listed. What is not listed is not stored, and what
/// the input lacks keeps the value that the default constructor gave it.
///
/// A member may be a bool, an integer, an enumeration, a float, a double, a string, a DateTime, another record, or a
/// vector, set, map, optional or shared pointer of these. Nil reads as an empty string, list or map, and leaves a
/// record held by value at its defaults; wrap the member in `std::optional` where nil must be told apart. A nil record
/// inside a list or map is dropped.
///
/// The field list is taken once per record type, from the first record that asks, and kept as each member's offset
/// within the record. So the list may hold only members of the record itself (its own or inherited, public or
/// private), `Codec::Named` ones and `Codec::Gap`: never a static member, a global or a member of another object, which
/// would not lie at the same offset in the next record. Nor may taking the list do anything else: it runs once, for
/// whichever record happens to be first, and a debug build checks only that each offset falls inside the record.
///
/// A record that must set itself right after its fields were read (from any format, or copied into) declares
/// `void CodecAfterRead()`; that, not the field list, is the place for work on each record.
///
/// The macro costs nothing until a source file encodes the record, for which it includes "base/codec/Codec.h".
#define CODEC_FIELDS(...)                                        \
    static constexpr std::string_view CodecNames = #__VA_ARGS__; \
    template <class CodecField>                                  \
    std::vector<CodecField> CodecFields() {                      \
        return {__VA_ARGS__};                                    \
    }

/// Like CODEC_FIELDS, for a record that always has a value: a MessagePack nil in its place is an error.
#define CODEC_VALUE_FIELDS(...)                 \
    static constexpr bool CodecNeverNil = true; \
    CODEC_FIELDS(__VA_ARGS__)

namespace Codec {

class UnionType;

/// Stands in a field list for a key that no member has: written as nil, skipped when read.
inline constexpr struct GapMark {
} Gap;

template <class T>
struct NamedMember {
    std::string_view name;
    T& member;
};

/// Stands in a field list for a member whose JSON and CSV name is not its own: `Codec::Named("_coin", coin)`.
template <class T>
NamedMember<T> Named(std::string_view name, T& member) {
    return {name, member};
}

}  // namespace Codec
