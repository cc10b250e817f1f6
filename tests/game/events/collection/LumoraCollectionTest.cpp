#include <algorithm>

#include <gtest/gtest.h>

#include "base/codec/MessagePack.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/Global.h"
#include "core/language/LocalizationText.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/seasons/LumoraCollectionPreset.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/templates/Template.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/collection/ModuleLumoraCollection.h"
#include "events/eventcamp/collection/popups/CardElement.h"
#include "events/eventcamp/collection/popups/CollectionButton.h"
#include "events/eventcamp/collection/popups/PopupLumoraCollection.h"
#include "events/eventcamp/collection/popups/PopupRewardList.h"
#include "game/events/passes/LiveEventTest.h"
#include "rewards/E_CsInfoType.h"
#include "rewards/RewardedManager.h"
#include "rewards/mail/ModuleMail.h"
#include "rewards/support/PopupUserissue.h"
#include "rewards/support/UserCsManager.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/containers/StorageKeys.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/UserMailData.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/MPFloatingObj.h"
#include "save/player/MPRewardData.h"
#include "save/player/MPUserData.h"
#include "save/player/SUserData.h"
#include "support/LastSave.h"
#include "support/SavedCopies.h"
#include "ui/popups/PopupManager.h"

namespace {

using Delivery = LumoraCollectionPendingDelivery;

const DateTime InSeason(2026, 6, 10, 12);
const DateTime AfterSeason(2026, 6, 29, 12);
constexpr int FirstSet = 20001;

TEST(LumoraCollectionPresetTest, TheAlbumHasFifteenSetsOfNineCardsWithTheirRaritiesAndLooks) {
    const auto& cards = LumoraCollectionPreset::CardSpecs();
    ASSERT_EQ(cards.size(), 135U);
    std::array<int, 6> byRarity{};
    int special = 0;
    int specialPictures = 0;
    for (const auto& card : cards) {
        ++byRarity.at(card->Rarity);
        special += card->IsSpecialCard ? 1 : 0;
        specialPictures += card->ImageAsset.ends_with("_s") ? 1 : 0;
        EXPECT_EQ(card->DuplicateStarAmount, card->Rarity);
    }
    EXPECT_EQ(byRarity, (std::array<int, 6>{0, 24, 25, 38, 29, 19}));
    EXPECT_EQ(special, 49);
    EXPECT_EQ(specialPictures, 51);
    EXPECT_EQ(cards[16]->ImageAsset, "Album2_8_s");
    EXPECT_FALSE(cards[16]->IsSpecialCard);
    EXPECT_EQ(cards[62]->ImageAsset, "Album7_9_s");
    EXPECT_EQ(cards[4]->ImageAsset, "Album1_5_s");
    EXPECT_EQ(cards[134]->AlbumSetID, 20015);
    EXPECT_EQ(cards[134]->CardNameStringKey, 810135);

    for (const auto& rule : LumoraCollectionPreset::PackDropRuleSpecs()) {
        int total = rule->NoneWeight;
        for (int tier = 1; tier <= 5; ++tier) total += rule->GetPackWeight(tier);
        EXPECT_EQ(total, 10000) << rule->ObjectLevel;
        EXPECT_EQ(rule->GetPackWeight(6), 0);
    }
    const auto& season = *LumoraCollectionPreset::SeasonSpecs().front();
    EXPECT_EQ(season.StartAtUTC, DateTime(2026, 6, 1, 12));
    EXPECT_EQ(season.ResetAtUTC, DateTime(2026, 6, 28, 12));
}

TEST(LumoraCollectionRecordTest, TheDailyPopupCountsByTheUtcDateAndAShortRecordKeepsItsDefaults) {
    TestServices services;
    LumoraCollectionUserData record;
    EXPECT_FALSE(record.IsForcePopupShownToday());
    record.LastForcePopupShownAtTicks = DateTime(2026, 6, 10, 23, 59).Ticks();
    services.clock.SetUtcNow(DateTime(2026, 6, 10, 23, 59, 30));
    EXPECT_TRUE(record.IsForcePopupShownToday());
    services.clock.SetUtcNow(DateTime(2026, 6, 11, 0, 0, 1));
    EXPECT_FALSE(record.IsForcePopupShownToday());

    record.CollectedCards[300001] = std::make_shared<LumoraCollectionCardState>();
    EXPECT_FALSE(record.IsCardCollected(300001));
    record.StarsBalance = 7;
    record.EventEndFlag = true;
    Bytes bytes = Codec::WriteMessagePack(Codec::RefTo(record));
    // The first three fields alone: an array of 3 holding 0, 7 and 0.
    const Bytes shortForm{0x93, 0x00, 0x07, 0x00};
    LumoraCollectionUserData read;
    Codec::ReadMessagePack(shortForm, Codec::RefTo(read));
    EXPECT_EQ(read.StarsBalance, 7);
    EXPECT_FALSE(read.EventEndFlag);
    EXPECT_TRUE(read.CollectedCards.empty());
}

/// A player who takes part in the running season, logged in and on the main board.
class LumoraCollectionTest : public LiveEventTest {
protected:
    void Join(DateTime now = InSeason, bool tutorialSeen = true) {
        services.clock.SetUtcNow(now);
        Start({});
        User().SetMissionlevel(13);
        for (int i = 0; i < 60 && Creatures().Totalpower() < 10; ++i) {
            Creatures().MakeCreatureByID(2500203)->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
        }
        ASSERT_GE(Creatures().Totalpower(), 10);
        if (tutorialSeen) Record().LastTutorialShownAtTicks = (now - TimeSpan::FromDays(1)).Ticks();
        // The day's album was shown already.
        Record().LastForcePopupShownAtTicks = now.Ticks();
        Reinit();
        ASSERT_TRUE(Cards().CanParticipate());
    }

