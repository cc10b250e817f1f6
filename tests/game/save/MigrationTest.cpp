/*
 * Starts the game from the oldest save shape, one JSON file per container, and checks its
 * conversion into the present records. The fixture writes a user and a camp file; tests add or
 * encipher others before they call Start. The NEW_REPO preference marks a finished conversion, so
 * a failed one must leave it unset for the old files to be read again.
 */
#include "core/utils/DataFiles.h"
#include "save/legacy/LegacyContainers.h"
#include "scenes/Loader.h"
#include "support/SaveFolderTest.h"

namespace {

constexpr char Key[] = "0123456789abcdefghijklmnopqrstuv";

class MigrationTest : public SaveFolderTest {
protected:
    // The time is above 2^53, where a double cannot hold its last digit, so it must be read as an
    // integer. The unknown field must not stop the parser.
    MigrationTest() {
        Files::WriteText(PathOf("userdata"), R"({"_coin":555,"newmembertime":637400000000000001,"unknown":[]})");
        Files::WriteText(PathOf("campobj"),
                         R"({"listObjects":[{"objectID":7,"x":3,"chargeData":{"chargedItems":[-1]}}]})");
    }

    // The key does not outlast Start, so a test that needs it while loading sets it in Start's
    // callback.
    void SetKey(const std::string& key) { services.local->settings.Set(Utils::PkeySetting, key); }
};

TEST_F(MigrationTest, ConvertsTheOldFilesOnce) {
    // The file starts with a UTF-8 byte order mark, which the parser has to skip. Of the value 255
    // the low two bits remain, giving 3.
    Files::WriteText(PathOf("uex"),
                     "\xEF\xBB\xBF"
                     R"({"listObjectExp":[{"id":7,"value":255}]})");
    Files::WriteText(PathOf("campcreature"), R"({"listCreatures":[{"creatureID":9,"_stamina":4}]})");
    Files::WriteText(PathOf("floatingobj"), R"({"Datas":[{"_type":1900301,"_pos":{"x":1.5,"y":2,"z":0},
        "_objectDatas":[{"objectID":7}],"_overlappingData":[{"objectID":7},{"objectID":7}]}]})");
    Start();
    EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_OLD_DATA_TYPE_2);
    EXPECT_EQ(PlayerPrefsManager::GetInt("NEW_REPO"), 1);

    // Killed before the first save.
    Flush();
    // The converted records come from the preferences now, since no day file has been saved.
    Start();
    EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_PREF);
    EXPECT_EQ(Data().CurUserData()->Coin, 555);
    // The old file has no diamonds, so the amount of a new user stays.
    EXPECT_EQ(Data().CurUserData()->Diamond, 110);
    EXPECT_EQ(Data().CurUserData()->Newmembertime, 637400000000000001);
    EXPECT_EQ(Data().CampObjectData()->Datas.at(0)->ChargeData->ChargedItems(), std::vector{-1});
    EXPECT_EQ(Data().CreatureData()->Datas.at(0)->Stamina, 4);
    EXPECT_EQ(Data().UserExperienceData()->dictListObjectExp.at(7), EUserObjectExperience{3});

    const SFloatingData& bubble = *Data().FloatingData()->Datas.at(0);
    EXPECT_EQ(bubble.Type, eFloatingObjType::BUBBLE_DIAPASS_NORMAL);
    EXPECT_EQ(bubble.Pos.x, 1.5f);
    // The old bubble stores no count: it is itself plus the two overlapping records.
    EXPECT_EQ(bubble.Overlapping, 3);
    EXPECT_EQ(bubble.OverlappingData.size(), 2);
}

TEST_F(MigrationTest, DoesNotAddToWhatAFailedAttemptLeft) {
    Start();
    // Without the mark and one container the conversion runs again over records that are already
    // there; the camp must end with one object, not two.
    PlayerPrefsManager::DeleteKey("NEW_REPO");
    PlayerPrefsManager::DeleteKey("UU_1004");
    Flush();
    Start();
    EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_OLD_DATA_TYPE_2);
    EXPECT_EQ(Data().CampObjectData()->Count(), 1);
}

TEST_F(MigrationTest, AnEncipheredFileWaitsForItsKey) {
    SetKey(Key);
    Files::WriteText(PathOf("campobj"), Utils::TryEncryptString(Files::ReadText(PathOf("campobj"))).text);
    Start();
    EXPECT_EQ(Result(), eLocalLoadResult::FAILED_ALL);
    EXPECT_TRUE(services.log.Contains("ObjectData / DECRYPT_FAILED"));
    // The title screen's play step, which follows every load, leaves the old files to be read again.
    Loader::MarkNewRepository();
    // Setting the mark here would hide the old files for good, even once the key is there.
    EXPECT_EQ(PlayerPrefsManager::GetInt("NEW_REPO"), 0);
    SaveStamped(1);
    Flush();

    Start([&] { SetKey(Key); });
    EXPECT_EQ(Result(), eLocalLoadResult::SUCCESS_OLD_DATA_TYPE_2);
    EXPECT_EQ(Data().CampObjectData()->Count(), 1);
}

TEST_F(MigrationTest, EachKindOfFileHasItsCode) {
    // No key is set yet, so even good text cannot be enciphered.
    EXPECT_EQ(Utils::TryEncryptString("{}").code, eFileSaveCode::ENCRYPT_FAILED);
    SetKey(Key);
    EXPECT_EQ(Utils::TryEncryptString("").code, eFileSaveCode::SAVE_SOURCE_NULL_OR_EMPTY);

    // The order matters for the first case, which needs the file absent; the later ones overwrite
    // it. Ten characters are no whole number of Base64 groups of four, twelve are, so the latter
    // gets as far as deciphering. Enciphered null is valid JSON but gives no record.
    const std::pair<std::optional<std::string>, eFileLoadCode> cases[] = {
        {std::nullopt, eFileLoadCode::SUCCESS_NEWUSER},
        {"", eFileLoadCode::ENCRYPTED_SOURCE_NULL_OR_EMPTY},
        {"0123456789", eFileLoadCode::ENCRYPTED_SOURCE_LENGTH_INVALID},
        {"0123456789ab", eFileLoadCode::DECRYPT_FAILED},
        {"{broken", eFileLoadCode::JSON_PARSE_FAILED},
        {Utils::TryEncryptString("null").text, eFileLoadCode::PARSE_FAILED},
        {RewardDataContainer().TryGetJsonString(), eFileLoadCode::SUCCESS},
    };
    for (const auto& [text, expected] : cases) {
        if (text) Files::WriteText(PathOf("rewarded"), *text);
        // No case expects NONE, so a callback that never runs fails the check.
        eFileLoadCode code = eFileLoadCode::NONE;
        const auto onLoaded = [&](std::shared_ptr<RewardDataContainer> record, eFileLoadCode result,
                                  const std::string&) {
            code = result;
            EXPECT_EQ(record != nullptr, result == eFileLoadCode::SUCCESS);
        };
        Utils::LoadDataFromCache<RewardDataContainer>("rewarded", {Data(), onLoaded});
        EXPECT_EQ(code, expected);
    }
}

}  // namespace
