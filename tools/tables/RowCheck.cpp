/*
 * Checks the fields of a row against the catalogue and against the text forms they may take.
 * Complaints go through Refuse, which names the column and adds them to the shared Problems, so
 * one row can gather several. Dice and Numbers also return what they read, and DiceOfThings and
 * ListOfThings pass those numbers on to Thing.
 */
#include "tables/RowCheck.h"

#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"

namespace Tables {

// Finds the column by comparing addresses, so `field` must point at the member inside the row
// itself. A copy or null matches no column, and the complaint then names none.
void RowCheck::Refuse(const void* field, std::string_view reason) {
    for (const Codec::Field& column : Codec::NamedFieldsOf(_row)) {
        if (column.value.object == field) return _problems.Add(_where, "{}: {}", column.name, reason);
    }
    _problems.Add(_where, "{}", reason);
}

void RowCheck::Needed(const int& id) {
    if (id == 0) Refuse(&id, "an object is needed");
    // Thing lets 0 pass, so a missing id gets one complaint, not two.
    Thing(&id, id);
}

void RowCheck::Thing(const void* field, int id) {
    if (id != 0 && !_all.HasThing(id, _table)) Refuse(field, fmt::format("there is no object or creature {}", id));
}

std::vector<int> RowCheck::Dice(const RowText& field) {
    const std::string& text = OrEmpty(field);
    if (text.empty()) return {};
    std::vector<int> values;
    for (const std::string& face : Text::Split(text, '/')) {
        const std::vector<std::string> parts = Text::Split(face, ',');
        const std::optional<int> rate = Text::TryParse<int>(parts.front());
        const std::optional<int> value = Text::TryParse<int>(parts.back());
        // Without a comma, front and back are the same piece, so `5` would parse as both rate and
        // value; the size test refuses it.
        if (parts.size() != 2 || !rate || !value || *rate < 0) {
            Refuse(&field, fmt::format("bad dice: '{}' should be rate,value", face));
            // One bad face drops the whole list, and the caller gets the same empty result as for
            // an empty field.
            return {};
        }
        // `50,7/0,8/50,9` gives 7 and 9. The 8 cannot come up, so DiceOfThings does not look it up
        // either.
        if (*rate > 0) values.push_back(*value);
    }
    if (values.empty()) Refuse(&field, "bad dice: every rate is 0");
    return values;
}

std::vector<int> RowCheck::DiceOfThings(const RowText& field) {
    const std::vector<int> ids = Dice(field);
    for (const int id : ids) Thing(&field, id);
    return ids;
}

std::vector<int> RowCheck::Numbers(const RowText& field) {
    const std::string& text = OrEmpty(field);
    if (text.empty()) return {};
    std::vector<int> numbers;
    for (const std::string& piece : Text::Split(text, ',')) {
        if (const std::optional<int> number = Text::TryParse<int>(piece)) {
            numbers.push_back(*number);
        } else {
            // Unlike in Dice, the rest is kept: `3,x,5` reports `x` and returns 3 and 5.
            Refuse(&field, fmt::format("'{}' is not a whole number", piece));
        }
    }
    return numbers;
}

void RowCheck::ListOfThings(const RowText& field) {
    for (const int id : Numbers(field)) Thing(&field, id);
}

void RowCheck::Price(const RowText& field) {
    const std::string& text = OrEmpty(field);
    if (!Text::TryParse<double>(text)) Refuse(&field, fmt::format("'{}' is not a number", text));
}

void RowCheck::Skin(const std::string& skin, std::optional<int> level) {
    // `Oak` at level 2 asks for the sprite `Oak_2`; without a level it asks for `Oak` itself.
    const std::string sprite = level ? fmt::format("{}_{}", skin, *level) : skin;
    if (!_all.assets.HasSkin(skin, sprite)) {
        Refuse(nullptr, fmt::format("there is no skin '{}'; draw it, or list it in art/undrawn.txt", sprite));
    }
}

void RowCheck::CreatureParts(const std::string& family, int level) {
    const auto part = [&](std::string_view name) { return fmt::format("{}{}_{}", family, name, level); };
    const std::string picture = part("");
    // The other parts are asked for only once the main picture is drawn.
    if (!_all.assets.IsDrawn(picture)) return;
    if (const std::string lids = part("Lids"); !_all.assets.IsDrawn(lids)) {
        Refuse(nullptr, fmt::format("creature '{}' has no lids to blink with; draw '{}'", picture, lids));
    }
    const std::array<std::string, 3> wings{part("WingBack"), part("WingFront"), part("Upper")};
    const auto drawn = std::ranges::count_if(wings, [&](const std::string& name) { return _all.assets.IsDrawn(name); });
    // None or all three pass; one or two are refused.
    if (drawn != 0 && drawn != std::ssize(wings)) {
        Refuse(nullptr, fmt::format("creature '{}' has only some of its wings; draw all of {}", picture,
                                    fmt::join(wings, ", ")));
    }
}

}  // namespace Tables
