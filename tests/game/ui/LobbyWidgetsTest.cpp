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
    const auto hits = [&](Vec2 world) {
        return static_cast<bool>(WidgetSystem::Current().HitTest(camera.WorldToScreen(world)));
    };

    object.SetLocalPosition(Vec2(0, 0));
    Step();
    EXPECT_EQ(Vec2(object.Position()), Vec2(0, 0));
    EXPECT_TRUE(hits({0, 0}));

    // Under the top left buttons it moves right by the column's width and down by the bars' height, no farther,
    // and lets a touch through to the land below.
    object.SetLocalPosition(Vec2(-600, 300));
    Step();
    EXPECT_EQ(Vec2(object.Position()), Vec2(-600 + ReadableOnBoard::ClearSide, 300 - ReadableOnBoard::ClearTop));
    EXPECT_FALSE(hits(Vec2(object.Position())));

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
