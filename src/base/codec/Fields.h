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
/// A record that must set itself right after its fields were read (from any format, or copied into) declares
/// `void CodecAfterRead()`.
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
