/*
 * Checks the order in which popups come up, wait and go away, using four tiny templates in place
 * of real layouts. Each test sends requests to the one PopupManager, then CloseAll clicks popups
 * shut one by one and returns the order in which they appeared. That order shows the queue, which
 * the tests don't read directly. Hiding by id is followed by a Step before its results are
 * checked.
 */
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/popups/Popups.h"
#include "engine/widgets/controls/Button.h"
#include "support/GameTest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

namespace {

constexpr E_Resource A = E_Resource::PopupCloud_1;
constexpr E_Resource B = E_Resource::PopupCloud_2;
constexpr E_Resource C = E_Resource::PopupCloud_3;
constexpr E_Resource D = E_Resource::PopupCloud_4;
using Order = std::vector<E_Resource>;

class PopupManagerTest : public GameTest {
protected:
    PopupManagerTest() {
        Global::Instance();
        // CloseAll finds the button by the name "close", so each template needs one.
        for (const E_Resource id : {A, B, C, D}) {
            templates.Add(fmt::format(R"(<Template name="{}"><AbstractPopup><Button name="close"/></AbstractPopup>
                                         </Template>)",
                                      id));
        }
    }

    /// Closes the top popup until none is left.
    Order CloseAll() {
        Order order;
        while (const auto top = popups.CurrentPopup()) {
            order.push_back(top->Resource());
            top->Object().Find("close")->GetComponent<Button>()->Click();
            // Ends the loop after eleven popups, so one that keeps coming back fails the
            // comparison instead of hanging the test.
            if (order.size() > 10) break;
        }
        return order;
    }

    Installed<TemplateLibrary> templates;
    PopupManager& popups = PopupManager::Instance();
};

TEST_F(PopupManagerTest, QueuesByPriorityBehindTheShowingPopupAndKeepsPlaces) {
    popups.Show(A);
    popups.Show(B);
    popups.Show(C);
    popups.Show(D, 5);
    popups.Show(C, 9);
    popups.Show(A);
    EXPECT_FALSE(popups.IsShow(D));
    // D's 5 puts it before B and C. The second requests for C, even at 9, and for A change
    // nothing.
    EXPECT_EQ(CloseAll(), (Order{A, D, B, C}));

    // The old links are not followed again.
    popups.Show(B);
    // A link left from B to C would give B, C here.
    EXPECT_EQ(CloseAll(), Order{B});
}

TEST_F(PopupManagerTest, ShowLeavesAForcedPopupUp) {
    popups.Show(A);
    popups.ForceShow(B);
    popups.Show(B);
    EXPECT_EQ(CloseAll(), (Order{B, A}));
}

TEST_F(PopupManagerTest, ForcingAQueuedPopupLosesAndRepeatsNone) {
    for (const E_Resource id : {A, B, C}) popups.Show(id);
    popups.ForceShow(B);
    // B leaves its place in the queue when forced up; otherwise it would show again after A.
    EXPECT_EQ(CloseAll(), (Order{B, A, C}));
}

TEST_F(PopupManagerTest, APopupWaitsOnlyOnceWhenAForcedOneBecomesTheHead) {
    popups.Create(D);
    for (const E_Resource id : {A, B, C}) popups.Show(id);
    popups.ForceShow(D);
    popups.Show(B);
    // B already waits behind A, though the forced D is now the head, so asking again must not add
    // it twice.
    EXPECT_EQ(CloseAll(), (Order{D, A, B, C}));
}

TEST_F(PopupManagerTest, HideAllBringsUpWhatWaitedAndTellsOfHidingOnce) {
    int hidden = 0;
    popups.Show(A)->delegateOnHide.Add(popups, [&] { ++hidden; });
    popups.Show(B);
    popups.HideAll();
    popups.Show(A);
    EXPECT_EQ(CloseAll(), (Order{B, A}));
    // A is hidden twice, by HideAll and again in CloseAll, yet the callback runs once.
    EXPECT_EQ(hidden, 1);
}

TEST_F(PopupManagerTest, GivesNothingForAnotherClassOrNoTemplateAndRemakesAOneOff) {
    // A's template holds an AbstractPopup, not the class asked for.
    EXPECT_FALSE(popups.Get<PopupSystemNotice>(A));
    EXPECT_FALSE(popups.Show(E_Resource::Cheat));
    EXPECT_FALSE(popups.IsShowingPopup());

    const auto oneOff = popups.Show(A);
    oneOff->SetDestroyAfterUse(true);
    popups.Hide(A);
    Step();
    // The handle turns false once the popup is destroyed, so the next Show has to make a new one.
    EXPECT_FALSE(oneOff);
    EXPECT_TRUE(popups.Show(A));
}

// A layout that lacks a part its popup cannot do without keeps that popup shut with a log line; the others go on.
TEST_F(PopupManagerTest, APopupWhoseLayoutLacksAPartItNeedsStaysShutAndTheOthersWork) {
    constexpr E_Resource Broken = E_Resource::PopupCloud_5;
    templates.Add(fmt::format(R"(<Template name="{}"><PopupSystemNotice/></Template>)", Broken));
    // This template has no popup component at all, while the one above has the component without
    // its parts.
    templates.Add(R"(<Template name="PopupCloud_6"><Button name="close"/></Template>)");
    popups.Show(A);
    EXPECT_FALSE(popups.Show(Broken));
    EXPECT_FALSE(popups.Show(E_Resource::PopupCloud_6));
    EXPECT_EQ(services.log.Count("PopupManager cannot make"), 2);
    EXPECT_TRUE(services.log.Contains("needs a"));
    EXPECT_EQ(CloseAll(), Order{A});
    EXPECT_TRUE(popups.Show(B));
}

TEST_F(PopupManagerTest, TheFloorsBeneathShowAndHidePopupsByIdThroughTheirSlot) {
    Popups* const byId = ServiceSlot<Popups>::Get();
    ASSERT_NE(byId, nullptr);
    EXPECT_FALSE(byId->IsShowingPopup());

    byId->Show(A);
    byId->Show(B);
    EXPECT_TRUE(byId->IsShow(A));
    // B waits behind A, as it does when shown through the manager itself.
    EXPECT_EQ(popups.CurrentPopup()->Resource(), A);
    byId->Hide(A);
    Step();
    EXPECT_FALSE(byId->IsShow(A));
    EXPECT_EQ(popups.CurrentPopup()->Resource(), B);
    byId->Hide(B);
    Step();
    EXPECT_FALSE(byId->IsShowingPopup());
}

}  // namespace
