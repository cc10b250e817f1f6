#include <cmath>
#include <optional>

#include <gmock/gmock.h>

#include "board/engine/lobby/HudBands.h"
#include "board/world/UILifeGauge.h"
#include "engine/drawing/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Button.h"
#include "support/GameTest.h"
#include "ui/lobby/LobbyCSVReader.h"
#include "ui/world/ReadableOnBoard.h"
#include "ui/world/UIAreaUnlock.h"

namespace {

using LobbyWidgetsTest = GameTest;

/// The camera that the board's widgets are laid out for, showing so many units from the middle to the top.
Camera& MakeWorldCamera(float size) {
    Camera& camera = SceneObject::Create("WorldCamera").AddComponent<Camera>();
    camera.SetOrthographicSize(size);
    return camera;
}

float GaugeWidth(const Component& widget) {
    return widget.Object().FindDescendant("gaugebar")->GetComponent<Widget>()->Size().x;
}

std::string GaugeText(const Component& widget) {
    return widget.Object().FindDescendant("text")->GetComponent<Label>()->Text();
}

TEST_F(LobbyWidgetsTest, TheAreaGaugeFillsByPowerAndIsFullWithNothingRequired) {
    UIAreaUnlock& gauge = Template::Get("UIAreaUnlock").Instantiate<UIAreaUnlock>(SceneObject::Create());
    const float full = GaugeWidth(gauge);
    const struct {
        int current, required;
        float width;
        const char* text;
    } cases[] = {
        {30, 0, full, "30/0"},
        {45, 90, full / 2, "45/90"},
        {120, 100, full, "120/100"},
        {0, 50, 0, "0/50"},
    };
    for (const auto& c : cases) {
        gauge.SetCurrentStatus(c.current, c.required);
        EXPECT_FLOAT_EQ(GaugeWidth(gauge), c.width) << c.text;
        EXPECT_EQ(GaugeText(gauge), c.text);
    }
}

// On a camera of size 720 at the origin a pixel of the 1280 x 720 screen is two world units; the gauge is 330 x 108.
TEST_F(LobbyWidgetsTest, TheAreaGaugeKeepsAReadableSizeAndSlidesOutFromUnderTheHud) {
    Camera& camera = MakeWorldCamera(720);
    UIAreaUnlock& gauge = Template::Get("UIAreaUnlock").Instantiate<UIAreaUnlock>(SceneObject::Create());
    SceneObject& object = gauge.Object();
    const Widget& widget = *object.GetComponent<Widget>();

    object.SetLocalPosition(Vec2(0, 0));
    Step();
    EXPECT_EQ(Vec2(object.Position()), Vec2(0, 0));

    // Wholly on the screen but under the top left buttons or the left column, it slides right and down until it is
    // clear of them, with the bolt that stands 18 out of its left side. Wholly off the screen, it keeps its place.
    const Rect view = camera.ViewRect();
    const float left = view.min.x + 2 * HudBands::Side + 18;
    const float top = view.max.y - 2 * HudBands::Top;
    const struct {
        Vec2 at;
        Vec2 shownMin, shownMax;
    } places[] = {
        {{-1000, 560}, {left, top - 108}, {left + 330, top}},
        {{-1050, 0}, {left, -54}, {left + 330, 54}},
        {{-1600, 0}, {-1765, -54}, {-1435, 54}},
    };
    for (const auto& place : places) {
        object.SetLocalPosition(place.at);
        Step();
        EXPECT_EQ(widget.WorldRect().min, place.shownMin) << place.at.x;
        EXPECT_EQ(widget.WorldRect().max, place.shownMax) << place.at.x;
    }

    // From afar it grows, to twice its size at most; near, it shrinks so that it covers no more of the screen than
    // from a camera of size 500.
    object.SetLocalPosition(Vec2(0, 0));
    const std::pair<float, float> zooms[] = {{900, 1}, {1350, 1.5f}, {2200, 2}, {500, 1}, {200, 0.4f}};
    for (const auto& [size, scale] : zooms) {
        camera.SetOrthographicSize(size);
        Step();
        EXPECT_FLOAT_EQ(object.LocalScale().x, scale) << size;
        EXPECT_EQ(Vec2(object.Position()), Vec2(0, 0)) << size;
    }
}

// A place that is kept clear, such as a cell that a lesson points at, pushes the gauge off it for as long as its
// owner lives; then the gauge goes back to its own place.
TEST_F(LobbyWidgetsTest, TheAreaGaugeStepsAsideFromAPlaceKeptClearWhileItIsKept) {
    MakeWorldCamera(720);
    UIAreaUnlock& gauge = Template::Get("UIAreaUnlock").Instantiate<UIAreaUnlock>(SceneObject::Create());
    SceneObject& object = gauge.Object();
    const Widget& widget = *object.GetComponent<Widget>();
    object.SetLocalPosition(Vec2(0, 0));
    Step();
    const Rect own = widget.WorldRect();

    const Rect cell = Rect::Around(Vec2(0, 60), Vec2(240, 122));
    {
        Owner lesson;
        ReadableOnBoard::KeepClear(cell, lesson);
        Step();
        EXPECT_FALSE(widget.WorldRect().Overlaps(cell));
        EXPECT_EQ(widget.WorldRect().Size(), own.Size());
    }
    Step();
    EXPECT_EQ(widget.WorldRect(), own);
}

// Two gauges over areas that meet at the left of the screen both slide out of the left column into the same stretch.
// The higher place keeps its slide and the lower one stands just below it, whichever came first, frame after frame.
// It stays below while the camera pans the pair into the bottom bar, where it fades rather than jump above, and while
// the camera draws back step by step.
TEST_F(LobbyWidgetsTest, GaugesThatSlideIntoOneStretchStackInTheOrderOfTheirPlaces) {
    Camera& camera = MakeWorldCamera(720);
    const auto gauge = [] { return &Template::Get("UIAreaUnlock").Instantiate<UIAreaUnlock>(SceneObject::Create()); };
    const auto shown = [](const UIAreaUnlock* made) { return made->Object().GetComponent<Widget>()->WorldRect(); };
    const auto alpha = [](const UIAreaUnlock* made) { return made->Object().GetComponent<ReadableOnBoard>()->Alpha(); };
    const Rect view = camera.ViewRect();
    const float left = view.min.x + 2 * HudBands::Side + 18;

    for (const bool lowerFirst : {true, false}) {
        UIAreaUnlock* lower = lowerFirst ? gauge() : nullptr;
        UIAreaUnlock* upper = gauge();
        if (!lower) lower = gauge();
        upper->Object().SetLocalPosition(Vec2(-1050, 40));
        lower->Object().SetLocalPosition(Vec2(-1050, -40));
        for (int frame = 0; frame < 2; ++frame) {
            Step();
            // 28 of overlap: the lower one moves down by that.
            EXPECT_EQ(shown(upper).min, Vec2(left, -14)) << lowerFirst << " frame " << frame;
            EXPECT_EQ(shown(lower).min, Vec2(left, -122)) << lowerFirst << " frame " << frame;
        }
        upper->Object().Destroy();
        lower->Object().Destroy();
        Step();
    }

    UIAreaUnlock* upper = gauge();
    UIAreaUnlock* lower = gauge();
    upper->Object().SetLocalPosition(Vec2(-1050, 40));
    lower->Object().SetLocalPosition(Vec2(-1050, -40));
    Step();
    constexpr float Pan = 10;
    bool faded = false;
    for (int i = 0; i < 90 && shown(upper).Overlaps(camera.ViewRect()); ++i) {
        const Rect upperWas = shown(upper);
        const Rect lowerWas = shown(lower);
        camera.Object().SetPosition(camera.Object().Position() + Vec3(0, Pan, 0));
        Step();
        if (shown(lower).Overlaps(camera.ViewRect())) EXPECT_LE(shown(lower).max.y, shown(upper).min.y) << i;
        EXPECT_EQ(shown(lower).min.x, shown(upper).min.x) << i;
        EXPECT_LE(glm::length(shown(upper).min - upperWas.min), 2 * Pan + 0.01f) << i;
        EXPECT_LE(glm::length(shown(lower).min - lowerWas.min), 2 * Pan + 0.01f) << i;
        EXPECT_LE(alpha(lower), alpha(upper)) << i;
        faded |= alpha(lower) == 0 && alpha(upper) == 1;
    }
    EXPECT_TRUE(faded);

    upper->Object().DestroyImmediate();
    lower->Object().DestroyImmediate();

    // As the camera draws back, each moves no more per step than twice the view's corner does and the lower one keeps
    // below, as far to the side of the upper one as at rest. The pair in the left column keeps its stretch; a pair
    // clear at rest, wider apart than a gauge is tall but closer than it is wide, closes up as the gauges grow.
    const struct {
        const char* name;
        Vec2 upper, lower;
    } zoomed[] = {
        {"column", {-1050, 40}, {-1050, -40}},
        {"diagonal", {0, 70}, {300, -70}},
    };
    for (const auto& pair : zoomed) {
        camera.Object().SetPosition(Vec3(0, 0, 0));
        camera.SetOrthographicSize(720);
        upper = gauge();
        lower = gauge();
        upper->Object().SetLocalPosition(pair.upper);
        lower->Object().SetLocalPosition(pair.lower);
        Step();
        const float aside = shown(lower).min.x - shown(upper).min.x;
        for (float size = 730; size <= 2000; size += 10) {
            const Rect viewWas = camera.ViewRect();
            const Rect upperWas = shown(upper);
            const Rect lowerWas = shown(lower);
            camera.SetOrthographicSize(size);
            Step();
            const float most = 2 * glm::length(camera.ViewRect().min - viewWas.min) + 0.01f;
            EXPECT_LE(shown(lower).max.y, shown(upper).min.y + 0.01f) << pair.name << " " << size;
            EXPECT_NEAR(shown(lower).min.x - shown(upper).min.x, aside, 0.01f) << pair.name << " " << size;
            EXPECT_LE(glm::length(shown(upper).min - upperWas.min), most) << pair.name << " " << size;
            EXPECT_LE(glm::length(shown(lower).min - lowerWas.min), most) << pair.name << " " << size;
        }
        upper->Object().DestroyImmediate();
        lower->Object().DestroyImmediate();
    }
}

// A pair that gives way to each other keeps to its side when it starts to slide out from under a band: one above the
// other stays so as the pair reaches the top bar, side by side stays so as it reaches the left column, or as a pair
// in the top bar reaches the corner. No step moves either more than twice the pan.
TEST_F(LobbyWidgetsTest, APairThatGivesWayKeepsItsSideAsItStartsToSlide) {
    Camera& camera = MakeWorldCamera(720);
    const auto shown = [](const SceneObject& made) { return made.GetComponent<Widget>()->WorldRect(); };
    constexpr float Pan = 10;
    const struct {
        const char* name;
        Vec2 first, second;
        Vec2 pan;
        bool below;
    } pairs[] = {
        {"open to bar", {0, 40}, {0, -40}, {0, -Pan}, true},
        {"open to column", {-300, 0}, {0, 0}, {Pan, 0}, false},
        {"bar to corner", {-300, 560}, {0, 560}, {Pan, 0}, false},
        // Clear at rest, wider apart than a gauge is tall but closer than it is wide: the slide closes them up.
        {"diagonal to bar", {0, 70}, {300, -70}, {0, -Pan}, true},
    };
    for (const auto& pair : pairs) {
        camera.Object().SetPosition(Vec3(0, 0, 0));
        SceneObject& first = Template::Get("UIAreaUnlock").Instantiate(SceneObject::Create());
        SceneObject& second = Template::Get("UIAreaUnlock").Instantiate(SceneObject::Create());
        first.SetLocalPosition(pair.first);
        second.SetLocalPosition(pair.second);
        Step();
        bool slid = false;
        for (int i = 0; i < 200 && shown(first).Overlaps(camera.ViewRect()); ++i) {
            const Rect firstWas = shown(first);
            const Rect secondWas = shown(second);
            camera.Object().SetPosition(camera.Object().Position() + Vec3(pair.pan, 0));
            Step();
            EXPECT_LE(glm::length(shown(first).min - firstWas.min), 2 * Pan + 0.01f) << pair.name << " " << i;
            EXPECT_LE(glm::length(shown(second).min - secondWas.min), 2 * Pan + 0.01f) << pair.name << " " << i;
            if (!shown(second).Overlaps(camera.ViewRect())) continue;
            if (pair.below)
                EXPECT_LE(shown(second).max.y, shown(first).min.y + 0.01f) << pair.name << " " << i;
            else
                EXPECT_GE(shown(second).min.x, shown(first).max.x - 0.01f) << pair.name << " " << i;
            // At rest it keeps its place in the world; sliding, it keeps its place on the screen.
            slid |= glm::length(shown(first).min - firstWas.min - pair.pan) < 0.01f;
        }
        EXPECT_TRUE(slid) << pair.name;
        first.DestroyImmediate();
        second.DestroyImmediate();
    }
}

// Slid to the edge of a band, a widget may end a float's rounding short of it; it still shows whole and takes a tap.
// The rounding shows on a long slide toward a band's edge that lies near the world's origin, on the other side of it
// from where the widget's edge was: here a gauge grown to twice its size, from the far camera, slides some 600 units
// out of the left column to an edge at x 250, from camera places a fraction apart.
TEST_F(LobbyWidgetsTest, AWidgetSlidToABandsEdgeTakesATapWhereverTheCameraStands) {
    Camera& camera = MakeWorldCamera(1913.7f);
    SceneObject& gauge = Template::Get("UIAreaUnlock").Instantiate(SceneObject::Create());
    gauge.SetLocalPosition(Vec2(50.1f, 89.54f));
    const ReadableOnBoard& readable = *gauge.GetComponent<ReadableOnBoard>();
    const Widget& tap = *gauge.FindDescendant("gaugebar")->GetComponent<Widget>();
    for (int i = 0; i < 400; ++i) {
        const Vec2 at(2961.175f + 0.0731f * static_cast<float>(i), -0.0537f * static_cast<float>(i));
        camera.Object().SetPosition(Vec3(at, 0));
        Step();
        EXPECT_GT(gauge.Position().x, 50.1f + 500) << at.x << ", " << at.y;
        EXPECT_EQ(readable.Alpha(), 1) << at.x << ", " << at.y;
        EXPECT_TRUE(WidgetSystem::Current().HitTest(camera.WorldToScreen(tap.WorldRect().Centre())))
            << at.x << ", " << at.y;
    }
}

// A widget whose land is leaving the screen below cannot slide all the way clear of the bottom bar. It fades by how
// much of it the bar covers and is gone before half of it is hidden; while it still reads as whole, with no more than
// a sliver under the bar, it takes a tap on what shows of it in the open, and once it has faded further it lets a
// touch through. The padlock's glow is not part of it: while the button shows whole it takes a tap, its glow under the
// bar.
TEST_F(LobbyWidgetsTest, AWidgetThatABandCoversFadesAndThenTakesNoTouch) {
    Camera& camera = MakeWorldCamera(720);
    const float clearBottom = camera.ViewRect().min.y + 2 * HudBands::Bottom;
    // The gauge is 108 high and the padlock's button 150, the bar 250 of the world here: from a place 595 below the
    // middle neither can slide clear any more, and every 10 lower leaves 20 more under the bar.
    const struct {
        const char* name;
        float height;
    } widgets[] = {{"UIAreaUnlock", 108}, {"TabToUnlcokArea", 150}};
    for (const auto& made : widgets) {
        SceneObject& root = Template::Get(made.name).Instantiate(SceneObject::Create());
        const ReadableOnBoard& readable = *root.GetComponent<ReadableOnBoard>();
        const Widget& tap = *root.FindDescendant("tap")->GetComponent<Widget>();
        const float under10 = 1 - 10 / made.height / 0.4f;
        const std::pair<float, float> places[] = {{-595, 1}, {-600, under10}, {-610, 1 - 30 / made.height / 0.4f}};
        for (const auto& [at, shows] : places) {
            root.SetLocalPosition(Vec2(0, at));
            Step();
            EXPECT_NEAR(readable.Alpha(), shows, 0.001f) << made.name << " at " << at;
            const Vec2 middle = tap.WorldRect().Centre();
            EXPECT_EQ(static_cast<bool>(WidgetSystem::Current().HitTest(camera.WorldToScreen(middle))), shows >= 0.75f)
                << made.name << " at " << at;
            // Under the bar the touch is never the widget's.
            const Vec2 underBar(middle.x, clearBottom - 5);
            if (tap.WorldRect().Contains(underBar)) {
                EXPECT_FALSE(WidgetSystem::Current().HitTest(camera.WorldToScreen(underBar)))
                    << made.name << " at " << at;
            }
        }
        root.SetLocalPosition(Vec2(0, -640));
        Step();
        EXPECT_EQ(readable.Alpha(), 0) << made.name;
        if (const Handle<SceneObject> glow = root.FindDescendant("glow")) {
            root.SetLocalPosition(Vec2(0, -595));
            Step();
            EXPECT_LT(glow->GetComponent<Widget>()->WorldRect().min.y, clearBottom);
            EXPECT_EQ(readable.Alpha(), 1);
        }
        root.DestroyImmediate();
    }
}

// The padlock with a sliver of itself under the bottom bar while the view drifts along the bar, so that it never
// comes out into the open, still reads as the padlock: a tap on its shown middle opens it.
TEST_F(LobbyWidgetsTest, ThePadlockASliverUnderTheBottomBarTakesATapWhileTheViewDrifts) {
    Camera& camera = MakeWorldCamera(720);
    SceneObject& root = Template::Get("TabToUnlcokArea").Instantiate(SceneObject::Create());
    root.SetActive(true);
    const ReadableOnBoard& readable = *root.GetComponent<ReadableOnBoard>();
    SceneObject& tap = *root.FindDescendant("tap");
    int clicks = 0;
    tap.GetComponent<Button>()->OnClick.Add(&root, [&] { ++clicks; });
    root.SetLocalPosition(Vec2(0, -600));
    const auto drift = [&] {
        camera.Object().SetPosition(camera.Object().Position() + Vec3(2, 0, 0));
        Step();
    };
    for (int i = 0; i < 30; ++i) drift();
    EXPECT_GT(readable.Alpha(), 0.75f);
    EXPECT_LT(readable.Alpha(), 1);
    const Vec2 middle = camera.WorldToScreen(tap.GetComponent<Widget>()->WorldRect().Centre());
    InputSystem::Current().Feed(FingerEvent{FingerEvent::Action::Press, middle});
    drift();
    InputSystem::Current().Feed(FingerEvent{FingerEvent::Action::Release, middle});
    drift();
    EXPECT_EQ(clicks, 1);
}

// A widget that a band still covers while nothing moves comes out into the open and takes a tap: one whose land lies
// under the bottom bar, and one that a kept place pushes into the right-hand column, which never passes over that place
// on its way. Once the view moves, the widget is on its way out again and fades as before.
TEST_F(LobbyWidgetsTest, AWidgetLeftUnderABandComesIntoTheOpenAtRest) {
    Camera& camera = MakeWorldCamera(720);
    const struct {
        const char* name;
        Vec2 at;
        std::optional<Rect> kept;
        Vec2 pan;
    } cases[] = {
        {"under the bottom bar", {0, -610}, std::nullopt, {0, 10}},
        {"pushed into the column", {900, 0}, Rect::Around(Vec2(800, 0), Vec2(240, 122)), {-10, 0}},
    };
    for (const auto& c : cases) {
        camera.Object().SetPosition(Vec3(0, 0, 0));
        SceneObject& root = Template::Get("TabToUnlcokArea").Instantiate(SceneObject::Create());
        root.SetActive(true);
        const ReadableOnBoard& readable = *root.GetComponent<ReadableOnBoard>();
        const Widget& tap = *root.FindDescendant("tap")->GetComponent<Widget>();
        const auto hits = [&] {
            return static_cast<bool>(WidgetSystem::Current().HitTest(camera.WorldToScreen(tap.WorldRect().Centre())));
        };
        Owner lesson;
        if (c.kept) ReadableOnBoard::KeepClear(*c.kept, lesson);
        root.SetLocalPosition(c.at);
        Step();
        EXPECT_GT(readable.Alpha(), 0) << c.name;
        EXPECT_LT(readable.Alpha(), 1) << c.name;
        EXPECT_FALSE(hits()) << c.name;

        // It does not cross the kept place on its way out: frame by frame it covers no more of it than its button's
        // pulse reaches.
        const auto covered = [&] {
            const Vec2 common = c.kept ? tap.WorldRect().Intersection(*c.kept).Size() : Vec2(0);
            return std::min(common.x, common.y);
        };
        for (int frame = 1; frame < std::lround(1 / FrameSeconds); ++frame) {
            Step();
            EXPECT_LT(covered(), 10) << c.name << " frame " << frame;
        }
        Step();
        EXPECT_EQ(readable.Alpha(), 1) << c.name;
        EXPECT_TRUE(hits()) << c.name;
        EXPECT_LT(covered(), 0.5f) << c.name;  // touching it, as the button pulses

        for (int i = 0; i < 20; ++i) {
            camera.Object().SetPosition(camera.Object().Position() + Vec3(c.pan, 0));
            Step();
        }
        EXPECT_LT(readable.Alpha(), 1) << c.name;
        EXPECT_FALSE(hits()) << c.name;
        root.DestroyImmediate();
    }
}

// Where a widget at rest comes out into the open hangs on what it gives way to now, not on what it found there the
// first time: a place kept clear after it has settled, where it came out but clear of where it stood under the band,
// sends it where it would have gone had that place been kept from the start, while the view and its land stay still.
TEST_F(LobbyWidgetsTest, AWidgetAtRestInTheOpenGivesWayToAPlaceKeptAfterItSettled) {
    MakeWorldCamera(720);
    const auto make = [] {
        SceneObject& root = Template::Get("TabToUnlcokArea").Instantiate(SceneObject::Create());
        root.SetActive(true);
        root.SetLocalPosition(Vec2(0, -610));
        return &root;
    };
    const auto settle = [&](SceneObject& root) {
        for (int frame = 0; frame < 2 * std::lround(1 / FrameSeconds); ++frame) Step();
        return root.Position();
    };
    SceneObject* root = make();
    Step();
    const Vec3 underBand = root->Position();
    const Rect tap = root->FindDescendant("tap")->GetComponent<Widget>()->WorldRect();
    const Vec3 alone = settle(*root);
    root->DestroyImmediate();
    // A strip that it covers once out in the open, above all of it while it stood under the band.
    const float rise = alone.y - underBand.y;
    ASSERT_GT(rise, 20) << "it hardly comes out";
    const Rect strip{{tap.Centre().x - 20, tap.max.y + rise / 2}, {tap.Centre().x + 20, tap.max.y + rise * 5 / 6}};

    Owner lesson;
    ReadableOnBoard::KeepClear(strip, lesson);
    root = make();
    const Vec3 keptFirst = settle(*root);
    ASSERT_NE(keptFirst, alone) << "the strip does not move it";
    root->DestroyImmediate();
    lesson.RenewLife();

    root = make();
    ASSERT_EQ(settle(*root), alone);
    Owner later;
    ReadableOnBoard::KeepClear(strip, later);
    EXPECT_EQ(settle(*root), keptFirst);
    later.RenewLife();
    EXPECT_EQ(settle(*root), alone);
    root->DestroyImmediate();
}

// So does where it stands and what of the view is open: moved a little along the bar, or the view raised a little,
// after it has settled, it ends where it would have ended had it stood there, or the view been there, from the start.
TEST_F(LobbyWidgetsTest, AWidgetAtRestInTheOpenFollowsItsPlaceAndTheViewAfterItSettled) {
    Camera& camera = MakeWorldCamera(720);
    const Vec2 at(0, -610);
    const struct {
        const char* name;
        Vec2 moved;
        Vec2 pan;
    } cases[] = {
        {"its place moved along the bar", {30, 0}, {0, 0}},
        {"the view raised", {0, 0}, {0, 40}},
    };
    const auto settled = [&](SceneObject& root) {
        for (int frame = 0; frame < 2 * std::lround(1 / FrameSeconds); ++frame) Step();
        return Vec2(root.Position());
    };
    for (const auto& c : cases) {
        const auto make = [&](Vec2 place, Vec2 view) -> SceneObject& {
            camera.Object().SetPosition(Vec3(view, 0));
            SceneObject& root = Template::Get("TabToUnlcokArea").Instantiate(SceneObject::Create());
            root.SetActive(true);
            root.SetLocalPosition(place);
            return root;
        };
        SceneObject& fresh = make(at + c.moved, c.pan);
        const Vec2 fromTheStart = settled(fresh);
        fresh.DestroyImmediate();

        SceneObject& root = make(at, Vec2(0));
        const Vec2 before = settled(root);
        ASSERT_GT(before.y, at.y + 20) << c.name << ": it hardly comes out";
        ASSERT_NE(fromTheStart, before) << c.name << ": the change does not move it";
        root.SetLocalPosition(at + c.moved);
        camera.Object().SetPosition(Vec3(c.pan, 0));
        EXPECT_EQ(settled(root), fromTheStart) << c.name;
        root.DestroyImmediate();
    }
}

// A widget slides by all of what it shows, with the parts that stand out of its own rectangle: the timer's button
// ends clear of the right-hand column and the bottom bar, and stays there while it pulses. As its land leaves the
// screen, to the right or below (the timer is shorter than the bottom band), it goes with it smoothly, never racing
// off.
TEST_F(LobbyWidgetsTest, ATimerSlidesInFromTheRightWithItsButtonAndLeavesTheScreenSmoothly) {
    Camera& camera = MakeWorldCamera(360);
    SceneObject& root = Template::Get("UIRemainTimer").Instantiate(SceneObject::Create());
    root.SetActive(true);
    SceneObject& canvas = root.GetComponentInChildren<ReadableOnBoard>()->Object();
    SceneObject& button = *canvas.FindDescendant("btnAd");
    button.SetActive(true);
    const auto shown = [&](const SceneObject& part) { return part.GetComponent<Widget>()->WorldRect(); };

    const Rect view = camera.ViewRect();
    canvas.SetPosition(Vec3(view.max.x - 200, view.min.y + 100, 0));
    Step();
    const Vec2 slid(canvas.Position());
    const float scale = canvas.LocalScale().x;
    EXPECT_FLOAT_EQ(slid.x + (150 + 96) * scale, view.max.x - HudBands::Side);
    EXPECT_NEAR(slid.y - 48 * scale, view.min.y + HudBands::Bottom, 0.01f);  // the button is the taller
    Play(0.5);                                                               // the button is at its largest
    EXPECT_GT(button.LocalScale().x, 1.05f);
    EXPECT_EQ(Vec2(canvas.Position()), slid);

    constexpr float Pan = 10;
    const struct {
        Vec2 from, to;
    } pans[] = {
        {{view.max.x - 200, 0}, {view.max.x + 500, 0}},
        {{0, view.min.y + 200}, {0, view.min.y - 100}},
    };
    for (const auto& pan : pans) {
        const Vec2 step = glm::normalize(pan.to - pan.from) * Pan;
        const int steps = static_cast<int>(std::lround(glm::length(pan.to - pan.from) / Pan));
        canvas.SetPosition(Vec3(pan.from, 0));
        Step();
        Vec2 last = shown(canvas).Centre();
        for (int i = 1; i <= steps; ++i) {
            canvas.SetPosition(Vec3(pan.from + step * float(i), 0));
            Step();
            const Vec2 now = shown(canvas).Centre();
            EXPECT_LE(glm::length(now - last), 2 * Pan + 0.01f) << pan.from.x << " step " << i;
            last = now;
        }
        const Rect gone = shown(canvas);
        EXPECT_TRUE(gone.min.x >= view.max.x || gone.max.y <= view.min.y) << pan.from.x;
    }
}

// What a widget at rest shows is worked out again as soon as one of its parts comes or changes its size: a timer in
// the open steps aside from a place kept clear beside it once its button shows or it widens into that place.
TEST_F(LobbyWidgetsTest, AWidgetAtRestGivesWayAsSoonAsItsPartsGrowIntoAPlaceKeptClear) {
    const struct {
        const char* change;
        void (*make)(SceneObject& canvas);
    } cases[] = {
        {"the button shows", [](SceneObject& canvas) { canvas.FindDescendant("btnAd")->SetActive(true); }},
        {"the pill widens", [](SceneObject& canvas) { Widget::Of(canvas).SetSize(Vec2(460, 84)); }},
    };
    // On a canvas of its own, as over a house, and inside another, as a seal's timer is.
    const struct {
        const char* holder;
        SceneObject& (*make)();
    } holders[] = {
        {"its own canvas",
         []() -> SceneObject& { return Template::Get("UIRemainTimer").Instantiate(SceneObject::Create()); }},
        {"a seal's canvas",
         []() -> SceneObject& {
             SceneObject& seal = SceneObject::Create("pivotUI");
             seal.AddComponent<Canvas>().SetSpace(CanvasSpace::World);
             Template::Get("UIPotRemainTimer").Instantiate(seal);
             return seal;
         }},
    };
    MakeWorldCamera(360);
    for (const auto& holder : holders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(holder.holder);
            SceneObject& root = holder.make();
            root.SetActive(true);
            SceneObject& canvas = root.GetComponentInChildren<ReadableOnBoard>(Search::All)->Object();
            canvas.SetActive(true);
            canvas.SetPosition(Vec3(0));
            Step();
            const float scale = canvas.Scale().x;
            // Right of the pill, where the button stands when it shows.
            const Rect kept{Vec2(170, -20) * scale, Vec2(230, 20) * scale};
            Owner lesson;
            ReadableOnBoard::KeepClear(kept, lesson);
            // Objects come and go elsewhere in the scene all the while.
            for (int frame = 0; frame < 3; ++frame) {
                SceneObject::Create("elsewhere").Destroy();
                Step();
            }
            EXPECT_EQ(Vec2(canvas.Position()), Vec2(0)) << c.change;

            c.make(canvas);
            SceneObject::Create("elsewhere").Destroy();
            Step();
            // A clock stands over its thing: it gives way upwards.
            EXPECT_GT(canvas.Position().y, 0) << c.change;
            root.Destroy();
            Step();
        }
    }
}

