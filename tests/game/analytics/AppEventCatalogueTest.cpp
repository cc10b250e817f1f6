/*
 * Sends app events through the event manager, or through the event classes themselves, and checks
 * the names, keys and values under which the analytics service took them. Tables hold one send per
 * row, and a row is judged by the latest event of its name, so rows that share a name can follow
 * one another. The rows of a table share one game and one manager, so balances and counters that a
 * test does not set are those of the fixture's board, and a row may see what an earlier one left.
 * Other tests check crash reports, attribution, and which events are held back while the social
 * platform is not initialised.
 */
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "analytics/AppEventManager.h"
#include "analytics/FeatureAppEvents.h"
#include "analytics/FirstSessionAppEvents.h"
#include "analytics/PersistentManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "analytics/sources/AncientTempleEventEndData.h"
#include "analytics/sources/IGachaBaseData.h"
#include "core/AdPlacement.h"
#include "core/events/Events.h"
#include "core/prompts/PromptTypes.h"
#include "core/services/FirebaseWrapper.h"
#include "core/utils/DataFiles.h"
#include "data/specs/CurrencyType.h"
#include "data/specs/events/EventInfo.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "events/eventcamp/EventCampManager.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "platform/services/StoreProduct.h"
#include "save/camps/MPEventCamp.h"
#include "save/features/UserMailData.h"
#include "save/player/FirstTimeUserData.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "support/BoardTest.h"
#include "support/SentEvents.h"

namespace {

/// One send, the name that it must reach the analytics service under, and some of the keys it must carry; where
/// `order` is given, every key of the send in the order they were added.
struct CatalogueRow {
    // Compared letter for letter, so odd spellings and blanks belong to the name: "
    // PLAYER_CHANGED_DEVICE_TIME_1" starts with a space and "FRIST_SESSION_REMOVE_CLOUD" is
    // spelled that way.
    const char* name;
    // Gets the shared manager. Rows for events that are sent by their own class or by a static
    // function ignore the argument and use the class directly.
    std::function<void(AppEventManager&)> send;
    // Compared as text, so a number stands here as "4" and a flag as "YES" or "True", whichever
    // the event uses. Keys that are not listed are not checked, and an empty list asks only that
    // the event arrived.
    std::vector<std::pair<const char*, const char*>> keys;
    // Left empty, as most rows do, it switches the check of the order off. Given, it must be
    // complete, because one extra, missing or moved key makes the two lists differ.
    std::vector<std::string> order = {};
};

class AppEventCatalogueTest : public BoardTest {
protected:
    // The engine starts first because a scene object is created next. The analytics wrapper and
    // Firebase are started before the event manager is initialised, and a little time passes
    // before a test sends anything.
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
        // Gives the parameters alone, so keys are looked up straight on an element. The list grows
        // over the whole test: counts further down include earlier sends, and `back()` is the
        // latest one.
        return ParametersOf(services.local->analytics.Events(), name);
    }

    // Counts what the attribution service got, under the names used there, which may differ from
    // the analytics names: a cleared mission 10 shows up as "Tutorial_Complete".
    std::size_t AttributedCount(std::string_view name) const {
        return std::ranges::count_if(services.local->attribution.Events(),
                                     [&](const Json& event) { return event["name"].AsString() == name; });
    }

    /// The crash reports that an app event of that name raised.
    std::size_t CrashReports(std::string_view name) const {
        // A report is an "error" event whose stack trace holds this mark. The name is matched as
        // the start of what follows the mark, so a name that begins another one counts both, and a
        // test may pass the start of a message, such as "priceDollar parsing failed", instead of
        // an event name.
        const std::string mark = "AppEventException : " + std::string(name);
        return std::ranges::count_if(services.local->crashReporter.Events(), [&](const Json& event) {
            return event["name"].AsString() == "error" &&
                   event["parameters"]["stackTrace"].AsString().find(mark) != std::string::npos;
        });
    }

    // Sends each row and reads back the last event of its name before the next row goes out. That
    // is what lets a table send "BEHAVIOR_CREATURE_MERGED_10" three times with different expected
    // values.
    void ExpectRows(const std::vector<CatalogueRow>& rows) {
        for (const CatalogueRow& row : rows) {
            row.send(AppEventManager::Instance());
            const std::vector<Json> sent = Analytics(row.name);
            // A failed assertion returns from this helper only: the rest of the table is skipped,
            // while the calling test goes on with the lines after it. Without it, `back()` on an
            // empty list would be undefined.
            ASSERT_FALSE(sent.empty()) << row.name;
            for (const auto& [key, value] : row.keys) {
                EXPECT_EQ(sent.back()[key].AsString(), value) << row.name << " " << key;
            }
            // Rows without an order are done here; the full list of keys is compared just for the
            // few that give one.
            if (row.order.empty()) continue;
            std::vector<std::string> order;
            // Collects the keys as the event holds them, in the order they were added, so moving a
            // line in the code that fills an event shows up here even when every value stays
            // right.
            for (const auto& [key, value] : sent.back().Members()) order.push_back(key);
            EXPECT_EQ(order, row.order) << row.name;
        }
    }
};

TEST_F(AppEventCatalogueTest, BoardEventsCarryTheirNamesAndKeys) {
    // Two shop entries that differ in their currency alone. The entry's `id` is expected as
    // "PRODUCT_ID_INTERNAL", 7, and the slot comes from the call.
    ObjectShopSpec unknownCurrency;
    unknownCurrency.id = 7;
    unknownCurrency.objectID = 1000203;
    unknownCurrency.currencyType = eCurrencyType::UNKNOWN;
    ObjectShopSpec oddCurrency = unknownCurrency;
    // `UNKNOWN` has a text of its own, "Unknown", whereas the number 7 cast to the type comes out
    // as "Coin". Changing how currencies turn into text has to keep the two apart.
    oddCurrency.currencyType = static_cast<eCurrencyType>(7);

    // The last number given to `RoruzeMerged` picks the merge type: 4 is still "Merge 3", 5 is
    // "Merge 5" and 6 is "Merge More". Life essence is coarsened before it is sent: 12345 goes out
    // as 10000, and negative amounts as 0. The smallest int is among them because its sign cannot
    // be flipped without overflow. A mission that is not generated sends -1 for both its template
    // and its life essence.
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
        {"MISSION_APPEARED_10",
         [](auto& m) { m.MissionAppered(40, false, true, 12, std::numeric_limits<int>::min()); },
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
    // The entry's `ID` is sent as "PRODUCT_ID_INTERNAL", 31, and its `ObjectID` as "OBJECT_ID".
    // The price, 0, and the slot, 4, come from the call, so the entry needs neither.
    CreatureCampShopSpec deco;
    deco.ID = 31;
    deco.ObjectID = 1000203;
    // Zero and -1 are real values here: a price of 0 and a time of -1 since the first donation
    // must go out as they are and not be left out. The shop visit has no listed keys, so its row
    // checks just that it arrived.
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

// Takes away the floating objects, which the bubble count of this event depends on. The send must
// then cost one event and one crash report, and the call must still return to the caller.
TEST_F(AppEventCatalogueTest, WithoutTheFloatingObjectsTheCreatureCampCountCostsOnlyItsEvent) {
    // Held here so that the same data can be put back for the second half of the test.
    const auto floating = Global::DataMgr().FloatingData();
    Global::DataMgr().SetFloatingData(nullptr);
    // Taken just before the send, so that reports raised while the fixture started do not count.
    const std::size_t reports = services.local->crashReporter.Events().size();
    AppEventManager::Instance().SendCCEnterAppEvent();
    EXPECT_TRUE(Analytics("CC_ENTERED_CREATURECAMP_10").empty());
    EXPECT_EQ(services.local->crashReporter.Events().size(), reports + 1);

    // With the data back, the same event goes out again, so the failure left nothing broken in the
    // manager. The count of exactly one also shows that the lost event was not kept and sent late.
    Global::DataMgr().SetFloatingData(floating);
    AppEventManager::Instance().SendCCEnterAppEvent();
    EXPECT_EQ(Analytics("CC_ENTERED_CREATURECAMP_10").size(), 1u);
}

TEST_F(AppEventCatalogueTest, SessionEventsCarryTheirNamesAndKeys) {
    // The status row uses 11, 22 and 33 so that swapped diamond, coin and pearl balances would
    // show. The intro skip passes its 1500 through unchanged under "seconds", and the loading row
    // does the same with its download size.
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
          {"IS_DIAMOND_PASS_ACTIVATED", "NO"}}},
    });
    // A failed cloud save is reported twice over: as an event in the table above and as a crash
    // report here. The table alone would not notice if the report were lost.
    EXPECT_EQ(CrashReports("CLOUD_SAVE_FAILED"), 1u);
}

