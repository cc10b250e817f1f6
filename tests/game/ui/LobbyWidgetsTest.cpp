#include <gmock/gmock.h>

#include "engine/drawing/Camera.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"
#include "support/GameTest.h"
#include "ui/lobby/LobbyCSVReader.h"
#include "ui/world/ReadableOnBoard.h"
#include "ui/world/UIAreaUnlock.h"
#include "ui/world/UILifeGauge.h"

namespace {

using LobbyWidgetsTest = GameTest;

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

// On a camera of size 360 at the origin a world unit is a pixel of the 1280 x 720 screen; the gauge is 400 x 128.
TEST_F(LobbyWidgetsTest, TheAreaGaugeGrowsFromAfarAndSlidesOutFromUnderTheHud) {
    Camera& camera = SceneObject::Create("WorldCamera").AddComponent<Camera>();
    camera.SetOrthographicSize(360);
    UIAreaUnlock& gauge = Template::Get("UIAreaUnlock").Instantiate<UIAreaUnlock>(SceneObject::Create());
    SceneObject& object = gauge.Object();
    const Widget& widget = *object.GetComponent<Widget>();

    object.SetLocalPosition(Vec2(0, 0));
    Step();
    EXPECT_EQ(Vec2(object.Position()), Vec2(0, 0));

    // Under the top left buttons it slides right and down until it is clear of them, however far that is. Wholly off
    // the screen, it keeps its place.
    const Rect view = camera.ViewRect();
    const struct {
        Vec2 at;
        Vec2 shownMin, shownMax;
    } places[] = {
        {{-600, 300},
         {view.min.x + ReadableOnBoard::ClearSide, view.max.y - ReadableOnBoard::ClearTop - 128},
         {view.min.x + ReadableOnBoard::ClearSide + 400, view.max.y - ReadableOnBoard::ClearTop}},
        {{-780, 0},
         {view.min.x + ReadableOnBoard::ClearSide, -64},
         {view.min.x + ReadableOnBoard::ClearSide + 400, 64}},
        {{-1200, 0}, {-1400, -64}, {-1000, 64}},
    };
    for (const auto& place : places) {
        object.SetLocalPosition(place.at);
        Step();
        EXPECT_EQ(widget.WorldRect().min, place.shownMin) << place.at.x;
        EXPECT_EQ(widget.WorldRect().max, place.shownMax) << place.at.x;
    }

    // From afar it grows, to twice its size at most, and shrinks back as the camera comes near.
    object.SetLocalPosition(Vec2(0, 0));
    const std::pair<float, float> zooms[] = {{900, 1}, {1350, 1.5f}, {2200, 2}, {360, 1}};
    for (const auto& [size, scale] : zooms) {
        camera.SetOrthographicSize(size);
        Step();
        EXPECT_FLOAT_EQ(object.LocalScale().x, scale) << size;
        EXPECT_EQ(Vec2(object.Position()), Vec2(0, 0)) << size;
    }
}

// Wherever a widget on the board stands, in its place or slid from under the HUD, its buttons take a tap and the rest
// of it lets the touch through to the land.
TEST_F(LobbyWidgetsTest, OnlyTheButtonsOfAWidgetOnTheBoardStopATouch) {
    Camera& camera = SceneObject::Create("WorldCamera").AddComponent<Camera>();
    camera.SetOrthographicSize(360);
    const auto hits = [&](const SceneObject& part) {
        const Vec2 middle = part.GetComponent<Widget>()->WorldRect().Centre();
        return static_cast<bool>(WidgetSystem::Current().HitTest(camera.WorldToScreen(middle)));
    };
    const struct {
        const char* name;
        const char* button;
        const char* picture;
    } widgets[] = {
        {"TabToUnlcokArea", "tap", nullptr}, {"TabToUnlcokPremium", "tap", nullptr},
        {"UIAreaUnlock", "tap", "gaugebar"}, {"UIRemainTimer", "btnAd", nullptr},
        {"PotionGauge", nullptr, "back"},
    };
    for (const auto& made : widgets) {
        SceneObject& root = Template::Get(made.name).Instantiate(SceneObject::Create());
        root.SetActive(true);
        SceneObject& canvas = root.GetComponentInChildren<ReadableOnBoard>()->Object();
        if (const Handle<SceneObject> button = made.button ? canvas.FindDescendant(made.button) : nullptr) {
            button->SetActive(true);
        }
        for (const Vec2 at : {Vec2(0, 0), Vec2(-620, 330)}) {
            canvas.SetPosition(Vec3(at, 0));
            Step();
            if (made.button) EXPECT_TRUE(hits(*canvas.FindDescendant(made.button))) << made.name << " at " << at.x;
            if (made.picture) EXPECT_FALSE(hits(*canvas.FindDescendant(made.picture))) << made.name << " at " << at.x;
        }
        root.DestroyImmediate();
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
