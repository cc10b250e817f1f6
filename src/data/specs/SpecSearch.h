#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "data/specs/SpecTable.h"

/// The first row whose field holds the id, or null.
template <typename Row>
const Row* FindRow(const std::vector<Row>& rows, int Row::* idField, int id) {
    const auto found = std::ranges::find(rows, id, idField);
    return found != rows.end() ? &*found : nullptr;
}