// Being offline is an ordinary state, so it is sent as an event without raising a crash report.
// The other two reasons raise one each, which makes three events and two reports by the end.
TEST_F(AppEventCatalogueTest, AnOfflineCloudSaveIsNoCrash) {
    AppEventManager& events = AppEventManager::Instance();
    events.SendErrorCloudSaveFailed(ErrorCloudSaveFailed::Reason::Offline, "suspended");
    EXPECT_EQ(Analytics("ERROR_CLOUD_SAVE_FAILED_1").back()["REASON_OF_FAIL"].AsString(), "Offline");
    // Checked before the next sends, since the count covers the whole test and could not tell
    // later which reason had raised a report.
    EXPECT_EQ(CrashReports("ERROR_CLOUD_SAVE_FAILED_1"), 0u);

    events.SendErrorCloudSaveFailed(ErrorCloudSaveFailed::Reason::ETC, "upload");
    events.SendErrorCloudSaveFailed(ErrorCloudSaveFailed::Reason::FilesizeOver, "upload");
    const std::vector<Json> sent = Analytics("ERROR_CLOUD_SAVE_FAILED_1");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1]["REASON_OF_FAIL"].AsString(), "ETC");
    // The text sent is "Filesize over", not the enumerator's name, while "ETC" and "Offline" match
    // theirs.
    EXPECT_EQ(sent[2]["REASON_OF_FAIL"].AsString(), "Filesize over");
    EXPECT_EQ(sent[2]["DEBUG"].AsString(), "upload");
    EXPECT_EQ(CrashReports("ERROR_CLOUD_SAVE_FAILED_1"), 2u);
}

