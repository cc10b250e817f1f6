/*
 * Loads each design table by trying an ordered list of sources and keeping the first copy that
 * decodes. Initialize fills the six main tables from the shipped content, after which the two
 * Addressable methods bring in downloaded copies and the event tables. The data folder comes first
 * on both routes, so a table written there by Serialize still wins after a reload. Call Initialize
 * first: run later, it would put shipped tables back over downloaded ones.
 */
#include "data/raw/RawDataManager.h"

#include "base/Ambient.h"
#include "base/codec/Codec.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/resources/ContentAssets.h"
#include "platform/AppFolders.h"

namespace {

/// One place where a table may be; it gives nothing when the table is not there.
using Source = std::optional<Bytes> (*)(const std::string& name);

// Shared by FromDataFolder and Serialize, so that a written table is found by the next load.
Path OverridePath(const std::string& name) {
    return Ambient<AppFolders>::Get().data / (name + ".bytes");
}

std::optional<Bytes> FromDataFolder(const std::string& name) {
    return Files::ReadIfExists(OverridePath(name));
}

std::optional<Bytes> FromShippedContent(const std::string& name) {
    return Files::ReadIfExists(Ambient<AppFolders>::Get().content / "RawDatas" / (name + ".bytes"));
}

// With no ContentAssets service registered, this counts as a missing table. Error logging is off
// because a table without a downloaded copy is an ordinary case.
std::optional<Bytes> FromDownloadedContent(const std::string& name) {
    ContentAssets* downloads = ServiceSlot<ContentAssets>::Get();
    const auto stored = downloads ? downloads->LoadDownloadedBytes(name, /*logError=*/false) : nullptr;
    return stored ? std::optional(*stored) : std::nullopt;
}

// The order of the sources is their priority. A missing copy is passed over silently and a damaged
// one is logged; either way the next source is tried.
template <class Container>
std::shared_ptr<Container> FirstReadable(const std::string& name, std::initializer_list<Source> sources) {
    for (const Source source : sources) {
        try {
            // Decoding stays inside the try, so a damaged file in the data folder falls back to
            // the shipped or downloaded copy.
            if (const auto stored = source(name)) return std::make_shared<Container>(Codec::Decode<Container>(*stored));
        } catch (const std::runtime_error& error) {
            SRLog::LogErrorFormat("{} cannot be read: {}", name, error.what());
        }
    }
    return nullptr;
}

}  // namespace

template <class Container>
std::shared_ptr<Container> RawDataManager::DeSerialize(const std::string& name) const {
    auto table = FirstReadable<Container>(name, {FromDataFolder, FromShippedContent});
    if (!table) SRLog::LogErrorFormat("{} is null", name);
    return table;
}

template <class Container>
std::shared_ptr<Container> RawDataManager::DeSerializeAddressable(const std::string& name) const {
    // Stays silent when nothing is found, unlike DeSerialize, since the callers then keep what
    // they have or use a placeholder.
    return FirstReadable<Container>(name, {FromDataFolder, FromDownloadedContent});
}

template <class Container>
bool RawDataManager::Serialize(const std::string& name, const Container& table) const {
    try {
        // Encoding finishes before Files::Write is entered, so a table that fails to encode leaves
        // the existing file untouched.
        Files::Write(OverridePath(name), Codec::Encode(table));
        return true;
    } catch (const std::runtime_error& error) {
        SRLog::LogException(error);
        return false;
    }
}

template <class Container>
Container RawDataManager::Deserialize_Json(const std::string& name) const {
    // Nothing is caught here; unlike the other loaders, this one leaves failures to the caller.
    return Codec::FromJsonText<Container>(Files::ReadText(Ambient<AppFolders>::Get().data / "log" / (name + ".json")));
}

// Instantiated here, so that the header's many users need not compile the codec.
#define INSTANTIATE_FOR(Container)                                                                        \
    template std::shared_ptr<Container> RawDataManager::DeSerialize(const std::string&) const;            \
    template std::shared_ptr<Container> RawDataManager::DeSerializeAddressable(const std::string&) const; \
    template bool RawDataManager::Serialize(const std::string&, const Container&) const;                  \
    template auto RawDataManager::Deserialize_Json(const std::string&) const -> Container
