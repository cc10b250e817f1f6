/*
 * Chooses the running event and builds its records from that event's raw tables. SetCurrentEvent
 * only stores themes and sheets, so it has to come before InitEventSpec or ReInitEventData, which
 * do the loading. BuildCurrentEvent fills the event spec and the shared object, chain, behaviour
 * and string tables, then lays the skin over them. Guides of the other events are added
 * afterwards. The getters at the end read the stored spec and theme, or the player's saved record.
 */
#include "base/CallStack.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/services/FirebaseWrapper.h"
#include "core/utils/Ids.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/PlayerRecordFacts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/SpecSearch.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/events/EventInfo.h"
#include "data/specs/events/EventType.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/StoreProducts.h"

namespace {

constexpr int FirstTheme = static_cast<int>(eEventType::PRINCESS);

eEventType ThemeOf(int id) {
    const auto theme = static_cast<eEventType>(id);
    // MAX_CNT is itself an enumerator, so the check for defined values below would not stop an id
    // of 24. It has to be turned away first.
    if (theme == eEventType::MAX_CNT) {
        SRLog::LogErrorFormat("Event id {} names no theme", id);
        return eEventType::NONE;
    }
    return IsEnumDefined(theme) ? theme : eEventType::NONE;
}

/// Themes and their sheets are numbered in step.
eSheetType SheetOf(eEventType theme) {
    if (theme == eEventType::NONE) return eSheetType::NONE;
    constexpr int FirstSheet = static_cast<int>(eSheetType::EVENT_101_SHEET);
    // BAKERY is 102, one after PRINCESS, so it gets the sheet one after EVENT_101_SHEET. A new
    // theme therefore needs its sheet at the same distance from the first.
    return static_cast<eSheetType>(FirstSheet + static_cast<int>(theme) - FirstTheme);
}

// Makes a zero-based index: 101 gives 0 and 105 gives 4. NONE and other ids below 101 have no
// index.
std::optional<int> IndexOfTheme(int id) {
    return id >= FirstTheme ? std::optional(id - FirstTheme) : std::nullopt;
}

/// The object's chain when it is a guide; otherwise null.
const Raw_ChainSpec* TryGetIsEventGuide(const std::vector<Raw_ChainSpec>& chainRaws, int objectID) {
    const Raw_ChainSpec* chain = FindRow(chainRaws, &Raw_ChainSpec::chainID, Utils::ParseObjectID(objectID).chainID);
    return chain && chain->consumeType == static_cast<int>(eConsumeType::EVENT_GUIDE) ? chain : nullptr;
}

template <typename Spec, typename Row>
void AddFirstRow(SpecTable<Spec>& specs, const std::vector<Row>& rows, int Row::* idField, int id) {
    // A missing row is not an error; the object then simply has no entry in that table.
    if (const Row* row = FindRow(rows, idField, id)) specs.Add(id, Spec::Parse(*row));
}

}  // namespace

void SpecManager::SetCurrentEvent(const EventInfo& eventInfo) {
    _curEventType = ThemeOf(eventInfo.id);
    const eEventType skin = ThemeOf(eventInfo.skin_id);
    // With no valid skin the event wears its own theme. Both sheets then come out equal, which is
    // how BuildCurrentEvent knows that there is no skin to apply.
    _curEventSkinType = skin != eEventType::NONE ? skin : _curEventType;
    _curEventSheet = SheetOf(_curEventType);
    _curEventSkinSheet = SheetOf(_curEventSkinType);
}

void SpecManager::ReInitEventData() {
    if (_eventCampSpec) {
        _eventCampSpec->Clear();
        // InitEventSpec builds nothing when no event is chosen, so without this reset the spec of
        // the ended event would stay in place.
        SetEventCampSpec(nullptr);
    }
    InitEventSpec();
}

void SpecManager::InitEventSpec() {
    if (_curEventSheet != eSheetType::NONE) {
        BuildCurrentEvent();
        // The event's offers bring products of their own.
        if (StoreProducts* products = ServiceSlot<StoreProducts>::Get()) products->UpdateProducts();
    }
    // Runs even without an event. `_curEventSheet` is NONE then, so the guides of all loaded event
    // tables are collected.
    CollectAllEventGuideObjs();
    SetReady(ReadyFlag::EventCampSpec);
}

// Rebuilds the event's records only: store products, collected guides and the ready flag stay as
// they are.
void SpecManager::ForceIOSUpdate() {
    if (_curEventSheet != eSheetType::NONE) BuildCurrentEvent();
}

