/*
 * Turns an event's offer row into a store product, and later swaps its items for those of a skin.
 * Both paths build the list through ItemsOf, so the same filter applies to each.
 */
#include "data/specs/events/EventOnetimeOfferSpec.h"

#include <fmt/format.h>

#include "data/raw/EventRows.h"

namespace {

std::vector<EventOnetimeOfferItem> ItemsOf(const Raw_EventIAPSpec& row) {
    std::vector<EventOnetimeOfferItem> items{{row.bonusID_1, row.bonusCount_1}, {row.bonusID_2, row.bonusCount_2}};
    // A pair needs both an id and a count. The pairs (0,5) and (205,1) leave one item, 205, at
    // index 0, so a position in the list does not tell which columns it came from; the list may
    // also be empty.
    std::erase_if(items, [](const EventOnetimeOfferItem& item) { return item.ObjectID == 0 || item.Count == 0; });
    return items;
}

}  // namespace

std::shared_ptr<EventOnetimeOfferSpec> EventOnetimeOfferSpec::Parse(const Raw_EventIAPSpec& row) {
    auto spec = std::make_shared<EventOnetimeOfferSpec>();
    spec->IID = row.iid;
    spec->StrIdName = row.strIdName;
    spec->StrIdTag = row.strIdTag;
    spec->Price = OrEmpty(row.price);
    spec->PID = OrEmpty(row.pid_aos);
    spec->Items = ItemsOf(row);
    return spec;
}

// Replaces the whole list and merges nothing. Price, product id and texts stay those of the event.
void EventOnetimeOfferSpec::OverwriteSkinData(const Raw_EventIAPSpec& row) {
    Items = ItemsOf(row);
}

std::string EventOnetimeOfferSpec::ToString() const {
    return fmt::format("iid : {}, name : {}, tag : {}, price : {}, pid : {}", IID, StrIdName, StrIdTag, Price, PID);
}