// A container used with these templates from another source file needs a line here, or linking
// fails.
INSTANTIATE_FOR(RawBaseDataContainer);
INSTANTIATE_FOR(RawStringDataContainer);
INSTANTIATE_FOR(RawIAPDataContainer);
INSTANTIATE_FOR(RawMainCampDataContainer);
INSTANTIATE_FOR(RawDiamondPassDataContainer);
INSTANTIATE_FOR(RawEventDataContainer);
// The leading colons matter: in the trailing return type the bare name would find RawDataManager's
// static method, not the type.
INSTANTIATE_FOR(::RawSubCCDataContainer);
#undef INSTANTIATE_FOR

template <class Container>
void RawDataManager::LoadShipped(std::shared_ptr<const Container>& table, std::initializer_list<eReadyFlag> readyBits) {
    table = DeSerialize<Container>(Container::TableName);
    // An empty table stands in for a missing one, so the getters are not null after Initialize.
    if (!table) table = std::make_shared<Container>();
    for (const eReadyFlag bit : readyBits) SetReady(bit);
}

template <class Container>
void RawDataManager::ReloadDownloaded(std::shared_ptr<const Container>& table, eReadyFlag readyBit) {
    // Without a readable download the earlier table stays, and the ready bit is set all the same.
    if (auto downloaded = DeSerializeAddressable<Container>(Container::TableName)) table = std::move(downloaded);
    SetReady(readyBit);
}

// The bits set here add up to 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127, so IsReady holds afterwards even
// if tables were missing.
void RawDataManager::Initialize() {
    LoadShipped(_base, {eReadyFlag::RawBaseData});
    LoadShipped(_strings, {eReadyFlag::RawStringData});
    LoadShipped(_iap, {eReadyFlag::RawIAPData});
    LoadShipped(_mainCamp, {eReadyFlag::RawMainCampData});
    LoadShipped(_diamondPass, {eReadyFlag::RawDiamondPassData});
    // Event tables come with the downloads; starting does not wait for them.
    LoadShipped(_creatureCamp, {eReadyFlag::RawEventData, eReadyFlag::RawSubCCData});
}

void RawDataManager::InitializeMainDataAddressable() {
    ReloadDownloaded(_base, eReadyFlag::RawBaseData);
    ReloadDownloaded(_strings, eReadyFlag::RawStringData);
    ReloadDownloaded(_iap, eReadyFlag::RawIAPData);
}

void RawDataManager::InitializeEventDataAddressable() {
    for (const eSheetType sheet : EnumValues<eSheetType>()) {
        // The marker EVENT falls into its own category, as 1025 >> 5 is 32, and has to be excluded
        // by name.
        const bool isEvent = CategoryOf(sheet) == eSheetCategory::EVENT && sheet != eSheetType::EVENT;
        // Placeholders are not in _loadedEvents, so a later call tries those sheets again.
        if (!isEvent || _loadedEvents.contains(sheet)) continue;
        StoreEvent(sheet, DeSerializeAddressable<RawEventDataContainer>(TypeAssist::ToFileName(sheet)));
    }
}

void RawDataManager::OverrideDataError(const std::string& fileName) {
    // Success marks the sheet as loaded, so InitializeEventDataAddressable will not replace it
    // afterwards.
    StoreEvent(eSheetType::EVENT_112_SHEET, DeSerialize<RawEventDataContainer>(fileName));
}

void RawDataManager::StoreEvent(eSheetType sheet, std::shared_ptr<RawEventDataContainer> table) {
    const std::string name = TypeAssist::ToFileName(sheet);
    if (table) {
        // The name must be set before the move, because _events holds tables as const.
        table->SetEventFileName(name);
        _events[sheet] = std::move(table);
        _loadedEvents.insert(sheet);
    } else if (!_events.contains(sheet)) {
        _events[sheet] = std::make_shared<RawEventDataContainer>(name);
    }
}

std::shared_ptr<const RawEventDataContainer> RawDataManager::GetEventRaws(eSheetType sheet) const {
    const auto found = _events.find(sheet);
    return found != _events.end() ? found->second : nullptr;
}

// The reference points into the stored table. Hold the pointer from GetEventRaws as well if the
// sheet may be replaced meanwhile.
const std::vector<Raw_ObjectGeneralSpec>& RawDataManager::GetCurrentEventObjectRaws(eSheetType sheet) const {
    static const std::vector<Raw_ObjectGeneralSpec> NoRows;
    const auto table = GetEventRaws(sheet);
    return table ? table->listObjGeneral : NoRows;
}
