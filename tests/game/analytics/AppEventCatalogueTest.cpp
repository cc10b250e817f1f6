#include <functional>
#include <vector>

#include "analytics/AppEventManager.h"
#include "analytics/FirebaseWrapper.h"
#include "analytics/PersistentManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "core/prompts/PromptTypes.h"
#include "core/utils/DataFiles.h"
#include "data/specs/CurrencyType.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "platform_sdk/ads/AdPlacement.h"
#include "platform_sdk/analytics/VelmoraAnalyticsManager.h"
#include "platform_sdk/registry/Manager.h"
#include "support/BoardTest.h"

namespace {

/// One send, the name that it must reach the analytics service under, and some of the keys it must carry.
struct CatalogueRow {
    const char* name;
    std::function<void(AppEventManager&)> send;
    std::vector<std::pair<const char*, const char*>> keys;
};

class AppEventCatalogueTest : public BoardTest {
protected:
    AppEventCatalogueTest() {
        StartEngine();
        SceneObject::Create("PersistentManager").AddComponent<PersistentManager>();
        VelmoraAnalyticsManagerWrapper::Instance().InitializeLoadConfig();
        FirebaseWrapper::Initialize();
        AppEventManager::Instance().Init();
        Step(2);
    }

    /// Every send of that name that the analytics service took, in order.
    std::vector<Json> Analytics(std::string_view name) const {
        std::vector<Json> found;
        for (const Json& event : services.local->analytics.Events()) {
            if (event["name"].AsString() == name) found.push_back(event["parameters"]);
        }
        return found;
    }

    std::size_t AttributedCount(std::string_view name) const {
        return std::ranges::count_if(services.local->attribution.Events(),
                                     [&](const Json& event) { return event["name"].AsString() == name; });
    }

    /// The crash reports that an app event of that name raised.
    std::size_t CrashReports(std::string_view name) const {
        const std::string mark = "AppEventException : " + std::string(name);
        return std::ranges::count_if(services.local->crashReporter.Events(), [&](const Json& event) {
            return event["name"].AsString() == "error" &&
                   event["parameters"]["stackTrace"].AsString().find(mark) != std::string::npos;
        });
    }

    static std::vector<std::string> Forwarded() {
        const auto* client = static_cast<Velmora::Analytics::VelmoraAnalyticsManager*>(
            Velmora::Manager::Get<Velmora::Analytics::IVelmoraAnalyticsManager>());
        std::vector<std::string> names;
        for (const auto& record : client->Queue()) names.push_back(record.EventData.EventName);
        return names;
    }

