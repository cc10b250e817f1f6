/*
 * Puts the creature camp's popups through clicks and keys, and checks when the callback handed to
 * them runs and which words they show. A test shows a popup through Popups(), gives it a callback
 * or a flag, sends input with Drive and waits half a second before it looks. TopPopup() gives an
 * empty name once nothing is left open.
 */
#include <gtest/gtest.h>

#include "core/PlayerPrefsManager.h"
#include "support/PopupTest.h"
#include "ui/popups/PopupCC.h"

namespace {

using CreatureCampPopupsTest = PopupTest;

TEST_F(CreatureCampPopupsTest, EveryWayOutOfTheAreaPopupOpensTheArea) {
    int opened = 0;
    const auto popup = Popups().Show<PopupCC_UnlockArea>(E_Resource::PopupCC_UnlockArea);
    popup->SetInfo({popup.Get(), [&] { ++opened; }});
    for (const char* way : {"click btnOk", "click close", "key escape"}) {
        // The callback was set once, before the loop, and has to outlast each closing: three ways
        // out give opened == 3. On the first pass the popup is already up, and one way out must
        // still leave nothing open.
        Popups().Show(E_Resource::PopupCC_UnlockArea);
        Drive("wait 0.5");
        Drive(way);
        Drive("wait 0.5");
        EXPECT_EQ(TopPopup(), "") << way;
    }
    EXPECT_EQ(opened, 3);
}

TEST_F(CreatureCampPopupsTest, TheSwitchHoldsWhicheverButtonFollowsAndOnlyOkGives) {
    int given = 0;
    const auto open = [&] {
        const auto popup = Popups().Show<PopupCC_Donation>(E_Resource::PopupCC_Donation);
        popup->SetCallback({popup.Get(), [&] { ++given; }});
        Drive("wait 0.5");
    };
    open();
    Drive("click toggle\nclick btnCancel\nwait 0.5");
    EXPECT_TRUE(PopupCC_Donation::IsQuestionOff());
    EXPECT_EQ(given, 0);

    // It comes up with the switch off again, which stores the answer at once.
    open();
    EXPECT_FALSE(PopupCC_Donation::IsQuestionOff());
    Drive("key escape\nwait 0.5");
    EXPECT_EQ(given, 0);
    open();
    Drive("click btnOk\nwait 0.5");
    EXPECT_EQ(given, 1);
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(CreatureCampPopupsTest, ACreatureWithoutARecordClosesAtOnceAndStillCallsBack) {
    int called = 0;
    const auto popup = Popups().Show<PopupCC_UnlockCreature>(E_Resource::PopupCC_UnlockCreature);
    // Nothing is clicked here, so the closing and the one call must both come from the popup
    // itself.
    popup->SetInfo(42, {popup.Get(), [&] { ++called; }});
    Drive("wait 0.5");
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(called, 1);
}

// Sent by a cleared quest statue, the invitation covers the cell where the statue's reward now stands: its words tell
// of that reward. Sent by the HUD's button, it only invites.
TEST_F(CreatureCampPopupsTest, TheInvitationFromAQuestStatueTellsOfTheRewardInItsPlace) {
    const auto popup = Popups().Show<Popup_GOCreaturesCamp>(E_Resource::Popup_GOCreaturesCamp);
    popup->SetObject(false);
    Drive(
        "wait 0.5\nexpect-text messageQuest Quest done: an Ancient Statue stands in its place! Your creatures have "
        "a garden of their own too. Visit it?\nkey escape\nwait 0.5");
    Popups().Show<Popup_GOCreaturesCamp>(E_Resource::Popup_GOCreaturesCamp)->SetObject(true);
    Drive(
        "wait 0.5\nexpect-text messageOpen Your creatures have a garden of their own! Visit it to bring its dioramas "
        "to life.");
    // This handle is from the first showing, when the quest words were on. IsActiveSelf reads the
    // object's own switch, so a hidden parent cannot make the check pass.
    EXPECT_FALSE(popup->Object().FindDescendant("messageQuest")->IsActiveSelf());
}

}  // namespace
