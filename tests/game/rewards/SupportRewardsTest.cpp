#include <gtest/gtest.h>

#include "base/files/FileSystem.h"
#include "base/text/Text.h"
#include "board/engine/CampEngine.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "game/events/passes/LiveEventTest.h"
#include "rewards/support/EventCouponManager.h"
#include "rewards/support/PopupUserissue.h"
#include "rewards/support/SupportStore.h"
#include "rewards/support/UserCsManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "support/MainCampTest.h"
#include "support/ShippedObjects.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupOption.h"

namespace {

constexpr int ObjectKind = static_cast<int>(E_CsInfoType::OBJECT);
constexpr int DiamondPackKind = static_cast<int>(E_CsInfoType::DIAMONDPACK);
/// A diamond pack of the shipped store, and a subscription of it.
constexpr int Welcome = 1011;
constexpr int Subscription = 1021;

class SupportRewardsTest : public MainCampTest {
protected:
    SupportRewardsTest() {
        Cs().listCsInfo.reset();
        Cs().vipInfo.reset();
        Coupons().listCouponInfo.clear();
    }

    static UserCsManager& Cs() { return UserCsManager::Instance(); }
    static EventCouponManager& Coupons() { return EventCouponManager::Instance(); }
    static Handle<PopupUserissue> Shown() {
        PopupManager& popups = PopupManager::Instance();
        return popups.IsShow(E_Resource::PopupUserissue) ? popups.Get<PopupUserissue>(E_Resource::PopupUserissue)
                                                         : nullptr;
    }
    static int Bubbles() {
        return CampEngine::Mod_FloatingObjectMgr().CountFloatingObjectType(eFloatingObjType::BUBBLE);
    }
};

TEST_F(SupportRewardsTest, AClaimIsSavedWithItsNoteAndAGrantedEntryIsOnlyConfirmedAgain) {
    Cs().SetCsInfoList({{.id = 8, .r_type = ObjectKind, .r_idx = Twigs, .r_cnt = 2, .message = "Sorry"}});
    Cs().Initialize();
    Step(2);
    const Handle<PopupUserissue> popup = Shown();
    ASSERT_TRUE(popup);
    const int before = Bubbles();
    popup->OnButtonClaim();
    Step(2);
    const int granted = Bubbles();
    EXPECT_GT(granted, before);
    // Offline, the confirmation is lost; the note stays.
    EXPECT_TRUE(SupportStore::Contains(UserCsManager::GrantedCsKey, 8));
    EXPECT_FALSE(Cs().HasCsInfoList());

    // The next login lists the entry again: it is confirmed, and nothing is shown or granted.
    Cs().SetCsInfoList({{.id = 8, .r_type = ObjectKind, .r_idx = Twigs, .r_cnt = 2, .message = "Sorry"}});
    Cs().CheckCsInfo();
    Step(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Bubbles(), granted);
    EXPECT_FALSE(Cs().HasCsInfoList());
}

TEST_F(SupportRewardsTest, EntriesThatCannotBeGrantedReportAtOnce) {
    std::vector<std::pair<int, int>> reports;
    const Owner listener;
    const auto report = [&](int id, int state) { reports.emplace_back(id, state); };
    const struct {
        CsInfo entry;
        int state;
    } cases[] = {
        {{.id = 1, .r_type = 20}, PopupUserissue::NotFound},
        {{.id = 2, .r_type = DiamondPackKind, .r_idx = Subscription}, PopupUserissue::NotAvailable},
        {{.id = 3, .r_type = DiamondPackKind, .r_idx = 9999}, PopupUserissue::NotFound},
        {{.id = 4, .r_type = static_cast<int>(E_CsInfoType::PREMIUMWEEKLYPASS)}, PopupUserissue::NotAvailable},
        {{.id = 5, .r_type = static_cast<int>(E_CsInfoType::CREATURE), .r_idx = Unknown}, PopupUserissue::NotFound}};
    for (const auto& test : cases) {
        const auto popup = PopupManager::Instance().Show<PopupUserissue>(E_Resource::PopupUserissue);
        popup->SetSpec(test.entry, {listener, report}, {});
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), std::pair(test.entry.id, test.state));
    }
    EXPECT_EQ(reports.size(), std::size(cases));
}

