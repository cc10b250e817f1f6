/*
 * Checks mail handling at three depths: the stored mailbox alone, the mailbox module on a
 * main-camp board, and that module during a running pass season. The tests put hand-built mails
 * straight into the saved mailbox, claim them through the module or release them with level
 * events, then read the outcome from the player's save: diamonds, claim marks, unlocked areas,
 * queued rewards, pass record. Save data, events and popups are reached through global managers,
 * so helpers and assertions look at the same state as the module. A mail must be in the box before
 * it is claimed, and a trigger mail must be armed before a level event can release it.
 */
#include <gtest/gtest.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/Global.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/language/LocalizationManager.h"
#include "data/raw/RawContainers.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "rewards/E_CsInfoType.h"
#include "rewards/RewardedManager.h"
#include "rewards/mail/MailBoxRewardController.h"
#include "rewards/mail/MailBoxScreens.h"
#include "rewards/mail/MailRewards.h"
#include "rewards/mail/MailTriggerController.h"
#include "rewards/mail/ModuleMail.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/features/PassUserData.h"
#include "save/features/UserMailData.h"
#include "save/player/MPRewardData.h"
#include "save/player/SUserData.h"
#include "support/BoardTest.h"
#include "support/CapturedLog.h"
#include "support/GameTest.h"
#include "support/MainCampTest.h"
#include "ui/popups/PopupManager.h"