    void Reinit() {
        Cards().Release();
        Cards().Init();
        Step(2);
    }

    static ModuleLumoraCollection& Cards() { return CampEngine::Mod_LumoraCollection(); }
    static LumoraCollectionUserData& Record() { return *Global::DataMgr().SystemContentsUserData()->lumoraCollection; }
    static SUserData& User() { return *Global::DataMgr().CurUserData(); }
    static ModuleCreatureManager& Creatures() { return CampEngine::Mod_CreatureMgr(); }
    static size_t Bubbles() { return CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size(); }
    static std::shared_ptr<const LumoraCollectionAlbumSetSpec> Set(int id) {
        for (const auto& set : LumoraCollectionPreset::AlbumSetSpecs()) {
            if (set->AlbumSetID == id) return set;
        }
        return nullptr;
    }

    static void Collect(int albumSetID) {
        for (const auto& card : LumoraCollectionPreset::CardSpecs()) {
            if (card->AlbumSetID != albumSetID) continue;
            Record().CollectedCards[card->CardID] =
                std::make_shared<LumoraCollectionCardState>(LumoraCollectionCardState{true, 1, 0, false});
            ++Record().ProgressCardsCollected;
        }
    }

    /// The collection as the last save stored it, read back from the stored bytes.
    static LumoraCollectionUserData Saved() {
        const auto contents = LastSaved<MPSystemContentsData>(StorageKeys::SYSTEMCONTENTS_DATA_FILENAME);
        if (contents && contents->lumoraCollection) return *contents->lumoraCollection;
        ADD_FAILURE() << "nothing saved";
        return {};
    }

    /// Every card received, new or drawn again.
    static int CardsIn(const LumoraCollectionUserData& record) {
        int cards = 0;
        for (const auto& [id, state] : record.CollectedCards) {
            if (state && state->IsCollected) cards += 1 + state->DuplicateCount;
        }
        return cards;
    }

