#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/OrderedMap.h"

template <typename Spec>
using SpecList = std::vector<std::shared_ptr<Spec>>;

/// The first record of a list that passes a test, or null.
template <typename Spec, typename Test>
std::shared_ptr<Spec> FindFirstSpec(const SpecList<Spec>& specs, Test test) {
    for (const auto& spec : specs) {
        if (test(*spec)) return spec;
    }
    return nullptr;
}

/// Design records by id, in the order in which they were added. The first record of an id wins.
template <typename Spec>
class SpecTable {
public:
    /// False, and no change, when the id is taken.
    bool Add(int id, std::shared_ptr<Spec> spec) { return _specs.try_emplace(id, std::move(spec)).second; }

    /// For the few tables where the last record of an id wins.
    void Set(int id, std::shared_ptr<Spec> spec) { _specs[id] = std::move(spec); }

    /// The record of the id; when there is none yet, adds `make()` under it first.
    template <typename Make>
    std::shared_ptr<Spec> FindOrAdd(int id, Make make) {
        if (auto spec = Find(id)) return spec;
        std::shared_ptr<Spec> spec = make();
        Add(id, spec);
        return spec;
    }

    /// Adds `Spec::Parse` of each row under the id that the record holds in `idField`.
    template <typename Rows, typename IdField>
    void AddRows(const Rows& rows, IdField idField) {
        for (const auto& row : rows) {
            const std::shared_ptr<Spec> spec = Spec::Parse(row);
            Add(std::invoke(idField, *spec), spec);
        }
    }

    void Clear() { _specs.clear(); }

    std::shared_ptr<Spec> Find(int id) const { return ValueOr(_specs, id); }
    bool Contains(int id) const { return _specs.contains(id); }
    int Count() const { return static_cast<int>(_specs.size()); }

    SpecList<Spec> ToList() const {
        SpecList<Spec> list;
        for (const auto& [id, spec] : _specs) list.push_back(spec);
        return list;
    }

    /// Walks pairs of id and record.
    auto begin() const { return _specs.begin(); }
    auto end() const { return _specs.end(); }

private:
    OrderedMap<int, std::shared_ptr<Spec>> _specs;
};
