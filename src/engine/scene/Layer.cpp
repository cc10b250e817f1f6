/*
 * Turns names into indices of one table of 32, shared by all layers.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names{"Default"};
    return names;
}

}  // namespace

// Slots fill from the front and are never emptied, so reaching an empty one proves that the name
// is new.
Layer::Layer(std::string_view name) {
    auto& names = Names();
    const auto slot = std::ranges::find_if(names, [&](const auto& known) { return known == name || known.empty(); });
    if (slot == names.end()) throw std::length_error("Too many layers for " + std::string(name));
    *slot = name;
    _index = static_cast<std::uint8_t>(slot - names.begin());
}

std::string_view Layer::Name() const {
    return Names()[_index];
}
