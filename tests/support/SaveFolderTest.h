#pragma once

#include <map>
#include <string>

#include "base/text/Base64.h"
#include "core/PlayerPrefsManager.h"
#include "save/containers/Containers.h"
#include "save/storage/ContainerKind.h"
#include "save/storage/SaveStorage.h"
#include "support/DesignDataTest.h"

/// Starts the game again and again on one data folder. Each saved state carries a stamp in several containers, which
/// tells which save was loaded and whether it was whole.
class SaveFolderTest : public DesignDataTest {
protected:
    using Folder = std::map<std::string, Bytes>;

    static eLocalLoadResult Result() { return Data().LoadResult().Result; }
    static Path PathOf(std::string_view name) { return SaveStorage::PathOf(name); }

    /// As after the process was killed. `beforeLoad` runs on the new services.
    void Start(const std::function<void()>& beforeLoad = [] {}) {
        Global::GameObject()->Destroy();
        world.Step(FrameSeconds);
        services.Relaunch();
        Global::Instance();
        beforeLoad();
        LoadSavedState();
        ASSERT_TRUE(Data().IsReady());
    }

    static void SaveStamped(int stamp) {
        Data().CurUserData()->Coin = stamp;
        Data().CurUserEventData()->Currency = stamp;
        Data().UserBehaviourData()->seqHouse = stamp;
        Data().CurSubCreatureCampData()->UserGoalAreasActivated = {stamp};
        Data().SaveAll(eSaveOrigin::CHEAT);
    }

    /// -1 for a mix of saves, or a new player.
    static int Stamp() {
        const int stamp = Data().CurUserData()->Coin;
        const bool isWhole = Data().CurUserEventData()->Currency == stamp &&
                             Data().UserBehaviourData()->seqHouse == stamp &&
                             Data().CurSubCreatureCampData()->UserGoalAreasActivated == std::vector{stamp};
        return isWhole ? stamp : -1;
    }

    /// A new player who saves once a day; day N has the stamp N and the file N.
    void PlayDays(int days) {
        Start();
        for (int day = 1; day <= days; ++day) {
            NextDay();
            SaveStamped(day);
        }
    }

    void NextDay() { services.clock.Advance(TimeSpan::FromDays(1)); }
    void Flush() { services.local->preferences.Flush(); }

    static std::vector<int> FileNumbers() {
        std::vector<int> numbers;
        for (const DailyFile& file : SaveStorage::GetLocalFiles()) numbers.push_back(static_cast<int>(file.number));
        return numbers;
    }

    static std::string DamageEntry(std::string_view fileName, std::string_view key) {
        SaveStoreFile file = SaveStoreFile::Open(PathOf(fileName));
        file.Put(key, AsBytes("damaged"));
        file.Write(PathOf(fileName));
        return file.ToText();
    }

    /// The files directly in the data folder.
    Folder Snapshot() const {
        Folder folder;
        for (const FileInfo& file : Files::List(services.folders.data)) {
            if (!file.isFolder) folder[file.path.filename()] = Files::Read(file.path);
        }
        return folder;
    }

    void Restore(const Folder& folder) {
        for (const auto& [name, bytes] : Snapshot()) Files::Remove(PathOf(name));
        for (const auto& [name, bytes] : folder) Files::Write(PathOf(name), bytes);
    }

    static constexpr char PreferencesFile[] = "preferences";
};
