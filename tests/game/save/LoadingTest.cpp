/*
 * Starts the game from save folders that are damaged, incomplete or of an older shape, and checks
 * which copy is loaded and what stays untouched on disk. PlayDays leaves the preferences and
 * numbered day files, and Stamp tells which of these copies a start took. A test does its damage
 * on disk, in a single preference, or by a hook that throws from chosen file operations; then it
 * calls Start and reads Result, Stamp and IsSaveSuspended. Snapshot and Restore give each round of
 * a loop the same folder, since a start may change it.
 */
#include <random>

#include <gmock/gmock.h>

#include "save/containers/StorageKeys.h"
#include "support/SaveFolderTest.h"
#include "ui/popups/PopupManager.h"

using testing::ElementsAre;

namespace {

// Deleted stands apart from the rest: a missing file is no load error, while one that is there but
// unreadable is. The parameterised tests run over all values, so a value added here also needs its
// branch in Harm.
NAMED_ENUM(Damage, Deleted, Emptied, Cut, Noise);

class LoadingTest : public SaveFolderTest {
protected:
    // Deleted returns before the read. Noise keeps the length and replaces every byte; its
    // generator has the default seed, so a failing run can be repeated exactly.
    static void Harm(const std::string& name, Damage damage) {
        if (damage == Damage::Deleted) return Files::Remove(PathOf(name));
        Bytes bytes = Files::Read(PathOf(name));
        if (damage == Damage::Emptied) bytes.clear();
        if (damage == Damage::Cut) bytes.resize(bytes.size() / 2);
        if (damage == Damage::Noise) std::ranges::generate(bytes, std::minstd_rand());
        Files::Write(PathOf(name), bytes);
    }

    // The blank and the exclamation mark are outside the Base64 alphabet, so the value cannot be
    // decoded. The flush puts it on disk for the next start.
    void DamagePreference(std::string_view key) {
        PlayerPrefsManager::SetString(key, "not Base64!");
        Flush();
    }

    // Searches the whole text of each error event, so the message may be in any of its fields.
    bool HasReported(std::string_view message) const {
        return std::ranges::any_of(services.local->crashReporter.Events(), [&](const Json& event) {
            return event["name"].AsString() == "error" && Text::Contains(event.Dump(), message);
        });
    }
};

class DamagedFolderLoadingTest : public LoadingTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFolderLoadingTest, AnyOneFileCanBeLost) {
    PlayDays(3);
    const Folder good = Snapshot();
    // The latest play is both in the preferences and in day file 3, so losing any one file still
    // leaves a copy with stamp 3.
    for (const auto& [name, bytes] : good) {
        Restore(good);
        Harm(name, GetParam());
        Start();
        EXPECT_EQ(Stamp(), 3) << name;
        // Losing a day file goes unnoticed, because the preferences are read first. Losing the
        // preferences makes the day file the source, which counts as a plain success.
        EXPECT_EQ(Result(), name == PreferencesFile ? eLocalLoadResult::SUCCESS : eLocalLoadResult::SUCCESS_PREF);
        EXPECT_FALSE(Data().IsFirstPlayUser());
    }
}

TEST_P(DamagedFolderLoadingTest, TheNewestReadableCopyIsLoaded) {
    PlayDays(4);
    Harm(PreferencesFile, GetParam());
    // The damage adds up: after round 4 only days 3 to 1 are readable, after round 2 only day 1,
    // and the stamp follows down from 3 to 1.
    for (int day = 4; day > 1; --day) {
        Harm(DailyFile::NameOf(day), GetParam());
        Start();
        EXPECT_EQ(Stamp(), day - 1);
        EXPECT_FALSE(Data().IsSaveSuspended());
    }
    // Day 1 is loaded in either case. Deleted files look like a shorter history, while unreadable
    // ones are reported as a failure.
    EXPECT_EQ(Result(), GetParam() == Damage::Deleted ? eLocalLoadResult::SUCCESS : eLocalLoadResult::FAILED_NORMAL_2);
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedFolderLoadingTest, testing::ValuesIn(EnumValues<Damage>()));

