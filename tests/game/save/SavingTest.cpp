/*
 * Checks how the game's state reaches the disk, through the preferences and one file a day, and
 * what the next start makes of it. Many tests play a few days, keep a picture of the files, make
 * file operations fail through the hook in services.files, save again and call Start to load as a
 * new launch would. SaveStamped and Stamp mark a state with a number, so a test can tell which
 * save was loaded. A hook has to be lifted before Start, or the load would meet the failure as
 * well.
 */
#include <gmock/gmock.h>

#include "base/files/Zip.h"
#include "base/text/Format.h"
#include "save/containers/MPCloudDataContainer.h"
#include "save/containers/StorageKeys.h"
#include "save/logs/MPSpecification.h"
#include "support/NewPlayerTest.h"
#include "support/SaveFolderTest.h"

using testing::ElementsAre;

namespace {

using NewPlayerSavingTest = NewPlayerTest;

class SavingTest : public SaveFolderTest {
protected:
    static std::shared_ptr<SCampObjectData> AddObject(int id) {
        auto object = std::make_shared<SCampObjectData>();
        object->ObjectID = id;
        Data().AddCampObjectData(eCampType::MAIN, object);
        return object;
    }

    static int Footprint(int id) { return ValueOr(Data().Specification().data, id); }
};

TEST_F(NewPlayerSavingTest, StartsReadyWithTheStartingState) {
    EXPECT_TRUE(Data().IsReady());
    EXPECT_TRUE(Data().IsFirstPlayUser());
    EXPECT_EQ(Data().LoadResult().Result, eLocalLoadResult::SUCCESS_NEWUSER);
    EXPECT_EQ(Data().CurUserData()->Diamond, 110);
    EXPECT_EQ(Data().MpDatas().size(), ContainerKind::All().size());
    EXPECT_TRUE(Data().CheckLocalData());
}

TEST_F(SavingTest, WritesEveryContainerInSaveOrder) {
    PlayDays(1);
    const Json file = Json::Parse(Files::ReadText(PathOf("USERDATAFILE_1")));
    std::vector<std::string> keys;
    for (const auto& [key, entry] : file.Members()) {
        keys.push_back(key);
        EXPECT_EQ(entry["value"].AsString(), PlayerPrefsManager::GetString(key));
    }
    EXPECT_THAT(keys, ElementsAre("UU_1004", "SC_1000", "CD_1000", "UO_1000", "UC_1000", "UF_1000", "UE_1000",
                                  "UB_1000", "KV_1000", "EX_1000", "IA_1000", "RW_1000", "SCC_1000"));
}

TEST_F(SavingTest, RefusesWhileNotReadyOrSuspended) {
    Data().SaveAll(eSaveOrigin::CHEAT);
    EXPECT_THAT(FileNumbers(), ElementsAre());

    PlayDays(1);
    const Folder before = Snapshot();
    // While suspended, a full save, a save of one container and the making of a new one are each
    // tried. Flush then pushes out what the preferences may still hold back, so a change kept only
    // in memory would show in the snapshot too.
    Data().SaveSuspend(true);
    SaveStamped(2);
    Data().SaveUserDataInternal(eDataType::SYSTEM);
    Data().CreateUserData(eDataType::USER);
    Flush();
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SavingTest, StartsAFileEachDayAndRotates) {
    PlayDays(10);
    Files::WriteText(PathOf("USERDATAFILE_x"), "not a daily file");
    EXPECT_THAT(FileNumbers(), ElementsAre(10, 9, 8, 7, 6));
    // It is still the tenth day, so no file 11 appears. With the stray name in the folder the save
    // leaves four numbered files instead of five, dropping file 6.
    SaveStamped(11);
    EXPECT_THAT(FileNumbers(), ElementsAre(10, 9, 8, 7));

    const Bytes yesterday = Files::Read(PathOf("USERDATAFILE_9"));
    // With today's file gone, a save on the same day must not write over the newest one left,
    // which is yesterday's backup.
    Files::Remove(PathOf("USERDATAFILE_10"));
    SaveStamped(12);
    EXPECT_EQ(Files::Read(PathOf("USERDATAFILE_9")), yesterday);
}

TEST_F(SavingTest, AFailedWriteCostsNoBackup) {
    PlayDays(5);
    const Bytes yesterday = Files::Read(PathOf("USERDATAFILE_5"));
    NextDay();
    services.files.onOperation = [](std::string_view operation, const Path& path) {
        if (operation == "write" && Text::Contains(path.string(), "USERDATAFILE"))
            throw FileError(operation, path, "No space left on device");
    };
    // Old files may go only once the new one is in place. Dropping file 1 before the failed write
    // would leave four backups, 5 to 2.
    SaveStamped(6);
    EXPECT_THAT(FileNumbers(), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_EQ(services.log.Count("The game is not saved. Cannot write"), 1);

    services.files.onOperation = nullptr;
    SaveStamped(6);
    EXPECT_THAT(FileNumbers(), ElementsAre(6, 5, 4, 3, 2));
    EXPECT_EQ(Files::Read(PathOf("USERDATAFILE_5")), yesterday);
}

TEST_F(SavingTest, AFailedFolderSyncCostsNoBackupAndLeavesThePreferencesToWrite) {
    PlayDays(5);
    NextDay();
    const Path folder = PathOf(PreferencesFile).parent_path();
    int preferenceWrites = 0;
    bool isSyncFailing = true;
    services.files.onOperation = [&](std::string_view operation, const Path& path) {
        preferenceWrites += operation == "rename" && path == PathOf("preferences.tmp");
        if (isSyncFailing && operation == "sync" && path == folder)
            throw FileError(operation, path, "Input/output error");
    };
    SaveStamped(6);
    // The sync fails after the renames, so file 6 is already there, but the save has not held and
    // the rotation waits: six files stay instead of five.
    EXPECT_THAT(FileNumbers(), ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_EQ(services.log.Count("The game is not saved. Cannot sync"), 1);
    EXPECT_EQ(services.log.Count("The preferences are not saved. Cannot sync"), 1);

    isSyncFailing = false;
    preferenceWrites = 0;
    // No save is asked for here. The preferences still count as unwritten, so their own delay
    // running out has to bring exactly one more write.
    services.Advance(PreferenceStore::WriteDelay.TotalSeconds());
    EXPECT_EQ(preferenceWrites, 1);
    NextDay();
    SaveStamped(7);
    EXPECT_THAT(FileNumbers(), ElementsAre(7, 6, 5, 4, 3));
}

TEST_F(SavingTest, SyncsBothNewCopiesThenRenamesThePreferencesFirstThenSyncsTheFolderOnce) {
    PlayDays(1);
    std::vector<std::string> steps;
    services.files.onOperation = [&](std::string_view operation, const Path& path) {
        if (operation == "rename" || operation == "sync") steps.push_back(std::string(operation) + " " + path.string());
    };
    SaveStamped(2);
    const std::string file = PathOf("USERDATAFILE_1.tmp").string();
    const std::string preferences = PathOf("preferences.tmp").string();
    // Both copies are synced before either is renamed, so no name can point to contents that are
    // not on the disk yet. The folder's sync comes last because it is what makes the renames
    // themselves last, and one covers both as they share the folder.
    EXPECT_THAT(steps, ElementsAre("sync " + preferences, "sync " + file, "rename " + preferences, "rename " + file,
                                   "sync " + PathOf(PreferencesFile).parent_path().string()));
}

TEST_F(SavingTest, AFailedSyncOfTheSecondCopyLeavesBothOldFilesAndRenamesNothing) {
    PlayDays(5);
    NextDay();
    const Folder before = Snapshot();
    int renames = 0;
    services.files.onOperation = [&](std::string_view operation, const Path& path) {
        renames += operation == "rename";
        if (operation == "sync" && path == PathOf("preferences.tmp"))
            throw FileError(operation, path, "No space left on device");
    };
    SaveStamped(6);
    // One rename alone would leave the preferences and the day's file from different saves, so a
    // failed sync has to stop both.
    EXPECT_EQ(renames, 0);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(services.log.Count("The game is not saved. Cannot sync"), 1);
    EXPECT_EQ(services.log.Count("The preferences are not saved. Cannot sync"), 1);

    services.files.onOperation = nullptr;
    Start();
    EXPECT_EQ(Stamp(), 5);
    EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_PREF);
}

// A caller that must not go on unless the state is on the disk (a purchase before it is confirmed) hears whether
// the save held, whichever of its steps failed.
TEST_F(SavingTest, ASaveTellsWhetherItHeld) {
    PlayDays(1);
    const Path folder = PathOf(PreferencesFile).parent_path();
    const struct {
        const char* name;
        bool isHeld;
        std::function<bool(std::string_view, const Path&)> fails;
    } cases[] = {
        {"nothing fails", true, [](std::string_view, const Path&) { return false; }},
        {"the day's file cannot be written", false,
         [](std::string_view operation, const Path& path) {
             return operation == "write" && Text::Contains(path.string(), "USERDATAFILE");
         }},
        {"the preferences cannot be written", false,
         [](std::string_view operation, const Path& path) {
             return operation == "write" && Text::Contains(path.string(), "preferences");
         }},
        {"the folder cannot be synced", false,
         [&](std::string_view operation, const Path& path) { return operation == "sync" && path == folder; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        services.files.onOperation = [&](std::string_view operation, const Path& path) {
            if (test.fails(operation, path)) throw FileError(operation, path, "No space left on device");
        };
        Data().CurUserData()->Pearl += 1;
        EXPECT_EQ(Data().SaveAll(eSaveOrigin::CHEAT), test.isHeld);
        services.files.onOperation = nullptr;
    }

    // No file operation fails from here on: a save refused while suspended, or one with a
    // container missing, must answer false just the same.
    Data().SaveSuspend(true);
    EXPECT_FALSE(Data().SaveAll(eSaveOrigin::CHEAT));
    Data().SaveSuspend(false);
    Data().SetUserData(nullptr);
    EXPECT_FALSE(Data().SaveAll(eSaveOrigin::CHEAT));
}

TEST_F(SavingTest, ASaveAfterFailedOnesStoresItsOwnState) {
    // The stamps are all one byte long, so each state differs from the others only in its bytes, not in its size.
    PlayDays(1);
    const auto failPreferences = [&](bool isFailing) {
        services.files.onOperation = [isFailing](std::string_view operation, const Path& path) {
            if (isFailing && operation == "write" && Text::Contains(path.string(), "preferences"))
                throw FileError(operation, path, "No space left on device");
        };
    };
    // Each pair is a stamp and whether its save fails. The last pair of a case succeeds, and its
    // stamp must be the one loaded. In the second case 13 is stored, 14 and 15 fail, and 13 is
    // saved again, so what the failed saves left in memory must not pass for what is stored.
    const struct {
        const char* name;
        std::vector<std::pair<int, bool>> saves;
    } cases[] = {
        {"the state of a failed save saved again", {{12, true}, {12, false}}},
        {"a state saved after failed saves of others", {{13, false}, {14, true}, {15, true}, {13, false}}},
        {"the state before a failed save", {{16, false}, {17, true}, {16, false}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        for (const auto& [stamp, isFailing] : test.saves) {
            failPreferences(isFailing);
            SaveStamped(stamp);
        }
        failPreferences(false);
        Start();
        EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_PREF);
        EXPECT_EQ(Stamp(), test.saves.back().first);
    }
}

TEST_F(SavingTest, AContainerThatCannotBeWrittenKeepsItsLastCopy) {
    PlayDays(1);
    Data().SetUserData(nullptr);
    Data().SaveAll(eSaveOrigin::CHEAT);
    Start();
    EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_PREF);
    // Without the preferences the load has to turn to the day's file, so this checks that the
    // profile's copy there was kept too.
    Files::Remove(PathOf(PreferencesFile));
    Start();
    EXPECT_EQ(Stamp(), 1);
}

TEST_F(SavingTest, QuittingSaves) {
    PlayDays(1);
    Data().CurUserData()->Pearl = 9;
    Data().OnAppQuit();
    Start();
    EXPECT_EQ(Data().CurUserData()->Pearl, 9);
}

/// Whether the save is a day's first, and whether the failure lasts.
class InterruptedSavingTest : public SaveFolderTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(InterruptedSavingTest, LeavesTheOldStateOrTheNewWhole) {
    const auto [isNewDay, isLasting] = GetParam();
    PlayDays(5);
    const Folder good = Snapshot();
    if (isNewDay) NextDay();

    bool hasFailed = true;
    int passing = 0;
    // Each round moves the failure one operation further on. The loop ends with the first round in
    // which the save finishes before reaching it, so the number of operations need not be known
    // here.
    for (; hasFailed; ++passing) {
        SCOPED_TRACE(passing);
        Restore(good);
        Start();
        // FailFrom keeps failing after the first failure, while FailOnce lets the save's later
        // operations go through.
        isLasting ? services.files.FailFrom(passing) : services.files.FailOnce(passing);
        SaveStamped(6);
        hasFailed = services.files.HasFailed();
        services.files.Heal();

        Start();
        // A cut save may show as 5 or 6, since the failure can land after the new state is in
        // place. A save that was not cut must show as 6.
        EXPECT_THAT(Stamp(), testing::AnyOf(hasFailed ? 5 : 6, 6));
        EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_PREF);

        // Good preferences could hide a broken daily file, so the same check runs again with only
        // the daily files to load.
        Files::Remove(PathOf(PreferencesFile));
        Start();
        EXPECT_THAT(Stamp(), testing::AnyOf(hasFailed ? 5 : 6, 6));
        EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS);
    }
    // The count goes up after the last round as well, so a save that never failed would leave it
    // at 1.
    EXPECT_GT(passing, 1) << "the save was never cut";
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, InterruptedSavingTest, testing::Combine(testing::Bool(), testing::Bool()));

// A kill may land between the two files of a save. The last finished save here has no event camp, and the cut one
// brings the first; whichever file reached the disk, the next start loads one save whole.
TEST_F(SavingTest, AKillBetweenItsFilesLoadsOneSaveWhole) {
    PlayDays(4);
    // The camp has to go from memory, from the preferences and from the older daily files, or a
    // load could find it in a copy of an earlier day.
    Data().SetUserEventData(nullptr);
    PlayerPrefsManager::DeleteKey(StorageKeys::USER_EVENT_DATA_FILENAME);
    for (const DailyFile& file : SaveStorage::GetLocalFiles()) Files::Remove(PathOf(file.name));
    NextDay();
    Data().CurUserData()->Coin = 5;
    Data().SaveAll(eSaveOrigin::CHEAT);  // holds all but the camp that is not there
    const Folder good = Snapshot();

    bool isCut = true;
    int renames = 0;
    for (; isCut; ++renames) {
        SCOPED_TRACE(renames);
        Restore(good);
        Start();
        ASSERT_EQ(Data().CurUserData()->Coin, 5);
        int seen = 0;
        isCut = false;
        // Nothing reaches the disk after the kill.
        services.files.onOperation = [&](std::string_view operation, const Path& path) {
            // Lets as many renames through as the round's number and cuts at the next. With
            // renames at 1 the first makes seen 1 and passes, the second makes it 2 and cuts,
            // which falls between the two files.
            if (operation == "rename" && ++seen > renames) isCut = true;
            if (isCut) throw FileError(operation, path, "Killed");
        };
        SaveStamped(6);
        services.files.onOperation = nullptr;

        Start();
        if (Data().CurUserData()->Coin == 5) {
            EXPECT_EQ(Data().CurUserEventData()->Currency, 0) << "the event camp of the cut save";
        } else {
            EXPECT_EQ(Stamp(), 6);
        }
    }
    // Two renames mean that rounds 0 and 1 are cut and round 2 runs through, leaving the count at
    // 3. A save with one rename would stop at 2.
    EXPECT_GT(renames, 2) << "the save was never cut between its files";
}

TEST_F(SavingTest, TheFootprintFollowsTheMainCampAndSurvivesDamage) {
    PlayDays(1);
    AddObject(7);
    // Two objects with id 7 are added and one is removed, and the copy put in the event camp does
    // not count, so 1 is left.
    Data().RemoveCampObjectData(eCampType::MAIN, AddObject(7));
    Data().AddCampObjectData(eCampType::EVENT, Data().CampObjectData()->Datas.front()->Clone());
    EXPECT_EQ(Footprint(7), 1);

    for (const char* key : {"specification_20250116", "specification_ref"}) {
        SaveStamped(1);
        PlayerPrefsManager::SetString(key, "AAAA");
        Flush();
        Start();
        EXPECT_EQ(Footprint(7), 1) << key;
    }
    SaveStamped(1);
    EXPECT_EQ(PlayerPrefsManager::GetString("specification_ref"), R"(["20250116"])");
}

TEST_F(SavingTest, EndingAnEventDropsOnlyItsBubbles) {
    Start();
    for (const eCampType camp : {eCampType::SUB_CREATURE, eCampType::EVENT, eCampType::MAIN}) {
        Data().AddObj(std::make_shared<SFloatingData>(eFloatingObjType::BUBBLE, 0, 0, 0, camp));
    }
    Data().ClearEventFloatingObjs();
    // The bubbles went in as SUB_CREATURE, EVENT, MAIN, yet the one added last is expected first,
    // so the list does not keep the order of adding.
    const auto& left = Data().FloatingData()->Datas;
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0]->CampType, eCampType::MAIN);
    EXPECT_EQ(left[1]->CampType, eCampType::SUB_CREATURE);
}

