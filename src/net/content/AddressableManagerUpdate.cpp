/*
 * Runs one content update as a routine: open the store, fetch the catalogue, download and apply
 * the design data, work out what the player's belongings need, then download the art. The steps
 * report progress through callbacks kept as members and record failures in
 * `_isDownloadIncomplete`, so a failed download does not stop the steps after it. If the store
 * cannot be opened or the network is off, `ApplyLocalAddressable` applies what the device has
 * instead. The targets come from the owned objects and creatures, looked up in the specs, and for
 * this the design data has to be applied first.
 */
#include <algorithm>

#include "analytics/AppEventManager.h"
#include "base/Ambient.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/services/FirebaseWrapper.h"
#include "core/utils/Ids.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "net/NetworkManager.h"
#include "net/content/AddressableManager.h"
#include "net/content/SkinKey.h"
#include "save/DataManager.h"
#include "save/creatures/MPCreature.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/MPFloatingObj.h"

namespace {

constexpr int MaxFailedStarts = 4;
constexpr double CatalogueTimeoutSeconds = 15;
/// Event ids are counted from here, and their art from 1.
constexpr int EventIdBase = 100;
/// The chain, within each event, of the keepsakes that stay on the main camp.
constexpr int EventKeepsakeChain = 999;

// The newer families, which only a newer design table describes.
bool IsNewerCreatureChain(int chainID) {
    return chainID >= 5200 && chainID <= 5298;
}

bool IsNewerObjectChain(int chainID) {
    return (chainID >= 6200 && chainID <= 6298) || (chainID >= 1800 && chainID <= 1899) ||
           IsNewerCreatureChain(chainID);
}

void Report(std::string_view loadingType, std::string_view errorMessage = {}) {
    AppEventManager::Instance().SendLoading(loadingType, -1, errorMessage);
}

/// Each once, in the order found.
std::vector<int> OwnedObjectIDs() {
    std::vector<int> ids;
    const auto add = [&](const RecordList<SCampObjectData>& objects) {
        for (const auto& object : objects) {
            if (std::ranges::find(ids, object->ObjectID) == ids.end()) ids.push_back(object->ObjectID);
        }
    };
    const DataManager& data = Global::DataMgr();
    if (data.CampObjectData()) add(data.CampObjectData()->Datas);
    if (!data.FloatingData()) return ids;
    for (const auto& bubble : data.FloatingData()->Datas) add(bubble->ObjectDatas);
    return ids;
}

std::optional<Catalogue> ReadCatalogue(const HttpResponse& answer) {
    // A failed answer and an unreadable catalogue both give an empty result, so the caller has one
    // case to handle.
    if (!answer.IsSuccess()) return std::nullopt;
    try {
        return Catalogue::Parse(answer.body);
    } catch (const std::runtime_error& error) {
        SRLog::LogErrorFormat("The content server's catalogue is refused: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void AddressableManager::DownloadResources(Callback<std::int64_t> onDataUpdateStart,
                                           Callback<std::int64_t> onResourceUpdateStart,
                                           Callback<float> onDataUpdateProgress,
                                           Callback<float> onResourceUpdateProgress, Callback<> onComplete) {
    _onDataUpdateStart = std::move(onDataUpdateStart);
    _onResourceUpdateStart = std::move(onResourceUpdateStart);
    _onDataUpdateProgress = std::move(onDataUpdateProgress);
    _onResourceUpdateProgress = std::move(onResourceUpdateProgress);
    _onComplete = std::move(onComplete);
    // The earlier run stops before the new one starts, as both would write the same members. Its
    // callbacks are already replaced, so its `onComplete` does not come.
    _coroutine.Stop();
    _coroutine = Mono().StartRoutine(DownloadResourcesInternal());
}

Routine AddressableManager::DownloadResourcesInternal() {
    _isDownloadIncomplete = false;
    // Up to four attempts: failures raise the count to 1, 2 and 3, with a retry after each, and
    // the fourth ends the loop. The count is a member and carries over to later runs.
    bool isOpen = TryOpenStore();
    while (!isOpen && ++_retryCount < MaxFailedStarts) isOpen = TryOpenStore();
    if (!isOpen) Report("Retry_Failed_Addressable_Initialize");
    co_await NextFrame();

    if (!isOpen || !NetworkManager::Instance().IsNetworkOn()) {
        // Calls `_onComplete` itself, so the routine returns here to keep it to one call.
        ApplyLocalAddressable();
        co_return;
    }
    co_await UpdateCatalog();
    co_await UpdateGameData();
    ApplyGameData();
    Report("ApplyGameData");
    SetDownloadTargets();
    Report("SetDownloadTargets");
    co_await UpdateGameResources();
    // After a failure the HUD goes on offering the download.
    if (!_isDownloadIncomplete) _hasDownloadTarget = false;
    _onComplete();
}

bool AddressableManager::TryOpenStore() {
    Report("Start_Addressable_Initialize");
    try {
        _store.Open();
        return true;
    } catch (const std::runtime_error& error) {
        // Clears the cache so that the next attempt does not start from the state that failed.
        _store.ClearCache();
        Report("Addressable_Initialize_Error", error.what());
        return false;
    }
}

Routine AddressableManager::UpdateCatalog() {
    Report("Check_Catalog");
    // The response callback writes into this frame. Tying it to a local of the same frame keeps a
    // late answer away from a routine that was stopped.
    const Owner waiting;
    std::optional<HttpResponse> answer;
    Ambient<HttpClient>::Get().Send(
        {.url = LoadPath() + "/" + Catalogue::FileName, .timeout = TimeSpan::FromSeconds(CatalogueTimeoutSeconds)},
        {&waiting, [&](const HttpResponse& response) { answer = response; }});
    // Has no limit of its own: it relies on the request's timeout to bring an answer.
    co_await Until([&] { return answer.has_value(); });

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the wait ends only once it is set.
    std::optional<Catalogue> offered = ReadCatalogue(*answer);
    // The catalogue in use stays, and the update goes on with it.
    if (!offered) {
        _isDownloadIncomplete = true;
    } else if (offered->version != _store.Current().version) {
        _store.RemoveUnlistedBundles();
        // Built before `offered` is moved from. `KeyText` ends in a separator, so the id "A" gives
        // "Update_Catalog_A, ".
        const std::string ids = KeyText({offered->id});
        Report("Update_Catalog_" + ids);
        try {
            _store.Adopt(*std::move(offered));
            Report("Succeeded_Update_Catalog_" + ids);
        } catch (const FileError&) {
            _isDownloadIncomplete = true;
            Report("Failed_Update_Catalog_" + ids);
        }
    }
    Report("End_Check_Catalog");
}

Routine AddressableManager::DownloadWithProgress(Keys keys, Callback<float> onProgress, bool& hasSucceeded) {
    const Download download = DownloadDependenciesAll(keys);
    while (download && !download->IsDone()) {
        onProgress(download->Progress());
        co_await NextFrame();
    }
    // A null download counts as a failure. The flag refers to a local of the awaiting routine,
    // which must therefore stay suspended until this one ends.
    hasSucceeded = download && download->HasSucceeded();
    if (!hasSucceeded) _isDownloadIncomplete = true;
}

Routine AddressableManager::UpdateGameData() {
    const Keys keys{"EventConfig", "MainData", "EventData"};
    const std::int64_t size = GetDownloadSize(keys);
    _onDataUpdateStart(size);
    bool hasSucceeded = false;
    if (size > 0) co_await DownloadWithProgress(keys, _onDataUpdateProgress, hasSucceeded);
    // Comes after a failure or with nothing to fetch too, so that a progress bar fills up.
    _onDataUpdateProgress(1);
    Report("DataDownload_End");
}

std::string AddressableManager::CurrentEventKey() {
    return fmt::format("Event_{}", static_cast<int>(Global::SpecMgr().CurEventSkinType()));
}

Routine AddressableManager::UpdateGameResources() {
    Keys keys = _downloadTargetSkinList;
    // Asked for after the data is applied, which can change the current event. The player's list
    // is copied, so these labels do not become targets of their own.
    for (const std::string& key : Keys{CurrentEventKey(), "Event_All", "Event_Separated"}) {
        if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    }
    const std::int64_t size = GetDownloadSize(keys);
    _onResourceUpdateStart(size);
    if (size > 0) {
        bool hasSucceeded = false;
        co_await DownloadWithProgress(keys, _onResourceUpdateProgress, hasSucceeded);
        if (hasSucceeded) Report("ResourcesDownload_Complete");
    } else {
        Report("ResourcesDownload_Not_Required");
    }
    _onResourceUpdateProgress(1);
    Report("ResourcesDownload_End");
}

void AddressableManager::ApplyGameData() {
    RawDataManager::Instance().InitializeMainDataAddressable();
    RawDataManager::Instance().InitializeEventDataAddressable();
    Global::SpecMgr().ReInitCampSpec();
    Global::DataMgr().SetEventConfig();
    Global::SpecMgr().ReInitEventData();
    _onDataUpdateProgress(1);
}

void AddressableManager::ApplyLocalAddressable() {
    // Set even if nothing turns out to be missing, since the server was not asked for a newer
    // catalogue.
    _isDownloadIncomplete = true;
    ApplyGameData();
    SetDownloadTargets();
    if (_hasDownloadTarget) {
        const std::string prefix = "AddressableManager / DownloadResourcesInternal / ";
        SRLog::LogErrorFormat("{}업데이트 필요한 스킨 리소스가 있음", prefix);
        if (_downloadTargetMainData) SRLog::LogErrorFormat("{} - MainData", prefix);
        for (const std::string& key : _downloadTargetSkinList) SRLog::LogErrorFormat("{} - {}", prefix, key);
    }
    _onComplete();
}

void AddressableManager::SetDownloadTargets() {
    _downloadTargetSkinList.clear();
    // Feeds `_hasDownloadTarget` and the log only; the fetching of "MainData" is left to
    // `UpdateGameData`, which asks for it whatever this says.
    _downloadTargetMainData = false;
    try {
        for (const int objectID : OwnedObjectIDs()) SelectForObject(objectID);
        if (const auto& creatures = Global::DataMgr().CreatureData()) {
            for (const auto& creature : creatures->Datas) SelectForCreature(creature->CreatureID);
        }
    } catch (const std::exception& error) {
        // Targets found before the exception still count below.
        FirebaseWrapper::LogException(error);
    }
    _hasDownloadTarget = !_downloadTargetSkinList.empty() || _downloadTargetMainData;
}

void AddressableManager::SelectForObject(int objectID) {
    if (const auto spec = Global::SpecMgr().TryGetObjectSpec(objectID)) {
        return AddDownloadTarget(SkinKey(spec->SkinName, spec->Level, spec->IsUsingCommonRss));
    }
    if (const auto id = Utils::ParseEventObjectID(objectID); id.eventChainID == EventKeepsakeChain) {
        // A keepsake without a spec has its art under its event's own label: event 103 gives
        // "Event3_Objects".
        AddDownloadTarget(fmt::format("Event{}_Objects", id.eventID - EventIdBase));
    }
    if (IsNewerObjectChain(Utils::ParseObjectID(objectID).chainID)) _downloadTargetMainData = true;
}

void AddressableManager::SelectForCreature(int creatureID) {
    if (const auto spec = Global::SpecMgr().TryGetCreatureSpec(creatureID)) {
        AddDownloadTarget(SkinKey(spec->SkinName, spec->Level));
    } else if (IsNewerCreatureChain(Utils::ParseObjectID(creatureID).chainID)) {
        _downloadTargetMainData = true;
    }
}

void AddressableManager::AddDownloadTarget(const std::string& key) {
    const bool isListed = std::ranges::find(_downloadTargetSkinList, key) != _downloadTargetSkinList.end();
    // Several belongings can share a skin, so a listed key is dropped before the lookup. A key the
    // catalogue does not know counts as needed and is listed.
    if (!isListed && NeedResourceDownload(key)) _downloadTargetSkinList.push_back(key);
}