TEST_F(LoadingTest, WithNoFileReadableNothingIsOverwritten) {
    PlayDays(3);
    for (const auto& [name, bytes] : Snapshot()) Harm(name, Damage::Noise);
    const Folder damaged = Snapshot();

    // The second start shows that the first left nothing behind that would pass for a readable
    // save or a new player.
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_EQ(Result(), eLocalLoadResult::FAILED_ALL);
        EXPECT_TRUE(Data().IsSaveSuspended());
        EXPECT_TRUE(PopupManager::Instance().IsShow(E_Resource::PopupSystemNotice));
        EXPECT_TRUE(HasReported("ERROR_LoadLocalFile_FAILED_ALL"));
        // Tries to save while saving is suspended; the comparison below fails if this reaches a
        // day file.
        SaveStamped(9);
        Flush();
    }

    const Folder after = Snapshot();
    for (const auto& [name, bytes] : damaged) {
        // The day files keep their damaged bytes in place. The preferences are written again, so
        // their damaged bytes are looked for in a copy set aside.
        EXPECT_EQ(after.at(name == PreferencesFile ? name + ".damaged-1" : name), bytes) << name;
    }
    EXPECT_THAT(FileNumbers(), ElementsAre(3, 2, 1));
}

TEST_F(LoadingTest, DamagedPreferenceCopiesAreNotReplacedByBlankOnes) {
    PlayDays(1);
    // With the only day file gone and every preference unreadable, no source is left.
    Harm("USERDATAFILE_1", Damage::Deleted);
    for (const ContainerKind& kind : ContainerKind::All()) DamagePreference(kind.key);
    // One stray old file is no reason to migrate blank ones for the rest.
    Files::WriteText(PathOf("keyvaluepair"), "{}");

    Start();
    EXPECT_EQ(Result(), eLocalLoadResult::FAILED_ALL);
    // A failed load still supplies a record of each kind, so quitting has blank records at hand
    // that it must not write.
    EXPECT_EQ(Data().MpDatas().size(), ContainerKind::All().size());
    Data().OnAppQuit();
    Flush();
    for (const ContainerKind& kind : ContainerKind::All()) {
        EXPECT_EQ(PlayerPrefsManager::GetString(kind.key), "not Base64!");
    }
}

TEST_F(LoadingTest, AReadErrorNeverMakesANewPlayer) {
    PlayDays(2);
    // Without preferences the load depends on the day files, which are the ones that fail below.
    Harm(PreferencesFile, Damage::Deleted);
    const Folder good = Snapshot();
    for (const std::string_view failing : {"examine", "list", "read"}) {
        Restore(good);
        services.files.onOperation = [&](std::string_view operation, const Path& path) {
            // The folder itself and the day files fail; the preferences can still be written, so a
            // wrongly made new player could be stored.
            const bool isSave = path == services.folders.data || Text::Contains(path.string(), "USERDATAFILE");
            if (isSave && operation == failing) throw FileError(operation, path, "Input/output error");
        };
        Start();
        // An error while looking is not proof that nothing is there, so saving stops.
        EXPECT_TRUE(Data().IsSaveSuspended()) << failing;
        SaveStamped(9);
        // Once the error has passed, the next start finds stamp 2: neither a new player nor the
        // attempted 9 was stored.
        services.files.onOperation = nullptr;
        Start();
        EXPECT_EQ(Stamp(), 2) << failing;
    }
}

TEST_F(LoadingTest, AnyDamagedOrMissingPreferenceGivesWayToTheDailyFile) {
    PlayDays(1);
    const Folder good = Snapshot();
    for (const ContainerKind& kind : ContainerKind::All()) {
        SCOPED_TRACE(kind.key);
        Restore(good);
        // Restore only puts files back. Starting here makes the damage go into this round's
        // preferences and not into those left from the previous kind.
        Start();
        DamagePreference(kind.key);
        Start();
        EXPECT_EQ(Stamp(), 1);
        // One bad key is enough to turn to the day file, instead of mixing records from both
        // sources.
        EXPECT_EQ(Result(), eLocalLoadResult::FAILED_PREF);
        EXPECT_FALSE(Data().IsSaveSuspended());

        // A missing key also leads to the day file, but without counting as a load error.
        PlayerPrefsManager::DeleteKey(kind.key);
        Flush();
        Start();
        EXPECT_EQ(Stamp(), 1);
        EXPECT_FALSE(Data().LoadResult().HasLoadError());
    }
}

/// The event camp and the creature camp: each is made new only when no source has a readable copy.
class SideCampLoadingTest : public LoadingTest, public testing::WithParamInterface<std::string_view> {
protected:
    // PlayDays leaves event currency and activated goal areas behind, so a zero or an empty list
    // marks a record made new.
    static bool IsNew() {
        return GetParam() == StorageKeys::USER_EVENT_DATA_FILENAME
                   ? Data().CurUserEventData()->Currency == 0
                   : Data().CurSubCreatureCampData()->UserGoalAreasActivated.empty();
    }
};