    static Handle<PopupRewardList> RewardList() {
        return PopupManager::Instance().Get<PopupRewardList>(E_Resource::PopupCommonReward);
    }
};

TEST_F(LumoraCollectionTest, MergesDropPacksByTheLevelsWeights) {
    Join();
    // Level 1: 9500 in 10000 drop nothing, the next 500 a pack of tier 1. Level 18 has no rule.
    services.random.QueueIntegers({9499});
    Cards().OnMergeCompleted(1, {});
    EXPECT_EQ(Record().ProgressCardsCollected, 0);
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_CardOpen));
    Cards().OnMergeCompleted(18, {});
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_CardOpen));

    services.random.QueueIntegers({9500});
    Cards().OnMergeCompleted(1, {});
    EXPECT_TRUE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_CardOpen));
    EXPECT_EQ(Record().ProgressCardsCollected, 2 - static_cast<int>(Record().StarsBalance > 0));
    EXPECT_EQ(Saved().ProgressCardsCollected, Record().ProgressCardsCollected);
}

TEST_F(LumoraCollectionTest, ASecondCopyInOnePackIsADuplicateThatEarnsStars) {
    Join();
    // Tier 1: the guaranteed rarity-1 card is the first of its rarity, and so is the random slot's.
    services.random.QueueIntegers({0, 0, 0});
    const auto results = Cards().OpenCardPack(1);
    ASSERT_EQ(results.size(), 2U);
    EXPECT_TRUE(results[0].IsNew);
    EXPECT_FALSE(results[1].IsNew);
    EXPECT_EQ(results[1].CardID, results[0].CardID);
    EXPECT_EQ(results[1].StarAwarded, 1);
    EXPECT_EQ(Record().ProgressCardsCollected, 1);
    EXPECT_EQ(Record().StarsBalance, 1);
    EXPECT_EQ(Record().CollectedCards.at(results[0].CardID)->DuplicateCount, 1);
    EXPECT_EQ(Saved().StarsBalance, 1);
    EXPECT_EQ(Cards().GetNewCardCount(), 1);
}

// The claim and its queued delivery reach the save before the list shows; any way of closing the list pays it once,
// and a later delivery at the session start finds it paid.
TEST_F(LumoraCollectionTest, ASetClaimIsSavedWithItsDeliveryAndPaidOnceOnAnyClose) {
    Join();
    Collect(FirstSet);
    ASSERT_TRUE(Cards().IsSetCompleted(FirstSet));
    const size_t before = Bubbles();
    Cards().TryClaimSetReward(Set(FirstSet));
    ASSERT_TRUE(RewardList() && !RewardList()->IsHide());
    const LumoraCollectionUserData& saved = Saved();
    ASSERT_EQ(saved.PendingDeliveries.size(), 1U);
    EXPECT_EQ(saved.PendingDeliveries[0]->Status, Delivery::EDeliveryStatus::Pending);
    EXPECT_TRUE(saved.IsSetRewardClaimed(FirstSet));
    EXPECT_EQ(Bubbles(), before);

    RewardList()->AndroidBackButton();
    Step(2);
    EXPECT_EQ(Bubbles(), before + 2);
    EXPECT_EQ(Saved().PendingDeliveries[0]->Status, Delivery::EDeliveryStatus::Delivered);
    Cards().TryClaimSetReward(Set(FirstSet));
    Cards().DeliverPendingRewards();
    Reinit();
    Step(2);
    EXPECT_EQ(Bubbles(), before + 2);
    EXPECT_EQ(Cards().GetPendingRewardCount(), 0);
}

// A quit while the list shows leaves the delivery pending in the save; the next session start pays it, and the OK of
// a list still open then pays nothing more.
TEST_F(LumoraCollectionTest, AStarBoxBoughtBeforeAQuitIsPaidAtTheNextStartAndNotAgain) {
    Join();
    Record().StarsBalance = 399;
    EXPECT_FALSE(Cards().OpenStarStoreBox(3));
    EXPECT_EQ(Record().StarsBalance, 399);
    Record().StarsBalance = 400;
    ASSERT_TRUE(Cards().OpenStarStoreBox(3));
    const LumoraCollectionUserData& saved = Saved();
    EXPECT_EQ(saved.StarsBalance, 0);
    ASSERT_EQ(saved.PendingDeliveries.size(), 1U);
    EXPECT_EQ(saved.PendingDeliveries[0]->SourceType, Delivery::ESourceType::StarStoreBox);
    EXPECT_EQ(saved.PendingDeliveries[0]->Status, Delivery::EDeliveryStatus::Pending);

    const int progress = Record().ProgressCardsCollected;
    Reinit();
    EXPECT_EQ(Cards().GetPendingRewardCount(), 0);
    Step(3);
    // The box's pack of tier 5 opened: at least one card came of it.
    EXPECT_GT(Record().ProgressCardsCollected + Record().StarsBalance, progress);
    const int afterPack = Record().ProgressCardsCollected;
    RewardList()->AndroidBackButton();
    Step(3);
    EXPECT_EQ(Record().ProgressCardsCollected, afterPack);
    EXPECT_EQ(Saved().PendingDeliveries[0]->Status, Delivery::EDeliveryStatus::Delivered);
}