// A clock over a house that lies just under a part of the HUD hanging down over the board, such as the mini event's
// panel below the top bar, comes down onto its house by the little that the part covers, rather than stay under it;
// one that the part covers further stays by its house, as it would not come down past it.
TEST_F(LobbyWidgetsTest, AClockUnderTheEdgeOfAPartOverTheBoardComesDownOntoItsHouse) {
    MakeWorldCamera(360);
    SceneObject& canvas = Template::Get("UIRemainTimer").Instantiate(SceneObject::Create());
    canvas.SetActive(true);
    canvas.SetPosition(Vec3(0));
    Step();
    const Rect clock = Widget::Of(canvas).WorldRect();
    const float height = clock.Size().y;
    for (const float covered : {0.25f, 0.8f}) {
        SCOPED_TRACE(covered);
        // Reaching down over the clock's top, and far up above it: too tall to rise over.
        const Rect part{Vec2(clock.min.x - 40, clock.max.y - covered * height),
                        Vec2(clock.max.x + 40, clock.max.y + 400)};
        Owner hud;
        ReadableOnBoard::KeepClear(part, hud);
        for (int frame = 0; frame < 3; ++frame) {
            SceneObject::Create("elsewhere").Destroy();
            Step();
        }
        const Rect shown = Widget::Of(canvas).WorldRect();
        if (covered < 0.4f) {
            EXPECT_LE(shown.max.y, part.min.y + 1) << "the clock stays under the part";
            EXPECT_GE(shown.min.y, clock.min.y - height / 2) << "the clock came down past its house";
        } else {
            EXPECT_NEAR(shown.min.y, clock.min.y, 1) << "the clock left its house";
        }
        hud.RenewLife();
        Step();
    }
    canvas.Destroy();
}

