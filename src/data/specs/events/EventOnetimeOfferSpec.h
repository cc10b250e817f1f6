#pragma once

#include <memory>
#include <string>
#include <vector>

struct Raw_EventIAPSpec;

struct EventOnetimeOfferItem {
    int ObjectID = 0;
    int Count = 0;
};

/// A store product that an event sells once, with up to two kinds of objects.
struct EventOnetimeOfferSpec {
    static std::shared_ptr<EventOnetimeOfferSpec> Parse(const Raw_EventIAPSpec& row);

    /// Takes the row's items.
    void OverwriteSkinData(const Raw_EventIAPSpec& row);
    std::string ToString() const;

    int IID = 0;
    int StrIdName = 0;
    int StrIdTag = 0;
    std::string Price;
    std::string PID;
    std::vector<EventOnetimeOfferItem> Items;
};
