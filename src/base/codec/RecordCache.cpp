#include "base/codec/RecordCache.h"

#include <algorithm>
#include <utility>

namespace Codec {
namespace {

/// Records come in the order of the last encoding, but for those added, removed or changed since: a record is
/// looked for this far behind and ahead of where the last one was found before the whole of it is searched.
constexpr std::size_t SearchBehind = 2;
constexpr std::size_t SearchAhead = 4;

}  // namespace

void RecordCache::Begin() {
    _next.entries.clear();
    _next.bytes.clear();
    _next.lists.clear();
    _listsKeptNow = 0;
    _cursor = 0;
    _foundNow = 0;
}

std::optional<std::size_t> RecordCache::Locate(std::uint64_t stamp) {
    const std::size_t count = _last.entries.size();
    if (_cursor < count && _last.entries[_cursor].stamp == stamp) return _cursor;
    // A stamp newer than any kept was taken since: the record is new or has changed.
    if (stamp > _newestKept) return std::nullopt;
    const std::size_t first = _cursor > SearchBehind ? _cursor - SearchBehind : 0;
    for (std::size_t at = first; at < std::min(count, _cursor + SearchAhead + 1); ++at) {
        if (_last.entries[at].stamp == stamp) return at;
    }
    // Only records that moved far come here, so the whole is indexed only for them.
    if (_index.empty()) {
        for (std::size_t at = 0; at < count; ++at) _index.emplace(_last.entries[at].stamp, at);
    }
    const auto found = _index.find(stamp);
    if (found == _index.end()) return std::nullopt;
    return found->second;
}

std::optional<ByteView> RecordCache::Find(std::uint64_t stamp) {
    const std::optional<std::size_t> at = Locate(stamp);
    if (!at) {
        // Most often the record in this place has changed: the next one is looked for after it.
        ++_cursor;
        return std::nullopt;
    }
    _cursor = *at + 1;
    const Entry& entry = _last.entries[*at];
    ++_foundNow;
    return ByteView(_last.bytes.data() + entry.offset, entry.size);
}

void RecordCache::Keep(std::uint64_t stamp, ByteView bytes) {
    _next.entries.push_back({stamp, _next.bytes.size(), bytes.size()});
    _next.bytes.insert(_next.bytes.end(), bytes.begin(), bytes.end());
}

RecordCache::ListStart RecordCache::StartList() const {
    return {_next.entries.size(), _next.bytes.size(), _next.lists.size()};
}

void RecordCache::KeepList(std::vector<std::uint64_t> stamps, const ListStart& start, ByteView bytes) {
    _next.lists.push_back({std::move(stamps), start, StartList(), Bytes(bytes.begin(), bytes.end())});
}

std::optional<ByteView> RecordCache::FindList(std::span<const std::uint64_t> stamps) {
    // A stamp newer than any kept was taken since: a record of the list is new or has changed.
    if (std::ranges::any_of(stamps, [this](std::uint64_t stamp) { return stamp > _newestKept; })) return std::nullopt;
    const auto same = [&](const List& list) { return std::ranges::equal(list.stamps, stamps); };
    const auto found = std::ranges::find_if(_last.lists, same);
    if (found == _last.lists.end()) return std::nullopt;
    List& list = *found;
    // What the records and the lists within it kept is kept again, where it now lies.
    const ListStart start = StartList();
    for (std::size_t at = list.first.entries; at < list.end.entries; ++at) {
        const Entry& entry = _last.entries[at];
        _next.entries.push_back({entry.stamp, entry.offset - list.first.bytes + start.bytes, entry.size});
    }
    _next.bytes.insert(_next.bytes.end(), _last.bytes.begin() + static_cast<std::ptrdiff_t>(list.first.bytes),
                       _last.bytes.begin() + static_cast<std::ptrdiff_t>(list.end.bytes));
    const auto moved = [&](const ListStart& from) {
        return ListStart{from.entries - list.first.entries + start.entries, from.bytes - list.first.bytes + start.bytes,
                         from.lists - list.first.lists + start.lists};
    };
    for (std::size_t at = list.first.lists; at < list.end.lists; ++at) {
        List& inner = _last.lists[at];
        _next.lists.push_back({inner.stamps, moved(inner.first), moved(inner.end), inner.written});
    }
    _foundNow += list.end.entries - list.first.entries;
    ++_listsKeptNow;
    _next.lists.push_back({std::move(list.stamps), start, StartList(), std::move(list.written)});
    return ByteView(_next.lists.back().written);
}

Bytes RecordCache::Wrap(Bytes plain, Lz4Envelope::Compress compress) {
    // LZ4 gives the same blocks for the same bytes, so an envelope kept stands for them alone.
    _isEnvelopeKept = _wrappedAs == compress && plain == _wrappedPlain;
    if (!_isEnvelopeKept) {
        _envelope = Lz4Envelope::WrapCopy(plain, compress);
        _wrappedAs = compress;
        _wrappedPlain = std::move(plain);
    }
    return _envelope;
}

void RecordCache::Finish() {
    _written = _next.entries.size() - _foundNow;
    _found = std::exchange(_foundNow, 0);
    _listsKept = std::exchange(_listsKeptNow, 0);
    std::swap(_last, _next);
    _newestKept = 0;
    for (const Entry& entry : _last.entries) _newestKept = std::max(_newestKept, entry.stamp);
    _index.clear();
}

}  // namespace Codec