// Wherever a widget on the board stands, in its place or slid from under the HUD, its controls take a tap and its
// other pictures let the touch through to the land. The area gauge is a control as a whole, and the clock over a house
// is solid: its panel takes the touch as well. The same clock over a seal lets it through to the seal.
TEST_F(LobbyWidgetsTest, OnlyTheControlsOfAWidgetOnTheBoardStopATouch) {
    Camera& camera = MakeWorldCamera(360);
    const auto hits = [&](const SceneObject& part) {
        const Vec2 middle = part.GetComponent<Widget>()->WorldRect().Centre();
        return static_cast<bool>(WidgetSystem::Current().HitTest(camera.WorldToScreen(middle)));
    };
    const struct {
        const char* name;
        const char* takes;
        const char* through;
    } widgets[] = {
        {"TabToUnlcokArea", "tap", nullptr},    {"TabToUnlcokPremium", "tap", nullptr},
        {"UIAreaUnlock", "gaugebar", nullptr},  {"UIRemainTimer", "btnAd", nullptr},
        {"UIRemainTimer", "txtTimer", nullptr}, {"UIPotRemainTimer", "btnAd", "txtTimer"},
        {"PotionGauge", nullptr, "back"},
    };
    for (const auto& made : widgets) {
        SceneObject& root = Template::Get(made.name).Instantiate(SceneObject::Create());
        root.SetActive(true);
        SceneObject& canvas = root.GetComponentInChildren<ReadableOnBoard>()->Object();
        if (made.takes) canvas.FindDescendant(made.takes)->SetActive(true);
        for (const Vec2 at : {Vec2(0, 0), Vec2(-450, 280)}) {
            canvas.SetPosition(Vec3(at, 0));
            Step();
            if (made.takes) EXPECT_TRUE(hits(*canvas.FindDescendant(made.takes))) << made.name << " at " << at.x;
            if (made.through) EXPECT_FALSE(hits(*canvas.FindDescendant(made.through))) << made.name << " at " << at.x;
        }
        root.DestroyImmediate();
    }
}