TEST_F(SavingTest, TheSupportArchiveHoldsEveryCopyAndThreeSnapshots) {
    PlayDays(4);
    Data().SaveUserDataInternal(eDataType::SYSTEM);
    const auto entries = Zip::Unpack(Base64::Decode(Data().TryGetZipActualSaveFilesBase64String().value())).value();

    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const Zip::Entry& entry : entries) names.push_back(entry.name);
    EXPECT_EQ(Text::Join(names, " "),
              "PREF_UU_1004 PREF_CD_1000 PREF_UB_1000 PREF_UE_1000 PREF_KV_1000 PREF_UO_1000 PREF_UC_1000 PREF_UF_1000 "
              "PREF_EX_1000 PREF_IA_1000 PREF_RW_1000 SC_1000 PREF_SC_1000 PREF_SCC_1000 USERDATAFILE_4 USERDATAFILE_3 "
              "USERDATAFILE_2 USERDATAFILE_1 specification_20250117 specification_20250118 specification_20250119 "
              "SaveHistory LoadLog DeviceInfo");
    EXPECT_EQ(SaveStoreFile::Parse(AsText(entries.front().bytes)).Get("UU_1004"),
              SaveStorage::NewestFileEntry("UU_1004"));
    EXPECT_THAT(ToText(entries.back().bytes),
                testing::StartsWith("UID: N/A\nDevicePlatform: Test\nDeviceID: test-device\n"));
    // Four days make four snapshots and three are kept, so the first day's is deleted from the
    // preferences and not merely left out of the archive.
    EXPECT_FALSE(PlayerPrefsManager::HasKey("specification_20250116"));
}

