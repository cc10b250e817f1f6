#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/drawing/DrawList.h"

/// Names the pixels that a batch shows: its texture's, halved and greyed as the batch asks.
struct TextureVariant {
    explicit TextureVariant(const DrawList::Batch& batch);

    /// Works the pixels out, or takes them from the few that were worked out last.
    static std::shared_ptr<const Bitmap> PixelsOf(const DrawList::Batch& batch);
    /// Works the pixels out and keeps no copy: for one who keeps them elsewhere, as a graphics card does. Halved, they
    /// still take the room of the art they were made from until they are dropped.
    static std::shared_ptr<const Bitmap> FreshPixelsOf(const DrawList::Batch& batch);
    /// The same for batches that show one texture in several ways, in their order, from one making of its pixels: a
    /// picture's art is read once however many of its sizes a frame asks for.
    static std::vector<std::shared_ptr<const Bitmap>> FreshPixelsOf(
        std::span<const DrawList::Batch* const> sameTexture);

    struct Hash {
        std::size_t operator()(const TextureVariant& variant) const;
    };
    friend bool operator==(const TextureVariant&, const TextureVariant&) = default;

    std::uint64_t contentId;
    int halvings;
    Greying grey;
};
