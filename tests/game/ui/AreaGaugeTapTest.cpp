#include "core/toasts/ToastEffect.h"
#include "core/toasts/ToastMessage.h"
#include "engine/drawing/Camera.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"
#include "support/PopupTest.h"
#include "ui/world/UIAreaUnlock.h"

namespace {

using AreaGaugeTapTest = PopupTest;

// A tap anywhere on the gauge, its bolt too, tells why the area is locked, just above where the finger came down
// (not where it lifted), and reports the area and both powers.
TEST_F(AreaGaugeTapTest, ATapOnTheGaugeShowsTheToastStandingAboveThePressAndReportsThePowers) {
    Camera& camera = SceneObject::Create().AddComponent<Camera>();
    Game().Step(1);
    UIAreaUnlock& gauge = Template::Get("UIAreaUnlock").Instantiate<UIAreaUnlock>(SceneObject::Create());
    gauge.SetAreaId(6);
    gauge.SetCurrentStatus(80, 120);
    gauge.Object().SetPosition(Vec2(0, 0));
    Game().Step(2);
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    const auto taps = [&] {
        std::size_t count = 0;
        for (const Json& event : Game().App().Services().Local().analytics.Events()) {
            if (event["name"].AsString() != "CLICK_LOCKED_AREA_POWER") continue;
            ++count;
            EXPECT_EQ(event["parameters"]["Area_Id"].AsString(), "6");
            EXPECT_EQ(event["parameters"]["Required_Power"].AsString(), "120");
            EXPECT_EQ(event["parameters"]["Current_Power"].AsString(), "80");
        }
        return count;
    };

    const Rect bolt = gauge.Object().FindDescendant("bolt")->GetComponent<Widget>()->WorldRect();
    const Vec2 press = camera.WorldToScreen(Vec2(bolt.min.x + 8, bolt.Centre().y));
    // The stage's backdrop covers the screen; the gauge stands on the board behind it.
    const Handle<SceneObject> backdrop = WidgetSystem::Current().HitTest(press);
    ASSERT_TRUE(backdrop && backdrop->Path().starts_with("Stage/"));
    backdrop->SetActive(false);
    ASSERT_EQ(WidgetSystem::Current().HitTest(press)->Name(), "tap");
    Game().Send(FingerEvent{FingerEvent::Action::Press, press});
    Game().Step(1);
    Game().Send(FingerEvent{FingerEvent::Action::Move, press + Vec2(40, -10)});
    Game().Step(1);
    Game().Send(FingerEvent{FingerEvent::Action::Release, press + Vec2(40, -10)});
    Game().Step(1);

    // The toast stands over that point, its lower edge above the whole gauge, which it leaves in sight: the tap is
    // on a control of the board, which the answer keeps off as any other.
    SceneObject& shown = toast->Object();
    const float halfHeight = Widget::Of(shown).Size().y * shown.Scale().y / 2;
    const Rect onTheScreen =
        camera.WorldToScreenMapping().Bounds(gauge.Object().FindDescendant("tap")->GetComponent<Widget>()->WorldRect());
    EXPECT_FLOAT_EQ(shown.Position().x, press.x);
    EXPECT_GE(shown.Position().y - halfHeight, onTheScreen.max.y - 0.5f);
    EXPECT_LT(shown.Position().y - halfHeight, onTheScreen.max.y + 30);
    Drive(
        "wait 0.5\nexpect-text screenToastMessage Not enough Creature Power to open this yet. Hatch and grow creatures "
        "to raise it.");
    EXPECT_EQ(taps(), 1u);
}

}  // namespace
