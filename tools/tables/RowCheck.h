#pragma once

#include <string>
#include <vector>

#include "data/raw/RowText.h"
#include "tables/Catalogue.h"

namespace Tables {

/// The checks that can be made on the fields of one row. Each takes the field itself, and finds from its address the
/// column to name in a complaint.
class RowCheck {
public:
    template <class Row>
    RowCheck(const Sourced<Row>& row, const Catalogue& catalogue, Problems& problems)
        : _row(Codec::RefTo(*row.row)), _where(*row.where), _table(*row.table), _all(catalogue), _problems(problems) {}

    const Catalogue& All() const { return _all; }
    const Table& OwnTable() const { return _table; }

    void Refuse(const void* field, std::string_view reason);

    /// Objects, creatures or card packs; 0 is none.
    template <class... Ids>
    void Things(const Ids&... ids) {
        (Thing(&ids, ids), ...);
    }
    /// As `Things`, but 0 is refused too.
    void Needed(const int& id);
    template <class... Ids>
    void Strings(const Ids&... ids) {
        (In(_all.strings, "string", &ids, ids), ...);
    }
    /// A key of an index; 0 is none.
    template <class Row>
    void In(const Index<Row>& index, std::string_view what, const void* field, int key) {
        if (key != 0 && !index.Find(key, _table)) Refuse(field, fmt::format("there is no {} {}", what, key));
    }
    void Thing(const void* field, int id);

    /// The values of the faces that can come up.
    std::vector<int> Dice(const RowText& field);
    std::vector<int> DiceOfThings(const RowText& field);
    /// Whole numbers separated by commas.
    std::vector<int> Numbers(const RowText& field);
    void ListOfThings(const RowText& field);
    void Price(const RowText& field);
    void Skin(const std::string& skin, std::optional<int> level);
    /// The parts that a drawn creature is made of besides its picture: the lids with which it blinks, and either no
    /// wings or both, with what the picture draws over the near one.
    void CreatureParts(const std::string& family, int level);

private:
    Codec::Ref _row;
    const Location& _where;
    const Table& _table;
    const Catalogue& _all;
    Problems& _problems;
};

}  // namespace Tables
