/*
 * Packs pictures onto a page in shelves from the top down and remembers where each lies. In a
 * frame, BeginFrame comes first, then Find for a picture, then Place if it was not found. Place
 * tries a stack, a shelf with room or a new one, the idlest shelf emptied, and at last idle
 * shelves joined. It empties no shelf used in this frame or the last, so the slots handed out stay
 * good. Entries name their shelf by index, so code that adds or removes shelves in the middle must
 * renumber them.
 */
#include "engine/drawing/devices/Atlas.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr int ShelfHeightStep = 16;
/// A picture may take a shelf up to this many times as high as it needs.
constexpr float MostShelfWaste = 1.35f;

int ShelfHeightFor(int height) {
    // Rounds up to a whole step: 16 stays 16, and 17 becomes 32.
    return (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
}

std::int64_t AreaOf(const Atlas::Slot& slot) {
    return std::int64_t{slot.size.x} * slot.size.y;
}

}  // namespace

bool Atlas::Suits(int shelfHeight, int height) const {
    // A tall picture has no limit on waste, but wants a shelf as high as a new one would be: with
    // a highest of 300, at least 304.
    if (_tall && height > _tall->from) return shelfHeight >= NewShelfHeight(height);
    // A picture 20 high rounds to 32, so it may stand on shelves from 20 to 43 high.
    return shelfHeight >= height && shelfHeight <= ShelfHeightFor(height) * MostShelfWaste;
}

int Atlas::NewShelfHeight(int height) const {
    return ShelfHeightFor(_tall && height > _tall->from ? std::max(height, _tall->highest) : height);
}

void Atlas::BeginFrame() {
    ++_frame;
    _shownLastFrame = _shownThisFrame;
    _shownThisFrame = 0;
}

std::optional<Atlas::Slot> Atlas::Find(const TextureVariant& variant) {
    const auto found = _entries.find(variant);
    if (found == _entries.end()) return std::nullopt;
    // The area counts once a frame, however often the picture is found, as lastUsed equals the
    // frame after the first time.
    if (found->second.lastUsed != _frame) _shownThisFrame += AreaOf(found->second.slot);
    found->second.lastUsed = _frame;
    // One picture in use keeps its whole shelf from being emptied.
    _shelves[found->second.shelf].lastUsed = _frame;
    return found->second.slot;
}

std::optional<Atlas::Slot> Atlas::Place(const TextureVariant& variant, Vec2Int size, bool isShortLived) {
    if (size.x > _pageSize.x) return std::nullopt;
    std::size_t stackedOn = 0;
    if (const std::optional<Slot> stacked = PlaceInStack(size, isShortLived, stackedOn)) {
        _shelves[stackedOn].lastUsed = _frame;
        _entries.insert_or_assign(variant, Entry{*stacked, stackedOn, _frame});
        _shownThisFrame += AreaOf(*stacked);
        return stacked;
    }
    std::optional<std::size_t> index = ShelfWithRoom(size, isShortLived);
    if (!index) index = EmptyIdlestShelf(size.y);
    if (!index) index = JoinIdleShelves(size.y);
    if (!index) return std::nullopt;

    Shelf& shelf = _shelves[*index];
    const Slot slot{{shelf.usedWidth, shelf.top}, size};
    shelf.usedWidth += size.x;
    // An emptied or joined shelf may have served the other kind, so it takes the kind of the
    // picture that now stands on it.
    shelf.isShortLived = isShortLived;
    shelf.lastUsed = _frame;
    _entries.insert_or_assign(variant, Entry{slot, *index, _frame});
    _shownThisFrame += AreaOf(slot);
    return slot;
}

std::optional<Atlas::Slot> Atlas::PlaceInStack(Vec2Int size, bool isShortLived, std::size_t& shelf) {
    // A shelf where the picture would stand as it is comes first.
    if (std::ranges::any_of(_shelves, [&](const Shelf& each) { return HasRoom(each, size, isShortLived); }))
        return std::nullopt;
    // Stacks already begun are tried on all shelves before a new one takes width from any.
    for (std::size_t i = 0; i < _shelves.size(); ++i) {
        Shelf& each = _shelves[i];
        if (each.isShortLived != isShortLived || each.height < size.y) continue;
        for (Stack& stack : each.stacks) {
            if (size.x > stack.width || stack.usedHeight + size.y > each.height) continue;
            shelf = i;
            const Slot slot{{stack.left, each.top + stack.usedHeight}, size};
            stack.usedHeight += size.y;
            return slot;
        }
    }
    for (std::size_t i = 0; i < _shelves.size(); ++i) {
        Shelf& each = _shelves[i];
        if (each.isShortLived != isShortLived || each.height < size.y || each.usedWidth + size.x > _pageSize.x)
            continue;
        shelf = i;
        // The first picture fixes the stack's width. On a shelf 64 high, one of 40 by 20 begins a
        // stack that takes two more of that size, at 20 and 40; a fourth would end at 80 and must
        // go elsewhere.
        each.stacks.push_back({each.usedWidth, size.x, size.y});
        each.usedWidth += size.x;
        return Slot{{each.stacks.back().left, each.top}, size};
    }
    return std::nullopt;
}

void Atlas::Clear() {
    _shelves.clear();
    _entries.clear();
    // What the last frame showed still says what the frames need; what this one put on the page is gone from it.
    _shownThisFrame = 0;
}