void SpecManager::BuildCurrentEvent() {
    const RawDataManager& tables = RawDataManager::Instance();
    // Stored before anything is parsed, because later steps reach the spec through the member;
    // AddSkinLure, for one, gets the settings from GetEventSetting.
    SetEventCampSpec(std::make_shared<EventCampSpec>(_curEventSheet));
    _eventCampSpec->ParseData();
    if (const auto table = tables.GetEventRaws(_curEventSheet)) {
        InitObjectSpec(table->listObjGeneral, table->listObjChain);
        InitChainSpec(table->listObjChain);
        InitBehaviourAndQuestSpecs(*table);
        InitStringTable(table->listStringTable);
    }

    const bool wantsSkin = _curEventSkinSheet != _curEventSheet;
    // Stays null both when no skin is wanted and when its table is missing. Only the second case
    // is logged, and the event is built without a skin either way.
    const auto skin = wantsSkin ? tables.GetEventRaws(_curEventSkinSheet) : nullptr;
    if (wantsSkin && !skin) SRLog::LogErrorFormat("Skin {} is not loaded; the event goes without", _curEventSkinSheet);

    if (skin) _eventCampSpec->OverwriteSkinData(*skin);
    // After the skin's settings, which name the egg holders that go on the land.
    _eventCampSpec->OverwriteLandData();
    // Comes last because it changes existing records in place: the event's chains, objects, quests
    // and texts must already be registered to be found by their numbers.
    if (skin) OverwriteEventSkinSpec(*skin);
}

void SpecManager::SetEventCampSpec(std::shared_ptr<EventCampSpec> spec) {
    _eventCampSpec = std::move(spec);
    const char* kind = _eventCampSpec ? "EventCampSpec" : "null";
    FirebaseWrapper::Log(fmt::format("Set _eventCampSpec: {} / {}", kind, CallStackText()));
}

// The guides of other events may still stand in the main camp, so their records are needed whichever event runs.
void SpecManager::CollectAllEventGuideObjs() {
    for (const auto& [sheet, table] : RawDataManager::Instance().GetAllEventRaws()) {
        // BuildCurrentEvent has already taken this table in whole, guides included, and may have
        // put a skin on its records, which a fresh parse would replace.
        if (sheet == _curEventSheet) continue;
        for (const Raw_ObjectGeneralSpec& object : table->listObjGeneral) {
            const Raw_ChainSpec* chain = TryGetIsEventGuide(table->listObjChain, object.objID);
            if (chain) AddEventGuide(*table, *chain, object);
        }
    }
}

void SpecManager::AddEventGuide(const RawEventDataContainer& table, const Raw_ChainSpec& chain,
                                const Raw_ObjectGeneralSpec& object) {
    const auto guide = ObjectSpec::Parse(chain, object);
    AddObjectSpec(guide);
    if (chain.chainID != 0) _dicChainSpecs.Add(chain.chainID, ChainSpec::Parse(chain));

    // Only the name and description are taken from the other event's string table, not its
    // remaining texts.
    for (const int stringID : {guide->StrIdObjName, guide->StrIdObjDesc}) {
        if (const auto* row = FindRow(table.listStringTable, &Raw_StringTable::id, stringID)) AddString(*row);
    }

    const int id = guide->ObjectID;
    // The flags of the parsed object decide which behaviour tables are searched, so a behaviour
    // row without its flag is ignored.
    if (guide->IsChargable) AddFirstRow(_dicChargeBehaviourSpec, table.listCharge, &Raw_ObjectTapSpec::objID, id);
    if (guide->IsHarvestable) {
        AddFirstRow(_dicHarvestBehaviourSpec, table.listHarvest, &Raw_ObjectHarvestSpec::objID, id);
    }
    if (guide->IsSpawnable) AddFirstRow(_dicSpawnBehaviourSpec, table.listSpawn, &Raw_ObjectSpawnSpec::objID, id);
    if (guide->IsGrowable) AddFirstRow(_dicObjectGrowSpec, table.listObjectGrowSpec, &Raw_ObjectGrowSpec::objectID, id);
}

std::shared_ptr<EventCampSpec> SpecManager::GetEventCampSpec() const {
    if (!_eventCampSpec) SRLog::LogError("이벤트 캠프스펙 NULL");
    return _eventCampSpec;
}

std::shared_ptr<EventSettingSpec> SpecManager::GetEventSetting() const {
    // A missing event spec and a spec without settings are logged apart, but both give null, so
    // callers have to check the result.
    if (!_eventCampSpec) {
        SRLog::LogError("EventCampSpec is NULL!");
        return nullptr;
    }
    if (!_eventCampSpec->EventSetting) SRLog::LogError("EventSettingSpec is NULL!");
    return _eventCampSpec->EventSetting;
}

std::optional<int> SpecManager::TryGetEventIdx() const {
    // With no event the theme is NONE, which is 0 and lies below the first theme, so the result is
    // empty.
    return IndexOfTheme(static_cast<int>(_curEventType));
}

std::optional<int> SpecManager::TryGetLocalDataEventIdx() const {
    const std::optional<int> saved = ServiceSlot<PlayerRecordFacts>::Require().SavedEventUID();
    // The saved event wins over the running one: a saved 103 gives 2 whatever event is current. No
    // saved id, or one below 101, falls back to the current event.
    const std::optional<int> index = saved ? IndexOfTheme(*saved) : std::nullopt;
    return index ? index : TryGetEventIdx();
}

std::optional<int> SpecManager::TryGetLocalDataEventSkinIdx() const {
    const std::optional<int> saved = ServiceSlot<PlayerRecordFacts>::Require().SavedEventSkinUID();
    const std::optional<int> index = saved ? IndexOfTheme(*saved) : std::nullopt;
    return index ? index : TryGetEventIdx();
}