TEST_F(SupportRewardsTest, VipRewardsComeBeforeTheCustomerServiceEntries) {
    Cs().SetVipReward({{.id = 30, .r_type = DiamondPackKind, .r_idx = Welcome}});
    Cs().SetCsInfoList({{.id = 40, .r_type = DiamondPackKind, .r_idx = Welcome}});
    Cs().CheckCsInfo();
    Step(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->Info().id, 30);
    const int diamonds = Global::DataMgr().CurUserData()->Diamond;
    Shown()->OnButtonClaim();
    Play(1);
    EXPECT_EQ(Global::DataMgr().CurUserData()->Diamond, diamonds + 200);
    EXPECT_TRUE(SupportStore::Contains(UserCsManager::GrantedVipKey, 30));
    // Offline, the lost confirmation asks to retry; the next entry waits behind that notice.
    while (const auto notice = PopupManager::Instance().GetShowingPopup()) {
        if (notice == Handle<AbstractPopup>(PopupManager::Instance().Get<PopupUserissue>(E_Resource::PopupUserissue)))
            break;
        notice->Hide();
        Play(0.5);
    }
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->Info().id, 40);
}

TEST_F(SupportRewardsTest, CouponRewardsAddUpAndWaitInTheSaveUntilEachIsGranted) {
    Coupons().SetCouponInfoList({{ObjectKind, Twigs, 1}});
    Coupons().SetCouponInfoList({{ObjectKind, LifeSprout, 1}, {DiamondPackKind, Welcome, 1}});
    ASSERT_EQ(Coupons().listCouponInfo.size(), 3u);
    EXPECT_EQ(Coupons().listCouponInfo[1].r_idx, LifeSprout);

    // A restart finds them in the save.
    Coupons().listCouponInfo.clear();
    Coupons().Initialize();
    ASSERT_EQ(Coupons().listCouponInfo.size(), 3u);
    Step(2);
    ASSERT_TRUE(Shown());
    const int before = Bubbles();
    Shown()->OnButtonClaim();
    EXPECT_EQ(Bubbles(), before + 1);
    Coupons().listCouponInfo.clear();
    Coupons().Initialize();
    EXPECT_EQ(Coupons().listCouponInfo.size(), 2u);
}

// Counts as the server sends them: one below zero would take back what it names, one past all reason would make that
// many objects at once. Each is reported as not found, and nothing is granted.
TEST_F(SupportRewardsTest, ACountOutOfRangeIsRefusedAndGrantsNothing) {
    std::vector<std::pair<int, int>> reports;
    const Owner listener;
    const int bubbles = Bubbles();
    const int gachaKind = static_cast<int>(E_CsInfoType::GACHACURRENCY);
    const CsInfo entries[] = {{.id = 1, .r_type = ObjectKind, .r_idx = Twigs, .r_cnt = -5},
                              {.id = 2, .r_type = gachaKind, .r_idx = 1001, .r_cnt = -5},
                              {.id = 3, .r_type = gachaKind, .r_idx = 1001, .r_cnt = 2000000000}};
    for (const CsInfo& entry : entries) {
        const auto popup = PopupManager::Instance().Show<PopupUserissue>(E_Resource::PopupUserissue);
        popup->SetSpec(entry, {listener, [&](int id, int state) { reports.emplace_back(id, state); }}, {});
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), std::pair(entry.id, PopupUserissue::NotFound));
    }
    Step(2);
    EXPECT_EQ(Bubbles(), bubbles);
    EXPECT_EQ(services.log.Count("Count out of range"), 3);
}

// A main-camp land from a coupon or an entry is the main camp's, wherever it is claimed: in the creature camp it is
// recorded for the main camp, not for the board on the screen.
TEST_F(SupportRewardsTest, AMainCampLandClaimedInTheCreatureCampBelongsToTheMainCamp) {
    constexpr int Land = 10002;
    SUserData& user = *Global::DataMgr().CurUserData();
    user.SetMissionlevel(30);
    user.SetCreatureCampStatus(SUserData::CreatureCampPlayable);
    CampEngine::Instance().Release();
    CampEngine::Instance().Init(eCampType::SUB_CREATURE);
    Step(3);
    ASSERT_FALSE(Global::DataMgr().IsAreaUnlocked(eCampType::MAIN, Land));
    int state = 0;
    const Owner listener;
    const auto popup = PopupManager::Instance().Show<PopupUserissue>(E_Resource::PopupUserissue);
    popup->SetSpec({.id = 1, .r_type = static_cast<int>(E_CsInfoType::PREMIUMLAND), .r_idx = Land, .r_cnt = 1},
                   {listener, [&](int /*id*/, int result) { state = result; }}, {});
    popup->OnButtonClaim();
    Step(2);
    EXPECT_EQ(state, PopupUserissue::Claimed);
    EXPECT_TRUE(Global::DataMgr().IsAreaUnlocked(eCampType::MAIN, Land));
    EXPECT_FALSE(Global::DataMgr().IsAreaUnlocked(eCampType::SUB_CREATURE, Land));
}

