/*
 * Answers lookups of the running event's offers and shops from `_eventCampSpec`. Without an event
 * spec, a single lookup gives null and a list lookup gives an empty list.
 */
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventCampSpec.h"

std::shared_ptr<EventOnetimeOfferSpec> SpecManager::TryGetEventOnetimeOfferSpec(int iid) const {
    return _eventCampSpec ? _eventCampSpec->DicEventIAPs.Find(iid) : nullptr;
}

SpecList<EventOnetimeOfferSpec> SpecManager::TryGetEventOnetimeOfferSpecs() const {
    return _eventCampSpec ? _eventCampSpec->DicEventIAPs.ToList() : SpecList<EventOnetimeOfferSpec>();
}

// Searches the offers one by one; with no event the list is empty, so there is nothing to match.
std::shared_ptr<EventOnetimeOfferSpec> SpecManager::TryGetventOnetimeOfferSpecByPID(std::string_view pid) const {
    return FindByPID(TryGetEventOnetimeOfferSpecs(), pid);
}

std::shared_ptr<ObjectShopSpec> SpecManager::TryGetEventShopSpec(int iid) const {
    return _eventCampSpec ? _eventCampSpec->DicEventShops.Find(iid) : nullptr;
}

SpecList<ObjectShopSpec> SpecManager::TryGetEventShopList() const {
    return _eventCampSpec ? _eventCampSpec->DicEventShops.ToList() : SpecList<ObjectShopSpec>();
}