// A pack that comes with other goods is saved with them and with the mark that they were given: whichever save a
// kill follows, the player wakes to the cards and the rest, or to neither and the grant still to come.
TEST_F(LumoraCollectionTest, APackOpenedInsideAGrantIsSavedWithTheRestOfIt) {
    Join();
    constexpr int Pack = 400001;
    constexpr int Box = 3;
    const int boxObject = [] {
        for (const auto& box : LumoraCollectionPreset::StarStoreBoxSpecs()) {
            if (box->BoxID == Box) return box->RewardObjectIDs.at(1);
        }
        return 0;
    }();
    struct Way {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> grant;
        /// Whether the save holds the grant as made; `objectID` is another good that it gives, or 0.
        std::function<bool()> savedAsGiven;
        int objectID = 0;
    };
    const Way ways[] = {
        {"mail",
         [] {
             auto mail = std::make_shared<SerializeMailData>();
             mail->MailID = 77;
             mail->Items = {{77, static_cast<int>(E_CsInfoType::LUMORACOLLECTION), Pack, 2}};
             mail->DeliveryEndAt = DateTime::UtcNow().AddDays(1).Ticks();
             Global::DataMgr().CurMailData()->SaveMailData(mail);
         },
         [] { CampEngine::Mod_Mail().EarnReward(77, {}); },
         [] {
             const auto user = LastSaved<MPUserData>(StorageKeys::USER_DATA_FILENAME);
             return user && user->Mail && user->Mail->CheckEarnReward(77);
         }},
        {"support",
         [this] {
             UserCsManager::Instance().SetCsInfoList({{.id = 9,
                                                       .r_type = static_cast<int>(E_CsInfoType::LUMORACOLLECTION),
                                                       .r_idx = Pack,
                                                       .r_cnt = 1,
                                                       .message = "Sorry"}});
             UserCsManager::Instance().Initialize();
             Step(2);
         },
         [] {
             ASSERT_TRUE(PopupManager::Instance().IsShow(E_Resource::PopupUserissue));
             PopupManager::Instance().Get<PopupUserissue>(E_Resource::PopupUserissue)->OnButtonClaim();
         },
         [] {
             const auto store = LastSaved<MPKeyValuePair>(StorageKeys::KEY_VALUE_FILENAME);
             const auto* granted = store ? store->GetPair(UserCsManager::GrantedCsKey) : nullptr;
             return granted && granted->value == "9";
         }},
        {"star box",
         [] {
             Record().StarsBalance = 400;
             ASSERT_TRUE(Cards().OpenStarStoreBox(Box));
         },
         [] { RewardList()->AndroidBackButton(); },
         [] {
             const auto saved = Saved();
             return !saved.PendingDeliveries.empty() &&
                    saved.PendingDeliveries.back()->Status == Delivery::EDeliveryStatus::Delivered;
         },
         boxObject},
        {"reward queue",
         [boxObject] {
             const auto& queue = Global::DataMgr().RewardData();
             queue->Add(std::make_shared<RewardData>(eRewardedType::DIAPASS_NORMAL_BUBBLE, EventReward{boxObject, 1}));
             queue->Add(std::make_shared<RewardData>(eRewardedType::CARDPACK, EventReward{Pack, 1}));
         },
         [] {
             Global::RewardedMgr().GetHasReward();
             Global::DataMgr().SaveAll(eSaveOrigin::CHEAT);
         },
         [] {
             const auto queue = LastSaved<MPRewardData>(StorageKeys::REWARD_DATA_FILENAME);
             return queue && queue->Datas.empty();
         },
         boxObject},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Global::DataMgr().SaveAll(eSaveOrigin::CHEAT);
        const int cardsBefore = CardsIn(Saved());
        const int objectsBefore = way.objectID ? SavedCopies(way.objectID) : 0;
        way.setUp();
        Global::DataMgr().SaveAll(eSaveOrigin::CHEAT);
        int saves = 0;
        const auto check = [&] {
            const bool given = way.savedAsGiven();
            EXPECT_EQ(CardsIn(Saved()) > cardsBefore, given);
            if (way.objectID) EXPECT_EQ(SavedCopies(way.objectID) > objectsBefore, given);
            return given;
        };
        AtEverySave(services, [&] {
            ++saves;
            check();
        });
        way.grant();
        services.files.onOperation = {};
        EXPECT_GT(saves, 0);
        EXPECT_TRUE(check()) << "the grant's own save holds it";
        Step(2);
        PopupManager::Instance().HideAll();
        Step(2);
    }
}

