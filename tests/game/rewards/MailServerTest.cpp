#include <gtest/gtest.h>

#include "base/files/FileSystem.h"
#include "base/text/Text.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "game/events/passes/LiveEventTest.h"
#include "rewards/mail/ModuleMail.h"
#include "save/DataManager.h"
#include "save/features/UserMailData.h"
#include "save/player/SUserData.h"

namespace {

/// The mailbox of a player online, with the main camp on the board.
class MailServerTest : public LiveEventTest {
protected:
    void SetUp() override {
        Start({});
        Global::DataMgr().CurUserData()->SetMissionlevel(12);
    }

    static ModuleMail& Mailbox() { return CampEngine::Mod_Mail(); }
    /// A mail of the server, already in the mailbox: its claim is reported as soon as it is made.
    void Seed(int mailId) {
        backend.Db().Execute("INSERT INTO mails VALUES (?, NULL, '{}', 0)", {mailId});
        auto mail = std::make_shared<SerializeMailData>();
        mail->MailID = mailId;
        mail->Items = {{mailId, 0, 1011, 1}};
        mail->DeliveryEndAt = DateTime::UtcNow().AddDays(1).Ticks();
        Global::DataMgr().CurMailData()->SaveMailData(mail);
    }
    void ReturnToTheMainCamp() {
        CampEngine::Instance().Release();
        CampEngine::Instance().Init(eCampType::MAIN);
        Step(5);
    }
    static bool IsUntold(int mailId) {
        const auto saved = Global::DataMgr().KeyValuePair()->TryGetValue("MailClaimsUntold");
        return saved && saved->find(std::to_string(mailId)) != std::string::npos;
    }
    bool IsClaimedAtServer(int mailId) {
        return backend.Db().QueryOne("SELECT * FROM mails_read WHERE mail_id = ?", {mailId}).has_value();
    }
};

// A claim whose report did not get through is reported again with the next mail list: otherwise another device, or
// this one after a new install, would be paid for the mail once more.
TEST_F(MailServerTest, AClaimTheServerDidNotHearOfIsToldAgainWithTheNextList) {
    backend.Db().RunScript("INSERT INTO mails VALUES (1, NULL, '{}', 0)");
    auto mail = std::make_shared<SerializeMailData>();
    mail->MailID = 1;
    mail->Items = {{1, 0, 1011, 1}};
    mail->DeliveryEndAt = DateTime::UtcNow().AddDays(1).Ticks();
    Global::DataMgr().CurMailData()->SaveMailData(mail);

    faults.byPath["/v1/mails/state/read"] = Fault::Refuse().Times(1);
    Mailbox().EarnReward(1, {});
    Step(5);
    ASSERT_TRUE(Mailbox().CheckEarnReward(1));
    EXPECT_FALSE(IsClaimedAtServer(1));

    Mailbox().RequestMailList();
    Step(5);
    EXPECT_TRUE(IsClaimedAtServer(1));
    // Heard, it is not sent again.
    const auto reports = RequestsTo("/v1/mails/state/read").size();
    Mailbox().RequestMailList();
    Step(5);
    EXPECT_EQ(RequestsTo("/v1/mails/state/read").size(), reports);
}

// The list comes once a session; a report that failed after it goes again at the next return to the main camp.
TEST_F(MailServerTest, AClaimTheServerDidNotHearOfIsToldAgainAtTheNextReturnToTheMainCamp) {
    Mailbox().RequestMailList();
    Step(5);
    Seed(2);
    faults.byPath["/v1/mails/state/read"] = Fault::Refuse().Times(1);
    Mailbox().EarnReward(2, {});
    Step(5);
    ASSERT_FALSE(IsClaimedAtServer(2));
    ASSERT_TRUE(IsUntold(2));
    const auto lists = RequestsTo("/v1/mails/list").size();

    ReturnToTheMainCamp();
    EXPECT_TRUE(IsClaimedAtServer(2));
    EXPECT_FALSE(IsUntold(2));
    EXPECT_EQ(RequestsTo("/v1/mails/list").size(), lists) << "no second list in a session";
}

// A mail that the server no longer has is refused for good: its claim leaves the list and is not sent again and again,
// while a report that failed on the way stays.
TEST_F(MailServerTest, AClaimTheServerRefusesLeavesTheUntoldList) {
    Seed(3);
    Seed(4);
    faults.byPath["/v1/mails/state/read"] = Fault::Refuse().Times(2);
    Mailbox().EarnReward(3, {});
    Mailbox().EarnReward(4, {});
    Step(5);
    ASSERT_TRUE(IsUntold(3));
    ASSERT_TRUE(IsUntold(4));

    backend.Db().Execute("DELETE FROM mails WHERE id = ?", {3});
    Mailbox().RequestMailList();
    Step(5);
    EXPECT_FALSE(IsUntold(3));
    EXPECT_FALSE(IsUntold(4));
    EXPECT_TRUE(IsClaimedAtServer(4));
    const auto reports = RequestsTo("/v1/mails/state/read").size();
    Mailbox().RequestMailList();
    Step(5);
    EXPECT_EQ(RequestsTo("/v1/mails/state/read").size(), reports);
}

// A claim that no save holds is not told to the server, which would count it as given while a death loses its goods;
// the server hears of it once a save holds it.
TEST_F(MailServerTest, AClaimThatNoSaveHoldsIsToldOnlyOnceOneDoes) {
    Seed(5);
    services.files.onOperation = [](std::string_view operation, const Path& path) {
        if (operation == "write" && Text::Contains(path.string(), "USERDATAFILE"))
            throw FileError(operation, path, "No space left on device");
    };
    int paid = 0;
    Mailbox().EarnReward(5, [&] { ++paid; });
    Step(5);
    ASSERT_EQ(paid, 1);
    EXPECT_TRUE(Mailbox().CheckEarnReward(5)) << "claimed here";
    ReturnToTheMainCamp();
    EXPECT_TRUE(RequestsTo("/v1/mails/state/read").empty());
    EXPECT_FALSE(IsClaimedAtServer(5));

    services.files.onOperation = nullptr;
    ReturnToTheMainCamp();
    EXPECT_TRUE(IsClaimedAtServer(5));
    EXPECT_FALSE(IsUntold(5));
}

}  // namespace