namespace {

using Item = SerializeMailData::MailItemData;

// Items read as mail id, reward kind, index within that kind, and count. The end lies a day ahead,
// so the expiry check keeps the mail unless a test moves it. This function and the scope Mail can
// share a name because lookup before :: passes over functions.
std::shared_ptr<SerializeMailData> Mail(int id, std::vector<Item> items = {}, int order = 0,
                                        std::optional<std::int64_t> start = std::nullopt) {
    auto mail = std::make_shared<SerializeMailData>();
    mail->MailID = id;
    mail->Items = std::move(items);
    mail->DisplayOrder = order;
    mail->DeliveryStartAt = start;
    mail->DeliveryEndAt = DateTime::UtcNow().AddDays(1).Ticks();
    mail->MessageData.en = {fmt::format("Mail {}", id), "text"};
    return mail;
}

// Walks the positions up to the dictionary's size and dereferences each result, so the sorted
// order must cover every mail in the dictionary: a null for a missing position would crash here.
std::vector<int> Order(UserMailData& box) {
    std::vector<int> ids;
    ids.reserve(box.MailDictionary.size());
    for (int i = 0; i < static_cast<int>(box.MailDictionary.size()); ++i)
        ids.push_back(box.GetMailDataByOrder(i)->MailID);
    return ids;
}

/// The clock alone.
class UserMailDataTest : public GameTest {};

// The rules apply one after another: mail 3 leads with display order -1, then the later start wins
// (8 at 300 before 7 at 100), then mails without a start by falling id (9, 5). Mail 4 has nothing
// to claim, so watching it makes it read and puts it last, leaving five of six unread. Position 6
// is one past the end and gives null.
TEST_F(UserMailDataTest, UnreadMailsComeFirstThenByOrderStartAndId) {
    UserMailData box;
    for (const auto& mail : {Mail(5), Mail(9), Mail(7, {}, 0, 100), Mail(8, {}, 0, 300), Mail(3, {}, -1), Mail(4)}) {
        box.SaveMailData(mail);
    }
    box.WatchMail(4);
    box.Sort();
    EXPECT_EQ(Order(box), (std::vector{3, 8, 7, 9, 5, 4}));
    EXPECT_EQ(box.GetMailDataByOrder(6), nullptr);
    EXPECT_EQ(box.GetUnReadMailCount(), 5);
}

TEST_F(UserMailDataTest, AKnownMailStaysAsItWasAndReadAndClaimedAreApart) {
    UserMailData box;
    EXPECT_TRUE(box.SaveMailData(Mail(1, {{1, 3, 1100101, 1}})));
    // The second mail with id 1 differs in title and has no items. Saving it returns false and
    // leaves the stored one alone, which is why mail 1 can still be claimed below.
    auto changed = Mail(1);
    changed->MessageData.en.Title = "changed";
    EXPECT_FALSE(box.SaveMailData(changed));
    EXPECT_EQ(box.MailDictionary.at(1)->MessageData.en.Title, "Mail 1");

    box.SaveMailData(Mail(2));
    box.WatchMail(1);
    EXPECT_FALSE(box.IsReadMail(1)) << "a mail with rewards reads as read once claimed";
    // The result tells whether there was something to claim: true the first time, false once the
    // claim is complete, and false for mail 2, which has no items.
    EXPECT_TRUE(box.EarnReward(1));
    box.CompleteEarnMail(1);
    EXPECT_TRUE(box.IsReadMail(1));
    EXPECT_FALSE(box.EarnReward(1));
    EXPECT_FALSE(box.EarnReward(2)) << "nothing to claim";
    box.WatchMail(2);
    EXPECT_TRUE(box.IsReadMail(2));
}

TEST_F(UserMailDataTest, ExpiryAndSuspensionDeleteTheMailButNotItsMarks) {
    UserMailData box;
    auto old = Mail(1);
    old->DeliveryEndAt = DateTime::UtcNow().AddSeconds(-1).Ticks();
    box.SaveMailData(old);
    box.SaveMailData(Mail(2));
    // The mark is set before the expiry check removes the mail, to show that the two are stored
    // apart and that the mark outlives the mail.
    box.WatchMail(1);
    box.CheckActiveMailData();
    EXPECT_FALSE(box.HasMailData(1));
    EXPECT_TRUE(box.HasMailData(2));
    EXPECT_TRUE(box.ReadMailStatus.contains(1));

    // A released trigger mail lives in both dictionaries; withdrawn, it must leave both, or it is released again.
    box.SaveTriggerData(Mail(3));
    box.AddMail(box.TriggerDictionary.at(3));
    box.SuspendMailData(3);
    EXPECT_FALSE(box.HasMailData(3));
    EXPECT_FALSE(box.TriggerDictionary.contains(3));
}

// The limit covers the text kept, not the dots: 22 characters pass unchanged, while 23 become the
// first 22 plus three dots, 25 in all.
TEST(MailBoxCellTest, ATitleIsCutAfterTwentyTwoCharacters) {
    const std::string exact(22, 'a');
    EXPECT_EQ(Mail::MailBoxCell::GetCutOffText(exact), exact);
    EXPECT_EQ(Mail::MailBoxCell::GetCutOffText(exact + "b"), exact + "...");
    EXPECT_EQ(Mail::MailBoxCell::GetCutOffText(""), "");
    // Counted in UTF-16 units, as the texts were written for: each of these is one.
    const std::string korean = "가나다라마바사아자차카타파하가나다라마바사아";
    // These 22 syllables take 66 bytes in UTF-8, so a limit counted in bytes would cut a title
    // that fits.
    EXPECT_EQ(Mail::MailBoxCell::GetCutOffText(korean), korean);
    EXPECT_EQ(Mail::MailBoxCell::GetCutOffText(korean + "b"), korean + "...");
}

// The position is an offset from 990000, with the claimed count in the hundreds and the milestone
// in the last two digits: 990312 gives 312, so 3 claimed and milestone 12. A number below the
// base, such as 980005, shows itself by a negative claimed count.
TEST(MailRewardsTest, APassPositionHoldsTheMilestoneAndTheClaimedCount) {
    const auto position = Mail::DiamondPassPosition::Of(990312);
    EXPECT_EQ(position.milestone, 12);
    EXPECT_EQ(position.claimed, 3);
    EXPECT_EQ(Mail::DiamondPassPosition::Of(990042).claimed, 0);
    EXPECT_LT(Mail::DiamondPassPosition::Of(980005).claimed, 0);
}

class MailTest : public MainCampTest {
protected:
    MailTest() { Data().CurUserData()->SetMissionlevel(12); }

    static ModuleMail& Mailbox() { return CampEngine::Mod_Mail(); }
    static UserMailData& Box() { return *Global::DataMgr().CurMailData(); }
    static int Diamonds() { return Global::DataMgr().CurUserData()->Diamond; }

    // The value under 102 is the level that releases the mail, kept as text so that a test can
    // pass one that is no number. A negative endInDays makes a mail that has already expired.
    static std::shared_ptr<SerializeMailData> Trigger(int id, std::string level, std::int64_t endInDays = 1) {
        auto mail = Mail(id, {{id, 3, 1100101, 1}});
        mail->MailType = 101;
        mail->FilterData = {{101, "1"}, {102, std::move(level)}};
        mail->DeliveryEndAt = DateTime::UtcNow().AddDays(static_cast<double>(endInDays)).Ticks();
        return mail;
    }