// A mail of a pack that the album has none of is refused whole, not marked claimed for nothing.
TEST_F(LumoraCollectionTest, AMailOfAPackTheAlbumCannotOpenIsRefused) {
    Join();
    auto mail = std::make_shared<SerializeMailData>();
    mail->MailID = 78;
    mail->Items = {{78, static_cast<int>(E_CsInfoType::LUMORACOLLECTION), 400009, 1}};
    mail->DeliveryEndAt = DateTime::UtcNow().AddDays(1).Ticks();
    Global::DataMgr().CurMailData()->SaveMailData(mail);
    const int cards = CardsIn(Record());
    CampEngine::Mod_Mail().EarnReward(78, {});
    Step(2);
    EXPECT_FALSE(Global::DataMgr().CurMailData()->CheckEarnReward(78));
    EXPECT_EQ(CardsIn(Record()), cards);
}

// Whichever way the list goes, its OK, the back key or the closing of every popup at a reconnect, it pays.
TEST_F(LumoraCollectionTest, EveryWayOfClosingTheListPaysIt) {
    Join();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"ok", [] { RewardList()->Object().FindDescendant("btnOk")->GetComponent<Button>()->Click(); }},
        {"back", [] { RewardList()->AndroidBackButton(); }},
        {"all closed", [] { PopupManager::Instance().HideAll(); }},
    };
    int set = FirstSet;
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        Collect(set);
        Cards().TryClaimSetReward(Set(set));
        ASSERT_TRUE(RewardList() && !RewardList()->IsHide());
        close();
        EXPECT_TRUE(RewardList()->IsHide());
        EXPECT_EQ(Saved().PendingDeliveries.back()->Status, Delivery::EDeliveryStatus::Delivered);
        ++set;
    }
}

// What was claimed is owed after the season's end too: a box bought once the season's end had run, and left unpaid
// by a quit, is paid at the next start though the player no longer takes part.
TEST_F(LumoraCollectionTest, ADeliveryLeftPendingAfterTheSeasonIsPaidAtTheNextStart) {
    Join();
    Record().EventStartFlag = true;
    Record().EventEndFlag = true;
    Record().IsShownSeasonEndPopup = true;
    services.clock.SetUtcNow(AfterSeason);
    Reinit();
    ASSERT_FALSE(Cards().IsSeasonActive());
    Record().StarsBalance = 400;
    ASSERT_TRUE(Cards().OpenStarStoreBox(3));
    ASSERT_EQ(Saved().PendingDeliveries.back()->Status, Delivery::EDeliveryStatus::Pending);

    Reinit();
    EXPECT_EQ(Cards().GetPendingRewardCount(), 0);
    EXPECT_EQ(Saved().PendingDeliveries.back()->Status, Delivery::EDeliveryStatus::Delivered);
}