    void ExpectRows(const std::vector<CatalogueRow>& rows) {
        for (const CatalogueRow& row : rows) {
            row.send(AppEventManager::Instance());
            const std::vector<Json> sent = Analytics(row.name);
            ASSERT_FALSE(sent.empty()) << row.name;
            for (const auto& [key, value] : row.keys) {
                EXPECT_EQ(sent.back()[key].AsString(), value) << row.name << " " << key;
            }
        }
    }
};

TEST_F(AppEventCatalogueTest, BoardEventsCarryTheirNamesAndKeys) {
    ObjectShopSpec unknownCurrency;
    unknownCurrency.id = 7;
    unknownCurrency.objectID = 1000203;
    unknownCurrency.currencyType = eCurrencyType::UNKNOWN;
    ObjectShopSpec oddCurrency = unknownCurrency;
    oddCurrency.currencyType = static_cast<eCurrencyType>(7);

    ExpectRows({
        {"CAMP_AREA_UNLOCKED_10",
         [](auto& m) { m.AreaUnlock(4); },
         {{"AREA_NUMBER", "4"}, {"IS_FIRST_SESSION", "YES"}}},
        {"BEHAVIOR_DISCOVER_NEW_OBJECT_10",
         [](auto& m) { m.DiscoverNewObject(1000203); },
         {{"OBJECT_ID", "1000203"}, {"OBJECT_LEVEL", "3"}}},
        {"BEHAVIOR_CREATURE_MERGED_10",
         [](auto& m) { m.RoruzeMerged(29999901, "Camp", 1, 2, 4); },
         {{"WHERE", "Camp"}, {"MERGE_TYPE", "Merge 3"}, {"CREATURE_CHAIN_NAME", "UNKNOWN"}, {"CREATURE_LEVEL", "2"}}},
        {"BEHAVIOR_CREATURE_MERGED_10",
         [](auto& m) { m.RoruzeMerged(1, "Camp", 1, 2, 5); },
         {{"MERGE_TYPE", "Merge 5"}}},
        {"BEHAVIOR_CREATURE_MERGED_10",
         [](auto& m) { m.RoruzeMerged(1, "Creature Info", 1, 2, 6); },
         {{"MERGE_TYPE", "Merge More"}, {"DID_MERGE_EGGS", "NO"}}},
        {"BEHAVIOR_EGG_PURCHASED_10",
         [](auto& m) { m.EggPurchased(1000203, "Daily Store", 0, 0, 30); },
         {{"WHERE", "Daily Store"}, {"CURRENCY_TYPE", "Pearl"}, {"PRICE_IN_PEARLS", "30"}}},
        {"TIER2_EGG_NEST_CREATED_10",
         [](auto& m) { m.Tier2EggNestCreated(1000202, true); },
         {{"IS_FIRST_TIME", "YES"}, {"OBJECT_ID", "1000202"}}},
        {"LUMORA_CREATED_10", [](auto& m) { m.LumoraCreated(1000203, false); }, {{"IS_FIRST_TIME", "NO"}}},
        {"MISSION_APPEARED_10",
         [](auto& m) { m.MissionAppered(3, false); },
         {{"MISSION_NUMBER", "3"}, {"TEMPLATE_NUMBER", "-1"}, {"TOTAL_LIFE_ESSENCE_NEEDED", "-1"}}},
        {"MISSION_APPEARED_10",
         [](auto& m) { m.MissionAppered(40, false, true, 12, 12345); },
         {{"IS_AUTO_GENERATED", "YES"}, {"TEMPLATE_NUMBER", "12"}, {"TOTAL_LIFE_ESSENCE_NEEDED", "10000"}}},
        {"MISSION_APPEARED_10",
         [](auto& m) { m.MissionAppered(40, false, true, 12, -45); },
         {{"TOTAL_LIFE_ESSENCE_NEEDED", "0"}}},
        {"BONUS_MISSION_APPEARED_10", [](auto& m) { m.MissionAppered(2, true); }, {{"MISSION_NUMBER", "2"}}},
        {"OBJECT_SOLD_OR_DISCARDED_10",
         [](auto& m) { m.ObjectSoldOrDiscarded(15, 1000203, 2, "ignored", "Normal"); },
         {{"PRICE_IN_COIN", "15"}, {"OBJECT_CHAIN_ID", "2"}, {"OBJECT_TYPE", "Normal"}}},
        {"OBJECT_STORE_PURCHASED_AN_ITEM_10",
         [&](auto& m) { m.ObjectStorePurchasedAnItem(unknownCurrency, 2, 100, 0); },
         {{"CURRENCY_TYPE", "Unknown"}, {"PRODUCT_ID_INTERNAL", "7"}, {"SLOT_SEQUENCE", "2"}}},
        {"OBJECT_STORE_PURCHASED_AN_ITEM_10",
         [&](auto& m) { m.ObjectStorePurchasedAnItem(oddCurrency, 2, 100, 0); },
         {{"CURRENCY_TYPE", "Coin"}}},
        {"OBJECT_UPGRADED_10",
         [](auto& m) { m.ObjectUpgradedAppEvent(false, 0, 50, 1000203, 3, 2); },
         {{"CURRENCY_TYPE", "Coin"}, {"PRICE_IN_DIAMONDS", "0"}, {"PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", "50"}}},
        {"PLAYER_FLOATING_MAGNET",
         [](auto& m) { m.SendFloatingMagnet(1000203, 2, 5); },
         {{"OBJECT_OVERLAP", "2"}, {"OBJECT_OVERLAP_COUNT", "5"}, {"PLAYER_COUNT_BUBBLES", "0"}}},
        {"PLAYER_BUBBLE_COUNT_10",
         [](auto& m) { m.SendPlayerBubbleCnt(); },
         {{"PLAYER_BUBBLE_STATE", "NONE"}, {"DID_PLAYER_EVER_WATCH_REWARD_AD", "NO"}}},
        {"TAP_QUEST_STATUE_BUTTON_10",
         [](auto& m) { m.SendQuestStatueButtonAppEvent("No Quest"); },
         {{"CURRENT_STATE", "No Quest"}}},
        {"SEASON_CHANGED", [](auto& m) { m.SeasonChanged(3, false); }, {{"SEASON_CHANGED_TO", "Winter"}}},
        {"CREATION_PACK_EARNED_10",
         [](auto& m) { m.CreationPackEarned(1000203, true); },
         {{"IS_LUMORA", "YES"}, {"OBJECT_ID", "1000203"}}},
        {"SUMMONED_MISSION_ISLAND_NOW_10",
         [](auto& m) { m.SendSummonedMissionIslandNow(30, 5, 40); },
         {{"PRICE_IN_PEARLS", "5"}, {"PLAYER_PEARL_BALANCE_BEFORE_EVENT", "40"}}},
        {"CLICK_LOCKED_AREA_POWER",
         [](auto& m) { m.AreaLockToastAppEvent(6, 120, 80); },
         {{"Area_Id", "6"}, {"Required_Power", "120"}, {"Current_Power", "80"}}},
    });
}

TEST_F(AppEventCatalogueTest, CreatureCampEventsCarryTheirNamesAndKeys) {
    CreatureCampShopSpec deco;
    deco.ID = 31;
    deco.ObjectID = 1000203;
    ExpectRows({
        {"CC_ENTERED_CREATURECAMP_10", [](auto& m) { m.SendCCEnterAppEvent(); }, {{"CC_COUNT_BUBBLES", "0"}}},
        {"CC_AREA_UNLOCKED_10",
         [](auto& m) { m.SendCCAreaUnlockedAppEvent(3, 2000101); },
         {{"AREA_NUMBER", "3"}, {"SILHOUETTE_OBJECT_ID", "2000101"}}},
        {"CC_DIORAMA_DONATING_10",
         [](auto& m) { m.SendCCDioramaDonatingAppEvent(5, true); },
         {{"DIORAMA_ID", "5"}, {"IS_FIRST_TIME", "YES"}}},
        {"CC_DIORAMA_DONE_10",
         [](auto& m) { m.SendCCDioramaDoneAppEvent(5, -1); },
         {{"DIORAMA_TIME_SINCE_FIRST_DONATION", "-1"}}},
        {"CC_DECO_STORE_PURCHASED_AN_ITEM_10",
         [&](auto& m) { m.SendCCDecoPurchaseAppEvent(deco, 0, 4); },
         {{"PRICE_IN_DIAMONDS", "0"}, {"PRODUCT_ID_INTERNAL", "31"}, {"SLOT_SEQUENCE", "4"}, {"OBJECT_ID", "1000203"}}},
        {"CC_OBJECT_SOLD_OR_DISCARDED_10",
         [](auto& m) { m.SendCCObjectSoldOrTrashAppEvent(1000203, 0); },
         {{"PRICE_IN_COIN", "0"}, {"OBJECT_ID", "1000203"}}},
        {"CC_VISIT_SHOP_10", [](auto& m) { m.SendCCVisitShopAppEvent(); }, {}},
        {"CC_BEHAVIOR_PAINTING_10", [](auto& m) { m.SendCCDoPaintAppEvent(3); }, {{"HOW_MANY_TIMES", "3"}}},
        {"CC_BEHAVIOR_ROTATING_10", [](auto& m) { m.SendCCBehaviorRotatingAppEvent(2); }, {{"HOW_MANY_TIMES", "2"}}},
    });
}

TEST_F(AppEventCatalogueTest, SessionEventsCarryTheirNamesAndKeys) {
    ExpectRows({
        {"CLOUD_SAVE_CONFLICT_FOUND_10",
         [](auto& m) { m.SendCloudSaveConflictFound(); },
         {{"DID_PLAYER_EVER_WATCH_REWARD_AD", "NO"}}},
        {"CLOUD_SAVE_ENABLED_10", [](auto& m) { m.SendCloudSaveEnabledAppEvent(); }, {}},
        {"CLOUD_SAVE_GAME_LOADED_10", [](auto& m) { m.SendCloudSaveGameLoaded(); }, {}},
        {"CLOUD_SAVE_FAILED", [](auto& m) { m.SendCloudSaveFailed(); }, {}},
        {"CLOUD_SAVE_OBJECT_CREATED_10", [](auto& m) { m.SendCloudSaveObjectCreated(); }, {}},
        {"Tap_intro_skip_button", [](auto& m) { m.SendIntroSkip(1500); }, {{"seconds", "1500"}}},
        {"loading_app_event",
         [](auto& m) { m.SendLoading("ResourceDownload_Start", 2048); },
         {{"Loading_Type", "ResourceDownload_Start"}, {"Download_Size", "2048"}}},
        {"DAILY_PLAYER_STATUS_10",
         [](auto& m) { m.DailyPlayerStatusAppEvent(true, 11, 22, 33); },
         {{"PLAYER_ELIGIBLE_FOR_EVENTS", "YES"},
          {"PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", "11"},
          {"PLAYER_COIN_BALANCE_BEFORE_EVENT", "22"},
          {"PLAYER_PEARL_BALANCE_BEFORE_EVENT", "33"},
          {"PLAYER_COUNT_BUBBLES", "0"},
          {"IS_DIAMOND_PASS_ACTIVATED", "No Data"}}},
    });
    EXPECT_EQ(CrashReports("CLOUD_SAVE_FAILED"), 1u);
}

TEST_F(AppEventCatalogueTest, AnOfflineCloudSaveIsNoCrash) {
    AppEventManager& events = AppEventManager::Instance();
    events.SendErrorCloudSaveFailed(ErrorCloudSaveFailed::Reason::Offline, "suspended");
    EXPECT_EQ(Analytics("ERROR_CLOUD_SAVE_FAILED_1").back()["REASON_OF_FAIL"].AsString(), "Offline");
    EXPECT_EQ(CrashReports("ERROR_CLOUD_SAVE_FAILED_1"), 0u);

    events.SendErrorCloudSaveFailed(ErrorCloudSaveFailed::Reason::ETC, "upload");
    events.SendErrorCloudSaveFailed(ErrorCloudSaveFailed::Reason::FilesizeOver, "upload");
    const std::vector<Json> sent = Analytics("ERROR_CLOUD_SAVE_FAILED_1");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1]["REASON_OF_FAIL"].AsString(), "ETC");
    EXPECT_EQ(sent[2]["REASON_OF_FAIL"].AsString(), "Filesize over");
    EXPECT_EQ(sent[2]["DEBUG"].AsString(), "upload");
    EXPECT_EQ(CrashReports("ERROR_CLOUD_SAVE_FAILED_1"), 2u);
}

