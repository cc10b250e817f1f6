#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "data/specs/SpecTable.h"

/// The list under an id, or an empty one.
template <typename Spec>
const SpecList<Spec>& SpecGroupOrEmpty(const std::unordered_map<int, SpecList<Spec>>& groups, int id) {
    static const SpecList<Spec> None;
    const SpecList<Spec>* group = FindValue(groups, id);
    return group ? *group : None;
}

/// The first row whose field holds the id, or null.
template <typename Row>
const Row* FindRow(const std::vector<Row>& rows, int Row::* idField, int id) {
    const auto found = std::ranges::find(rows, id, idField);
    return found != rows.end() ? &*found : nullptr;
}