// Coupon rewards that a start finds in the save share the popup with the support entries: they wait until the last
// of those is done, so that neither pushes the other off.
TEST_F(SupportRewardsTest, RestoredCouponsWaitForTheSupportEntries) {
    Coupons().SetCouponInfoList({{ObjectKind, Twigs, 1}});
    Coupons().listCouponInfo.clear();
    Cs().SetVipReward({{.id = 30, .r_type = DiamondPackKind, .r_idx = Welcome}});
    Cs().Initialize();
    Coupons().Initialize();
    Step(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->Info().id, 30);
    const int diamonds = Global::DataMgr().CurUserData()->Diamond;
    Shown()->OnButtonClaim();
    Play(1);
    EXPECT_EQ(Global::DataMgr().CurUserData()->Diamond, diamonds + 200);
    while (const auto notice = PopupManager::Instance().GetShowingPopup()) {
        if (notice == Handle<AbstractPopup>(PopupManager::Instance().Get<PopupUserissue>(E_Resource::PopupUserissue)))
            break;
        notice->Hide();
        Play(0.5);
    }
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->Info().r_type, ObjectKind);
    EXPECT_EQ(Shown()->Info().r_idx, Twigs);
    const int bubbles = Bubbles();
    Shown()->OnButtonClaim();
    EXPECT_EQ(Bubbles(), bubbles + 1);
}

/// The same, online with the main camp on the board: the server hears of each claim.
class SupportServerTest : public LiveEventTest {
protected:
    void SetUp() override {
        Start({});
        Cs().listCsInfo.reset();
        Cs().vipInfo.reset();
    }
    static UserCsManager& Cs() { return UserCsManager::Instance(); }
};

// A claim that no save holds is not reported: the server would count it as given while a death loses it. Once a save
// holds its note, the next login's list only reports it.
TEST_F(SupportServerTest, AClaimThatNoSaveHoldsIsNotReported) {
    const CsInfo entry{.id = 9, .r_type = DiamondPackKind, .r_idx = Welcome, .r_cnt = 1, .message = "Sorry"};
    services.files.onOperation = [](std::string_view operation, const Path& path) {
        if (operation == "write" && Text::Contains(path.string(), "USERDATAFILE"))
            throw FileError(operation, path, "No space left on device");
    };
    const int before = Data().CurUserData()->Diamond;
    Cs().SetCsInfoList({entry});
    Cs().Initialize();
    Step(2);
    ASSERT_TRUE(PopupManager::Instance().IsShow(E_Resource::PopupUserissue));
    PopupManager::Instance().Get<PopupUserissue>(E_Resource::PopupUserissue)->OnButtonClaim();
    Step(5);
    const int granted = Data().CurUserData()->Diamond;
    EXPECT_GT(granted, before);
    EXPECT_FALSE(Cs().HasCsInfoList());
    EXPECT_TRUE(RequestsTo("/v1/user/cs/reward").empty());

    // A login in the same run brings the entry again while no save holds it yet: it is neither reported nor given.
    Cs().SetCsInfoList({entry});
    Cs().CheckCsInfo();
    Step(5);
    EXPECT_TRUE(RequestsTo("/v1/user/cs/reward").empty());
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::PopupUserissue));
    EXPECT_EQ(Data().CurUserData()->Diamond, granted);

    services.files.onOperation = nullptr;
    ASSERT_TRUE(Data().SaveAll(eSaveOrigin::CHEAT));
    Cs().SetCsInfoList({entry});
    Cs().CheckCsInfo();
    Step(5);
    EXPECT_EQ(RequestsTo("/v1/user/cs/reward").size(), 1u);
    EXPECT_EQ(Data().CurUserData()->Diamond, granted) << "granted once";
}

// A coupon that the game cannot note on the disk, as on a full one, is not sent: the player hears that the save was
// what failed and that the coupon still works, not that it may have run out.
TEST_F(SupportServerTest, ACouponThatCannotBeNotedIsRefusedForTheSaveNotForTheCoupon) {
    services.files.onOperation = [](std::string_view operation, const Path& path) {
        if (operation == "write" && Text::Contains(path.string(), "USERDATAFILE"))
            throw FileError(operation, path, "No space left on device");
    };
    const auto options = PopupManager::Instance().Show<PopupOption>(E_Resource::PopupOption);
    ASSERT_TRUE(options);
    Step(1);
    options->Object().FindDescendant("goCoupon")->SetActive(true);
    options->Object().FindDescendant("goCoupon/input")->GetComponent<TextInput>()->SetText("WELCOME1");
    options->Object().FindDescendant("goCoupon/btnSend")->GetComponent<Button>()->Click();
    Step(2);
    EXPECT_TRUE(RequestsTo("/v1/event/coupon").empty());
    EXPECT_TRUE(WidgetSearch::FindVisible("EventCouponError_NotSaved"));
    EXPECT_FALSE(WidgetSearch::FindVisible("EventCouponError_NoData"));
    services.files.onOperation = nullptr;
}
}  // namespace
