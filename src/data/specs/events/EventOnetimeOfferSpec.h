#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/specs/shops/ProductSpecs.h"

struct Raw_EventIAPSpec;

struct EventOnetimeOfferItem {
    int ObjectID = 0;
    int Count = 0;
};

/// A store product that an event sells once, with up to two kinds of objects.
struct EventOnetimeOfferSpec : ProductSpec {
    static std::shared_ptr<EventOnetimeOfferSpec> Parse(const Raw_EventIAPSpec& row);

    /// Takes the row's items.
    void OverwriteSkinData(const Raw_EventIAPSpec& row);
    std::string ToString() const;

    int StrIdName = 0;
    int StrIdTag = 0;
    std::vector<EventOnetimeOfferItem> Items;
};