// The area's padlock, seen from the farthest camera with its land under the top bar, in its place or slid clear of
// the bar and the column, takes a tap at its shown middle: press, a frame, release, while it pulses and while the
// camera drifts a few units a frame (a slow drift only; a flick that carries the padlock from under the finger is not
// covered). Nearer the edge it cannot stand clear, fades and takes no tap; the fade test covers that.
TEST_F(LobbyWidgetsTest, TheAreaPadlockTakesATapFromAfarUnderTheTopBarAndWhileTheViewDriftsAFewUnits) {
    Camera& camera = MakeWorldCamera(1500);
    SceneObject& root = Template::Get("TabToUnlcokArea").Instantiate(SceneObject::Create());
    root.SetActive(true);
    SceneObject& canvas = root.GetComponentInChildren<ReadableOnBoard>()->Object();
    SceneObject& tap = *canvas.FindDescendant("tap");
    int clicks = 0;
    tap.GetComponent<Button>()->OnClick.Add(&root, [&] { ++clicks; });

    const Rect view = camera.ViewRect();
    const struct {
        Vec2 at;
        Vec2 pan;
    } cases[] = {
        {{0, 0}, {0, 0}},
        {{0, view.max.y - 350}, {0, 0}},
        {{view.min.x + 400, view.max.y - 350}, {0, 0}},
        {{0, view.max.y - 350}, {6, 0}},
        {{0, view.max.y - 350}, {0, -6}},
    };
    for (const auto& c : cases) {
        canvas.SetPosition(Vec3(c.at, 0));
        Play(0.3);  // part way through the pulse
        const auto pan = [&] {
            camera.Object().SetPosition(camera.Object().Position() + Vec3(c.pan, 0));
            Step();
        };
        const Vec2 middle = camera.WorldToScreen(tap.GetComponent<Widget>()->WorldRect().Centre());
        const int before = clicks;
        InputSystem::Current().Feed(FingerEvent{FingerEvent::Action::Press, middle});
        pan();
        pan();
        InputSystem::Current().Feed(FingerEvent{FingerEvent::Action::Release, middle});
        pan();
        EXPECT_EQ(clicks, before + 1) << c.at.x << ' ' << c.at.y << " panning " << c.pan.x << ' ' << c.pan.y;
        camera.Object().SetPosition(Vec3(0, 0, camera.Object().Position().z));
        Step();
    }
}

