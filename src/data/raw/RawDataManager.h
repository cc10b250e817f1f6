#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/raw/RawContainers.h"
#include "data/raw/SheetType.h"

/// Finds, decodes and keeps the design tables. A "<name>.bytes" in the data folder beats the shipped and the
/// downloaded copy; a copy that cannot be read is logged and passed over, so loading never fails.
class RawDataManager : public Singleton<RawDataManager> {
public:
    using EventTables = std::map<eSheetType, std::shared_ptr<const RawEventDataContainer>>;

    /// Null until `Initialize`. A reload replaces a table; whoever holds the old one keeps it.
    static std::shared_ptr<const RawBaseDataContainer> RawBaseData() { return Instance()._base; }
    static std::shared_ptr<const RawStringDataContainer> RawStringData() { return Instance()._strings; }
    static std::shared_ptr<const RawIAPDataContainer> RawIAPData() { return Instance()._iap; }
    static std::shared_ptr<const RawMainCampDataContainer> RawMainCampData() { return Instance()._mainCamp; }
    static std::shared_ptr<const RawDiamondPassDataContainer> RawDiamondPassData() { return Instance()._diamondPass; }
    static std::shared_ptr<const ::RawSubCCDataContainer> RawSubCCDataContainer() { return Instance()._creatureCamp; }

    /// Loads the six main tables from the shipped content. A missing one is empty.
    void Initialize();
    /// Reloads the base, string and store tables from the downloaded content. A missing one stays as it was.
    void InitializeMainDataAddressable();
    /// Loads from the downloaded content the event tables that have not been loaded yet. A missing one is empty.
    void InitializeEventDataAddressable();
    /// Puts a shipped table in the place of the winter event's.
    void OverrideDataError(const std::string& fileName);

    bool IsReady() const { return _readyFlag == static_cast<int>(eReadyFlag::Ready); }

    const EventTables& GetAllEventRaws() const { return _events; }
    /// Null for a sheet that has no table.
    std::shared_ptr<const RawEventDataContainer> GetEventRaws(eSheetType sheet) const;
    /// Empty for a sheet that has no table.
    const std::vector<Raw_ObjectGeneralSpec>& GetCurrentEventObjectRaws(eSheetType sheet) const;

    /// A table from the data folder or else the shipped content; null, and logged, when there is none.
    template <class Container>
    std::shared_ptr<Container> DeSerialize(const std::string& name) const;
    /// A table from the data folder or else the downloaded content; null when there is none.
    template <class Container>
    std::shared_ptr<Container> DeSerializeAddressable(const std::string& name) const;
    /// Writes a table into the data folder, where it beats every other copy; false, and logged, when that fails.
    template <class Container>
    bool Serialize(const std::string& name, const Container& table) const;
    /// Reads "log/<name>.json" in the data folder. Throws when it is missing or damaged.
    template <class Container>
    Container Deserialize_Json(const std::string& name) const;

private:
    /// Which tables have been loaded, one bit each.
    enum class eReadyFlag {
        None = 0,
        RawBaseData = 1,
        RawStringData = 2,
        RawIAPData = 4,
        RawMainCampData = 8,
        RawDiamondPassData = 16,
        RawEventData = 32,
        RawSubCCData = 64,
        Ready = 127,
    };

    template <class Container>
    void LoadShipped(std::shared_ptr<const Container>& table, std::initializer_list<eReadyFlag> readyBits);
    template <class Container>
    void ReloadDownloaded(std::shared_ptr<const Container>& table, eReadyFlag readyBit);
    /// With no table, a sheet that has none yet gets an empty placeholder.
    void StoreEvent(eSheetType sheet, std::shared_ptr<RawEventDataContainer> table);

    std::shared_ptr<const RawBaseDataContainer> _base;
    std::shared_ptr<const RawStringDataContainer> _strings;
    std::shared_ptr<const RawIAPDataContainer> _iap;
    std::shared_ptr<const RawMainCampDataContainer> _mainCamp;
    std::shared_ptr<const RawDiamondPassDataContainer> _diamondPass;
    std::shared_ptr<const ::RawSubCCDataContainer> _creatureCamp;
    EventTables _events;
    /// The sheets whose entry in `_events` is more than a placeholder.
    std::set<eSheetType> _loadedEvents;
    void SetReady(eReadyFlag bit) { _readyFlag |= static_cast<int>(bit); }

    int _readyFlag = 0;
};
