#include "engine/drawing/devices/Atlas.h"

#include <algorithm>

namespace {

constexpr int ShelfHeightStep = 16;
/// A picture may take a shelf up to this many times as high as it needs.
constexpr float MostShelfWaste = 1.35f;

int ShelfHeightFor(int height) {
    return (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
}

bool Suits(int shelfHeight, int height) {
    return shelfHeight >= height && shelfHeight <= ShelfHeightFor(height) * MostShelfWaste;
}

}  // namespace

std::optional<Atlas::Slot> Atlas::Find(const TextureVariant& variant) {
    const auto found = _entries.find(variant);
    if (found == _entries.end()) return std::nullopt;
    _shelves[found->second.shelf].lastUsed = _frame;
    return found->second.slot;
}

std::optional<Atlas::Slot> Atlas::Place(const TextureVariant& variant, Vec2Int size, bool isShortLived) {
    if (size.x > _pageSize.x) return std::nullopt;
    std::optional<std::size_t> index = ShelfWithRoom(size, isShortLived);
    if (!index) index = EmptyIdlestShelf(size.y);
    if (!index) return std::nullopt;

    Shelf& shelf = _shelves[*index];
    const Slot slot{{shelf.usedWidth, shelf.top}, size};
    shelf.usedWidth += size.x;
    shelf.isShortLived = isShortLived;
    shelf.lastUsed = _frame;
    _entries.insert_or_assign(variant, Entry{slot, *index});
    return slot;
}

void Atlas::Clear() {
    _shelves.clear();
    _entries.clear();
}

std::optional<std::size_t> Atlas::ShelfWithRoom(Vec2Int size, bool isShortLived) {
    const auto open = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
        return shelf.isShortLived == isShortLived && Suits(shelf.height, size.y) &&
               shelf.usedWidth + size.x <= _pageSize.x;
    });
    if (open != _shelves.end()) return open - _shelves.begin();

    // Text that has gone will not be back, so its shelf is used again before the page gives up more room.
    if (isShortLived) {
        const auto spent = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
            return shelf.isShortLived && Suits(shelf.height, size.y) && shelf.lastUsed < _frame - 1;
        });
        if (spent != _shelves.end()) return Empty(spent - _shelves.begin());
    }

    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (top + ShelfHeightFor(size.y) > _pageSize.y) return std::nullopt;
    _shelves.push_back({top, ShelfHeightFor(size.y), isShortLived});
    return _shelves.size() - 1;
}

std::optional<std::size_t> Atlas::EmptyIdlestShelf(int height) {
    std::optional<std::size_t> idlest;
    for (std::size_t i = 0; i < _shelves.size(); ++i) {
        const Shelf& shelf = _shelves[i];
        if (shelf.height < height || shelf.lastUsed >= _frame - 1) continue;
        if (!idlest || shelf.lastUsed < _shelves[*idlest].lastUsed) idlest = i;
    }
    if (!idlest) return std::nullopt;
    return Empty(*idlest);
}

std::size_t Atlas::Empty(std::size_t shelf) {
    std::erase_if(_entries, [shelf](const auto& entry) { return entry.second.shelf == shelf; });
    _shelves[shelf].usedWidth = 0;
    return shelf;
}
