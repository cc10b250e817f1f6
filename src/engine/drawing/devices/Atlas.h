#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/drawing/devices/TextureVariant.h"

/// Finds room on one large page for the pictures that are in use, so that a frame needs few draw calls. Pictures of
/// like height stand side by side on shelves; one much lower than a shelf with room stands there in a stack of such
/// pictures one above the other, rather than open a shelf across the whole page for itself. When the page is full,
/// the shelf that has been idle longest is emptied, and when no idle shelf is high enough, neighbouring idle shelves
/// are joined into one.
class Atlas {
public:
    struct Slot {
        Vec2Int corner;
        Vec2Int size;
    };
    /// Pictures higher than `from` rows are few and of many heights. One that finds no room opens a shelf that the
    /// highest picture the page takes fits on, where the others of them stand beside it and lower pictures in
    /// stacks, rather than a shelf across the page of its own height.
    struct TallShelves {
        int from;
        int highest;
    };

    explicit Atlas(Vec2Int pageSize, std::optional<TallShelves> tall = std::nullopt)
        : _pageSize(pageSize), _tall(tall) {}

    Vec2Int PageSize() const { return _pageSize; }
    /// Whatever is found or placed stays where it is until the next call of this or of `Clear`.
    void BeginFrame();
    std::optional<Slot> Find(const TextureVariant& variant);
    /// Nothing when there is no room. Short-lived pictures, such as a counter's text, get shelves of their own.
    std::optional<Slot> Place(const TextureVariant& variant, Vec2Int size, bool isShortLived);
    void Clear();
    /// Areas on the page, in pixels.
    struct Use {
        /// By the pictures of one frame: the last one's or this one's so far, whichever is more. Not both: when a
        /// frame shows other pictures than the last, as a zoom's other halvings or a tab's other cards, the last
        /// frame's will not be asked for again.
        std::int64_t shown = 0;
        /// By all the pictures on it.
        std::int64_t placed = 0;
    };
    Use AreaInUse() const;
    /// By the pictures that this frame has found or placed so far.
    std::int64_t ShownThisFrame() const { return _shownThisFrame; }

private:
    /// Pictures one above the other on a shelf, from its top down, none wider than the first.
    struct Stack {
        int left;
        int width;
        int usedHeight;
    };
    struct Shelf {
        int top;
        int height;
        bool isShortLived;
        int usedWidth = 0;
        std::int64_t lastUsed = 0;
        std::vector<Stack> stacks;
    };
    struct Entry {
        Slot slot;
        std::size_t shelf;
        std::int64_t lastUsed;
    };

    /// Whether the picture can stand on the shelf beside what is there, as one of its kind and height.
    bool HasRoom(const Shelf& shelf, Vec2Int size, bool isShortLived) const;
    /// Whether a picture of this height may stand on a shelf of that one.
    bool Suits(int shelfHeight, int height) const;
    int NewShelfHeight(int height) const;
    std::optional<std::size_t> ShelfWithRoom(Vec2Int size, bool isShortLived);
    /// Room in a stack on a shelf that is too high for the picture to stand on it.
    std::optional<Slot> PlaceInStack(Vec2Int size, bool isShortLived, std::size_t& shelf);
    std::optional<std::size_t> EmptyIdlestShelf(int height);
    std::optional<std::size_t> JoinIdleShelves(int height);
    bool IsInUse(std::int64_t lastUsed) const { return lastUsed >= _frame - 1; }
    bool IsIdle(const Shelf& shelf) const { return !IsInUse(shelf.lastUsed); }
    std::size_t Empty(std::size_t shelf);

    Vec2Int _pageSize;
    std::optional<TallShelves> _tall;
    std::int64_t _frame = 0;
    std::int64_t _shownThisFrame = 0;
    std::int64_t _shownLastFrame = 0;
    std::vector<Shelf> _shelves;
    std::unordered_map<TextureVariant, Entry, TextureVariant::Hash> _entries;
};