// A set with nothing to give is marked claimed, and no empty list comes up for it.
TEST_F(LumoraCollectionTest, ASetWithoutARewardListIsOnlyMarked) {
    Join();
    Collect(FirstSet);
    auto bare = std::make_shared<LumoraCollectionAlbumSetSpec>(*Set(FirstSet));
    bare->CompletionRewardObjectIDs.clear();
    bare->CompletionRewardCounts.clear();
    Cards().TryClaimSetReward(bare);
    EXPECT_TRUE(Saved().IsSetRewardClaimed(FirstSet));
    EXPECT_TRUE(Saved().PendingDeliveries.empty());
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::PopupCommonReward));
}

// The first start's tutorial leads into the album however it is closed, the back key too.
TEST_F(LumoraCollectionTest, TheBackKeyOnTheFirstTutorialOpensTheAlbum) {
    Join(InSeason, false);
    // Nothing else waits to show first.
    PopupManager::Instance().HideAll();
    Step(6 * 45);
    ASSERT_TRUE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_Tutorial));
    PopupManager::Instance().Get(E_Resource::LumoraCollection_Tutorial)->AndroidBackButton();
    Step(90);
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_Tutorial));
    EXPECT_TRUE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_Main));
}

TEST_F(LumoraCollectionTest, ASecondListPaysTheFirstBeforeTakingItsPlace) {
    Join();
    Collect(FirstSet);
    Collect(FirstSet + 1);
    const size_t before = Bubbles();
    Cards().TryClaimSetReward(Set(FirstSet));
    Cards().TryClaimSetReward(Set(FirstSet + 1));
    Step(2);
    EXPECT_EQ(Bubbles(), before + 2);
    RewardList()->AndroidBackButton();
    Step(2);
    EXPECT_EQ(Bubbles(), before + 4);
    EXPECT_EQ(Cards().GetPendingRewardCount(), 0);
}

TEST_F(LumoraCollectionTest, TheSeasonEndPaysAPastParticipantOnce) {
    Join();
    Collect(FirstSet);
    Record().EventStartFlag = true;
    const size_t before = Bubbles();
    services.clock.SetUtcNow(AfterSeason);
    Reinit();
    Step(60);
    EXPECT_TRUE(Record().EventEndFlag);
    EXPECT_TRUE(Record().IsShownSeasonEndPopup);
    EXPECT_TRUE(Record().IsSetRewardClaimed(FirstSet));
    EXPECT_TRUE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_SeasonEnd));
    EXPECT_EQ(Bubbles(), before + 2);
    PopupManager::Instance().Get(E_Resource::LumoraCollection_SeasonEnd)->Hide();
    Reinit();
    Step(60);
    EXPECT_EQ(Bubbles(), before + 2);
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_SeasonEnd));
    EXPECT_FALSE(Cards().IsSeasonActive());
}

TEST_F(LumoraCollectionTest, AfterTheSeasonAPlayerWhoNeverTookPartIsToldNothing) {
    services.clock.SetUtcNow(AfterSeason);
    Start({});
    Step(90);
    EXPECT_FALSE(Record().EventEndFlag);
    EXPECT_FALSE(Record().IsShownSeasonEndPopup);
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_SeasonEnd));
}

// A queued delivery whose list holds an id of nothing is logged and skips that entry; the rest is paid.
TEST_F(LumoraCollectionTest, ABrokenEntryOfADeliveryIsSkippedAndTheRestPaid) {
    Join();
    auto broken = std::make_shared<Delivery>();
    broken->DeliveryID = 5;
    broken->RewardObjectIDs = {0, 1110302, 1110201};
    broken->RewardObjectCounts = {1, 1, -2};
    Record().PendingDeliveries.push_back(broken);
    const size_t before = Bubbles();
    Cards().DeliverPendingRewards();
    Step(2);
    EXPECT_EQ(Bubbles(), before + 1);
    EXPECT_EQ(broken->Status, Delivery::EDeliveryStatus::Delivered);
    EXPECT_EQ(services.log.Count("[LumoraCollection] nothing to give: 0 x1"), 1);
    EXPECT_EQ(services.log.Count("[LumoraCollection] nothing to give: 1110201 x-2"), 1);
}