    void Arm() { Mailbox().TriggerController().AddTriggerListeners(Box().TriggerDictionary); }

    // Sends the event alone and leaves the saved mission level at 12. The level in the event is
    // what releases mails, so a mail for level 5 still waits after an event with 4.
    static void RaiseLevel(int level) {
        EventManager::TriggerEvent(MailTriggerEvent(MailTriggerType::ChestEvent_Level, {level}));
    }
};

// Armed are mails 1, 2, 3 and 5; mail 4 has expired. Level 4 releases mail 2. Level 7 releases
// mail 1, whose level 5 was passed without an event of its own, and mail 3, whose "07" reads as 7.
// Mail 5 stays armed, since "many" is no level an event could reach.
TEST_F(MailTest, EachLevelReleasesEveryWaitingMailItReaches) {
    Box().SaveTriggerData(Trigger(1, "5"));
    Box().SaveTriggerData(Trigger(2, "3"));
    Box().SaveTriggerData(Trigger(3, "07"));
    Box().SaveTriggerData(Trigger(4, "2", -1));
    Box().SaveTriggerData(Trigger(5, "many"));
    Arm();
    Arm();
    EXPECT_EQ(Mailbox().TriggerController().Armed().size(), 4u) << "each unexpired mail armed once";

    RaiseLevel(4);
    EXPECT_TRUE(Mailbox().HasMail(2)) << "a higher mail before it holds it back no longer";
    EXPECT_FALSE(Mailbox().HasMail(1));
    RaiseLevel(7);
    EXPECT_TRUE(Mailbox().HasMail(1));
    EXPECT_TRUE(Mailbox().HasMail(3));
    EXPECT_FALSE(Mailbox().HasMail(4));
    EXPECT_FALSE(Mailbox().HasMail(5));
    EXPECT_EQ(Mailbox().TriggerController().Armed().size(), 1u);
    Arm();
    EXPECT_EQ(Mailbox().TriggerController().Armed().size(), 1u) << "released mails are not armed again";
}

// Mails 1, 2 and 5 begin with an object that could be given by itself, so a claim that paid item
// by item would have handed it out before meeting the bad one. The whole mail has to be checked
// before anything is paid. Mails 3 and 4 fail on the count alone, one negative and one far too
// large.
TEST_F(MailTest, AMailPaysAllItsItemsOrNone) {
    const int before = Diamonds();
    // An object and a diamond pack, with a pass position while no pass runs: nothing at all.
    Box().SaveMailData(Mail(1, {{1, 3, 1100101, 2}, {1, 0, 1011, 3}, {1, 5, 990312, 1}}));
    Box().SaveMailData(Mail(2, {{2, 3, 1100101, 2}, {2, 99, 1, 1}}));
    Box().SaveMailData(Mail(3, {{3, 3, 1100101, -2}}));
    Box().SaveMailData(Mail(4, {{4, 3, 1100101, 2000000000}}));
    Box().SaveMailData(Mail(5, {{5, 3, 1100101, 1}, {5, 6, 1, 1}, {5, 9, 1, 1}}));
    int paid = 0;
    for (const int id : {1, 2, 3, 4, 5}) Mailbox().EarnReward(id, [&] { ++paid; });
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(Box().EarnRewardList.empty());
    // Diamonds alone would not show a half-paid mail, because objects go through the reward queue;
    // it has to be empty too.
    EXPECT_TRUE(Global::DataMgr().RewardData()->Datas.empty());

    // Diamonds once, whatever the count; the mail is claimed and read.
    Box().SaveMailData(Mail(6, {{6, 0, 1011, 3}, {6, 3, 1100101, 2}}));
    // The callback has run by the time the call returns, so the test needs no step before
    // counting. The pack pays 200 diamonds although its count is 3, not 600.
    Mailbox().EarnReward(6, [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Diamonds(), before + 200);
    EXPECT_TRUE(Mailbox().CheckEarnReward(6));
    EXPECT_TRUE(Box().ReadMailStatus.contains(6));
    Mailbox().EarnReward(6, [&] { ++paid; });
    EXPECT_EQ(paid, 1) << "a claimed mail pays once";
}

// The fallback works by language, not by field: without a Korean entry the English one is used,
// but a Korean entry with an empty title keeps that empty title.
TEST_F(MailTest, TheTextsAreThePlayersLanguageElseEnglish) {
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::Korean);
    SerializeMailData::MailMessageData texts;
    texts.en = {"Hello", "Text"};
    EXPECT_EQ(ModuleMail::GetCellTextData(texts).Title, "Hello");
    texts.ko = {"", "본문"};
    const auto korean = ModuleMail::GetCellTextData(texts);
    EXPECT_EQ(korean.Title, "");
    EXPECT_EQ(korean.Content, "본문");
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::Portuguese);
    EXPECT_EQ(ModuleMail::GetCellTextData(texts).Content, "Text");
}