TEST_F(SavingTest, ACloudCopyReplacesTheStateAndLiftsASuspension) {
    PlayDays(1);
    AddObject(7);
    const auto copy = MPCloudDataContainer::Capture(Data());
    // A decimal comma must be read as a point: 12,5 becomes 12.5.
    copy->DataInfo->TotalSpentDollar = "12,5";
    copy->DataInfo->ShowRewardAdCount = "3";
    SaveStamped(2);

    // Suspended and with its preferences emptied, the game can start at stamp 1 only if applying
    // the copy lifts the suspension and stores the state.
    Data().SaveSuspend(true);
    services.local->preferences.DeleteAll();
    Data().ResetAll(true);
    Data().ApplyServerData(*copy);
    Start();
    EXPECT_EQ(Stamp(), 1);
    EXPECT_EQ(Footprint(7), 1);
    EXPECT_EQ(services.local->preferences.GetFloat("TOTAL_SPENT_DOLLAR"), 12.5f);
    EXPECT_EQ(PlayerPrefsManager::GetInt("show_reward_ad_count"), 3);
}

TEST_F(SavingTest, RecordsReplacedByNoneCanBeClearedAndCloudCopied) {
    PlayDays(1);
    const auto copy = MPCloudDataContainer::Capture(Data());
    // These drop the records inside the containers, while the containers stay. Neither ResetAll
    // nor applying the copy may need a record to be there.
    Data().SetCurUserData(nullptr);
    Data().SetCurUserEventData(nullptr);
    Data().SetCurSubCreatureCampData(nullptr);
    EXPECT_EQ(Data().GetEventLocalDataEndTime(), Data().GetEventLocalDataStartTime());
    EXPECT_FALSE(Data().IsOTOPurchasable());
    Data().ResetAll(true);
    Data().ApplyServerData(*copy);
    EXPECT_EQ(Stamp(), 1);

    // Here the container itself is gone, not just its record.
    Data().SetUserEventData(nullptr);
    Start();
    EXPECT_TRUE(services.log.Contains("MpDatas item value(EVENT_CAMP) is null. Ready ? True"));
    EXPECT_EQ(Stamp(), 1);
}

TEST_F(SavingTest, ACloudCopyOfAnotherEventBringsNoEventCamp) {
    PlayDays(1);
    const auto copy = MPCloudDataContainer::Capture(Data());
    // The live event is changed after the copy was taken, so the two no longer match. The profile
    // still comes from the copy, with its Coin of 1, while the event camp stays empty.
    Data().CurUserEventData()->EventUID = 106;
    Data().ResetAll(true);
    Data().ApplyServerData(*copy);
    EXPECT_EQ(Data().CurUserData()->Coin, 1);
    EXPECT_EQ(Data().CurUserEventData()->Currency, 0);
}

}  // namespace