Atlas::Use Atlas::AreaInUse() const {
    Use use;
    for (const auto& [variant, entry] : _entries) use.placed += AreaOf(entry.slot);
    use.shown = std::max(_shownLastFrame, _shownThisFrame);
    return use;
}

bool Atlas::HasRoom(const Shelf& shelf, Vec2Int size, bool isShortLived) const {
    return shelf.isShortLived == isShortLived && Suits(shelf.height, size.y) && shelf.usedWidth + size.x <= _pageSize.x;
}

std::optional<std::size_t> Atlas::ShelfWithRoom(Vec2Int size, bool isShortLived) {
    const auto open =
        std::ranges::find_if(_shelves, [&](const Shelf& shelf) { return HasRoom(shelf, size, isShortLived); });
    if (open != _shelves.end()) return open - _shelves.begin();

    // Text that has gone will not be back, so its shelf is used again before the page gives up more room.
    if (isShortLived) {
        const auto spent = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
            return shelf.isShortLived && Suits(shelf.height, size.y) && IsIdle(shelf);
        });
        if (spent != _shelves.end()) return Empty(spent - _shelves.begin());
    }

    // Shelves lie without gaps in order of their tops, so the free room begins where the last one
    // ends.
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    const int height = NewShelfHeight(size.y);
    if (top + height > _pageSize.y) return std::nullopt;
    _shelves.push_back({top, height, isShortLived});
    return _shelves.size() - 1;
}

std::optional<std::size_t> Atlas::EmptyIdlestShelf(int height) {
    std::optional<std::size_t> idlest;
    for (std::size_t i = 0; i < _shelves.size(); ++i) {
        const Shelf& shelf = _shelves[i];
        if (shelf.height < height || !IsIdle(shelf)) continue;
        // Among shelves equally long idle, the uppermost wins.
        if (!idlest || shelf.lastUsed < _shelves[*idlest].lastUsed) idlest = i;
    }
    if (!idlest) return std::nullopt;
    return Empty(*idlest);
}

std::optional<std::size_t> Atlas::JoinIdleShelves(int height) {
    // Of the runs of idle shelves that are high enough, with the room below the last shelf counting as one, the run
    // whose latest use is the oldest; of those, the one of fewest shelves.
    const int needed = ShelfHeightFor(height);
    const int bottom = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    std::optional<std::pair<std::size_t, std::size_t>> best;
    std::int64_t bestLatest = 0;
    for (std::size_t first = 0; first < _shelves.size(); ++first) {
        std::int64_t latest = 0;
        for (std::size_t end = first; end < _shelves.size() && IsIdle(_shelves[end]); ++end) {
            latest = std::max(latest, _shelves[end].lastUsed);
            // The free room below belongs to a run only when the run reaches the last shelf.
            const int below = end + 1 == _shelves.size() ? _pageSize.y - bottom : 0;
            // With 48 needed, idle shelves of 16, 16 and 32 from the top down are enough only at
            // the third, where they make 64.
            if (_shelves[end].top + _shelves[end].height + below - _shelves[first].top < needed) continue;
            if (!best || latest < bestLatest || (latest == bestLatest && end - first < best->second - best->first)) {
                best.emplace(first, end + 1);
                bestLatest = latest;
            }
            // A longer run from the same start could only have as late a use or a later one, and
            // more shelves.
            break;
        }
    }
    if (!best) return std::nullopt;

    // The run becomes one shelf of the height needed, and what is left of it one idle shelf below.
    const auto [first, end] = *best;
    const int top = _shelves[first].top;
    const int runEnd = end == _shelves.size() ? _pageSize.y : _shelves[end].top;
    // This must come before the renumbering below, while the entries' indices still match the old
    // shelves.
    std::erase_if(_entries, [&](const auto& entry) { return entry.second.shelf >= first && entry.second.shelf < end; });
    std::vector<Shelf> joined{{top, needed, false}};
    // The rest has a lastUsed of 0, so it is idle at once and open to other pictures. A run that
    // reaches the last shelf leaves no such shelf: its rest is free room again.
    if (end < _shelves.size() && runEnd - top > needed) joined.push_back({top + needed, runEnd - top - needed, false});
    // Two shelves that become one and a rest move nothing; three move the entries below them by
    // -1.
    const std::ptrdiff_t shift = static_cast<std::ptrdiff_t>(joined.size()) - static_cast<std::ptrdiff_t>(end - first);
    for (auto& [variant, entry] : _entries) {
        if (entry.shelf >= end)
            entry.shelf = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(entry.shelf) + shift);
    }
    _shelves.erase(_shelves.begin() + static_cast<std::ptrdiff_t>(first),
                   _shelves.begin() + static_cast<std::ptrdiff_t>(end));
    _shelves.insert(_shelves.begin() + static_cast<std::ptrdiff_t>(first), joined.begin(), joined.end());
    // The joined shelf took the place of the run's first, so that index now names it, empty and
    // ready for Place.
    return first;
}

std::size_t Atlas::Empty(std::size_t shelf) {
    // Without this, Find would still hand out slots that new pictures are about to cover. The
    // shelf keeps its top, height and index, so no other entry needs a change.
    std::erase_if(_entries, [shelf](const auto& entry) { return entry.second.shelf == shelf; });
    _shelves[shelf].usedWidth = 0;
    _shelves[shelf].stacks.clear();
    return shelf;
}