// Opening a mail of a chest event shows that event's decoration, which is news for the log, not an error.
TEST_F(MailTest, AnEventMailShowsItsDecorationWithoutAnError) {
    const auto popup = PopupManager::Instance().Show<Mail::PopupMailBox>(E_Resource::Popup_MailBox);
    ASSERT_TRUE(popup);
    // Captured only after the popup is open, so that the log checked below holds the click's
    // messages and not those of opening it.
    const Installed<LogSink, CapturedLog> log;
    popup->OnClickCell(Trigger(1, "5"));
    EXPECT_TRUE(popup->Object().FindDescendant("filter101/deco1")->IsActiveSelf());
    EXPECT_TRUE(log.Contains("[MailBox] Deco Active 101 - 1"));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

// Takes the claim without going through EarnReward, which would pay 200 diamonds for this pack.
// The mail also stops counting as unread.
TEST_F(MailTest, AMailThatTheServerCountsAsClaimedIsClaimedHereWithoutPay) {
    const int before = Diamonds();
    Box().SaveMailData(Mail(1, {{1, 0, 1011, 1}}));
    Mailbox().MarkClaimedAtServer(1);
    EXPECT_TRUE(Mailbox().CheckEarnReward(1));
    EXPECT_EQ(Mailbox().GetUnreadMailCount(), 0);
    EXPECT_EQ(Diamonds(), before);
}

TEST_F(MailTest, AMainCampLandFromMailBelongsToTheMainCamp) {
    Box().SaveMailData(Mail(1, {{1, 1, 10002, 1}}));
    // The empty callback is allowed: the land is given even though nobody is told.
    Mailbox().EarnReward(1, {});
    EXPECT_TRUE(Global::DataMgr().IsAreaUnlocked(eCampType::MAIN, 10002));
}

// Found in the reward queue: neither a missing queue nor a chest's broken text may end the grant that met it.
TEST_F(MailTest, TheRewardQueueSkipsWhatItCannotTake) {
    // In the chest, the quest list has a good number followed by one that cannot be read, while
    // the result text is well formed.
    SubCreatureSilhouetteChestSpec chest;
    chest.RewardQuestIndex = "50,abc";
    chest.Result = "100,1100101";
    EXPECT_NO_THROW(Global::RewardedMgr().AddCreatureCampReward(chest));

    // The queue is kept and put back because the data manager is global and whatever reads it next
    // would meet the null. EXPECT_NO_THROW does not leave the test when it fails, so the last line
    // runs in that case as well.
    const auto queue = Global::DataMgr().RewardData();
    Global::DataMgr().SetRewardData(nullptr);
    EXPECT_NO_THROW(Global::RewardedMgr().AddEventReward({.RewardObjectID = 1100101, .Count = 1}));
    Global::DataMgr().SetRewardData(queue);
}

// The creature camp's objects, claimed in the main camp, are saved with the claim: neither a quit nor a change of camp
// that never comes loses them, and that camp hands them out once, when it is next built.
TEST_F(MailTest, ObjectsForAnotherCampWaitInTheSaveUntilThatCampIsBuilt) {
    SUserData& user = *Global::DataMgr().CurUserData();
    user.SetMissionlevel(30);
    user.SetCreatureCampStatus(SUserData::CreatureCampPlayable);
    // Taken from the creature camp's own data, so that the id is one of that camp and not of the
    // main camp where the mail is claimed.
    const int object = RawDataManager::RawSubCCDataContainer()->ObjGenerals.front().objID;
    // Rebuilds the board for the given camp and steps it before counting, since the objects handed
    // out appear as bubbles on it.
    const auto visit = [this](eCampType camp) {
        CampEngine::Instance().Release();
        CampEngine::Instance().Init(camp);
        Step(3);
        return CampEngine::Mod_FloatingObjectMgr().CountFloatingObjectType(eFloatingObjType::BUBBLE);
    };
    // The first visit gives the number of bubbles the camp has without the mail. The return to the
    // main camp must come before the claim, or the objects would not be for another camp.
    const int before = visit(eCampType::SUB_CREATURE);
    visit(eCampType::MAIN);

    Box().SaveMailData(Mail(1, {{1, 9, object, 2}}));
    int paid = 0;
    Mailbox().EarnReward(1, [&] { ++paid; });
    ASSERT_EQ(paid, 1);
    EXPECT_TRUE(Global::DataMgr().KeyValuePair()->TryGetValue("WaitingCampRewards_SUB_CREATURE"));
    EXPECT_EQ(visit(eCampType::SUB_CREATURE), before + 2);
    EXPECT_FALSE(Global::DataMgr().KeyValuePair()->TryGetValue("WaitingCampRewards_SUB_CREATURE"));
    visit(eCampType::MAIN);
    // The two bubbles are still there from the visit before; a second handing out would make it
    // before + 4.
    EXPECT_EQ(visit(eCampType::SUB_CREATURE), before + 2) << "handed out once";
}

/// A main camp on a day of a diamond-pass season, with creatures strong enough to take the pass.
class MailPassTest : public BoardTest {
protected:
    MailPassTest() {
        // The clock is set before the data is loaded and the engine starts, so that both already
        // see a day inside the season.
        services.clock.SetUtcNow(DateTime(2026, 12, 20, 12));
        LoadShippedDesignData();
        Step();
        StartEngine();
        Step();
        Data().CurUserData()->SetMissionlevel(12);
        // Power is read again after each hatched creature. The limit of 40 ends the loop if they
        // add too little, and the test's first assertion then reports the shortfall.
        for (int i = 0; i < 40 && CampEngine::Mod_CreatureMgr().Totalpower() < GameConst::DIAMONDPASS_MINCREATUREPOWER;
             ++i) {
            CampEngine::Mod_CreatureMgr().MakeCreatureByID(2500203)->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
            Step();
        }
    }

    static ModuleMail& Mailbox() { return CampEngine::Mod_Mail(); }
    static UserMailData& Box() { return *Global::DataMgr().CurMailData(); }
    static DiamondPassUserData& Record() { return *CampEngine::Mod_DiamondPassMgr().GetDiamondPassUserData(); }
};

// A pass position names a milestone and a count of claimed rewards of the running season: one outside it would mark
// claims the season lacks, so the mail is refused whole and the record keeps what it had.
TEST_F(MailPassTest, APassPositionOutsideTheSeasonIsRefusedAndMarksNothing) {
    ASSERT_GE(CampEngine::Mod_CreatureMgr().Totalpower(), GameConst::DIAMONDPASS_MINCREATUREPOWER);
    const int milestones = CampEngine::Mod_DiamondPassMgr().MileStoneCount();
    ASSERT_GT(milestones, 3);
    // The first bad index below adds milestones + 1 to the base. With 99 milestones that would be
    // 100, which carries into the hundreds and reads as one claimed reward at milestone 0, a
    // different case from the one meant.
    ASSERT_LT(milestones, 99);
    constexpr int Base = Mail::DiamondPassPosition::Base;
    // In order: a milestone one past the last, a claimed count one past the last, a negative
    // claimed count, and two numbers nowhere near the base.
    const int outside[] = {Base + milestones + 1, Base + (milestones + 1) * 100, Base - 200 + 2, -1, 2000000000};
    int paid = 0;
    int id = 1;
    for (const int index : outside) {
        Box().SaveMailData(Mail(id, {{id, 5, index, 1}}));
        Mailbox().EarnReward(id, [&] { ++paid; });
        EXPECT_FALSE(Mailbox().CheckEarnReward(id)) << index;
        // A fresh id for every case, because saving under a known id keeps the earlier mail and
        // the next index would go untested.
        ++id;
    }
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Record().mileStoneIndex, 0);
    EXPECT_TRUE(Record().listClaimedBasicRewardIndexs.empty());

    // The offset 305 means milestone 5 with three rewards claimed, recorded as indexes 0, 1 and 2.
    // It shows that the refusals above came from the positions and not from a pass that could not
    // be used.
    Box().SaveMailData(Mail(id, {{id, 5, Base + 3 * 100 + 5, 1}}));
    Mailbox().EarnReward(id, [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Record().mileStoneIndex, 5);
    EXPECT_EQ(Record().listClaimedBasicRewardIndexs, (std::vector{0, 1, 2}));
}

}  // namespace