TEST_P(SideCampLoadingTest, ASideCampThatNoSourceHasIsMadeNew) {
    const std::string_view key = GetParam();
    PlayDays(2);
    DamagePreference(key);
    // The side camp is now unreadable in the preferences and on day 2. Day 1 still has it, so the
    // whole of day 1 is loaded rather than day 2 with a blank camp.
    const std::string damaged = DamageEntry("USERDATAFILE_2", key);
    Start();
    EXPECT_EQ(Stamp(), 1);

    // Now no source has the side camp. Going further back gains nothing, so day 2 is loaded, as
    // its 2 coins show, and just the camp is new.
    DamageEntry("USERDATAFILE_1", key);
    Start();
    EXPECT_EQ(Data().CurUserData()->Coin, 2);
    EXPECT_TRUE(IsNew());
    EXPECT_EQ(PlayerPrefsManager::GetString(key), "not Base64!");

    // The save goes to a new day file 3, so the damaged text of day 2 is still there.
    SaveStamped(3);
    EXPECT_THAT(FileNumbers(), ElementsAre(3, 2, 1));
    EXPECT_EQ(Files::ReadText(PathOf("USERDATAFILE_2")), damaged);
}

INSTANTIATE_TEST_SUITE_P(EachSideCamp, SideCampLoadingTest,
                         testing::Values(std::string_view(StorageKeys::USER_EVENT_DATA_FILENAME),
                                         std::string_view(StorageKeys::USER_SUB_CREATURE_CAMP_FILENAME)));

TEST_F(LoadingTest, ANewAccountAtTheServerDoesNotHideLocalFiles) {
    PlayDays(1);
    Harm(PreferencesFile, Damage::Deleted);
    services.Relaunch();
    // Without the preferences this check finds nothing, although day file 1 exists. SetFirstPlay
    // must not conclude from it that the player is new.
    EXPECT_FALSE(Data().CheckLocalData());
    Data().SetFirstPlay();
    EXPECT_FALSE(Data().IsFirstPlayUser());
}

TEST_F(LoadingTest, AMarkedDeviceWithNothingStoredGetsANewPlayer) {
    // The mark alone, with no container and no day file, must not count as a lost save.
    PlayerPrefsManager::SetInt("KFV", 1);
    Flush();
    Start();
    EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_NEWUSER);
    EXPECT_EQ(Data().CurUserData()->Coin, 70);
}

TEST_F(LoadingTest, ARepairFileWinsUnlessItIsDamaged) {
    PlayDays(2);
    // This is valid JSON but no save, so the file is passed over and the preferences are loaded.
    Files::WriteText(PathOf("USERDATAFILE_REPAIR"), "{}");
    Start();
    EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_PREF);

    // Day 1 serves as the repair, so stamp 1 shows that it won over the newer stamp 2.
    Files::Copy(PathOf("USERDATAFILE_1"), PathOf("USERDATAFILE_REPAIR"));
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_EQ(Stamp(), 1);
        // The repair has become day file 4, ahead of the older ones. The second start adds no
        // fifth, so it is taken in once.
        EXPECT_THAT(FileNumbers(), ElementsAre(4, 3, 2, 1));
    }
}

// Taking in a repair file is a move and a change of the preferences; a kill may land between any two of its file
// operations, and the next start still loads the repair.
TEST_F(LoadingTest, AKillWhileARepairFileIsTakenInKeepsTheRepair) {
    PlayDays(2);
    Files::Copy(PathOf("USERDATAFILE_1"), PathOf("USERDATAFILE_REPAIR"));
    const Folder good = Snapshot();

    // Starts as true only to enter the loop. The loop ends after the first round in which the
    // start finishes without being cut.
    bool isCut = true;
    int passing = 0;
    for (; isCut; ++passing) {
        SCOPED_TRACE(passing);
        Restore(good);
        int seen = 0;
        isCut = false;
        // Nothing reaches the disk after the kill.
        Start([&] {
            services.files.onOperation = [&](std::string_view operation, const Path& path) {
                // With passing at 2 the first two operations go through and the third is cut. The
                // flag stays set, so everything after it fails too.
                if (++seen > passing) isCut = true;
                if (isCut) throw FileError(operation, path, "Killed");
            };
        });
        services.files.onOperation = nullptr;
        // What the dead process could not do, such as read a text for the load error's notice, died with it.
        CountedErrors::Take();

        Start();
        EXPECT_EQ(Stamp(), 1) << "the repair is lost";
    }
    // The last round is the uncut one, so a count above 3 means that at least three starts were
    // cut. Otherwise the loop could pass without testing anything.
    EXPECT_GT(passing, 3) << "the take-in was never cut";
}

