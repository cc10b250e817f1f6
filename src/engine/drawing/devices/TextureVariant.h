#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/drawing/DrawList.h"

/// Names the pixels that a batch shows: its texture's, halved and greyed as the batch asks.
struct TextureVariant {
    explicit TextureVariant(const DrawList::Batch& batch);

    /// Works the pixels out, or takes them from the few that were worked out last.
    static std::shared_ptr<const Bitmap> PixelsOf(const DrawList::Batch& batch);
    /// Works the pixels out and keeps no copy: for one who keeps them elsewhere, as a graphics card does.
    static std::shared_ptr<const Bitmap> FreshPixelsOf(const DrawList::Batch& batch);

    struct Hash {
        std::size_t operator()(const TextureVariant& variant) const;
    };
    friend bool operator==(const TextureVariant&, const TextureVariant&) = default;

    std::uint64_t contentId;
    int halvings;
    Greying grey;
};
