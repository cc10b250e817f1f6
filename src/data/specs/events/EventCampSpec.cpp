/*
 * Builds an event camp from the raw table of its sheet, in up to three passes over the same
 * collections. ParseData fills them, OverwriteSkinData replaces values in entries that already
 * exist, and OverwriteLandData swaps placeholder objects for the egg holders named in the
 * settings. The swap belongs last: a skin may change the egg holders, and once the placeholders
 * are gone a later skin no longer reaches the cells.
 */
#include "data/specs/events/EventCampSpec.h"

#include "core/Global.h"
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/AreaLists.h"

namespace {

/// Higher numbers are goal areas.
constexpr int LastOrdinarySeq = 1000;

/// The objects, within any event, that stand in for its egg holders.
constexpr int FirstEggHolder = 70101;
constexpr int SecondEggHolder = 70201;

// Splits each cell's object id into an event and a holder number, and replaces only the two
// placeholders of the given event. Other objects, and placeholders of other events, stay as they
// are.
void PlaceEggHolders(AreaData& area, int eventID, const EventSettingSpec& settings) {
    for (CellData& cell : area.Cells) {
        const auto [event, holder] = Utils::ParseEventObjectHolderID(cell.ObjectID);
        if (event != eventID) continue;
        if (holder == FirstEggHolder) cell.ObjectID = settings.EventEggHolder_1();
        // Tests the number read before the swap above, so a cell that has just received the first
        // holder is not matched again.
        if (holder == SecondEggHolder) cell.ObjectID = settings.EventEggHolder_2();
    }
}

}  // namespace

void EventCampSpec::ParseData() {
    const auto table = RawDataManager::Instance().GetEventRaws(_sheetType);
    // Without a table the camp stays as it was, and the caller learns of it only through the log.
    if (!table) {
        SRLog::LogErrorFormat("Not found EventRaws : {}", _sheetType);
        return;
    }
    for (const Raw_EventSettingSpec& row : table->listEventSettingSpec) EventSetting->AddData(row);
    ReadLand(*table);
    ReadLandUnlocks(*table);
    for (const Raw_EventRewardSpec& row : table->listRewardSpec) tierRewardSpec.AddRewardTier(row);
    ReadOffers(*table);
    ReadShop(*table);
}

void EventCampSpec::ReadLand(const RawEventDataContainer& table) {
    for (const Raw_EventLandData& row : table.listLand) {
        // Comes before the sorting, so disabled and goal cells widen the grid too.
        GrowToHold(row);
        if (row.areaSeq == DisabledAreaSeq) {
            listDisabledCell.push_back(LandData::From(row));
        } else if (row.areaSeq > LastOrdinarySeq) {
            GetGoalAreaData(row.areaSeq)->AddCell(row);
        } else {
            GetAreaData(row.areaSeq)->AddCell(row);
        }
    }
}

void EventCampSpec::ReadLandUnlocks(const RawEventDataContainer& table) {
    for (const Raw_EventLandUnlockData& row : table.listLandUnlock) {
        DicLandUnlockSpec.Add(row.areaSeq, EventLandUnlockSpec::Parse(row));
        // The category is kept on the area as well as in the look. GetAreaData adds a missing
        // area, so an unlock row without land rows leaves an area with no cells.
        GetAreaData(row.areaSeq)->AreaCategory = row.areaCategory;
    }
}

void EventCampSpec::ReadOffers(const RawEventDataContainer& table) {
    for (const Raw_EventIAPSpec& row : table.listEventOnetimeOfferSpec) {
        const auto offer = EventOnetimeOfferSpec::Parse(row);
        if (!DicEventIAPs.Add(offer->IID, offer)) {
            SRLog::LogErrorFormat("[Error] EventOnetimeOfferSpec 중복된 ID가 존재합니다. [ID:{}]", offer->IID);
            // This row and all later ones are left out.
            return;
        }
        // Prices are filed under the store's product id, not the offer's own id. This comes after
        // the duplicate check, so a refused row never changes a price.
        Global::SpecMgr().AddIAPPrice(offer->PID, offer->Price);
    }
}