// The button keeps one listener however often the side column sets it up: a tap runs the latest action, once.
TEST_F(LumoraCollectionTest, TheSideButtonRunsTheLatestActionOncePerTap) {
    Join();
    auto& button = Template::Get("CollectionSideButton").Instantiate<CollectionButton>();
    button.Object().SetActive(true);
    Owner owner;
    int first = 0;
    int second = 0;
    button.SetButtonMode({&owner, [&] { ++first; }});
    button.SetButtonMode({&owner, [&] { ++second; }});
    button.Object().FindDescendant("btnSelf")->GetComponent<Button>()->Click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Record().StarsBalance = 250;
    button.Refresh();
    EXPECT_EQ(button.RedDotCount(), 2);
    EXPECT_TRUE(button.HasRedDot());
}

TEST_F(LumoraCollectionTest, ANewcomerInTheLastThreeDaysIsNotTaken) {
    Join(DateTime(2026, 6, 25, 13), false);
    EXPECT_FALSE(Cards().HasEnoughTimeLeftForNewUser());
    Cards().OnMergeCompleted(17, {});
    Step(300);
    EXPECT_EQ(Record().ProgressCardsCollected, 0);
    EXPECT_FALSE(Record().EventStartFlag);
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_Tutorial));
}

// The first explanation takes a newcomer in when it shows, five seconds after the start: a start just before the
// newcomers' last day has begun does not let it in after.
TEST_F(LumoraCollectionTest, TheFirstExplanationDueAfterTheNewcomersDeadlineDoesNotTakeThePlayerIn) {
    Join(DateTime(2026, 6, 25, 11, 59, 58), false);
    PopupManager::Instance().HideAll();
    Step(8 * 45);
    EXPECT_FALSE(Cards().HasEnoughTimeLeftForNewUser());
    EXPECT_EQ(Record().LastTutorialShownAtTicks, 0);
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_Tutorial));
}

namespace {

/// Card packs that the last save holds in the reward queue.
int SavedQueuedPacks() {
    const auto queue = LastSaved<MPRewardData>(StorageKeys::REWARD_DATA_FILENAME);
    int packs = 0;
    if (!queue) return packs;
    for (const auto& entry : queue->Datas) {
        if (entry && entry->_rewardedType == eRewardedType::CARDPACK) packs += entry->_reward.Count;
    }
    return packs;
}

}  // namespace

// A pack paid while the player is away from home waits in the reward queue. Should the game be closed there, the next
// start hands the queue out before the collection has its packs: the pack must stay queued until the collection opens
// it, once, and leave the queue only in the save that holds its cards.
TEST_F(LumoraCollectionTest, APackQueuedAwayFromHomeOpensOnceAtTheNextColdStart) {
    Join();
    constexpr int PacksOfTierOne = 2;
    constexpr int CardsPerPack = 2;
    auto delivery = std::make_shared<Delivery>();
    delivery->DeliveryID = 7;
    delivery->RewardObjectIDs = {400001};
    delivery->RewardObjectCounts = {PacksOfTierOne};
    Record().PendingDeliveries.push_back(delivery);
    const int cards = CardsIn(Record());

    // The delivery is paid in the creature camp: its pack can only be queued there.
    CampEngine::Instance().Release();
    CampEngine::Instance().Init(eCampType::SUB_CREATURE);
    Step(3);
    ASSERT_EQ(Saved().PendingDeliveries.back()->Status, Delivery::EDeliveryStatus::Delivered);
    ASSERT_EQ(SavedQueuedPacks(), PacksOfTierOne);
    EXPECT_EQ(CardsIn(Saved()), cards);

    // Closed there; the next start makes a new board whose collection knows no pack until its own start.
    const auto coldStart = [this] {
        CampEngine::Instance().Release();
        CampEngine::Instance().Object().DestroyImmediate();
        Step();
        SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
        Step();
        CampEngine::Instance().Init(eCampType::MAIN);
        Step(3);
    };
    coldStart();
    EXPECT_EQ(CardsIn(Saved()), cards + PacksOfTierOne * CardsPerPack);
    EXPECT_EQ(SavedQueuedPacks(), 0);
    EXPECT_TRUE(PopupManager::Instance().IsShow(E_Resource::LumoraCollection_CardOpen));

    PopupManager::Instance().HideAll();
    coldStart();
    EXPECT_EQ(CardsIn(Saved()), cards + PacksOfTierOne * CardsPerPack);
}

