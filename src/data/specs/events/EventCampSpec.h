#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/raw/SheetType.h"
#include "data/specs/SpecTable.h"
#include "data/specs/camps/AreaData.h"
#include "data/specs/camps/CampGridSize.h"
#include "data/specs/camps/EventLandUnlockSpec.h"
#include "data/specs/camps/LandData.h"
#include "data/specs/events/EventOnetimeOfferSpec.h"
#include "data/specs/events/EventSettingSpec.h"
#include "data/specs/events/EventTierRewardSpec.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"

struct RawEventDataContainer;

/// The layout, tiers, settings and offers of one event camp.
class EventCampSpec : public CampGridSize {
public:
    explicit EventCampSpec(eSheetType sheetType) : _sheetType(sheetType) {}

    /// Reads the table of its sheet, and enters the offers' prices into the store's.
    void ParseData();
    /// Takes the skin's settings, rewards, tile pictures and offer items. The layout stays.
    void OverwriteSkinData(const RawEventDataContainer& skinTable);
    /// Puts the egg holders of the settings on their cells.
    void OverwriteLandData();
    void Clear();

    /// These three add an empty area for an unknown id.
    std::shared_ptr<AreaData> GetAreaData(int areaid);
    std::shared_ptr<AreaData> GetGoalAreaData(int areaid);
    std::string GetTileImageID(int areaSeq);
    bool IsGoalArea(int areaid) const;
    int GetAreaCategory(int areaSeq) const;

    SpecList<AreaData> listArea;
    std::vector<LandData> listDisabledCell;
    SpecList<AreaData> listGoalArea;
    EventTierRewardSpec tierRewardSpec;
    SpecTable<EventLandUnlockSpec> DicLandUnlockSpec;
    SpecTable<EventOnetimeOfferSpec> DicEventIAPs;
    SpecTable<ObjectShopSpec> DicEventShops;
    /// Null after `Clear`.
    std::shared_ptr<EventSettingSpec> EventSetting = std::make_shared<EventSettingSpec>();

private:
    void ReadLand(const RawEventDataContainer& table);
    void ReadLandUnlocks(const RawEventDataContainer& table);
    void ReadOffers(const RawEventDataContainer& table);
    void ReadShop(const RawEventDataContainer& table);

    eSheetType _sheetType;
};