TEST_F(AppEventCatalogueTest, PromptAndOptionEventsCarryTheirNamesAndKeys) {
    ExpectRows({
        {"STAR_RATING_POPUP_CVR_10",
         [](auto& m) {
             m.SendStarRatingPopup(ePlayerInteraction::RATED_HIGH, eStarRatingCloseBuy::NONE, 4, true, false,
                                   REVIEW_STATE::LATER);
         },
         {{"INTERACTION", "Rated : High - Sent to Store"},
          {"CLOSED_BY", "N/A"},
          {"STAR_RATING", "4"},
          {"PREVIOUS_STATE", "Later"}}},
        {"HAVING_FUN_POPUP_CVR_10",
         [](auto& m) { m.SendHavingFunPopup(false, true, REVIEW_STATE::NONE); },
         {{"INTERACTION", "NOT FUN"}, {"COUNT_REQUEST_SO_FAR", "0"}}},
        {"RATING_OBJECT_CREATED_10",
         [](auto& m) {
             m.SendRatingObjectCreated(true, REVIEW_STATE::NONE, eRatingObjectCreatedPlacement::EGG_NEST_TAPPED);
         },
         {{"PLACEMENT", "Egg Nest Tapped"}}},
        {"FANPAGE_POPUP_CVR_10",
         [](auto& m) {
             m.SendFanPagePopup(eFanPagePlayerInteraction::CLOSED, eStarRatingCloseBuy::BACK_KEY, false, false,
                                LIKE_STATE::LIKED);
         },
         {{"INTERACTION", "Closed"}, {"CLOSED_BY", "Back Key"}, {"PREVIOUS_STATE", "Visited"}}},
        {"FANPAGE_OBJECT_CREATED_10",
         [](auto& m) {
             m.SendFanPageObjectCreated(true, LIKE_STATE::NONE, eRatingObjectCreatedPlacement::SPRING_GODDES_TAPPED);
         },
         {{"PLACEMENT", "Spring Goddes Tapped"}}},
        {"Tap_Fanpage_button", [](auto& m) { m.SendFanPageButton(); }, {}},
        {"FANPAGE_CODE_CHEST_OPENED_10",
         [](auto& m) { m.SendFanpageCodeChestOpenedAppEvent(1905001); },
         {{"OBJECT_ID", "1905001"}}},
        {"FANPAGE_POPUP_MOVE_TO_FACEBOOK_10", [](auto& m) { m.SendFanpagePopupMoveToFacebookAppEvent(); }, {}},
        {"TAP_COMBO_LOGIC_TOGGLE_BUTTON_10",
         [](auto& m) { m.SendMergeOptionTapComboAppEvent(false); },
         {{"CHANGED_OPTION_TO", "OFF"}}},
        {"TAP_SCREEN_LOCK_TOGGLE_BUTTON_10",
         [](auto& m) { m.SendScreenLockAppEvent(true); },
         {{"CHANGED_OPTION_TO", "LOCK"}}},
        {"TAP_CONTACT_US_BUTTON_10", [](auto& m) { m.SendTapContactUsButton(); }, {}},
        {"APPLE_IDFA_USER_ALLOWED_10",
         [](auto& m) { m.SendAppleIDFAUserAllowAppEvent(true); },
         {{"DID_USER_ALLOWED_IDFA", "YES"}}},
        {"BEHAVIOR_ALL_CREATURES_ASLEEP_10", [](auto& m) { m.AllCreatureSleep(); }, {}},
        {"EARN_CHEST_ISLAND_CHEST_10",
         [](auto& m) { m.EarnChestIslandChest(2, 0, 3); },
         {{"CHEST_CYCLE_NUMBER", "2"}, {"MANA_STONE_STEP", "3"}}},
        {"QUEST_CLEARED_10", [](auto& m) { m.QuestCleared(1001); }, {{"QUEST_ID", "1001"}}},
    });
}

