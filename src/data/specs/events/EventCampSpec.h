#pragma once

#include <memory>

#include "data/raw/SheetType.h"

class AreaData;
class EventSettingSpec;
struct RawEventDataContainer;

/// The layout, tiers, settings and offers of one event camp.
class EventCampSpec {
public:
    // TODO(data/specs)
    explicit EventCampSpec(eSheetType /*sheetType*/) {}

    void ParseData() {}
    void OverwriteSkinData(const RawEventDataContainer& /*skinTable*/) {}
    /// Puts the egg holders of the settings on their cells.
    void OverwriteLandData() {}
    void Clear() {}

    std::shared_ptr<AreaData> GetAreaData(int /*areaid*/) { return nullptr; }

    std::shared_ptr<EventSettingSpec> EventSetting;
};