void EventCampSpec::ReadShop(const RawEventDataContainer& table) {
    for (const Raw_ObjectStoreSpec& row : table.listEventStore) {
        const auto offer = ObjectShopSpec::Parse(row);
        if (!DicEventShops.Add(offer->id, offer)) {
            SRLog::LogErrorFormat("[Error] ObjectShopSpec 중복된 ID가 존재합니다. [ID:{}]", offer->id);
            // This row and all later ones are left out.
            return;
        }
    }
}

// Each skin row is matched to an entry by key, tier, area or offer id. Rows without a counterpart
// are ignored, so a skin cannot add tiers, looks or offers, and its land and shop rows are not
// read at all.
void EventCampSpec::OverwriteSkinData(const RawEventDataContainer& skinTable) {
    for (const Raw_EventSettingSpec& row : skinTable.listEventSettingSpec) EventSetting->OverwriteSkinData(row);

    for (const Raw_EventRewardSpec& row : skinTable.listRewardSpec) {
        const auto isRowsTier = [&row](const EventTierReward& tier) { return tier.Tier == row.tier; };
        if (const auto tier = FindFirstSpec(tierRewardSpec.TierRewards, isRowsTier)) tier->OverwriteSkinData(row);
    }
    for (const Raw_EventLandUnlockData& row : skinTable.listLandUnlock) {
        // Changes the look alone; the category that ReadLandUnlocks copied onto the area is not
        // refreshed.
        if (const auto look = DicLandUnlockSpec.Find(row.areaSeq)) look->OverwriteSkinData(row);
    }
    for (const Raw_EventIAPSpec& row : skinTable.listEventOnetimeOfferSpec) {
        if (const auto offer = DicEventIAPs.Find(row.iid)) offer->OverwriteSkinData(row);
    }
}

void EventCampSpec::OverwriteLandData() {
    // The event comes from the spec manager, not from this camp's sheet. It must already be the
    // current one, or no placeholder matches and the cells stay unchanged.
    const int eventID = static_cast<int>(Global::SpecMgr().CurEventType());
    for (const auto& area : listArea) PlaceEggHolders(*area, eventID, *EventSetting);
    for (const auto& area : listGoalArea) PlaceEggHolders(*area, eventID, *EventSetting);
}

void EventCampSpec::Clear() {
    listArea.clear();
    listDisabledCell.clear();
    listGoalArea.clear();
    tierRewardSpec = {};
    DicLandUnlockSpec.Clear();
    DicEventIAPs.Clear();
    DicEventShops.Clear();
    // Parsing and both overwrites go through this pointer, so a cleared camp needs a new settings
    // object before they can run on rows again.
    EventSetting = nullptr;
}

// Not const, because it may add the area. To ask about a goal area without creating it, use
// IsGoalArea.
std::shared_ptr<AreaData> EventCampSpec::GetAreaData(int areaid) {
    return AreaLists::FindOrAdd(listArea, areaid);
}

std::shared_ptr<AreaData> EventCampSpec::GetGoalAreaData(int areaid) {
    return AreaLists::FindOrAdd(listGoalArea, areaid);
}

std::string EventCampSpec::GetTileImageID(int areaSeq) {
    const auto look = DicLandUnlockSpec.Find(GetAreaData(areaSeq)->ID);
    return look ? look->TileImageID : std::string();
}

bool EventCampSpec::IsGoalArea(int areaid) const {
    return AreaLists::Find(listGoalArea, areaid) != nullptr;
}

// Looks straight into the unlock table, so unlike GetTileImageID it adds no area; an id without a
// look gives 0.
int EventCampSpec::GetAreaCategory(int areaSeq) const {
    const auto look = DicLandUnlockSpec.Find(areaSeq);
    return look ? look->AreaCategory : 0;
}