TEST_F(AppEventCatalogueTest, PromptAndOptionEventsCarryTheirNamesAndKeys) {
    // Most choices reach the service as texts that cannot be read off the enumerators, so each row
    // pins one translation. Flags are translated per event as well: false for the combo option is
    // "OFF", true for the screen lock is "LOCK", and the tracking permission uses "YES".
    ExpectRows({
        {"STAR_RATING_POPUP_CVR_10",
         [](auto& m) {
             // A high rating is sent as "Rated : High - Sent to Store", and `NONE` as the way of
             // closing as "N/A" rather than as an empty text. The star count 4 goes through as it
             // is.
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
             // The placement is the part under test here: an enumerator in capitals becomes the
             // words "Egg Nest Tapped".
             m.SendRatingObjectCreated(true, REVIEW_STATE::NONE, eRatingObjectCreatedPlacement::EGG_NEST_TAPPED);
         },
         {{"PLACEMENT", "Egg Nest Tapped"}}},
        {"FANPAGE_POPUP_CVR_10",
         [](auto& m) {
             // The earlier state `LIKED` is sent as "Visited", not as "Liked", so the text cannot
             // be derived from the enumerator's name.
             m.SendFanPagePopup(eFanPagePlayerInteraction::CLOSED, eStarRatingCloseBuy::BACK_KEY, false, false,
                                LIKE_STATE::LIKED);
         },
         {{"INTERACTION", "Closed"}, {"CLOSED_BY", "Back Key"}, {"PREVIOUS_STATE", "Visited"}}},
        {"FANPAGE_OBJECT_CREATED_10",
         [](auto& m) {
             // "Goddes" is spelled this way in both the enumerator and the text sent. Correcting
             // the text alone would send a different value.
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

// Covers two rules in turn. The first half shows what one step of an advertisement leaves for the
// next; the second turns the social platform off and shows which events still go out.
TEST_F(AppEventCatalogueTest, AdvertisementStepsShareOneObjectAndTheWakeUpNeedsNoSocialPlatform) {
    AppEventManager& events = AppEventManager::Instance();
    events.SendRvRewardGrant(eAdPlacement::SHOP_ADS_SLOT, 1201101, 1);
    // Placements are sent as numbers in these events: the shop slot is 2 and the dimension
    // placement further down is 1. The completed advertisement, by contrast, names its placement
    // in words.
    EXPECT_EQ(Analytics("Rv_Reward_Grant").back()["placement_id"].AsString(), "2");
    EXPECT_EQ(Analytics("Rv_Reward_Grant").back()["reward_id"].AsString(), "1201101");
    // The missing advertisement leaves error code 3 on the shared object, and the start that
    // follows still carries it although that call names no code. Giving each step an object of its
    // own would lose the key.
    events.SendRvNoFill(eAdPlacement::DIMENSION_CONSUME_ADS, 3);
    events.SendRvStart(eAdPlacement::DIMENSION_CONSUME_ADS);
    EXPECT_EQ(Analytics("Rv_Start").back()["placement_id"].AsString(), "1");
    EXPECT_EQ(Analytics("Rv_Start").back()["error_code"].AsString(), "3");

    // This event does not use the shared object, so the error code left there must not appear in
    // it. Its placement text has the spelling "Baloon", which has to stay as it is.
    events.SendRewardAdAppEvent(eAdPlacement::ADS_DIAMOND_BALLOON);
    EXPECT_EQ(Analytics("REWARD_AD_WATCHING_COMPLETED_10").back()["PLACEMENT"].AsString(), "Diamond Baloon");
    EXPECT_FALSE(Analytics("REWARD_AD_WATCHING_COMPLETED_10").back().Contains("error_code"));

    // From here on, events that wait for the social platform are held back. The four awakening and
    // summoning events must arrive all the same.
    services.local->social.SetInitialized(false);
    events.SendRoruzeAwakePopup(true);
    events.SendRoruzeAwakeFree();
    events.SendRoruzeAwakeDiamond(20);
    events.SendFreeSummonIsland();
    // Sent as the contrast: the completed advertisement does wait for the platform, so its count
    // stays at the one sent earlier in this test.
    events.SendRewardAdAppEvent(eAdPlacement::CHANGE_QUEST);
    for (const char* name :
         {"RORUZE_AWAKE_POPUP", "RORUZE_AWAKE_FREE", "RORUZE_AWAKE_DIAMONDS", "SUMMONED_MISSION_ISLAND_FREE"}) {
        EXPECT_EQ(Analytics(name).size(), 1u) << name;
    }
    EXPECT_EQ(Analytics("RORUZE_AWAKE_DIAMONDS").back()["PRICE_IN_DIAMONDS"].AsString(), "20");
    EXPECT_EQ(Analytics("REWARD_AD_WATCHING_COMPLETED_10").size(), 1u);
}

TEST_F(AppEventCatalogueTest, EconomyEventsCarryTheirNamesAndKeys) {
    // Only the two fields that the daily store event is checked for are filled. The chain number,
    // 2, is taken from this object, and no argument of the call gives it.
    ObjectSpec bought;
    bought.ObjectID = 1000203;
    bought.ChainID = 2;
    // Numbers cast to a reason, 11 for earning and 17 for spending, come out as "ETC". The daily
    // store is given one price, 15, and the currency decides its key: paid with `GEM_STONE` it is
    // the price in diamonds, and the price in pearls is 0. The 70 is the pearl balance before the
    // purchase. Spending in the dye store is filed as "CC - Paint Store", yet its content type is
    // still "Camp".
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
             // The price is passed as text with its currency sign and is expected back unchanged.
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
    // An empty secondary reason becomes "NONE" and is then joined to the first one, which gives
    // "IOException_NONE". `SendRestoreCloudWhileLoading` takes the reason first and the file names
    // second, so its two texts are easily swapped. Load results and file flags are sent under
    // their enumerators' names, even `SUCCESS`, which here stands as a reason of failure.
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
    // One of these faults must reach the crash reporter and one must not: the backup file event
    // goes to the analytics service alone, in spite of "ERROR" in its name.
    EXPECT_EQ(CrashReports("ERROR_REQUIRE_HEAL_LAND_1"), 1u);
    EXPECT_EQ(CrashReports("ERROR_WHILE_LOADING_SAVE_BACKUP_FILE_2"), 0u);
}

// Compares the same mission number sent as an ordinary and as a bonus mission, first for what is
// forwarded and then for what is attributed.
TEST_F(AppEventCatalogueTest, BonusMissionsStayOffOurBackEndButStillAttributeTheTenth) {
    AppEventManager& events = AppEventManager::Instance();
    events.MissionAppered(5, false);
    events.MissionAppered(5, true);
    // Looks at the forwarded names, not at the analytics service. The board table shows that the
    // bonus event does reach that service, so its absence here is about the forwarding alone.
    const std::vector<std::string> forwarded = Forwarded();
    EXPECT_TRUE(std::ranges::count(forwarded, "MISSION_APPEARED_10"));
    EXPECT_FALSE(std::ranges::count(forwarded, "BONUS_MISSION_APPEARED_10"));

    // Mission 10 is the one attributed as "Tutorial_Complete", and it counts whether it is an
    // ordinary or a bonus mission. The two clears send two different analytics names but add up to
    // two attributions.
    events.MissionCleared(10, false);
    events.MissionCleared(10, true);
    EXPECT_EQ(Analytics("MISSION_CLEARED_10").size(), 1u);
    EXPECT_EQ(Analytics("BONUS_MISSION_CLEARED_10").size(), 1u);
    EXPECT_EQ(AttributedCount("Tutorial_Complete"), 2u);

    // A gated event that stays home takes its attribution with it.
    services.local->social.SetInitialized(false);
    // Cleared once more with the social platform off. Both counts must stay where they were, one
    // event and two attributions, so the attribution may not be sent ahead of the check that holds
    // the event back.
    events.MissionCleared(10, false);
    EXPECT_EQ(Analytics("MISSION_CLEARED_10").size(), 1u);
    EXPECT_EQ(AttributedCount("Tutorial_Complete"), 2u);
}

TEST_F(AppEventCatalogueTest, PurchaseEventsCarryTheirNamesAndKeys) {
    using Purchases::PurchaseWHERE;
    using Purchases::TYPE;
    // The two purchase events do not word a subscription alike: the first purchase sends it with a
    // leading space, the ordinary purchase without. Places with no currency text of their own,
    // such as `POPUP_WAKEUP`, give "N/A". With no Black Friday offer running, the icon reports 0
    // packages and "None" as the last one viewed, while the completed purchase reports -1
    // packages.
    ExpectRows({
        {"PURCHASES_10",
         [](auto& m) { m.Purchases("pid", 3, 100, "4.99", PurchaseWHERE::EGG, 2, "inner_1", TYPE::BONUS, "{}"); },
         {{"PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", "3"},
          {"HOW_MANY_DIAMONDS", "100"},
          {"PRICE_IN_DOLLAR", "4.99"},
          {"NEEDED_CURRENCY_FOR_WHAT", "Egg Store"},
          {"POSITION_IN_THE_LIST", "2"},
          {"PRODUCT_ID_INTERNAL", "inner_1"},
          {"PRODUCT_TYPE", "Bonus Package"},
          {"IS_FIRST_TIME_PURCHASE", "YES"},
          {"WHERE", "Camp"}}},
        {"FIRST_TIME_PURCHASE_10",
         [](auto& m) {
             // The wake-up popup is expected as "N/A", whereas the egg store in the row above has
             // its own text.
             m.FirstPurchases("pid", 0, 0, "1.99", PurchaseWHERE::POPUP_WAKEUP, 0, "sub", TYPE::SUBSCRIPTION);
         },
         {{"PRODUCT_TYPE", " Subscription"}, {"NEEDED_CURRENCY_FOR_WHAT", "N/A"}}},
        {"PURCHASES_10",
         [](auto& m) { m.Purchases("pid", 0, 0, "1.99", PurchaseWHERE::NONE, 0, "sub", TYPE::SUBSCRIPTION, "{}"); },
         {{"PRODUCT_TYPE", "Subscription"}}},
        {"IS_SUBSCRIBER_ALL_TYPE",
         [](auto& m) { m.IsSubscriber("30 Day Subscription"); },
         {{"PRODUCT_TYPE", "30 Day Subscription"}, {"PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", "0"}}},
        {"SUBSCRIPTION_REWARD_CLAIMED_10",
         [](auto& m) { m.SubscriptionRewardClaimed(3); },
         {{"PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", "0"}}},
        {"BOGO1_PACKAGE_OPEN", [](auto& m) { m.SendStarterPackPopupOpen(1); }, {{"type", "1"}}},
        {"BF_POPUP_FIRST_SHOWN", [](auto& m) { m.SendBlackFridayPopupFirstOpen(); }, {{"PACKAGE_ID", "BF_1"}}},
        {"BF_ICON_CLICKED",
         [](auto& m) { m.SendBlackFridayClickIcon(); },
         {{"AVAILABLE_PACKAGE_COUNT", "0"}, {"LAST_VIEWED_PACKAGE_ID", "None"}, {"COUNTRY", ""}}},
        {"BF_PURCHASE_COMPLETED",
         [](auto& m) { m.SendBlackFridayPurchaseComplete(BlackFridayKind::BF_2, 2); },
         {{"PACKAGE_ID", "BF_2"}, {"PACKAGE_ORDER", "2"}, {"AVAILABLE_PACKAGE_COUNT_AT_PURCHASE", "-1"}}},
    });
    // The prices in the table, "4.99" and "1.99", read as numbers, so no price fault may have been
    // sent beside the purchases.
    EXPECT_TRUE(Analytics("ERROR_PURCHASE_PARSE_PRICE_FAILED").empty());
}

// A price is text and is read as a number along the way. When that fails, an extra error event and
// a crash report go out, and the purchase itself must still be sent with the text as it came.
TEST_F(AppEventCatalogueTest, APriceThatDoesNotReadIsReportedAndThePurchaseStillGoesOut) {
    AppEventManager::Instance().Purchases("pid", 0, 0, "4,99", Purchases::PurchaseWHERE::CHEST, 0, "temple",
                                          Purchases::TYPE::AncientTemple, "{\"PID\":\"pid\"}");
    // Differs from the first price in the way it fails: "4,99" has a comma, while "$2" starts with
    // a currency sign.
    AppEventManager::Instance().Purchases("pid", 0, 0, "$2", Purchases::PurchaseWHERE::CHEST, 0, "land",
                                          Purchases::TYPE::LAND, "{}");

    // Both fault events are kept, so the first stands for the temple purchase and the second for
    // the land purchase.
    const std::vector<Json> errors = Analytics("ERROR_PURCHASE_PARSE_PRICE_FAILED");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0]["PRICE_IN_DOLLAR"].AsString(), "4,99");
    // The fault event has no text for the temple type and falls back to "ETC", while the purchase
    // event calls it "AncientTemple". A premium land has the same text in both, so the two
    // translations must be checked apart.
    EXPECT_EQ(errors[0]["PRODUCT_TYPE"].AsString(), "ETC");
    // The product's description is passed on as it was given, which lets a reader of the fault see
    // which entry held the unreadable price.
    EXPECT_EQ(errors[0]["SPEC_JSON"].AsString(), "{\"PID\":\"pid\"}");
    EXPECT_EQ(errors[1]["PRODUCT_TYPE"].AsString(), "Premium Land");
    EXPECT_EQ(errors[1]["WHERE"].AsString(), "Camp");
    EXPECT_EQ(CrashReports("ERROR_PURCHASE_PARSE_PRICE_FAILED"), 2u);

    // Both purchases are here in the order they were made, so neither was lost to its price nor
    // sent twice.
    const std::vector<Json> purchases = Analytics("PURCHASES_10");
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[0]["PRICE_IN_DOLLAR"].AsString(), "4,99");
    EXPECT_EQ(purchases[0]["PRODUCT_TYPE"].AsString(), "AncientTemple");
    EXPECT_EQ(purchases[0]["NEEDED_CURRENCY_FOR_WHAT"].AsString(), "Locked Chest");
    EXPECT_EQ(purchases[1]["PRODUCT_TYPE"].AsString(), "Premium Land");
    EXPECT_EQ(purchases[1]["WHERE"].AsString(), "Camp");
}

TEST_F(AppEventCatalogueTest, EventCampEventsCarryTheirNamesAndKeys) {
    EventInfo info;
    // Numbers are padded to three digits, 12 to "012" and skin 3 to "003". This id differs from
    // the record's 11 on purpose: the notice takes its id from here, while the end of the event
    // sends "011" from the record.
    info.id = 12;
    info.skin_id = 3;
    Global::DataMgr().SetEventInfo(info);
    auto event = std::make_shared<SEventData>();
    event->EventUID = 11;
    event->HavestCnt = 4;
    event->AreaUnlockedCnt = 2;
    // One second short of two hours. Hours are cut, not rounded, so 7199 seconds are sent as "1".
    event->PlayingTimeInSecond = 7199;
    // The basis of the expected spending. A purchase takes its own price off first, so the event
    // tells what had been spent before it: 120 - 50 = 70 for the seal and 120 - 20 = 100 for the
    // chest. Dismissing the seal spends nothing and sends the full 120.
    event->EventDiamondSpend = 120;
    // The close popup sends this tier, 5, whereas the end of the event sends 0 under the same key
    // although the record is the same.
    event->LastRewardClaimedTier = 5;
    // Put in place before the table runs, because the rows read the counters from this record;
    // nearly none of them is passed in a call.
    Global::DataMgr().SetCurUserEventData(event);

    // An entry point of -1 is sent as "ETC". In the store row the false flag stands for a purchase
    // without diamonds, so the price in diamonds is "0" although 15 is passed, and the id sent is
    // the 4. The chain number 77 comes straight from the call. The order of the rows matters at
    // the end: the close popup goes last with the record present, and the lines after the table
    // build on what it left.
    ExpectRows({
        {"EVENT_NOTICE_OBJECT_CREATED_10",
         [](auto& m) { m.EventNoticeObjectCreated(); },
         {{"EVENT_ID", "012"}, {"EVENT_SKIN_ID", "003"}, {"PLAYER_ELIGIBLE_FOR_EVENTS", "NO"}}},
        {"EVENT_NOTICE_POPUP_CVR_10",
         [](auto& m) { m.EventNoticePopupCVR(false); },
         {{"INTERACTION", "NOT INTERESTED"}}},
        {"EVENT_BALLOON_OBJECT_CREATED_10",
         [](auto& m) { m.EventBalloonObjectCreated(); },
         {{"DID_PLAYER_EVER_WATCH_REWARD_AD", "NO"}}},
        {"EVENT_BALLOON_POPUP_CVR_10", [](auto& m) { m.EventBalloonPopupCVR(true); }, {{"INTERACTION", "PLAY EVENT"}}},
        {"EVENT_STARTED_10",
         [](auto& m) { m.EventStarted(E_EVENTENTER_FROM::SESSON_START_POPUP); },
         {{"ACCESSED_FROM", "Startup Ad Popup"}, {"PLAYER_TOTAL_CREATURE_POWER", "0"}}},
        {"EVENT_ENTERED_EVENTMAP_10",
         [](auto& m) { m.EventEnteredEventMap(static_cast<E_EVENTENTER_FROM>(-1)); },
         {{"ACCESSED_FROM", "ETC"}}},
        {"EVENT_AREA_UNLOCKED_10",
         [](auto& m) { m.EventAreaUnlocked(6, "Quest", 1, 2, 301, 2000101); },
         {{"EVENT_AREA_NUMBER", "6"},
          {"QUEST_ID", "301"},
          {"SILHOUETTE_OBJECT_ID", "2000101"},
          {"EVENT_COUNT_HARVEST", "4"},
          {"EVENT_COUNT_AREA_UNLOCKED", "2"},
          {"EVENT_PLAY_TIME_IN_HOURS", "1"}}},
        {"EVENT_OBJECT_SOLD_OR_DISCARDED_10",
         [](auto& m) { m.EventObjectSoldOrDiscarded(0, 1000203, 77, "ignored", "Normal"); },
         {{"PRICE_IN_COIN", "0"}, {"OBJECT_CHAIN_ID", "77"}, {"OBJECT_TYPE", "Normal"}}},
        {"EVENT_STORE_PURCHASED_AN_ITEM_10",
         [](auto& m) { m.EventStorePurchasedAnItem(90, false, 15, 4, 1, 1000203, 2, "ignored"); },
         {{"PRICE_IN_DIAMONDS", "0"}, {"PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", "90"}, {"PRODUCT_ID_INTERNAL", "4"}}},
        {"EVENT_VISIT_SHOP_10", [](auto& m) { m.EventVisitShop(); }, {{"EVENT_DIAMOND_SPENT_ALREADY", "120"}}},
        {"EVENT_DEAL_WITH_MYSTERIOUS_SEAL_10",
         [](auto& m) { m.EventDealWithMysterious(EventDealWithMysterious::DEAL::Buy, 50, 2000101); },
         {{"INTERACTION", "Buy"}, {"EVENT_DIAMOND_SPENT_ALREADY", "70"}, {"CATEGORY_OF_OBJECT", "Creature"}}},
        {"EVENT_DEAL_WITH_MYSTERIOUS_SEAL_10",
         [](auto& m) { m.EventDealWithMysterious(EventDealWithMysterious::DEAL::Dismissed, 50, 1000203); },
         {{"EVENT_DIAMOND_SPENT_ALREADY", "120"}, {"OBJECT_LEVEL", "3"}}},
        {"EVENT_DEAL_WITH_PAID_CHEST_10",
         [](auto& m) { m.DealWithChestEvent(DealWithChestEvent::DEAL::Buy, 20, 1000203); },
         {{"INTERACTION", "Buy"}, {"EVENT_DIAMOND_SPENT_ALREADY", "100"}, {"OBJECT_ID", "1000203"}}},
        {"EVENT_EARNED_REWARD_10", [](auto& m) { m.EventEarnedReward(100, 3); }, {{"EVENT_REWARD_STEP", "3"}}},
        {"EVENT_GET_ALL_REWARD_VTS_DIAMOND_10", [](auto& m) { m.EventGetAllRewardVtsDiamond(); }, {}},
        {"EVENT_ENDED_10",
         [](auto& m) { m.EventEnded(); },
         {{"EVENT_ID", "011"}, {"EVENT_COUNT_CREATURE", "0"}, {"EVENT_LAST_REWARD_CLAIMED", "0"}}},
        {"EVENT_POPUP_CLOSE_IMPRESSION_10",
         [](auto& m) { m.EventPopupCloseImpression(); },
         {{"EVENT_LAST_REWARD_CLAIMED", "5"}}},
    });

    // Without the record the close popup keeps the counters of its last send.
    Global::DataMgr().SetCurUserEventData(nullptr);
    // Sent again with no record, this event still holds the harvest count of 4 from its last row
    // in the table.
    AppEventManager::Instance().EventPopupCloseImpression();
    // The conversion has not been sent with a record before, so it has no earlier counters to
    // keep, and the key is missing altogether instead of being 0.
    AppEventManager::Instance().EventPopupCloseConversion();
    EXPECT_EQ(Analytics("EVENT_POPUP_CLOSE_IMPRESSION_10").back()["EVENT_COUNT_HARVEST"].AsString(), "4");
    EXPECT_FALSE(Analytics("EVENT_POPUP_CLOSE_CONVERSION_10").back().Contains("EVENT_COUNT_HARVEST"));
    // Puts a record back, so that nothing that runs after this body meets the null.
    Global::DataMgr().SetCurUserEventData(std::make_shared<SEventData>());
}

TEST_F(AppEventCatalogueTest, PassAndChestEventsCarryTheirNamesAndKeys) {
    StoreProduct product;
    product.id = "chest_pack";
    // A number here, not a text as in the other purchase events; 2.5 is expected as "2.5" with no
    // currency sign and no padding.
    product.localizedPrice = 2.5;
    // Steps are counted from zero in the calls and from one in what is sent: quest 0 goes out as
    // "1", reward 2 as "FREE PASS 03" and reward 11 as "DIAMOND PASS 12", with two digits. The
    // chest event goes the other way: reaching level 4 is sent as level "3", while a claimed
    // reward keeps its number. Chest events write flags as "True" and "False", the season quests
    // as "YES" and "NO".
    ExpectRows({
        {"DIAMOND_PASS_PURCHASES_10",
         [](auto& m) { m.SendDiamondPassPurchases(40, "4.99", 3); },
         {{"PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", "40"}, {"COUNT_OF_QUEST_COMPLETED", "3"}}},
        {"SEASON_QUEST_STARTED_10", [](auto& m) { m.SendSeasonQuestStarted(); }, {}},
        {"SEASON_QUEST_COMPLETE_A_QUEST_10", [](auto& m) { m.SendSeasonQuestCompleteAQuest(0); }, {{"STEP", "1"}}},
        {"SEASON_QUEST_COMPLETE_ALL_QUEST_10",
         [](auto& m) { m.SendSeasonQuestCompleteAllQuest(); },
         {{"IS_DIAMOND_PASS_ACTIVATED", "NO"}}},
        {"SEASON_QUEST_GOT_A_REWARD_10",
         [](auto& m) { m.SendSeasonQuestGotAReward(2, false); },
         {{"SEASON_QUEST_REWARD_STEP", "FREE PASS 03"}}},
        {"SEASON_QUEST_GOT_A_REWARD_10",
         [](auto& m) { m.SendSeasonQuestGotAReward(11, true); },
         {{"SEASON_QUEST_REWARD_STEP", "DIAMOND PASS 12"}}},
        {"ChestEvent_Teaser_Show", [](auto& m) { m.SendChestNotice(); }, {{"PLAYER_TOTAL_CREATURE_COUNT", "0"}}},
        {"ChestEvent_Enter",
         [](auto& m) { m.SendChestEnter("Icon", 2); },
         {{"entry_source", "Icon"}, {"event_day", "2"}}},
        {"ChestEvent_AddScore",
         [](auto& m) { m.SendChestAddScore(3, 5); },
         {{"score_amount", "3"}, {"merge_count", "5"}}},
        {"ChestEvent_LevelUp",
         [](auto& m) { m.SendChestEventLevelUp(4, 120); },
         {{"event_level", "3"}, {"total_score", "120"}}},
        {"ChestEvent_Claim_Reward", [](auto& m) { m.SendChestEventEarnReward(2, {}); }, {{"reward_level", "2"}}},
        {"ChestEvent_Complete", [](auto& m) { m.SendChestEventComplete(90.5); }, {{"clear_time_sec", "90.5"}}},
        {"ChestEvent_Tree_Merge", [](auto& m) { m.SendChestEventMerge("LV2", 3); }, {{"tree_level_result", "LV2"}}},
        {"ChestEvent_Shop_Open",
         [](auto& m) { m.SendChestClickShopButton("Package_2", true, false); },
         {{"package_type", "Package_2"}, {"trigger_open", "False"}}},
        {"ChestEvent_Purchase",
         [&](auto& m) { m.SendChestPackagePurchase(product); },
         {{"product_id", "chest_pack"}, {"price", "2.5"}, {"event_level", "1"}}},
        {"ChestEvent_Delay_Time",
         [&](auto& m) { m.SendChestPurchaseDelayTime(product, 30); },
         {{"purchased_time_sec", "30"}}},
    });
    // The first package sends no "trigger_open" at all, though the row for the second package has
    // just sent one. The key must therefore neither be added here nor linger from the earlier
    // send.
    AppEventManager::Instance().SendChestClickShopButton("Package_1", false, false);
    EXPECT_FALSE(Analytics("ChestEvent_Shop_Open").back().Contains("trigger_open"));
    // The row claimed an empty list of rewards, and then the key is left out instead of being sent
    // empty.
    EXPECT_FALSE(Analytics("ChestEvent_Claim_Reward").back().Contains("reward_id"));
    // The pass price in the table was "4.99", which reads, so no report may have been raised for
    // it.
    EXPECT_EQ(CrashReports("priceDollar parsing failed"), 0u);

    // Neither the season quests nor the chest event wait for the social platform; the pass purchase does.
    services.local->social.SetInitialized(false);
    // Held back by the missing social platform, so the count stays at the one from the table. The
    // two sends after it are not held back and bring their counts to two.
    AppEventManager::Instance().SendDiamondPassPurchases(40, "n/a", 3);
    AppEventManager::Instance().SendSeasonQuestStarted();
    AppEventManager::Instance().SendChestNotice();
    EXPECT_EQ(Analytics("DIAMOND_PASS_PURCHASES_10").size(), 1u);
    EXPECT_EQ(Analytics("SEASON_QUEST_STARTED_10").size(), 2u);
    EXPECT_EQ(Analytics("ChestEvent_Teaser_Show").size(), 2u);
}

// The counterpart to the readable price in the table before: with a comma in it, the pass purchase
// goes out all the same and one crash report is raised.
TEST_F(AppEventCatalogueTest, ADiamondPassPriceThatDoesNotReadIsReportedAndStillSent) {
    AppEventManager::Instance().SendDiamondPassPurchases(40, "4,99", 3);
    EXPECT_EQ(Analytics("DIAMOND_PASS_PURCHASES_10").size(), 1u);
    // This report is found by the start of its message, since it does not begin with an event
    // name.
    EXPECT_EQ(CrashReports("priceDollar parsing failed"), 1u);
}

TEST_F(AppEventCatalogueTest, GachaEventsCarryTheirNamesAndKeys) {
    GachaPackShopSpec pack;
    pack.PID = "gacha_pack";
    // Kept as text in the shop entry and sent unchanged, unlike the price of the chest package,
    // which is a number.
    pack.Price = "9.99";
    GachaRewardData reward;
    reward.RewardId = 1201101;
    // The delay is measured from a time 90.7 seconds ago and cut to whole seconds. The fraction
    // leaves 0.3 seconds for the test itself to run before the result would turn from 90 to 91.
    ExpectRows({
        {"GachaEvent_Teaser_Show", [](auto& m) { m.SendGachaTeaserShow(); }, {{"PLAYER_TOTAL_CREATURE_POWER", "0"}}},
        {"GATCHA_EVENT_OPEN", [](auto& m) { m.SendGachaEventOpen(); }, {{"PLAYER_TOTAL_CREATURE_COUNT", "0"}}},
        {"GachaEvent_Step1_GuaranteedReward_Triggered",
         [](auto& m) { m.SendGachaStep1Trigger(1201101, 6); },
         {{"reward_id", "1201101"}, {"guarantee_triggered", "True"}, {"gacha_attempt_count", "6"}}},
        {"GachaEvent_Ad_Watch",
         [](auto& m) { m.SendGachaAd_Watch(3, 2); },
         {{"watched_time", "3"}, {"daily_ad_watch_count", "2"}}},
        {"GachaEvent_Purchase",
         [&](auto& m) { m.SendGachaPurchase(pack, 2, 1); },
         {{"product_id", "gacha_pack"}, {"price", "9.99"}, {"event_step", "2"}, {"purchase_count_in_event", "1"}}},
        {"GachaEvent_Delay_Time",
         [&](auto& m) { m.SendGachaDelay_Time(pack, DateTime::UtcNow().AddSeconds(-90.7).ToIso()); },
         {{"purchased_time_sec", "90"}}},
    });
    AppEventManager& events = AppEventManager::Instance();
    // Neither an empty time nor one that does not read as a date gives a delay, so both calls send
    // nothing and the count stays at the one from the table.
    events.SendGachaDelay_Time(pack, "");
    events.SendGachaDelay_Time(pack, "yesterday");
    EXPECT_EQ(Analytics("GachaEvent_Delay_Time").size(), 1u);

    // Until the gacha keeps a record, the events that read it send nothing.
    MPGachaData::GachaUserData unseen;
    // An untouched record and a null are treated alike: the gacha has not been seen, so its end is
    // not reported and neither call may fail.
    events.SendGachaEventEnd(&unseen);
    events.SendGachaEventEnd(nullptr);
    // These two take no record as an argument. They go silent as well, because the game holds none
    // of its own yet.
    events.SendGachaQuestCleared(1, GachaQuestType::Login, 0);
    events.SendGachaStepCleared(reward, 3);
    EXPECT_TRUE(Analytics("GATCHA_EVENT_ENDED").empty());
    EXPECT_TRUE(Analytics("GATCHA_QUEST_CLEARED").empty());
    EXPECT_TRUE(Analytics("GATCHA_PROGRESS_CLEARED").empty());

    MPGachaData::GachaUserData seen;
    // The record counts as seen once the tutorial has been shown; the untouched one above lacks
    // this, and its end was not sent.
    seen.IsShownTutorial = true;
    // The step in progress, not the last one finished, which is why the last reward is expected as
    // 6 - 1 = 5.
    seen.GachaCurrentStep = 6;
    // Two kinds of quest get a number and the login quest gets none, so the checks below cover
    // both a stored count and a missing one.
    seen.QuestData[GachaQuestType::Gacha] = 14;
    seen.QuestData[GachaQuestType::Merge5] = 2;
    events.SendGachaEventEnd(&seen);
    const Json ended = Analytics("GATCHA_EVENT_ENDED").back();
    EXPECT_EQ(ended["EVENT_LAST_REWARD_PROGRESS"].AsString(), "5");
    // Stands at -1, as nothing in this record or this test sets a count of limited rewards.
    EXPECT_EQ(ended["EVENT_LIMITED_REWARD_COUNT"].AsString(), "-1");
    EXPECT_EQ(ended["EVENT_GATCHA_COUNT"].AsString(), "14");
    EXPECT_EQ(ended["Event_LAST_MERGE_QUEST_CLEARED"].AsString(), "2");
    // A quest without an entry is sent as "0"; the key is not left out.
    EXPECT_EQ(ended["Event_LAST_LOGIN_QUEST_CLEARED"].AsString(), "0");
}

TEST_F(AppEventCatalogueTest, RewardAndMailEventsCarryTheirNamesAndKeys) {
    SerializeMailData mail;
    mail.MailID = 44;
    // Each filter becomes a key of its own, made from its number: 101 with "winter" is sent as
    // "filter_data_101". The set of keys thus depends on the mail.
    mail.FilterData = {{101, "winter"}, {102, "5"}};
    // Two rows pin every key in its order, including the three that close each of these events:
    // the platform, whether the player ever paid, and the player's id. The others check chosen
    // keys. The inventory share is 0.25 because a float holds it exactly and it prints without
    // stray digits, and a capacity of -1 is passed through. The mail trigger is sent as its
    // number, 1, not by its name.
    ExpectRows({
        {"DAILY_Reward",
         [](auto& m) { m.SendAttendanceCanClaimReward(3); },
         {{"progress", "3"}},
         {"PLAYER_DAYS_SINCE_INSTALL", "progress", "DEVICE_PLATFORM", "DID_PLAYER_EVER_PAY", "PLAYER_QX_ID"}},
        {"REWARD_AD_WATCHING_COMPLETED_10",
         [](auto& m) { m.SendRewardAdAppEvent(eAdPlacement::CHANGE_QUEST); },
         {},
         {"PLAYER_DAYS_SINCE_INSTALL", "PLACEMENT", "DID_PLAYER_EVER_WATCH_REWARD_AD", "PLAYER_LAST_MISSION_CLEARED",
          "PLAYER_TOTAL_CREATURE_POWER", "PLAYER_TOTAL_CREATURE_COUNT", "PLAYER_DIAMOND_BALANCE_BEFORE_EVENT",
          "DEVICE_PLATFORM", "DID_PLAYER_EVER_PAY", "PLAYER_QX_ID"}},
        {"Inventory_Store",
         [](auto& m) { m.SendInventoryStore(0.25f, 1000203); },
         {{"Capacity_status", "0.25"}, {"OBJECT_ID", "1000203"}, {"OBJECT_LEVEL", "3"}}},
        {"Inventory_Retrieve", [](auto& m) { m.SendInventoryRetrieve(2, 1000203); }, {{"Count", "2"}}},
        {"Inventory_Expand",
         [](auto& m) { m.SendInventoryExpand(12, -1, true, 30); },
         {{"Before_Capacity", "12"}, {"After_Capacity", "-1"}, {"Currency_Type", "diamond"}, {"Currency_Spent", "30"}}},
        {"Tap_post_button", [](auto& m) { m.SendMailClickMailButton(); }, {{"PLAYER_TOTAL_CREATURE_POWER", "0"}}},
        {"Read_post", [](auto& m) { m.SendMailReadMail(7, "Hello"); }, {{"Post_ID", "7"}, {"Post_title", "Hello"}}},
        {"Get_post_reward", [](auto& m) { m.SendMailPostReward(7, "Hello"); }, {{"Post_ID", "7"}}},
        {"Receive_post", [](auto& m) { m.SendMailReceived(8, "New"); }, {{"Post_title", "New"}}},
        {"Fail_receive_post_reward", [](auto& m) { m.SendMailFailReceivePostReward(8, "New"); }, {{"Post_ID", "8"}}},
        {"Event_Mail_Trigger",
         [](auto& m) { m.SendMailTriggerSuccess(true, MailTriggerType::ChestEvent_Level); },
         {{"trigger_success", "True"}, {"type", "1"}}},
        {"Event_Mail_Open",
         [&](auto& m) { m.SendMailTriggerOpen(mail); },
         {{"mail_id", "44"}, {"filter_data_101", "winter"}, {"filter_data_102", "5"}}},
    });
    // Each send starts from an empty event.
    AppEventManager::Instance().SendMailTriggerOpen(SerializeMailData{});
    // The mail before had filter 101 and this one has none. The keys are built per mail, so a
    // reused event would still carry the old one.
    EXPECT_FALSE(Analytics("Event_Mail_Open").back().Contains("filter_data_101"));
}

TEST_F(AppEventCatalogueTest, TempleCollectionAndLiveFeatureEventsCarryTheirNamesAndKeys) {
    // Filled by hand to stand for a finished temple event. The version is sent as the event's id,
    // 2, and the currency as the keys that remain, 4.
    AncientTempleEventEndData end;
    end.Version = 2;
    end.Session = 3;
    end.Currency = 4;
    // Records four temples of level 2, which the summary sends as "temple_lv2_count". Level 6 is
    // not recorded and must still be sent, as "0".
    end.SetObject(2, 4);
    // Names the level alone. As the highest level recorded, it gives the 7 expected as
    // "max_temple_level".
    end.SetObject(7);
    // Lists of numbers are joined with commas, so {0, 2} becomes "0,2", and an empty list becomes
    // an empty text under a key that is still present. `template` is needed before `SendFresh`
    // because the lambdas are generic: the type of `m` is not known while they are parsed, and the
    // angle bracket would be read as a comparison. The collection rows call static functions and
    // leave the manager unused. Two store rows pin the complete order of their keys, among them
    // the diamonds spent, which the shop visit is not given in its call.
    ExpectRows({
        {"Temple_Event_Teaser_Show", [](auto& m) { m.SendAncientTempleShowNotice(); }, {{"MISSION_NUMBER", "1"}}},
        {"Temple_Event_Open", [](auto& m) { m.SendAncientTempleOpenEvent(2); }, {{"event_id", "2"}}},
        {"Temple_Event_Key_Acquire",
         [](auto& m) { m.SendAncientTempleAddCurrency(AncientTempleAcquisitionSource::package_reward, 9); },
         {{"acquisition_source", "package_reward"}, {"total_key_count", "9"}}},
        {"Temple_Event_Chest_Open",
         [](auto& m) { m.SendAncientTempleOpenChest(1, 4, 2, true); },
         {{"chest_type", "1"}, {"chest_step", "4"}, {"round_count", "2"}, {"is_optional", "True"}}},
        {"Temple_Event_Temple_Complete",
         [](auto& m) { m.SendAncientTempleClickFinalReward(2, 600); },
         {{"time_to_complete_sec", "600"}}},
        {"Temple_Event_Relic_Claim",
         [](auto& m) { m.SendAncientTempleAddRelic(5, false); },
         {{"relic_id", "5"}, {"is_purchase_unlock", "False"}}},
        {"Temple_Event_Relic_Equip",
         [](auto& m) { m.SendAncientTempleEquipRelic(5, 2001); },
         {{"creature_chain_id", "2001"}}},
        {"Temple_Event_End_Summary",
         [&](auto& m) { m.SendAncientTempleEndEvent(end); },
         {{"event_id", "2"},
          {"remaining_keys", "4"},
          {"max_temple_level", "7"},
          {"temple_lv2_count", "4"},
          {"temple_lv6_count", "0"}}},
        {"Collection_Enter",
         [](auto& m) { m.SendLumoraCollectionEnter("icon", 3); },
         {{"enter_route", "icon"}, {"current_season_id", "3"}}},
        {"Collection_CardPack_Open",
         [](auto&) { LumoraCollectionAppEvent::LogCardPackOpen(5, "star_shop"); },
         {{"pack_grade", "5"}, {"acquire_source", "star_shop"}}},
        {"Collection_Card_Acquire",
         [](auto&) { LumoraCollectionAppEvent::LogCardAcquire(11, 2, true); },
         {{"card_id", "11"}, {"is_new", "True"}}},
        {"Collection_Star_Accumulate",
         [](auto&) { LumoraCollectionAppEvent::LogStarAccumulate(11, 3, 10); },
         {{"total_stars", "10"}}},
        {"Collection_Set_Complete",
         [](auto&) { LumoraCollectionAppEvent::LogSetComplete(2, 3600); },
         {{"time_to_complete", "3600"}}},
        {"Collection_Reward_Claim",
         [](auto&) { LumoraCollectionAppEvent::LogRewardClaim("final_reward", 0); },
         {{"reward_type", "final_reward"}}},
        {"Collection_StarShop_OpenBox",
         [](auto&) { LumoraCollectionAppEvent::LogStarShopOpenBox(1, 30, 0); },
         {{"consumed_stars", "30"}}},
        {"Collection_Season_End",
         [](auto&) { LumoraCollectionAppEvent::LogSeasonEnd(4, 120); },
         {{"completed_theme_count", "4"}, {"total_cards_collected", "120"}}},
        {"DRUSVEL_NEW_VERSION_SAVE",
         [](auto& m) { m.SendMiniEventNewVersionSave(35, {0, 2}); },
         {{"Current_Point", "35"}, {"Claimed_Reward", "0,2"}}},
        {"PETIT_EARNED_REWARD",
         [](auto& m) { m.template SendFresh<PetitEarnedReward>(3); },
         {{"EVENT_REWARD_STEP", "3"}}},
        {"PETIT_GET_ALL_REWARD", [](auto& m) { m.template SendFresh<PetitGetAllReward>(); }, {}},
        {"PETIT_STORE_PURCHASED_AN_ITEM",
         [](auto& m) { m.template SendFresh<PetitStorePurchasedAnItem>(2, 50, 0, 1000203, 0); },
         {{"EVENT_LAST_REWARD_CLAIMED", "2"}, {"ITEM_PRICE_IN_DIAMONDS", "0"}, {"SLOT_SEQUENCE", "0"}},
         {"PLAYER_DAYS_SINCE_INSTALL", "EVENT_LAST_REWARD_CLAIMED", "PLAYER_TOTAL_CREATURE_POWER",
          "PLAYER_LAST_MISSION_CLEARED", "PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", "PLAYER_DIAMOND_BALANCE_BEFORE_EVENT",
          "ITEM_PRICE_IN_DIAMONDS", "PRODUCT_ID_INTERNAL", "SLOT_SEQUENCE", "DEVICE_PLATFORM", "DID_PLAYER_EVER_PAY",
          "PLAYER_QX_ID"}},
        {"PETIT_VISIT_SHOP",
         [](auto& m) { m.template SendFresh<PetitVisitShop>(1); },
         {{"EVENT_LAST_REWARD_CLAIMED", "1"}},
         {"PLAYER_DAYS_SINCE_INSTALL", "EVENT_LAST_REWARD_CLAIMED", "EVENT_DIAMOND_SPENT_ALREADY",
          "PLAYER_LAST_MISSION_CLEARED", "PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", "PLAYER_TOTAL_CREATURE_COUNT",
          "PLAYER_TOTAL_CREATURE_POWER", "DEVICE_PLATFORM", "DID_PLAYER_EVER_PAY", "PLAYER_QX_ID"}},
        {"Milestone_Reward_Claim",
         [](auto& m) { m.template SendFresh<MileStoneRewardClaim>(4, true, 1201101); },
         {{"milestone_step_index", "4"}, {"is_premium", "True"}, {"reward_item_id", "1201101"}}},
        {"Creature_Speed_Buff",
         [](auto& m) { m.template SendFresh<CreatureSpeedBuff>(4, 180, std::vector<int>{}); },
         {{"buff_duration", "180"}, {"buff_creatures_id", ""}}},
        {"Purchase_Popup_View",
         [](auto& m) { m.template SendFresh<PurchasePopupView>("lobby", 2); },
         {{"entry_point", "lobby"}, {"total_view_count", "2"}}},
        {"Roruze_Buff_Activated", [](auto& m) { m.RoruzeBuffActivated(1100101); }, {{"harvest_item_id", "1100101"}}},
        {"Roruze_Buff_Finished",
         [](auto& m) { m.RoruzeBuffFinished("1100101:3"); },
         {{"total_gathered_count", "1100101:3"}}},
    });
}

// Separates three outcomes of a purchase fault: nothing sent, an event alone, and an event with a
// crash report.
TEST_F(AppEventCatalogueTest, PurchaseFaultsNeedAProductAndACancelIsNoCrash) {
    StoreProduct product;
    product.id = "pack_1";
    AppEventManager& events = AppEventManager::Instance();
    // Without a product this fault is dropped, so the call after it accounts for the single event
    // and the single report counted below.
    events.ErrorPendingPurchaseExist(nullptr);
    events.ErrorPendingPurchaseExist(&product);
    // A player who cancels is sent as an event but raises no crash report; the declined payment
    // that follows raises one. Two events and one report are therefore expected under the same
    // name.
    events.ErrorIOSPurchasingResponse(&product, true, "UserCancelled");
    events.ErrorIOSPurchasingResponse(&product, true, "PaymentDeclined");
    // Unlike the pending purchase, this fault is sent even though the product is null, and it
    // raises its report as well.
    events.ErrorCompletingPurchase(nullptr, "E42");
    EXPECT_EQ(Analytics("ERROR_PENDING_PURCHASE_EXIST_1").size(), 1u);
    EXPECT_EQ(Analytics("ERROR_PENDING_PURCHASE_EXIST_1").back()["PRODUCT_ID_INTERNAL"].AsString(), "pack_1");
    EXPECT_EQ(Analytics("ERROR_IOS_PURCHASING_RESPONSE_1").size(), 2u);
    EXPECT_EQ(Analytics("ERROR_IOS_PURCHASING_RESPONSE_1").back()["FAILURE_REASON"].AsString(), "PaymentDeclined");
    EXPECT_EQ(CrashReports("ERROR_IOS_PURCHASING_RESPONSE_1"), 1u);
    EXPECT_EQ(CrashReports("ERROR_PENDING_PURCHASE_EXIST_1"), 1u);
    EXPECT_EQ(Analytics("ERROR_COMPLETING_IOS_PURCHASE").size(), 1u);
    EXPECT_EQ(CrashReports("ERROR_COMPLETING_IOS_PURCHASE"), 1u);
}

// Sends events of both kinds with the social platform off from the start, so what arrives shows
// directly which ones do not wait for it.
TEST_F(AppEventCatalogueTest, TheLiveEventsGoOutWithoutTheSocialPlatform) {
    services.local->social.SetInitialized(false);
    AppEventManager& events = AppEventManager::Instance();
    events.SendGachaEventOpen();
    events.SendInventoryExpand(1, 2, false, 3);
    events.SendAncientTempleShowNotice();
    events.SendStarterPackPopupOpen(0);
    events.SendMailClickMailButton();
    events.SendFresh<PurchasePopupView>("shop", 1);
    // This one and the event shop visit after it are the counterexamples: both wait for the
    // platform and must not arrive.
    events.IsSubscriber("30 Day Subscription");
    events.EventVisitShop();
    // Exactly one of each is expected, so an event that was sent at once and again later would
    // fail here too.
    for (const char* name : {"GATCHA_EVENT_OPEN", "Inventory_Expand", "Temple_Event_Teaser_Show", "BOGO1_PACKAGE_OPEN",
                             "Tap_post_button", "Purchase_Popup_View"}) {
        EXPECT_EQ(Analytics(name).size(), 1u) << name;
    }
    EXPECT_TRUE(Analytics("IS_SUBSCRIBER_ALL_TYPE").empty());
    EXPECT_TRUE(Analytics("EVENT_VISIT_SHOP_10").empty());
}

TEST_F(AppEventCatalogueTest, FirstSessionAndStoreEventsCarryTheirNamesAndKeys) {
    // Used by both store rows at the end of the table. Its currency makes the purchase a diamond
    // item, its `ID` of 9 is sent as the store's item, and the object, the price and the slot have
    // keys of their own.
    CreatureCampShopSpec dye;
    dye.ID = 9;
    dye.ObjectID = 1000203;
    dye.CurrencyType = eCurrencyType::GEM_STONE;
    // Several of these events count for themselves, so the first healed land, the first harvest
    // and the first island are each expected as "1" although no call passes that number.
    ExpectRows({
        {"FIRST_SESSION_GRAB_ISLAND",
         [](auto&) {
             // A static member, so the value is shared by every instance and has to be set before
             // the send. The total is this size plus the cells just gained: 25 + 4 = 29.
             FirstSessionGrabIslandAppEvent::CURRENTSIZE = 25;
             AppEventManager::Instance().SendFresh<FirstSessionGrabIslandAppEvent>(2, 4);
         },
         {{"PLAYER_AREA_WHERE", "2"}, {"ISLAND_NUMBER", "1"}, {"CELL_COUNT", "4"}, {"TOTAL_SIZE_OF_MY_ISLAND", "29"}}},
        {"FIRST_SESSION_UNLOCK_LEVEL",
         [](auto&) { FirstSessionUnlockLevelAppEvent().MakeAndFlushEvent("3"); },
         {{"LEVEL_NUMBER", "3"}}},
        {"FIRST_SESSION_CLEAR_LEVEL",
         [](auto&) { FirstSessionClearLevelAppEvent().MakeAndFlushEvent("3"); },
         {{"LEVEL_NUMBER", "3"}}},
        {"FIRST_SESSION_HEAL_DEAD_LAND",
         [](auto&) { FirstSessionHealDeadLandAppEvent().MakeAndFlushEvent(4); },
         {{"TOTAL_COUNT_HEAL_LAND_SO_FAR", "1"}, {"AREA_NUMBER_HEALED_LAND", "4"}, {"AREA_NUMBER_NO_CLOUD", "0"}}},
        {"FRIST_SESSION_REMOVE_CLOUD",
         [](auto&) { FirstSessionRemoveCloudAppEvent().MakeAndFlushEvent(5, 2); },
         {{"CLOUD_NUMBER", "5"}, {"LEVEL_NUMBER", "2"}}},
        {"FIRST_SESSION_USE_POTION",
         [](auto&) { FirstSessionUsePotionAppEvent().MakeAndFlushEvent(3, 40); },
         {{"MERGE_TIER", "3"}, {"HEAL_POWER", "40"}}},
        {"FTUE_HARVEST",
         [](auto&) { FtueHarvestAppEvent().MakeAndFlushEvent(7); },
         {{"HARVEST_COUNT_IN_TOTAL", "1"}, {"PLAYER_AREA_WHERE", "7"}}},
        {"DYE_STORE_PURCHASED",
         [&](auto&) { DyeStorePurchasedAnItem().MakeAndFlushEvent(dye, 80, 12, 3); },
         {{"IS_DIAMOND_ITEM", "YES"},
          {"ITEM_PRICE_IN_DIAMONDS", "12"},
          {"OBJECT_STORE_ITEM_ID", "9"},
          {"SLOT_SEQUENCE", "3"},
          {"OBJECT_ID", "1000203"}}},
        {"DECORATION_STORE_PURCHASED",
         [&](auto&) { DecorationStorePurchasedAnItem().MakeAndFlushEvent(dye, 80, 12, 3); },
         {{"PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", "80"}}},
    });
    // Called like the events in the table, but no event may arrive under this name.
    ETCUnopendBoxLeftAppEvent().MakeAndFlushEvent(4);
    EXPECT_TRUE(Analytics("ETC_UNOPENED_BOX_LEFT").empty());
}

// The steps of the first level are numbered, and each may go out once and only after the ones it
// depends on. The test feeds them out of order and with repeats and expects four of them.
TEST_F(AppEventCatalogueTest, TheFirstLevelsStepsGoOnceAndInOrder) {
    // A new record gives the steps a clean start, and the test reaches back into the same record
    // further down to set its pause flag.
    AppEventManager::Instance().SetFirstTimeUserData(std::make_shared<FirstTimeUserData>());
    using enum E_FTUEBEHAVIORS;
    // Followed one by one: the clear comes before the start and is dropped; the start is sent and
    // its repeat dropped; the merge is too early before the clear; the clear is sent; "nothing to
    // merge" is too early before a merge; the merge and then "nothing to merge" are sent; and 9 is
    // dropped. Steps 3 and 5 are not sent and do not hold up the later ones.
    for (const E_FTUEBEHAVIORS step : {LEVELCLEAR, LEVELSTART, LEVELSTART, MERGE, LEVELCLEAR, NOTHINGTOMERGE, MERGE,
                                       NOTHINGTOMERGE, static_cast<E_FTUEBEHAVIORS>(9)}) {
        AppEventManager::Instance().SendFresh<FtueBehavioursAppEvent>(step);
    }
    std::vector<std::string> sent;
    // The texts carry their own numbers, so the list shows both which steps were sent and that
    // their order was kept.
    for (const Json& line : Analytics("FTUE_BEHAVIORS")) sent.push_back(line["BEHAVIOR"].AsString());
    EXPECT_EQ(sent, (std::vector<std::string>{"1. Level Start", "2. Level Clear", "4. Do Merge 1 time",
                                              "6. Nothing Left to Merge"}));

    // Once the record says that the player has paused, the step sent next does not go out, and the
    // count stays at the four from before.
    AppEventManager::Instance().FirstTimeUserData()->haspaused = true;
    AppEventManager::Instance().SendFresh<FtueBehavioursAppEvent>(OPENCHEST);
    EXPECT_EQ(Analytics("FTUE_BEHAVIORS").size(), 4u);
}

}  // namespace
