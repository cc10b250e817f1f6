/*
 * Pins down the form in which the game's records are stored: which bytes come out, and what comes
 * back when they are read. Records are filled by RecordFiller or built by hand, written through
 * Codec or StoredForm, and compared as JSON text, hex or digests. The tests with a RecordCache
 * serialize twice with the same cache, changing one record in between, and hold the second result
 * against one made without a cache. Others feed in short, damaged or nil input and check what is
 * replaced and what is refused.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/Crypto.h"
#include "base/codec/Codec.h"
#include "base/codec/RecordCache.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "save/DataManager.h"
#include "save/camps/MPCampData.h"
#include "save/camps/MPEventCamp.h"
#include "save/containers/MPCloudDataContainer.h"
#include "save/containers/StoredForm.h"
#include "save/logs/LocalLoadResult.h"
#include "save/logs/LocalSaveLog.h"
#include "save/logs/MPSpecification.h"
#include "save/objects/MPCampObject.h"
#include "save/player/MPUserData.h"
#include "save/storage/SaveStoreFile.h"
#include "support/FillRecord.h"
#include "support/GameTest.h"

namespace {

using StoredFormTest = GameTest;

// Hex of the bare MessagePack, without the wrapper StoredForm adds. A Bytes value comes out as an
// array of integers, so a byte of 0x80 or more has cc before it.
template <class T>
std::string PlainHex(const T& value) {
    return fmt::format("{:02x}", fmt::join(Codec::WriteMessagePack(Codec::RefTo(value)), " "));
}

// Checks the way there and back, the storage key, and the form taken by a pointer to the base
// class: an array of two, the union key and then the container. For SC_1000 with key 11 the hex
// starts 92 0b. The key is part of the written bytes, so giving a container another number would
// make copies already written read as something else.
template <class Container>
void ExpectStored(const std::shared_ptr<Container>& container, int unionKey, std::string_view storageKey) {
    SCOPED_TRACE(storageKey);
    const auto loaded = StoredForm::Deserialize<Container>(StoredForm::Serialize(*container));
    EXPECT_EQ(Codec::ToJsonText(*loaded), Codec::ToJsonText(*container));
    EXPECT_EQ(loaded->FileName(), storageKey);
    EXPECT_EQ(PlainHex(std::shared_ptr<ContainerBase>(container)),
              fmt::format("92 {:02x} {}", unionKey, PlainHex(*container)));
}

TEST_F(StoredFormTest, EveryFieldOfEveryContainerSurvivesSaveAndLoad) {
    MPCloudDataContainer all;
    RecordFiller(1).Fill(all);
    ExpectStored(all.UserData, 0, "UU_1004");
    ExpectStored(all.UserEventData, 1, "UE_1000");
    ExpectStored(all.CampData, 2, "CD_1000");
    ExpectStored(all.CampObjectData, 3, "UO_1000");
    ExpectStored(all.CreatureData, 4, "UC_1000");
    ExpectStored(all.FloatingObjDatas, 5, "UF_1000");
    ExpectStored(all.UserBehaviourData, 6, "UB_1000");
    ExpectStored(all.KeyValuePairData, 7, "KV_1000");
    ExpectStored(all.UserExperienceData, 8, "EX_1000");
    ExpectStored(all.InAppPurchaseData, 9, "IA_1000");
    ExpectStored(all.RewardData, 10, "RW_1000");
    ExpectStored(all.SystemContentsUserData, 11, "SC_1000");
    ExpectStored(all.SubCreatureCampData, 12, "SCC_1000");
}

TEST_F(StoredFormTest, TheCloudCopyHoldsEveryFieldAndSharesNone) {
    MPCloudDataContainer all;
    RecordFiller(2).Fill(all);
    DataManager data;
    // A capture needs the containers, and a DataManager that was given none has to throw instead
    // of yielding an empty copy.
    EXPECT_THROW(MPCloudDataContainer::Capture(data), std::logic_error);
    data.SetUserData(all.UserData);
    data.SetUserEventData(all.UserEventData);
    data.SetCampData(all.CampData);
    data.SetCampObjectData(all.CampObjectData);
    data.SetCreatureData(all.CreatureData);
    data.SetFloatingData(all.FloatingObjDatas);
    data.SetUserBehaviourData(all.UserBehaviourData);
    data.SetKeyValuePair(all.KeyValuePairData);
    data.SetUserExperienceData(all.UserExperienceData);
    data.SetInappPurchaseData(all.InAppPurchaseData);
    data.SetRewardData(all.RewardData);
    data.SetSystemContentsUserData(all.SystemContentsUserData);
    data.SetSubCreatureCampData(all.SubCreatureCampData);
    PlayerPrefsManager::SetInt("cloud_data_version", 4);
    services.local->preferences.SetFloat("TOTAL_SPENT_DOLLAR", 1234.5f);

    const auto copy = MPCloudDataContainer::Capture(data);
    all.DataInfo = copy->DataInfo;
    const std::string expected = Codec::ToJsonText(all);
    // The source is changed after both the capture and the expected text. If the copy shared its
    // cells, the fetched one would show X one higher and the comparison would fail.
    CampCellData& first = *all.CampData->listCells[0];
    first.SetPosition(first.X() + 1, first.Y());
    const auto fetched = MPCloudDataContainer::FromBase64(copy->ToBase64());

    EXPECT_TRUE(Codec::ToJsonText(*fetched) == expected) << "the whole save, too long to print";
    // The comparison would also hold if this record were empty on both sides, so a filled value is
    // asked for.
    EXPECT_GT(fetched->SystemContentsUserData->miniEvent->currentPoint, 0);
    EXPECT_EQ(fetched->DataInfo->Version, 5);
    EXPECT_EQ(fetched->DataInfo->TotalSpentDollar, "1234.5");
    EXPECT_EQ(fetched->DataInfo->MissionBoosterTime, "2025-01-15 12:00:00");
    EXPECT_THROW(MPCloudDataContainer::FromBase64("not base64!"), Codec::Error);
}

TEST_F(StoredFormTest, KnownBytes) {
    EXPECT_EQ(PlainHex(MPCampData()), "93 90 90 90");
    // dc 00 10 opens an array of sixteen fields, c2 is false, and a6 a text of six letters: 66 66
    // 66 38 65 32 is fff8e2, the default paint. Fields have no names here, only places, so moving
    // one breaks the reading of older saves.
    EXPECT_EQ(PlainHex(CampCellData()), "dc 00 10 00 00 00 00 c2 c2 c2 c2 00 00 c2 c2 00 a6 66 66 66 38 65 32 00 c2");
    // ca leads a four-byte float. Whole numbers stay floats as well: 1 is 3f 80 00 00, and 0 is
    // not shortened to a single byte.
    EXPECT_EQ(PlainHex(SVector3{1, 2.5f, 0}), "93 ca 3f 80 00 00 ca 40 20 00 00 ca 00 00 00 00");
    // Even the smallest container is wrapped: an array of two, led by an extension of type 98.
    EXPECT_THAT(PlainHex(StoredForm::Serialize(MPCampData())), testing::HasSubstr("92 cc d4 62 04"));
}

// Stored files are compared byte for byte (the same play gives the same save), so a faster writer must not move one
// byte: the digests pin the bytes, and the file's text must also be what the JSON library would write for it.
TEST_F(StoredFormTest, TheWrittenBytesStayAsTheyWere) {
    MPCloudDataContainer all;
    RecordFiller(3).Fill(all);
    SaveStoreFile file;
    const auto put = [&](const auto& container) { file.Put(container->FileName(), StoredForm::Serialize(*container)); };
    // Put in the order of a real save, since the file's digest depends on the order of the entries
    // as well as on their bytes.
    put(all.UserData);
    put(all.SystemContentsUserData);
    put(all.CampData);
    put(all.CampObjectData);
    put(all.CreatureData);
    put(all.FloatingObjDatas);
    put(all.UserEventData);
    put(all.UserBehaviourData);
    put(all.KeyValuePairData);
    put(all.UserExperienceData);
    put(all.InAppPurchaseData);
    put(all.RewardData);
    put(all.SubCreatureCampData);
    const auto digest = [](ByteView bytes) { return Crypto::ToHex(Crypto::Sha256(bytes)); };
    // Covers the records' own encoding, before StoredForm. If this digest holds and the next one
    // fails, the change lies in the wrapping or in the file's text.
    EXPECT_EQ(digest(Codec::WriteMessagePack(Codec::RefTo(all))),
              "281a6cfa65b9d59db4d70f803b4a52aa187b0f842224a1ce0263949f3dc7f136");
    const std::string text = file.ToText();
    EXPECT_EQ(digest(AsBytes(text)), "d5afb8320db6eee3a1c396e43555c9d0189cd9116f23c7e859e2a1c900ef9901");
    // ordered_json keeps the members in the order they were read, so a parse and dump gives the
    // same text only if the spacing, escapes and numbers are written as the library writes them.
    EXPECT_TRUE(nlohmann::ordered_json::parse(text).dump() == text) << "the whole save, too long to print";
}

TEST_F(StoredFormTest, ASaveThatKeepsCellsBytesWritesEveryChangeToACell) {
    // written is the number of cells the second save has to encode afresh; the others are to come
    // from the cache.
    struct Change {
        std::string_view name;
        void (*make)(CampCellData&);
        std::size_t written;
    };
    const Change changes[] = {
        {"area", [](CampCellData& cell) { cell.SetAreaid(7); }, 1},
        {"mission cell id", [](CampCellData& cell) { cell.SetCellID(7); }, 1},
        {"x", [](CampCellData& cell) { cell.SetPosition(7, 1); }, 1},
        {"y", [](CampCellData& cell) { cell.SetPosition(1, 7); }, 1},
        {"disabled", [](CampCellData& cell) { cell.SetDisabled(true); }, 1},
        {"deactivated", [](CampCellData& cell) { cell.SetDeactivated(true); }, 1},
        {"dummy", [](CampCellData& cell) { cell.SetDummy(true); }, 1},
        {"dead", [](CampCellData& cell) { cell.SetRequiredHeal(true); }, 1},
        {"heals needed", [](CampCellData& cell) { cell.SetRequiredHealCount(3); }, 1},
        {"heals taken", [](CampCellData& cell) { cell.SetCurrentHeal(2); }, 1},
        {"mission cell", [](CampCellData& cell) { cell.SetMissionCell(true); }, 1},
        {"bonus mission cell", [](CampCellData& cell) { cell.SetBonusMissionCell(true); }, 1},
        {"cloud", [](CampCellData& cell) { cell.SetCloudUnlockSequence(2); }, 1},
        {"paint", [](CampCellData& cell) { cell.SetCellPaint("ffffff"); }, 1},
        {"decoration", [](CampCellData& cell) { cell.SetCellDecoLV(2); }, 1},
        {"diorama", [](CampCellData& cell) { cell.SetDioramaClearCell(true); }, 1},
        {"the same place again", [](CampCellData& cell) { cell.SetPosition(1, 1); }, 0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        MPCampData camp;
        // The cells lie at (0,1), (1,1) and (2,1), and the middle one is changed, so kept bytes
        // are joined on both sides of the new ones. It is also why setting (1,1) again changes
        // nothing.
        for (int x = 0; x < 3; ++x) camp.AllocCampCellData()->SetPosition(x, 1);
        Codec::RecordCache cache;
        StoredForm::Serialize(camp, &cache);
        change.make(*camp.listCells[1]);
        // Equal bytes show that the change was not missed, and the count shows that the cache was
        // used: encoding everything each time would pass the first check and fail the second.
        EXPECT_TRUE(StoredForm::Serialize(camp, &cache) == StoredForm::Serialize(camp));
        EXPECT_EQ(cache.Written(), change.written);
    }
}

namespace {

/// An object with a record for every behaviour, each left at its defaults.
std::shared_ptr<SCampObjectData> ObjectWithEveryBehaviour(int x) {
    auto object = std::make_shared<SCampObjectData>();
    object->ObjectID = 1000 + x;
    object->SetPos(x, 1);
    object->HarvestData = std::make_shared<ObjectHarvestDataToSave>();
    object->ChargeData = std::make_shared<ObjectChargeDataToSave>();
    object->SpawnData = std::make_shared<ObjectSpawnDataToSave>();
    object->ConsumeData = std::make_shared<ObjectConsumeDataToSave>();
    object->DimensionData = std::make_shared<DimesionDataToSave>();
    object->FireflymboxData = std::make_shared<FireFlyMagicBoxDataToSave>();
    object->QuestData = std::make_shared<ObjectQuestDataToSave>();
    object->CreationPackData = std::make_shared<ObjectCreationPackDataToSave>();
    object->GrowData = std::make_shared<ObjectGrowDataToSave>();
    object->SilhouetteData = std::make_shared<SilhouetteDataToSave>();
    object->CCSilhouetteData = std::make_shared<CreatureSilhouetteDataToSave>();
    object->EventRewardSilhouetteData = std::make_shared<EventRewardSilhouetteDataToSave>();
    return object;
}

}  // namespace

TEST_F(StoredFormTest, ASaveThatKeepsObjectsBytesWritesEveryChangeToAnObjectOrItsBehaviours) {
    using Object = SCampObjectData;
    struct Change {
        std::string_view name;
        void (*make)(Object&);
        std::size_t written;
    };
    // The count is of whole objects: a change in a behaviour's record makes its object one to
    // encode again. A record replaced by a new one with the same defaults also counts, though the
    // values are alike, while setting the values already there does not.
    const Change changes[] = {
        {"house number", [](Object& object) { object.UID = 7; }, 1},
        {"kind", [](Object& object) { object.ObjectID = 7; }, 1},
        {"x", [](Object& object) { object.PosX = 7; }, 1},
        {"y", [](Object& object) { object.PosY = 7; }, 1},
        {"locked", [](Object& object) { object.IsLocked = true; }, 1},
        {"mirrored", [](Object& object) { object.IsLookInverted = true; }, 1},
        {"made at", [](Object& object) { object.CreatedDateTicks = 7; }, 1},
        {"statue", [](Object& object) { object.SetStatuObject(); }, 1},
        {"harvests left", [](Object& object) { object.HarvestData->SetRemainHarvestCount(7); }, 1},
        {"harvest cool-down", [](Object& object) { object.HarvestData->SetNextHarvestTime(7); }, 1},
        {"charged items", [](Object& object) { object.ChargeData->SetChargedItems({7}); }, 1},
        {"charges left", [](Object& object) { object.ChargeData->SetRemainChargeableCount(7); }, 1},
        {"charge begun", [](Object& object) { object.ChargeData->SetChargeStarTime(7); }, 1},
        {"charge time left", [](Object& object) { object.ChargeData->SetNextChargeTime(7); }, 1},
        {"charge paused", [](Object& object) { object.ChargeData->SetChargePause(true); }, 1},
        {"spawns left", [](Object& object) { object.SpawnData->SetRemainSpawnCount(7); }, 1},
        {"next spawn", [](Object& object) { object.SpawnData->SetNextSpawnTime(7); }, 1},
        {"uses left", [](Object& object) { object.ConsumeData->SetRemainConsumeCount(7); }, 1},
        {"chest contents", [](Object& object) { object.ConsumeData->SetFixedChestContentsID(7); }, 1},
        {"seal made", [](Object& object) { object.DimensionData->SetSpawnTime(7); }, 1},
        {"sealed object", [](Object& object) { object.DimensionData->SetContainedID(7); }, 1},
        {"box offer", [](Object& object) { object.FireflymboxData->SetFid(7); }, 1},
        {"box paying", [](Object& object) { object.FireflymboxData->SetPaymentProcessing(true); }, 1},
        {"box made", [](Object& object) { object.FireflymboxData->SetSpawnTime(7); }, 1},
        {"quest", [](Object& object) { object.QuestData->SetQid(7); }, 1},
        {"quest progress", [](Object& object) { object.QuestData->SetProgress(7); }, 1},
        {"quest target", [](Object& object) { object.QuestData->SetTargetID(7); }, 1},
        {"pack items", [](Object& object) { object.CreationPackData->SetItems({7}); }, 1},
        {"growth", [](Object& object) { object.GrowData->SetSpawnTime(7); }, 1},
        {"silhouette asks", [](Object& object) { object.SilhouetteData->SetContainedID(7); }, 1},
        {"silhouette opens", [](Object& object) { object.SilhouetteData->SetUnlockID(7); }, 1},
        {"silhouette given", [](Object& object) { object.SilhouetteData->SetTargetGiven(true); }, 1},
        {"creature silhouette", [](Object& object) { object.CCSilhouetteData->Init(7, 7, 7, 7); }, 1},
        {"creature silhouette leaves", [](Object& object) { object.CCSilhouetteData->Init(0, 0, 7, 0); }, 1},
        {"creature silhouette rewards", [](Object& object) { object.CCSilhouetteData->Init(0, 0, 0, 7); }, 1},
        {"creature silhouette done", [](Object& object) { object.CCSilhouetteData->SetFinish(); }, 1},
        {"reward silhouette", [](Object& object) { object.EventRewardSilhouetteData->SetTargetGiven(true); }, 1},
        {"a behaviour's record replaced",
         [](Object& object) { object.GrowData = std::make_shared<ObjectGrowDataToSave>(); }, 1},
        {"a behaviour's record dropped", [](Object& object) { object.QuestData = nullptr; }, 1},
        {"the same values again",
         [](Object& object) {
             object.SetPos(1, 1);
             object.QuestData->SetProgress(0);
             object.ChargeData->SetChargedItems({});
         },
         0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        MPCampObject objects;
        for (int x = 0; x < 3; ++x) objects.Datas.push_back(ObjectWithEveryBehaviour(x));
        Codec::RecordCache cache;
        StoredForm::Serialize(objects, &cache);
        change.make(*objects.Datas[1]);
        EXPECT_TRUE(StoredForm::Serialize(objects, &cache) == StoredForm::Serialize(objects));
        EXPECT_EQ(cache.Written(), change.written);
    }
}

// A clone shares its behaviours' records, so a change made through either object is one both must write.
TEST_F(StoredFormTest, ASaveThatKeepsObjectsBytesWritesAChangeToARecordAClonedObjectShares) {
    MPCampObject objects;
    objects.Datas.push_back(ObjectWithEveryBehaviour(0));
    objects.Datas.push_back(objects.Datas[0]->Clone());
    objects.Datas.push_back(ObjectWithEveryBehaviour(2));
    Codec::RecordCache cache;
    StoredForm::Serialize(objects, &cache);
    objects.Datas[1]->QuestData->SetProgress(3);
    EXPECT_TRUE(StoredForm::Serialize(objects, &cache) == StoredForm::Serialize(objects));
    // Objects 0 and 1 share the quest record and are both encoded again; object 2 comes from the
    // cache.
    EXPECT_EQ(cache.Written(), 2u);
    // With nothing changed since, the count drops to 0: Written tells of the last save only, and
    // the two fresh encodings were kept.
    StoredForm::Serialize(objects, &cache);
    EXPECT_EQ(cache.Written(), 0u);
}

TEST_F(StoredFormTest, OlderRecordsKeepTheDefaultsOfWhatTheyLack) {
    // 0x90 is an empty array, as from a save made before any of these fields existed. The defaults
    // checked are ones that a plain zero would not give, such as -1 or 20.
    const Bytes empty{0x90};
    EXPECT_EQ(Codec::Decode<CampCellData>(empty).CellPaint(), "fff8e2");
    EXPECT_EQ(Codec::Decode<SFloatingData>(empty).Overlapping, 1);
    EXPECT_EQ(Codec::Decode<SUserData>(empty).CCBubbleMax, 20);
    EXPECT_EQ(Codec::Decode<MPGachaData::GachaUserData>(empty).QuestData.size(), 7u);
    EXPECT_EQ(StoredForm::Deserialize<MPSystemContentsData>(empty)->blackFriday->sinceLastPurchase, -1);
}

TEST_F(StoredFormTest, ANilRecordIsReplacedUnlessItIsTheProfile) {
    // An array of one that holds nil: the container is there and its first record is not. An event
    // camp gets a new record in its place, but a blank profile would pass for the player's own, so
    // that one throws.
    const Bytes nilFirst{0x91, 0xc0};
    EXPECT_TRUE(StoredForm::Deserialize<MPEventCamp>(nilFirst)->Data);
    EXPECT_THROW(StoredForm::Deserialize<MPUserData>(nilFirst), Codec::Error);
    EXPECT_FALSE(StoredForm::Deserialize<MPUserData>(Bytes{0xc0}));

    MPCloudDataContainer cloud;
    cloud.CampData = nullptr;
    cloud.UserData->Mail = nullptr;
    const auto fetched = MPCloudDataContainer::FromBase64(cloud.ToBase64());
    EXPECT_TRUE(fetched->CampData && fetched->UserData->Mail);
    // In a cloud copy the profile container may not be missing either, while the camp and the mail
    // above were simply made anew.
    cloud.UserData = nullptr;
    EXPECT_THROW(MPCloudDataContainer::FromBase64(cloud.ToBase64()), Codec::Error);
}

TEST_F(StoredFormTest, AContainerWithoutItsRecordsStillDescribesItself) {
    MPUserData user;
    user.Data = nullptr;
    user.Mail = nullptr;
    user.Clear();
    // Each missing record still leaves its blank line, and neither Clear nor ToString may reach
    // through the null pointers.
    EXPECT_EQ(user.ToString(), " \n \n");

    MPEventCamp camp;
    camp.Data = nullptr;
    camp.Clear();
    EXPECT_EQ(camp.ToString(), " \n");
}

TEST_F(StoredFormTest, TheSaveLogKeepsFiveEntriesAndForgivesDamage) {
    LocalSaveLogList log = LocalSaveLogList::LoadLog();
    // Six entries go in and five stay, so the stored list starts with index 2.
    for (int index = 1; index <= 6; ++index) log.Append({index, DateTime(2024, 3, index, 9).Ticks(), "CHEAT"});
    log.SaveLog();
    EXPECT_THAT(PlayerPrefsManager::GetString("local_save_log"),
                testing::StartsWith(R"({"list":[{"index":2,"dateTicks":638449668000000000,"log":"CHEAT"},)"));
    EXPECT_THAT(LocalSaveLogList::LoadLog().ToString(),
                testing::EndsWith("USERDATAFILE_6 / 2024.03.06 09:00:00 / CHEAT\n"));

    // A JSON null, a text cut off and a list of the wrong type each have to give an empty log, not
    // an error.
    for (const char* damaged : {"null", "{", R"({"list":7})"}) {
        PlayerPrefsManager::SetString("local_save_log", damaged);
        EXPECT_EQ(LocalSaveLogList::LoadLog().Count(), 0) << damaged;
    }
}

TEST(LocalLoadResultStoredFormTest, ASuccessAfterAFailureKeepsTheFailureCode) {
    LocalLoadResult result;
    // A result with nothing set counts as an error, so a load that ends early is not taken for a
    // success.
    EXPECT_TRUE(result.HasLoadError());
    result.SetLoadResult(eLocalLoadResult::FAILED_PREF);
    result.Append("a").AppendLine("b").SetLoadSuccess(eLocalLoadResult::SUCCESS);
    EXPECT_TRUE(result.IsSuccess);
    // IsSuccess follows the later success, but the log keeps FAILED_PREF, so one can still see
    // that the preferences failed first.
    EXPECT_EQ(result.LoadLog(), "FAILED_PREF / \nab /\n");
}

TEST(FootprintStoredFormTest, AnIdGoesWithItsLastOne) {
    MPSpecification footprint;
    footprint.Add(7);
    footprint.Add(7);
    footprint.Remove(7);
    // Two adds and one remove leave a count of 1. The second remove erases the entry instead of
    // keeping a 0, and the third, on an id no longer there, does nothing.
    EXPECT_EQ(footprint.data.at(7), 1);
    footprint.Remove(7);
    footprint.Remove(7);
    EXPECT_TRUE(footprint.data.empty());
}

}  // namespace
