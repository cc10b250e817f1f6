#include <functional>

#include "engine/drawing/Camera.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/RecyclingList.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/controls/Toggle.h"
#include "support/WidgetTest.h"

namespace {

constexpr Vec2 Middle{640, 360};

class ControlTest : public WidgetTest {
protected:
    void CountClicks(Button& button) {
        button.OnClick.Add(listener, [this] { ++clicks; });
    }

    int clicks = 0;
};

/// Cells of 100 units, with one of 300 at the end.
struct Numbers : Owner, ListSource {
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int index) override { return index == count - 1 ? 300 : 100; }
    Handle<ListCell> GetCellView(RecyclingList& list, int index) override {
        return list.TakeCell(index == count - 1 ? *ending : *usual);
    }

    int count = 1000;
    Handle<ListCell> usual;
    Handle<ListCell> ending;
};

TEST_F(ControlTest, OnlyAWholePressOnAnUncoveredUsableButtonClicks) {
    Show("<FadeGroup name='group'><Button name='ok'/></FadeGroup><Image name='cover' color='#00000000'/>");
    CountClicks(Part<Button>("ok"));
    Tap(Middle);
    EXPECT_EQ(WidgetSearch::CoverOf(*WidgetSearch::FindVisible("group/ok"))->Name(), "cover");
    Part("cover").Object().SetActive(false);

    Press(Middle);
    Move({0, 0});
    Release();
    Part<FadeGroup>("group").SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(clicks, 0);

    Part<FadeGroup>("group").SetInteractable(true);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

// A button that is not interactable does not click, but a whole tap on it is told as refused, so that the screen can
// say why; a covered one, one in a group that is shut off, and a press dragged away tell nothing.
TEST_F(ControlTest, AWholeTapOnAButtonThatIsNotInteractableIsToldAsRefused) {
    Show(
        "<FadeGroup name='group'><Button name='ok' interactable='false'/></FadeGroup>"
        "<Image name='cover' color='#00000000'/>");
    Button& button = Part<Button>("ok");
    CountClicks(button);
    int refusals = 0;
    button.OnRefusedClick.Add(listener, [&refusals] { ++refusals; });
    Tap(Middle);
    EXPECT_EQ(refusals, 0) << "covered";
    Part("cover").Object().SetActive(false);

    Tap(Middle);
    EXPECT_EQ(refusals, 1);
    Press(Middle);
    Move({0, 0});
    Release();
    Part<FadeGroup>("group").SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(refusals, 1);

    Part<FadeGroup>("group").SetInteractable(true);
    button.SetInteractable(true);
    Tap(Middle);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(clicks, 1);
}

// A list scrolled by a press that began on a button that is not interactable does not tell that button of a tap, even
// when the finger comes back and lifts where it pressed.
TEST_F(ControlTest, APressThatAListTakesAsADragIsNoRefusedTap) {
    Show(R"(<ScrollView name='view' size='100 300'>
              <ColumnLayout name='content' fit='both'><Button name='b{index}' repeat='10' interactable='false'/>
              </ColumnLayout>
            </ScrollView>)");
    int refusals = 0;
    Part<Button>("b1").OnRefusedClick.Add(listener, [&refusals] { ++refusals; });
    Press(Middle);
    Move(Middle + Vec2(0, 90));
    Move(Middle);
    Release();
    Play(1);
    EXPECT_EQ(CentreOf("b1"), Middle);
    EXPECT_EQ(refusals, 0);

    Tap(Middle);
    EXPECT_EQ(refusals, 1);
}

TEST_F(ControlTest, AClickThatDestroysItsCanvasStillDoesNotReachTheBoard) {
    Show("<Button name='close'/>");
    Part<Button>("close").OnClick.Add(listener, [&] { root->DestroyImmediate(); });
    Tap(Middle);
    EXPECT_FALSE(root);
    EXPECT_TRUE(WidgetSystem::Current().IsPointerOverWidget());
    Step();
    EXPECT_FALSE(WidgetSystem::Current().IsPointerOverWidget());
}

TEST_F(ControlTest, AWorldButtonIsHitThroughTheCamera) {
    SceneObject::Create().AddComponent<Camera>().SetOrthographicSize(720);
    templates.Add("<Template name='Sign'><Canvas space='world' position='400 0'><Button/></Canvas></Template>");
    CountClicks(*Template::Get("Sign").Instantiate().GetComponentInChildren<Button>());
    EXPECT_EQ(WidgetSearch::ScreenCentre(*WidgetSearch::FindVisible("Button")), Vec2(840, 360));
    Tap({840, 360});
    Tap({880, 360});
    EXPECT_EQ(clicks, 1);
}

// The view may glide while a finger taps a button on the board, as a lesson's look at a padlock does: the button goes
// from under the finger, which has not moved, and the tap still clicks it.
TEST_F(ControlTest, AWorldButtonThatTheViewCarriesFromUnderAStillFingerStillClicks) {
    Camera& camera = SceneObject::Create().AddComponent<Camera>();
    camera.SetOrthographicSize(720);
    templates.Add("<Template name='Sign'><Canvas space='world' position='400 0'><Button/></Canvas></Template>");
    CountClicks(*Template::Get("Sign").Instantiate().GetComponentInChildren<Button>());
    Press({840, 360});
    camera.Object().SetPosition({400, 0, 0});
    Step();
    ASSERT_EQ(WidgetSearch::ScreenCentre(*WidgetSearch::FindVisible("Button")), Vec2(640, 360));
    ASSERT_EQ(WidgetSystem::Current().HitTest({840, 360}), nullptr);
    Release();
    EXPECT_EQ(clicks, 1);

    // A finger that leaves the button before it lifts still takes the click back.
    Press({640, 360});
    Move({640, 100});
    Release();
    EXPECT_EQ(clicks, 1);

    // So does a popup that opens over the still finger: the tap is its dim's, though the dim is no control.
    Press({640, 360});
    Show("<Image name='dim' anchor='stretch'/>");
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, OneToggleOfAGroupStaysOn) {
    Show(
        R"(<RowLayout with='ToggleGroup'><Toggle name='a' isOn='true'><Widget name='on'/></Toggle><Toggle name='b'/></RowLayout>)");
    std::string told;
    for (const char* name : {"a", "b"}) {
        Part<Toggle>(name).OnValueChanged.Add(listener,
                                              [&, name](bool on) { told += name + std::string(on ? "+" : "-"); });
    }
    Tap(CentreOf("b"));
    Tap(CentreOf("b"));
    EXPECT_EQ(told, "a-b+");
    EXPECT_FALSE(Part("on").Object().IsActive());
}

TEST_F(ControlTest, ASliderFollowsThePointerWithinItsLimits) {
    Show(
        "<Slider name='s' size='200 20' max='10' wholeNumbers='true'><Image name='fill'/><Widget "
        "name='handle'/></Slider>");
    Press({602, 360});
    EXPECT_EQ(Part<Slider>("s").Value(), 3);
    EXPECT_NEAR(CentreOf("handle").x, 600, 0.01);
    Move({1200, 0});
    EXPECT_EQ(Part<Image>("fill").FillAmount(), 1);
}

TEST_F(ControlTest, TextIsEditedByCharacterUpToItsLimit) {
    Show("<TextInput name='input' size='300 40' maxLength='4'><Label name='text' anchor='stretch'/></TextInput>");
    std::string result;
    Part<TextInput>("input").OnEndEdit.Add(listener, [&](const std::string& text) { result = text; });
    Feed(TextEvent{"ignored"});
    Tap(Middle);
    Feed(TextEvent{"aЖ\n語bc"});
    Feed(KeyEvent{Key::Left, true});
    Feed(KeyEvent{Key::Backspace, true});
    Feed(TextEvent{"<"});
    Tap({0, 0});
    EXPECT_EQ(result, "aЖ<b");
    EXPECT_FALSE(InputSystem::Current().IsEditingText());
}

TEST_F(ControlTest, ADragScrollsInsteadOfClickingThenCoastsAndSpringsBack) {
    Show(R"(<ScrollView name='view' size='100 300'>
              <ColumnLayout name='content' fit='both'><Button name='b{index}' repeat='10'/></ColumnLayout>
            </ScrollView>)");
    auto& view = Part<ScrollView>("view");
    CountClicks(Part<Button>("b1"));
    EXPECT_EQ(CentreOf("b1"), Middle);
    EXPECT_FALSE(WidgetSearch::FindVisible("b3"));
    EXPECT_FALSE(WidgetSystem::Current().HitTest(CentreOf("b3")));

    Press(Middle);
    for (const float rise : {30.0f, 60.0f, 90.0f}) Move(Middle + Vec2(0, rise));
    EXPECT_NEAR(view.ScrollPosition(), 90, 0.01);
    Release();
    Play(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(view.ScrollPosition(), 200);

    view.SetScrollPosition(0);
    Press(Middle);
    Move(Middle - Vec2(0, 100));
    EXPECT_LT(view.ScrollPosition(), -20);
    Release();
    Play(1);
    EXPECT_NEAR(view.ScrollPosition(), 0, 0.01);

    Move(Middle);
    Feed(WheelEvent{-50});
    Play(1);
    EXPECT_NEAR(view.ScrollPosition(), 700, 0.01);
    view.CentreOn(Part("b4"));
    EXPECT_NEAR(CentreOf("b4").y, Middle.y, 0.01);
}

TEST_F(ControlTest, AListKeepsOnlyTheCellsInSightAndClampsItsJumps) {
    Show(R"(<RecyclingList name='down' size='400'/><RecyclingList name='across' size='400' direction='horizontal'/>
            <ListCell name='usual' active='false'/><ListCell name='ending' active='false'/>)");
    for (const char* name : {"down", "across"}) {
        auto& list = Part<RecyclingList>(name);
        Numbers numbers;
        numbers.usual = Part<ListCell>("usual");
        numbers.ending = Part<ListCell>("ending");
        list.SetSource(&numbers);
        Step();
        EXPECT_EQ(list.ActiveCells().size(), 4u);
        const Handle<ListCell> first = list.CellAt(0);

        list.JumpToDataIndex(500, 0.25f);
        Step();
        EXPECT_FALSE(first);
        EXPECT_EQ(list.StartDataIndex(), 500);
        EXPECT_EQ(list.Content().Object().ChildCount(), 5);
        EXPECT_EQ(list.CellAt(502)->GetWidget().WorldRect().Centre(),
                  Middle + (list.Direction() == Axis::Vertical ? Vec2(0, -25) : Vec2(25, 0)));

        list.JumpToDataIndex(5000);
        EXPECT_EQ(list.StartDataIndex(), 998);
        EXPECT_EQ(list.CellAt(999)->Object().Name(), "ending");

        numbers.count = 3;
        list.ReloadKeepingPosition();
        EXPECT_EQ(list.ScrollPosition(), 100);
        numbers.count = 0;
        list.ReloadData();
        list.JumpToDataIndex(4);
        Step();
        EXPECT_TRUE(list.ActiveCells().empty());
    }
}

// A list whose rectangle changes once it has loaded, as a window's parts do when the screen is held upright, lays the
// cells it keeps out again from the same first cell: they span its new breadth and follow on from its new top. It
// says so as it says that it has scrolled, for what is pinned over a cell: that stayed where the cell had been.
TEST_F(ControlTest, AListWhoseRectangleChangesLaysItsCellsOutAgain) {
    Show(R"(<Widget name='frame' size='700 500'>
              <RecyclingList name='list' anchor='stretch' margins='300 0 0 0'/>
            </Widget>
            <ListCell name='usual' active='false'/><ListCell name='ending' active='false'/>)");
    struct Change {
        const char* what;
        std::function<void(Widget& list, Widget& frame)> make;
    };
    const Change changes[] = {
        {"its margins", [](Widget& list, Widget&) { list.SetMargins({0, 150, 0, 0}); }},
        {"its parent's size", [](Widget&, Widget& frame) { frame.SetSize({500, 900}); }},
    };
    auto& list = Part<RecyclingList>("list");
    int scrolls = 0;
    list.OnScrolled.Add(listener, [&] { ++scrolls; });
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        list.GetWidget().SetMargins({300, 0, 0, 0});
        Part("frame").SetSize({700, 500});
        Numbers numbers;
        numbers.usual = Part<ListCell>("usual");
        numbers.ending = Part<ListCell>("ending");
        list.SetSource(&numbers);
        list.ReloadData();
        list.JumpToDataIndex(7, 0.25f);
        Step();
        scrolls = 0;
        change.make(list.GetWidget(), Part("frame"));
        Step(2);

        EXPECT_EQ(list.StartDataIndex(), 7);
        // What is pinned over a cell learns that the cells have moved.
        EXPECT_EQ(scrolls, 1);
        const Rect window = list.GetWidget().WorldRect();
        const float top = window.max.y + list.ScrollPosition() - list.ScrollPositionOf(7);
        ASSERT_FALSE(list.ActiveCells().empty());
        for (const Handle<ListCell>& cell : list.ActiveCells()) {
            const Rect rect = cell->GetWidget().WorldRect();
            const int steps = cell->DataIndex() - 7;
            EXPECT_NEAR(rect.min.x, window.min.x, 0.01) << cell->DataIndex();
            EXPECT_NEAR(rect.max.x, window.max.x, 0.01) << cell->DataIndex();
            EXPECT_NEAR(rect.max.y, top - 100.0f * static_cast<float>(steps), 0.01) << cell->DataIndex();
        }
        EXPECT_EQ(list.EndDataIndex() - list.StartDataIndex() + 1, static_cast<int>(list.ActiveCells().size()));
    }
}

}  // namespace