TEST_F(LoadingTest, ARepairFileWaitsForTheNextStartWhenThePreferencesCannotBeWritten) {
    PlayDays(2);
    Files::Copy(PathOf("USERDATAFILE_1"), PathOf("USERDATAFILE_REPAIR"));
    Start([&] {
        services.files.onOperation = [](std::string_view operation, const Path& path) {
            // Matching the beginning of the name also catches files written beside the preferences
            // under a longer name.
            if (path.filename().string().starts_with(PreferencesFile)) throw FileError(operation, path, "Full");
        };
    });
    services.files.onOperation = nullptr;
    // Taking in the repair needs both the move and the changed preferences. As the second is
    // impossible, the play with stamp 2 goes on and the repair file stays for later.
    EXPECT_EQ(Stamp(), 2);
    EXPECT_TRUE(Files::MayExist(PathOf("USERDATAFILE_REPAIR")));

    Start();
    EXPECT_EQ(Stamp(), 1);
    EXPECT_FALSE(Files::MayExist(PathOf("USERDATAFILE_REPAIR")));
}

// A save whose day file could not be written leaves the preferences as the only copy of the latest play; a repair
// file that cannot be moved in must not take that copy with it.
TEST_F(LoadingTest, ARepairFileThatCannotBeMovedKeepsThePreferences) {
    PlayDays(2);
    services.files.onOperation = [](std::string_view operation, const Path& path) {
        // Only day files fail to be written, so stamp 3 ends up in the preferences alone.
        if (operation == "write" && path.filename().string().starts_with("USERDATAFILE")) {
            throw FileError(operation, path, "Full");
        }
    };
    SaveStamped(3);
    services.files.onOperation = nullptr;
    Files::Copy(PathOf("USERDATAFILE_1"), PathOf("USERDATAFILE_REPAIR"));
    Start([&] {
        services.files.onOperation = [](std::string_view operation, const Path& path) {
            // The move of the repair fails, while the preferences could be changed. Clearing them
            // first would lose stamp 3.
            if (operation == "rename" && path.filename().string() == "USERDATAFILE_REPAIR") {
                throw FileError(operation, path, "Busy");
            }
        };
    });
    services.files.onOperation = nullptr;
    EXPECT_EQ(Stamp(), 3);
    CountedErrors::Take();

    Start();
    EXPECT_EQ(Stamp(), 1);
    EXPECT_FALSE(Files::MayExist(PathOf("USERDATAFILE_REPAIR")));
}

TEST_F(LoadingTest, ReadsTheSingleFileAndTheFilesOfEachContainer) {
    PlayDays(1);
    // Writes one file for each container, an older shape that is tried when neither day files nor
    // the single file exist.
    for (const ContainerKind& kind : ContainerKind::All()) Data().SaveUserDataInternal(kind.type);
    Files::Move(PathOf("USERDATAFILE_1"), PathOf("USERDATAFILE"));
    Harm(PreferencesFile, Damage::Deleted);
    Start();
    EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_OLD_DATA_TYPE_0);
    EXPECT_EQ(Stamp(), 1);

    Harm("USERDATAFILE", Damage::Deleted);
    Start();
    EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_OLD_DATA_TYPE_1);
    EXPECT_EQ(Data().CurUserEventData()->Currency, 1);

    // One unreadable container file fails the whole load, rather than giving a game with one blank
    // part.
    Harm("UO_1000", Damage::Cut);
    Start();
    EXPECT_EQ(Result(), eLocalLoadResult::FAILED_ALL);
}

TEST_F(LoadingTest, PatchesOldValues) {
    Start();
    // Plants two old values, saves them and starts again: a bubble maximum of 0 is loaded as 20,
    // and bubble type 1900401 as 1900801.
    Data().CurUserData()->CCBubbleMax = 0;
    Data().AddObj(std::make_shared<SFloatingData>(eFloatingObjType{1900401}, 0, 0, 0, eCampType::MAIN));
    SaveStamped(1);
    Start();
    EXPECT_EQ(Data().CurUserData()->CCBubbleMax, 20);
    EXPECT_EQ(Data().FloatingData()->Datas.at(0)->Type, eFloatingObjType{1900801});
}

}  // namespace