// A pack paid away from home opens when the player comes home, with no start in between.
TEST_F(LumoraCollectionTest, APackQueuedAwayFromHomeOpensOnTheWayHome) {
    Join();
    CampEngine::Instance().Release();
    CampEngine::Instance().Init(eCampType::SUB_CREATURE);
    Step(3);
    const int cards = CardsIn(Record());
    Global::RewardedMgr().AddDiapassReward(false, 400005, 1);
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
    EXPECT_EQ(CardsIn(Record()), cards);
    CampEngine::Instance().Release();
    CampEngine::Instance().Init(eCampType::MAIN);
    Step(3);
    // One guaranteed card and three drawn.
    EXPECT_EQ(CardsIn(Saved()), cards + 4);
    EXPECT_EQ(SavedQueuedPacks(), 0);
}

}  // namespace

// A set's page shows a card not yet found by its back alone, and the set's prize as a small picture beside words that
// speak only of "the reward": a tap on either says what it is.
TEST_F(LumoraCollectionTest, ATapOnACardOrTheSetsPrizeSaysWhatItIs) {
    Join();
    PopupManager::Instance().HideAll();
    const auto popup = PopupManager::Instance().Show<PopupLumoraCollection>(E_Resource::LumoraCollection_Main);
    ASSERT_TRUE(popup);
    Step(6);
    popup->Object().FindDescendant("albumGrid/set1")->GetComponent<Button>()->Click();
    Step(6);
    ASSERT_EQ(Set(FirstSet)->SetIndex, 1);
    const SceneObject& page = *popup->Object().FindDescendant("cardSet");
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<LocalizationText>(Search::All);
    const auto tapped = [&](const char* part) {
        page.FindDescendant(part)->GetComponent<Button>()->Click();
        Step(2);
        return toast->Text();
    };
    const auto cards = page.FindDescendant("cards")->GetComponentsInChildren<CardElement>(Search::All);
    ASSERT_EQ(cards.size(), 9U);
    cards[0]->Object().GetComponent<Button>()->Click();
    Step(2);
    EXPECT_EQ(toast->Text(), Utils::GetLocalString(511441));
    EXPECT_EQ(tapped("header/rewardB"), Utils::GetTargetTitle(Set(FirstSet)->CompletionRevealObject));
    EXPECT_FALSE(toast->Text().empty());
}

// In the album a tap anywhere on a set's slot opens the set, its prize picture too: the picture names the prize only on
// the set's own page, where the slot heads the cards and opens nothing.
TEST_F(LumoraCollectionTest, ATapOnASetsPrizeInTheAlbumOpensTheSet) {
    Join();
    PopupManager::Instance().HideAll();
    const auto popup = PopupManager::Instance().Show<PopupLumoraCollection>(E_Resource::LumoraCollection_Main);
    ASSERT_TRUE(popup);
    Step(6);
    SceneObject& slot = *popup->Object().FindDescendant("albumGrid/set1");
    SceneObject& prize = *slot.FindDescendant("rewardB");
    ASSERT_TRUE(prize.IsActive());
    // The control that takes a tap is the first one enabled from what the finger lands on up.
    Handle<SceneObject> hit = WidgetSystem::Current().HitTest(*WidgetSearch::ScreenCentre(Widget::Of(prize)));
    ASSERT_TRUE(hit);
    Handle<Control> taker;
    for (; hit && !taker; hit = hit->Parent()) {
        if (const Handle<Control> control = hit->GetComponent<Control>(); control && control->IsEnabled())
            taker = control;
    }
    EXPECT_EQ(taker, slot.GetComponent<Button>());
}
