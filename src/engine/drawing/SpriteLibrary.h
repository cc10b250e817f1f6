#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drawing/Sprite.h"

/// All the art, by name; installed through `Ambient`. A sprite's pixels are read when it is first drawn.
class SpriteLibrary {
public:
    SpriteLibrary() = default;
    /// Reads the index that the art compiler left in `folder`; throws `std::runtime_error` when it cannot.
    explicit SpriteLibrary(const std::filesystem::path& folder);

    /// An empty sprite when there is none of that name.
    Sprite Find(std::string_view name) const;
    /// Throws `std::runtime_error` when there is none of that name.
    Sprite Get(std::string_view name) const;
    /// Sheet by sheet, in the order in which they were drawn.
    const std::vector<Sprite>& All() const { return _all; }

    /// Throws `std::runtime_error` when the sprite's name is taken.
    void Add(Sprite sprite);

private:
    std::vector<Sprite> _all;
    std::map<std::string, Sprite, std::less<>> _byName;
};