TEST_F(AppEventCatalogueTest, AdvertisementStepsShareOneObjectAndTheWakeUpNeedsNoSocialPlatform) {
    AppEventManager& events = AppEventManager::Instance();
    events.SendRvRewardGrant(eAdPlacement::SHOP_ADS_SLOT, 1201101, 1);
    EXPECT_EQ(Analytics("Rv_Reward_Grant").back()["placement_id"].AsString(), "2");
    EXPECT_EQ(Analytics("Rv_Reward_Grant").back()["reward_id"].AsString(), "1201101");
    events.SendRvNoFill(eAdPlacement::DIMENSION_CONSUME_ADS, 3);
    events.SendRvStart(eAdPlacement::DIMENSION_CONSUME_ADS);
    EXPECT_EQ(Analytics("Rv_Start").back()["placement_id"].AsString(), "1");
    EXPECT_EQ(Analytics("Rv_Start").back()["error_code"].AsString(), "3");

    events.SendRewardAdAppEvent(eAdPlacement::ADS_DIAMOND_BALLOON);
    EXPECT_EQ(Analytics("REWARD_AD_WATCHING_COMPLETED_10").back()["PLACEMENT"].AsString(), "Diamond Baloon");
    EXPECT_FALSE(Analytics("REWARD_AD_WATCHING_COMPLETED_10").back().Contains("error_code"));

    services.local->social.SetInitialized(false);
    events.SendRoruzeAwakePopup(true);
    events.SendRoruzeAwakeFree();
    events.SendRoruzeAwakeDiamond(20);
    events.SendFreeSummonIsland();
    events.SendRewardAdAppEvent(eAdPlacement::CHANGE_QUEST);
    for (const char* name :
         {"RORUZE_AWAKE_POPUP", "RORUZE_AWAKE_FREE", "RORUZE_AWAKE_DIAMONDS", "SUMMONED_MISSION_ISLAND_FREE"}) {
        EXPECT_EQ(Analytics(name).size(), 1u) << name;
    }
    EXPECT_EQ(Analytics("RORUZE_AWAKE_DIAMONDS").back()["PRICE_IN_DIAMONDS"].AsString(), "20");
    EXPECT_EQ(Analytics("REWARD_AD_WATCHING_COMPLETED_10").size(), 1u);
}

