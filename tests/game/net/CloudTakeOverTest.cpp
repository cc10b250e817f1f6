#include "core/Global.h"
#include "core/config/GameConfig.h"
#include "engine/widgets/controls/Button.h"
#include "net/NetworkManager.h"
#include "net/auth/AccessToken.h"
#include "save/DataManager.h"
#include "save/containers/MPCloudDataContainer.h"
#include "save/player/SUserData.h"
#include "support/BackendRecords.h"
#include "support/Outcome.h"
#include "support/PlayTest.h"
#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr int SupportVersion = 7;
constexpr int SupportMissionLevel = 4;

/// The whole game, for a player to whom customer support has sent a copy of a save.
class CloudTakeOverTest : public PlayTest {
protected:
    CloudTakeOverTest() { Drive("lobby\nskip-lessons\nwait 2"); }

    Backend& Server() { return *Game().App().LocalBackend(); }
    Fault& FaultOn(const std::string& path) { return Game().Faults().byPath[path]; }

    /// The copy waits on the server; the next start finds it and offers nothing but to take it.
    void PlantSupportCopy() {
        const auto copy = MPCloudDataContainer::Capture(Global::DataMgr());
        copy->DataInfo->Version = SupportVersion;
        copy->DataInfo->IsCSData = true;
        copy->UserData->Data->Missionlevel = SupportMissionLevel;
        BackendRecords(Server().Db()).CloudCopy(GameConfig::QX_UID, copy->ToBase64());
        Drive("relaunch\nuntil popup == PopupCloud_6 within 30");
    }

    /// The version on the server; 0 without a readable copy.
    int StoredVersion() { return BackendRecords(Server().Db()).CloudCopyVersion(GameConfig::QX_UID); }

    int RowsIn(Sql count) { return Server().Db().QueryOne(count)->Get("count").AsInt(); }

    /// Takes the copy over, and plays until the game has started again and reached the lobby. The button is pressed
    /// under the cover of the request that has just gone out.
    void TakeOver() {
        const Handle<Global> before = Global::Registered();
        const auto popup = PopupManager::Instance().Get(E_Resource::PopupCloud_6);
        popup->Object().FindDescendant("buttonUseCloud")->GetComponent<Button>()->Click();
        ASSERT_TRUE(Game().WaitUntil([&] { return !before && Global::Registered(); }, 5)) << "no restart";
        Drive("lobby\nwait 5");
    }
};

TEST_F(CloudTakeOverTest, RestartsWithTheCopyAndWhatWasSentJustBeforeStillArrivesWithoutItsCallback) {
    for (const bool isTokenExpired : {false, true}) {
        SCOPED_TRACE(isTokenExpired ? "sent while the token was renewed" : "sent with a good token");
        PlantSupportCopy();
        const int uid = GameConfig::QX_UID;
        // Slow answers, so that they come after the restart. The take-over's own upload and check go out last.
        for (const char* path : {"/v1/user/cs/vip", "/v1/save", "/v1/user/check"}) FaultOn(path) = Fault::Delay(2);
        if (isTokenExpired) {
            AccessToken::Instance().Clear();
            FaultOn("/v1/auth") = Fault::Delay(2).Times(1);
        }
        Outcome outcome;
        NetworkManager::Instance().CsVipRequest("Hello", outcome.OnSuccess(), outcome.OnFail(), true);
        TakeOver();

        EXPECT_EQ(outcome.calls, "");
        EXPECT_FALSE(CoverManager::IsShowInHierarchy());
        EXPECT_EQ(GameConfig::QX_UID, uid);
        EXPECT_EQ(Global::DataMgr().CurUserData()->Missionlevel, SupportMissionLevel);
        EXPECT_EQ(RowsIn("SELECT count(*) AS count FROM vip_messages WHERE message = 'Hello'"), 1);
        EXPECT_EQ(StoredVersion(), SupportVersion + 1);
        EXPECT_EQ(RowsIn("SELECT count(*) AS count FROM checks"), 1);

        // No renewal is left under way to hold the next packet for ever.
        Game().Faults() = {};
        AccessToken::Instance().Clear();
        Outcome after;
        NetworkManager::Instance().CheckRequest(after.OnSuccess(), after.OnFail(), false);
        EXPECT_TRUE(Game().WaitUntil([&] { return !after.calls.empty(); }, 10));
        EXPECT_EQ(after.calls, "ok");
        Server().Db().RunScript("DELETE FROM vip_messages; DELETE FROM checks;");
    }
}

}  // namespace
