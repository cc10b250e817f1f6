#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/Bytes.h"
#include "base/codec/Lz4Envelope.h"

namespace Codec {

/// Keeps the MessagePack bytes of stamped records (see Stamp.h) from one encoding of a value to the next, so that a
/// record whose stamp has not moved is copied rather than walked. Each encoding keeps only what it wrote, in the order
/// it wrote it, so a cache serves one value encoded again and again. A stamp stands for one state of one record, so a
/// wrong match is impossible whatever is encoded with it; a record that is not found is only encoded again.
///
/// A long list of stamped records whose stamps are those of a list written last time, in the same order, is written as
/// it was, in one copy, with what its records kept: the land's cells seldom change, and are many.
class RecordCache {
public:
    /// Where an encoding stood when a list began.
    struct ListStart {
        std::size_t entries;
        std::size_t bytes;
        std::size_t lists;
    };

    /// The bytes that the last encoding wrote for a list of records with these stamps, valid until `Finish`; nothing
    /// when it wrote none. What the list's records kept is kept again.
    std::optional<ByteView> FindList(std::span<const std::uint64_t> stamps);
    ListStart StartList() const;
    /// Keeps a list written in full, with the stamps of its records.
    void KeepList(std::vector<std::uint64_t> stamps, const ListStart& start, ByteView bytes);

    /// Starts an encoding, dropping what one that did not finish had kept.
    void Begin();
    /// The bytes kept under the stamp, valid until `Finish`; nothing when they were not kept.
    std::optional<ByteView> Find(std::uint64_t stamp);
    /// Keeps the bytes of a record for the next encoding.
    void Keep(std::uint64_t stamp, ByteView bytes);
    /// Ends an encoding: what it kept replaces what the one before it kept.
    void Finish();

    /// The stored form of what the last encoding wrote: the envelope made last time when the plain bytes are the
    /// same, bit for bit, or else a new one, kept for the next time.
    Bytes Wrap(Bytes plain, Lz4Envelope::Compress compress);

    /// How many records the last encoding took from the cache, and how many it wrote anew.
    std::size_t Found() const { return _found; }
    std::size_t Written() const { return _written; }
    /// Whether the last `Wrap` gave the envelope it had kept.
    bool IsEnvelopeKept() const { return _isEnvelopeKept; }
    /// How many lists the last encoding copied whole.
    std::size_t ListsKept() const { return _listsKept; }

private:
    struct Entry {
        std::uint64_t stamp;
        std::size_t offset;
        std::size_t size;
    };

    struct List {
        std::vector<std::uint64_t> stamps;
        /// What its records kept, in `entries` and `bytes`, and the lists among them.
        ListStart first;
        ListStart end;
        Bytes written;
    };

    /// What the last encoding kept, in its order.
    struct Kept {
        std::vector<Entry> entries;
        Bytes bytes;
        /// Each after the lists within it.
        std::vector<List> lists;
    };

    std::optional<std::size_t> Locate(std::uint64_t stamp);

    Kept _last;
    Kept _next;
    /// The newest stamp in `_last`.
    std::uint64_t _newestKept = 0;
    /// Where each stamp of `_last` lies, made when a record is first looked for beyond the cursor's reach.
    std::unordered_map<std::uint64_t, std::size_t> _index;
    /// Where in the last encoding's entries the next record is looked for first.
    std::size_t _cursor = 0;
    std::size_t _found = 0;
    std::size_t _written = 0;
    std::size_t _foundNow = 0;
    std::size_t _listsKept = 0;
    std::size_t _listsKeptNow = 0;

    /// What the last `Wrap` was given and what it gave.
    Bytes _wrappedPlain;
    std::optional<Lz4Envelope::Compress> _wrappedAs;
    Bytes _envelope;
    bool _isEnvelopeKept = false;
};

}  // namespace Codec