TEST_F(AppEventCatalogueTest, EconomyEventsCarryTheirNamesAndKeys) {
    ObjectSpec bought;
    bought.ObjectID = 1000203;
    bought.ChainID = 2;
    ExpectRows({
        {"DIAMOND_EARNED_10",
         [](auto& m) { m.DiamondEarn(30, 5, DiamondEarn::WHERE::UPDATE_LATER_REWARD); },
         {{"HOW_MANY_DIAMONDS", "30"},
          {"PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", "5"},
          {"EARNED_BY", "Update After Reward"}}},
        {"DIAMOND_EARNED_10",
         [](auto& m) { m.DiamondEarn(1, 0, static_cast<DiamondEarn::WHERE>(11)); },
         {{"EARNED_BY", "ETC"}}},
        {"DIAMOND_SPENT_10",
         [](auto& m) { m.DiamondSpent(12, 40, DiamondSpent::WHERE::DyeStore, 1000203); },
         {{"CATEGORY", "CC - Paint Store"}, {"SPECIFIC_TYPE", "1000203"}, {"CONTENT_TYPE", "Camp"}}},
        {"DIAMOND_SPENT_10",
         [](auto& m) { m.DiamondSpent(12, 40, static_cast<DiamondSpent::WHERE>(17), 0); },
         {{"CATEGORY", "ETC"}}},
        {"DEAL_WITH_PAID_CHEST_10",
         [](auto& m) { m.DealWithChest(DealWithChest::DEAL::Buy, 9, 1000203); },
         {{"INTERACTION", "Buy"}, {"PRICE_IN_DIAMONDS", "9"}, {"OBJECT_LEVEL", "3"}}},
        {"DEAL_WITH_FIREFLY_CHEST_10",
         [](auto& m) {
             m.DealWithFireFlyChest(DealWithFireFlyChest::DEAL_FIREFLY::Dismissed, "$1.99", 4, "firefly_1");
         },
         {{"INTERACTION", "Dismissed"}, {"PRICE_IN_DOLLAR", "$1.99"}, {"PRODUCT_ID_INTERNAL", "firefly_1"}}},
        {"DEAL_WITH_MYSTERIOUS_SEAL_10",
         [](auto& m) { m.DealWithMysterious(DealWithMysterious::DEAL::Sell, 0, 2000101); },
         {{"INTERACTION", "Sell"}, {"CATEGORY_OF_OBJECT", "Creature"}}},
        {"DAILY_STORE_PURCHASED_AN_ITEM_10",
         [&](auto& m) { m.DailyStorePurchasedAnItem(70, eCurrencyType::GEM_STONE, 15, 8, 2, bought); },
         {{"CURRENCY_TYPE", "Diamond"},
          {"PRICE_IN_DIAMONDS", "15"},
          {"PRICE_IN_PEARLS", "0"},
          {"OBJECT_CHAIN_ID", "2"},
          {"PLAYER_PEARL_BALANCE_BEFORE_EVENT", "70"}}},
        {"DAILY_STORE_PURCHASED_ALL_10",
         [](auto& m) { m.DailyStorePurchasedAll(70); },
         {{"PLAYER_PEARL_BALANCE_BEFORE_EVENT", "70"}}},
    });
}

