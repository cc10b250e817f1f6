#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/DataFiles.h"
#include "save/storage/ContainerKind.h"
#include "save/storage/SaveStoreFile.h"

/// One walk along the stored copies of the state, from the newest form to the oldest: the preferences, the daily
/// files, the single file, a file for each container, and the old JSON files. It stops at the first from which every
/// container loads, so that two saves are never mixed, and notes its way in the manager's load result.
class LocalLoader : public Owner {
public:
    explicit LocalLoader(DataManager& data);

    Routine Run();
    bool CanReadFromPreferences(const ContainerKind& kind);

private:
    /// What one source holds of one container.
    struct Reading {
        const ContainerKind* kind = nullptr;
        /// Null when it is absent or damaged.
        ContainerKind::Pointer container;
        bool isAbsent = false;

        bool IsSound() const { return container || (isAbsent && kind->IsOptional()); }
    };
    using Attempt = std::vector<Reading>;

    void MakeNewPlayer();
    bool LoadPreferences();
    bool LoadDailyFiles();
    bool LoadSingleFile();
    bool LoadSaveFile(const std::string& name, eLocalLoadResult successCode);
    bool LoadWithoutDamagedCamps();
    void LoadContainerFiles();
    Routine LoadOldFiles();
    bool HasOldFiles() const;
    void ReportOlderForm(bool isLoaded, eLocalLoadResult successCode);
    void SetFailure(eLocalLoadResult code);

    Reading ReadPreference(const ContainerKind& kind);
    Reading ReadEntry(const ContainerKind& kind, const SaveStoreFile& file, std::string_view fileName);
    Reading DeSerializeMessagePack(const ContainerKind& kind);
    Reading LoadData(const ContainerKind& kind, ByteView bytes);
    std::optional<Bytes> LoadBytesFromPref(std::string_view key);
    std::optional<Bytes> LoadFile(std::string_view key);
    void SetFail_OldData(DataManager::ReadyFlag flag, eFileLoadCode code, const std::string& text);

    /// Reads all thirteen. Whatever could be read goes to the manager, to be played on if no source is whole.
    bool TrySource(const std::function<Reading(const ContainerKind&)>& read, eLocalLoadResult successCode);
    void Take(const Reading& reading);
    /// Makes the attempt the player's state, with a new container for each that it lacks.
    void Accept(const Attempt& attempt);
    void CreateMissing(const ContainerKind& kind);

    DataManager& _data;
    LocalLoadResult& _result;
    bool _isUseNewRepo = false;
    /// The first attempt that failed for nothing but a damaged side camp.
    std::optional<Attempt> _nearlyWhole;
};
