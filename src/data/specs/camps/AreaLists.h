/*
 * Looks areas up by id or by cell with linear searches, written as templates so that both area
 * types share them.
 */
#pragma once

#include <algorithm>

#include "base/Geometry.h"
#include "data/specs/SpecTable.h"

/// Searches in a list of areas, ordinary or premium.
namespace AreaLists {

template <typename Area>
std::shared_ptr<Area> Find(const SpecList<Area>& areas, int id) {
    return FindFirstSpec(areas, [id](const Area& area) { return area.ID == id; });
}

template <typename Area>
std::shared_ptr<Area> FindOrAdd(SpecList<Area>& areas, int id) {
    // An id is added at most once, and new areas go to the end, so the list keeps the order in
    // which ids first came up.
    if (auto area = Find(areas, id)) return area;
    return areas.emplace_back(std::make_shared<Area>(id));
}

template <typename Area>
bool HasCellAt(const SpecList<Area>& areas, Vec2Int position) {
    return std::ranges::any_of(areas, [position](const auto& area) { return area->HasCellAt(position); });
}

}  // namespace AreaLists