TEST_F(AppEventCatalogueTest, FaultsCarryTheirNamesAndKeysAndReachTheCrashReporter) {
    ExpectRows({
        {"ERROR_NO_ADS_AVAILABLE_10",
         [](auto& m) { m.SendErrorNoAdsAvailableAppEvent("Change Quest"); },
         {{"PLACEMENT", "Change Quest"}}},
        {"ERROR_INFINITE_COOLDOWN_3",
         [](auto& m) { m.SendInfiniteCooldown(2); },
         {{"COUNT_OF_INFINITE_OBJECTS_SPAWN", "2"}}},
        {"ERROR_LOAD_AUTO_MISSION_1",
         [](auto& m) { m.SendErrorLoadAutoMission(eLoadAutoMission::NONE_CELLS); },
         {{"REASON_OF_FAIL", "NONE_CELLS"}}},
        {"ERROR_REQUIRE_HEAL_LAND_1",
         [](auto& m) { m.SendRequreHealLand(7, true, 3, 4, 1000203, 1000101); },
         {{"IS_BONUS", "YES"}, {"POS_Y", "4"}, {"ORIGIN_ID", "1000101"}}},
        {"ERROR_WHILE_SAVING_FILE_1",
         [](auto& m) { m.SendErrorWhileSavingFile("user.dat", "Pause", "IOException", ""); },
         {{"SECONDARY_REASON", "NONE"}, {"REASON_FAIL_SPECIFIC", "IOException_NONE"}}},
        {"ERROR_RESTORE_CLOUD_WHILE_LOADING_1",
         [](auto& m) { m.SendRestoreCloudWhileLoading("Timeout", "a,b"); },
         {{"FILE_NAME", "a,b"}, {"REASON_OF_FAIL", "Timeout"}}},
        {"ERROR_WHILE_LOADING_SAVE_FILE_1",
         [](auto& m) { m.SendErrorLoadSaveFile(DataManager::ReadyFlag::CampData, eFileLoadCode::SUCCESS); },
         {{"FILE_NAME", "CampData"}, {"REASON_OF_FAIL", "SUCCESS"}}},
        {"ERROR_WHILE_LOADING_SAVE_BACKUP_FILE_2", [](auto& m) { m.SendErrorLoadSaveBackupFile_2(); }, {}},
        {" PLAYER_CHANGED_DEVICE_TIME_1", [](auto& m) { m.SendChangedDeviceTime(); }, {}},
    });
    EXPECT_EQ(CrashReports("ERROR_REQUIRE_HEAL_LAND_1"), 1u);
    EXPECT_EQ(CrashReports("ERROR_WHILE_LOADING_SAVE_BACKUP_FILE_2"), 0u);
}

TEST_F(AppEventCatalogueTest, BonusMissionsStayOffOurBackEndButStillAttributeTheTenth) {
    AppEventManager& events = AppEventManager::Instance();
    events.MissionAppered(5, false);
    events.MissionAppered(5, true);
    const std::vector<std::string> forwarded = Forwarded();
    EXPECT_TRUE(std::ranges::count(forwarded, "MISSION_APPEARED_10"));
    EXPECT_FALSE(std::ranges::count(forwarded, "BONUS_MISSION_APPEARED_10"));

    events.MissionCleared(10, false);
    events.MissionCleared(10, true);
    EXPECT_EQ(Analytics("MISSION_CLEARED_10").size(), 1u);
    EXPECT_EQ(Analytics("BONUS_MISSION_CLEARED_10").size(), 1u);
    EXPECT_EQ(AttributedCount("Tutorial_Complete"), 2u);

    // A gated event that stays home takes its attribution with it.
    services.local->social.SetInitialized(false);
    events.MissionCleared(10, false);
    EXPECT_EQ(Analytics("MISSION_CLEARED_10").size(), 1u);
    EXPECT_EQ(AttributedCount("Tutorial_Complete"), 2u);
}

}  // namespace
