#include <gtest/gtest.h>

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

}  // namespace