TEST_F(LobbyWidgetsTest, TheLifeGaugeCountsUpToTheHealAndThenTellsOnce) {
    SceneObject& made = Template::Get("PotionGauge").Instantiate(SceneObject::Create());
    UILifeGauge& gauge = *made.GetComponentInChildren<UILifeGauge>();
    gauge.maxlife = 3;
    gauge.showinglife = 1;
    gauge.Refresh();
    EXPECT_FLOAT_EQ(GaugeWidth(gauge), 70);  // 211 / 3, the remainder dropped
    EXPECT_EQ(GaugeText(gauge), "1/3");

    int completed = 0;
    gauge.COMPLETE.Add(&gauge, [&] { ++completed; });
    gauge.PlayClarifyAction(2);
    gauge.PlayClarifyAction(3);  // the first count stops where it is
    Play(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(GaugeWidth(gauge), 211);
    EXPECT_EQ(GaugeText(gauge), "3/3");

    gauge.maxlife = 0;
    gauge.Refresh();
    EXPECT_FLOAT_EQ(GaugeWidth(gauge), 0);
}

TEST_F(LobbyWidgetsTest, ATableKeepsQuotedCommasTypesItsValuesAndSkipsWhatHasNoKey) {
    const auto rows =
        LobbyCSVReader::Parse("id,name,rate\r\n7,\"Moss, Old\",2.5,extra\n,skipped,1\rhello,\"say \\\"hi\\\"\"\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("id"), LobbyCSVReader::Value(7));
    EXPECT_EQ(rows[0].at("name"), LobbyCSVReader::Value("Moss, Old"));
    EXPECT_EQ(rows[0].at("rate"), LobbyCSVReader::Value(2.5f));
    EXPECT_EQ(rows[0].size(), 3u);
    EXPECT_EQ(rows[1].at("id"), LobbyCSVReader::Value("hello"));
    EXPECT_EQ(rows[1].at("name"), LobbyCSVReader::Value("say \"hi"));
    EXPECT_FALSE(rows[1].contains("rate"));
    EXPECT_TRUE(LobbyCSVReader::Parse("only,a,header").empty());
}

}  // namespace
