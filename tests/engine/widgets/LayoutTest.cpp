#include <functional>
#include <vector>

#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/text/Markup.h"
#include "engine/text/Typesetter.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "engine/widgets/controls/RecyclingList.h"
#include "support/WidgetTest.h"

namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAndKeepADirectMove) {
    Show(R"(<Widget name='bar' anchor='stretch-top' size='0 100' margins='20 10 20 0'>
              <Widget name='corner' anchor='right' size='40' position='-5 0'/>
            </Widget>)");
    EXPECT_EQ(Part("bar").WorldRect(), (Rect{{20, 610}, {1260, 710}}));
    EXPECT_EQ(CentreOf("corner"), Vec2(1235, 660));

    SceneObject& corner = Part("corner").Object();
    corner.SetLocalPosition(corner.LocalPosition() - Vec3(95, 0, 0));
    world.SetScreenSize({3000, 1440});
    Step();
    EXPECT_EQ(Part("corner").AnchoredPosition(), Vec2(-100, 0));
    EXPECT_EQ(CentreOf("corner"), Vec2(2720, 1320));

    Tweens::MoveAnchored(Part("corner"), {0, 0}, 0.1f);
    Play(0.2);
    EXPECT_EQ(CentreOf("corner"), Vec2(2920, 1320));
}

TEST_F(LayoutTest, TheScreenCanvasKeepsTheReferenceFrameAndNarrowsInATallWindowOnlyDownToItsLeast) {
    const struct {
        Vec2Int pixels;
        float scale;
        Vec2 units;
    } shapes[] = {
        {{1280, 720}, 1, {1280, 720}},
        {{1280, 800}, 1, {1280, 800}},
        {{1920, 1080}, 1.5f, {1280, 720}},
        {{2560, 720}, 1, {2560, 720}},
        {{1024, 768}, 0.8f, {1280, 960}},
        {{800, 800}, 0.625f, {1280, 1280}},
        // Taller than wide: the canvas is as narrow as the window's shape makes it, but never below 900.
        {{1000, 1100}, 0.859375f, {1163.64f, 1280}},
        {{800, 1280}, 800.0f / 900, {900, 1440}},
        {{720, 1280}, 0.8f, {900, 1600}},
        {{480, 1600}, 480.0f / 900, {900, 3000}},
    };
    for (const auto& shape : shapes) {
        world.SetScreenSize(shape.pixels);
        EXPECT_FLOAT_EQ(Canvas::ScreenScale(), shape.scale) << shape.pixels.x << " x " << shape.pixels.y;
        EXPECT_NEAR(Canvas::ScreenSize().x, shape.units.x, 0.01f) << shape.pixels.x << " x " << shape.pixels.y;
        EXPECT_NEAR(Canvas::ScreenSize().y, shape.units.y, 0.01f) << shape.pixels.x << " x " << shape.pixels.y;
    }
    // Just either side of square, the two rules meet.
    world.SetScreenSize({801, 800});
    const float wide = Canvas::ScreenScale();
    world.SetScreenSize({800, 801});
    EXPECT_NEAR(Canvas::ScreenScale(), wide, 0.002f);
}

TEST_F(LayoutTest, ANewParentKeepsTheAnchoredOrTheWorldPosition) {
    Show(R"(<Widget name='box' size='200'/>
            <Label name='a' anchor='top-left' size='20'/><Label name='b' anchor='top-left' size='20'/>)");
    Part<Label>("a").SetText("changed");
    SceneObject& copy = Part("a").Object().Clone(Part("box").Object());
    Part("b").Object().SetParent(Part("box").Object(), Keep::World);
    Step();
    EXPECT_EQ(copy.Components().size(), 2u);
    EXPECT_EQ(copy.GetComponent<Label>()->Text(), "changed");
    EXPECT_EQ(CentreOf("box/a"), Vec2(550, 450));
    EXPECT_EQ(CentreOf("b"), Vec2(10, 710));
}

TEST_F(LayoutTest, AStretchedWidgetTakesItsSizeFromWhicheverWidgetIsAboveItAfterTheTreeChanges) {
    Show(R"(<Widget name='wide' anchor='bottom-left' size='400 100'>
              <Widget name='fill' anchor='stretch'/>
            </Widget>
            <Widget name='narrow' anchor='bottom-left' size='50 30'/>)");
    Widget& fill = Part("fill");
    EXPECT_EQ(fill.Size(), Vec2(400, 100));

    // Each change of what stands above: a new parent, a plain object between, a widget put on it, and that widget
    // taken off again.
    fill.Object().SetParent(Part("narrow").Object());
    EXPECT_EQ(fill.Size(), Vec2(50, 30));
    SceneObject& between = SceneObject::Create();
    between.SetParent(Part("wide").Object());
    fill.Object().SetParent(between);
    EXPECT_EQ(fill.Size(), Vec2(400, 100));
    Widget& added = between.AddComponent<Widget>();
    added.SetSize({70, 20});
    EXPECT_EQ(fill.Size(), Vec2(70, 20));
    added.RemoveImmediate();
    EXPECT_EQ(fill.Size(), Vec2(400, 100));
}

TEST_F(LayoutTest, LinesAndGridsPlaceTheirActiveChildren) {
    Show(R"(<ColumnLayout name='column' fit='height' size='300' spacing='10' padding='5' expand='true'>
              <RowLayout size='50' spacing='10'>
                <Widget name='fixed' size='80 20'/><Widget active='false'/><Widget name='rest' grow='1' size='20'/>
              </RowLayout>
              <GridLayout cellSize='100 40' fit='height'><Widget name='cell{index}' repeat='3'/></GridLayout>
            </ColumnLayout>)");
    EXPECT_EQ(Part("column").Size(), Vec2(300, 150));
    EXPECT_EQ(Part("rest").Size(), Vec2(200, 20));
    EXPECT_EQ(CentreOf("fixed"), Vec2(535, 405));
    EXPECT_EQ(CentreOf("cell2"), Vec2(640, 310));

    root->SetActive(false);
    Part("cell2").Object().SetActive(false);
    Part("column").RebuildLayout();
    EXPECT_EQ(Part("column").Size().y, 110);
}

/// Counts the layouts of its tree.
class LayoutCounter final : public WidgetComponent {
public:
    void Arrange() override { ++_count; }
    bool WasLaidOut() { return std::exchange(_count, 0) > 0; }

private:
    int _count = 0;
};

TEST_F(LayoutTest, ATreeIsLaidOutAgainOnlyAfterAChangeThatItsLayoutReads) {
    Show(R"(<RowLayout name='row' fit='width' size='0 40' spacing='10'>
              <Widget name='a' size='20'/><Label name='b' fit='width' fontSize='20' text='b'/><Widget name='c' size='30'/>
            </RowLayout>
            <Widget name='free' anchor='right' size='40'/>)");
    auto& counter = Part("row").Object().AddComponent<LayoutCounter>();
    SceneObject& a = Part("a").Object();
    const auto widthOfRow = [&] { return Part("row").Size().x; };

    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<void()> check;
    };
    const std::vector<Change> changes{
        {"a label's text", [&] { Part<Label>("b").SetText("a longer text"); },
         [&] { EXPECT_NEAR(widthOfRow(), 20 + 30 + 20 + Part<Label>("b").PreferredSize().x, 0.01); }},
        {"a widget's size", [&] { Part("a").SetSize(Vec2(60)); },
         [&] { EXPECT_NEAR(widthOfRow(), 60 + 30 + 20 + Part<Label>("b").PreferredSize().x, 0.01); }},
        {"a child moved by hand, which its row puts back",
         [&] { a.SetLocalPosition(a.LocalPosition() + Vec3(7, 0, 0)); },
         [&] { EXPECT_EQ(Part("a").WorldRect().min.x, Part("row").WorldRect().min.x); }},
        {"a child switched off", [&] { Part("c").Object().SetActive(false); },
         [&] { EXPECT_NEAR(widthOfRow(), 60 + 10 + Part<Label>("b").PreferredSize().x, 0.01); }},
        {"the children's order", [&] { Part("b").Object().SetSiblingIndex(0); },
         [&] { EXPECT_EQ(Part("b").WorldRect().min.x, Part("row").WorldRect().min.x); }},
        {"a child that leaves", [&] { Part("b").Object().SetParent(Part("free").Object()); },
         [&] { EXPECT_EQ(widthOfRow(), 60); }},
        {"the screen", [&] { world.SetScreenSize({1600, 720}); }, [&] { EXPECT_EQ(CentreOf("free").x, 1580); }},
    };
    Step(2);
    counter.WasLaidOut();
    Step(2);
    EXPECT_FALSE(counter.WasLaidOut()) << "nothing has changed";
    for (const Change& change : changes) {
        change.make();
        Step();
        EXPECT_TRUE(counter.WasLaidOut()) << change.what;
        change.check();
        // A layout that moved something is followed by one more, which changes nothing; then none.
        Step(2);
        counter.WasLaidOut();
        Step(2);
        EXPECT_FALSE(counter.WasLaidOut()) << "after " << change.what;
    }
}

// A scroll view's content moving within it changes nothing that lies outside the view, so only what is below the view
// is laid out while it scrolls; everything still stands where a layout of the whole tree puts it, and a change
// outside the view still has the whole tree laid out.
TEST_F(LayoutTest, AScrollingViewHasOnlyItsOwnTreeLaidOutAndEverythingStandsWhereAWholeLayoutPutsIt) {
    Show(R"(<ScrollView name='view' size='100 300'>
              <ColumnLayout name='content' fit='both'><Widget name='b{index}' size='100 60' repeat='10'/></ColumnLayout>
            </ScrollView>
            <RowLayout name='row' anchor='top-left' fit='width' size='0 40'><Label name='word' fit='width' text='a'/></RowLayout>)");
    auto& whole = root->AddComponent<LayoutCounter>();
    auto& below = Part("content").Object().AddComponent<LayoutCounter>();
    const auto places = [&] {
        std::vector<Rect> rects;
        for (const Handle<Widget>& widget : root->GetComponentsInChildren<Widget>())
            rects.push_back(widget->WorldRect());
        return rects;
    };
    const Vec2 middle{640, 360};
    Step(2);
    Press(middle);
    for (const float rise : {30.0f, 60.0f, 90.0f, 120.0f}) {
        whole.WasLaidOut();
        below.WasLaidOut();
        Move(middle + Vec2(0, rise));
        EXPECT_TRUE(below.WasLaidOut()) << rise;
        EXPECT_FALSE(whole.WasLaidOut()) << rise;
        const std::vector<Rect> seen = places();
        Widget::Of(*root).RebuildLayout();
        EXPECT_EQ(places(), seen) << rise;
    }
    EXPECT_NEAR(Part<ScrollView>("view").ScrollPosition(), 120, 0.01);
    EXPECT_EQ(CentreOf("b3").y, 360 + 150 - 210 + 120);

    Part<Label>("word").SetText("a longer word");
    whole.WasLaidOut();
    Move(middle + Vec2(0, 150));
    EXPECT_TRUE(whole.WasLaidOut());
    EXPECT_NEAR(Part("row").Size().x, Part<Label>("word").PreferredSize().x, 0.01);
    Release();
}

/// Rows of 100 units, each with a word that takes the size of its text.
struct Rows : Owner, ListSource {
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int) override { return 100; }
    Handle<ListCell> GetCellView(RecyclingList& list, int) override { return list.TakeCell(*cell); }

    int count = 30;
    Handle<ListCell> cell;
};

// While a list in a column that takes its size is dragged, its cells come into sight and go, and the list, its cells
// and what stands beside it change: in every frame each cell in sight is there, and every widget stands where a
// layout of the whole tree puts it.
TEST_F(LayoutTest, AListDraggedWhileItAndWhatHoldsItChangeStandsWhereAWholeLayoutPutsIt) {
    Show(R"(<ColumnLayout name='panel' anchor='top-left' fit='both' spacing='10'>
              <Label name='title' fit='both' text='a'/>
              <RecyclingList name='list' size='300 400' spacing='10'/>
              <Label name='fitted' size='300 40' fontSize='30' minFontSize='8' text='b'/>
            </ColumnLayout>
            <ListCell name='cell' active='false'><Label name='word' anchor='left' fit='width' text='c'/></ListCell>)");
    auto& list = Part<RecyclingList>("list");
    Rows rows;
    rows.cell = Part<ListCell>("cell");
    list.SetSource(&rows);
    Step(2);
    Handle<ListCell> hidden;
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"a word in a cell",
         [&] {
             list.CellAt(list.StartDataIndex())
                 ->Object()
                 .FindDescendant("word")
                 ->GetComponent<Label>()
                 ->SetText("a much longer word");
         }},
        {"fewer cells",
         [&] {
             rows.count = 12;
             list.ReloadKeepingPosition();
         }},
        {"the title beside the list", [&] { Part<Label>("title").SetText("a title longer than the list"); }},
        {"the list's height", [&] { list.GetWidget().SetSize({300, 250}); }},
        {"a cell hidden",
         [&] {
             hidden = list.CellAt(list.EndDataIndex());
             hidden->Object().SetActive(false);
         }},
    };
    const auto check = [&](const char* what) {
        for (int index = list.StartDataIndex(); index <= list.EndDataIndex(); ++index) {
            const Handle<ListCell> cell = list.CellAt(index);
            EXPECT_TRUE((cell && cell->Object().IsActive()) || (hidden && cell == hidden))
                << what << ", cell " << index;
        }
        std::vector<std::pair<Handle<Widget>, Rect>> seen;
        for (const Handle<Widget>& widget : root->GetComponentsInChildren<Widget>())
            seen.emplace_back(widget, widget->WorldRect());
        Widget::Of(*root).RebuildLayout();
        for (const auto& [widget, rect] : seen) {
            ASSERT_TRUE(widget);
            EXPECT_EQ(widget->WorldRect(), rect) << what << ", " << widget->Object().Path();
        }
    };
    // Each change comes in the middle of a drag, and the list coasts on after it.
    for (const Change& change : changes) {
        const Vec2 start = CentreOf("list");
        Press(start);
        for (const float rise : {20.0f, 40.0f, 60.0f, 80.0f, 100.0f, 120.0f}) {
            if (rise == 60) change.make();
            Move(start + Vec2(0, rise));
            check(change.what);
        }
        Release();
        for (int frame = 0; frame < 8; ++frame) {
            Step();
            check(change.what);
        }
        list.StopMovement();
    }
}

// A canvas on the board that its owner moves in every frame is not laid out for it: a layout places what is below a
// tree's root, never the root. What is below it still moves with it, and a move of a part is still put back.
TEST_F(LayoutTest, AWorldCanvasMovedAboutIsNotLaidOutAgainAndCarriesItsTree) {
    templates.Add(R"(<Template name='Sign'><Canvas space='world' size='200 40'>
                       <RowLayout name='row' anchor='stretch' spacing='10'><Widget name='a' size='20'/></RowLayout>
                     </Canvas></Template>)");
    SceneObject& sign = Template::Get("Sign").Instantiate();
    auto& counter = sign.FindDescendant("row")->AddComponent<LayoutCounter>();
    SceneObject& a = *sign.FindDescendant("a");
    Step(2);
    const Vec2 from = Vec2(a.Position()) - Vec2(sign.Position());
    counter.WasLaidOut();
    for (int frame = 1; frame <= 3; ++frame) {
        sign.SetLocalPosition(Vec2(15.0f * frame, -4.0f * frame));
        Step();
        EXPECT_FALSE(counter.WasLaidOut()) << frame;
        EXPECT_EQ(Vec2(a.Position()) - Vec2(sign.Position()), from) << frame;
    }
    a.SetLocalPosition(a.LocalPosition() + Vec3(7, 0, 0));
    Step();
    EXPECT_TRUE(counter.WasLaidOut());
    EXPECT_EQ(Vec2(a.Position()) - Vec2(sign.Position()), from);
}

TEST_F(LayoutTest, LabelsWrapShrinkAndOwnUpToOverflow) {
    Show(
        R"(<Label name='fixed' size='200 40' fontSize='30'/><Label name='best' size='200 40' fontSize='30' minFontSize='8'/>
            <Label name='tall' size='200 10' fontSize='30' fit='height'/>)");
    for (const char* text : {"Merge three of a kind to heal the land", "同じものを三つ合わせて大地をいやそう"}) {
        for (const char* name : {"fixed", "best", "tall"}) Part<Label>(name).SetText(text);
        Step();
        EXPECT_EQ(WidgetSearch::OverflowingLabels(), std::vector{Handle<Label>(Part<Label>("fixed"))});
        EXPECT_LT(Part<Label>("best").ShownFontSize(), 20);
        EXPECT_GT(Part<Label>("best").ShownFontSize(), 12);
        EXPECT_NEAR(Part("tall").Size().y, 3 * 36, 1);
    }
}

// A Japanese text that shrinks to fit its box keeps its phrases whole where the box has room for the line they cost,
// as a page of talk that would otherwise end a line on "ああい".
TEST_F(LayoutTest, AFittedJapaneseTextUsesTheRoomOfItsBoxToKeepItsPhrasesWhole) {
    Show(R"(<Label name='talk' size='100 100' fontSize='26' minFontSize='8' align='left'/>
            <Label name='lines' size='100 100' fontSize='26' wrap='false' align='left'/>)");
    WidgetSystem::Current().SetLanguage("ja");
    const std::string first = "命の火花ははね返されてしまいます。";
    Label& talk = Part<Label>("talk");
    Label& lines = Part<Label>("lines");
    lines.SetText(first + "\nああいう土地はマージでしか\n起こせないんです。");
    Step();
    talk.GetWidget().SetSize({talk.WidthOf(first + "ああい") + 1, lines.PreferredSize().y + 4});
    talk.SetText(first + "ああいう土地はマージでしか起こせないんです。");
    Step();
    EXPECT_EQ(talk.ShownFontSize(), 26);
    EXPECT_NEAR(talk.PreferredSize().y, lines.PreferredSize().y, 1);
    EXPECT_NEAR(talk.PreferredSize().x, lines.PreferredSize().x, 1);
}

// A text that fits only at the smallest size it may take is named, as one that reads smaller than its neighbours; one
// that shrank less, or not at all, is not.
TEST_F(LayoutTest, ATextShrunkAsFarAsItMayIsNamed) {
    Show(R"(<Label name='best' size='200 40' fontSize='30' minFontSize='8'/>
            <Label name='floor' size='200 40' fontSize='30'/><Label name='short' size='200 40' fontSize='30' minFontSize='8'/>)");
    const char* text = "Merge three of a kind to heal the land";
    Part<Label>("best").SetText(text);
    Step();
    const float shrunk = Part<Label>("best").ShownFontSize();
    Part<Label>("floor").SetMinFontSize(shrunk);
    Part<Label>("floor").SetBestFit(true);
    Part<Label>("floor").SetText(text);
    Part<Label>("short").SetText("Heal");
    Step();
    EXPECT_EQ(Part<Label>("floor").ShownFontSize(), shrunk);
    EXPECT_TRUE(WidgetSearch::OverflowingLabels().empty());
    EXPECT_EQ(WidgetSearch::LabelsAtTheirSmallest(), std::vector{Handle<Label>(Part<Label>("floor"))});
}

// A text shrunk well below its design's size to fit reads smaller than its neighbours and is named, short of its
// smallest size; one shrunk a little is not.
TEST_F(LayoutTest, ATextShrunkFarBelowItsDesignsSizeIsNamed) {
    Show(R"(<Label name='far' size='200 40' fontSize='30' minFontSize='8'/>
            <Label name='little' size='200 40' fontSize='30' minFontSize='8'/>)");
    Part<Label>("far").SetText("Merge three of a kind to heal the land");
    Part<Label>("little").SetText("Merge three alike");
    Step();
    const float little = Part<Label>("little").ShownFontSize();
    ASSERT_LT(little, 30);
    ASSERT_GE(little, 0.8f * 30);
    EXPECT_LT(Part<Label>("far").ShownFontSize(), 0.8f * 30);
    EXPECT_TRUE(WidgetSearch::LabelsAtTheirSmallest().empty());
    EXPECT_EQ(WidgetSearch::LabelsShrunkBelow(0.8f), std::vector{Handle<Label>(Part<Label>("far"))});
}

// A popup's canvas over the screen hides what lies under it, so the fit checks pass over a text there; a text beside
// the popup, or on a canvas below the screen's, is still looked at.
TEST_F(LayoutTest, TheFitChecksPassOverATextUnderAPopup) {
    Show(R"(<Label name='under' size='100 40' position='-200 0' fontSize='30' wrap='false'/>
            <Label name='beside' size='100 40' position='200 0' fontSize='30' wrap='false'/>
            <Canvas order='5'><Image name='popup' size='300 200' position='-200 0' color='#000000'/></Canvas>)");
    const char* tooLong = "Merge three of a kind to heal the land";
    Part<Label>("under").SetText(tooLong);
    Part<Label>("beside").SetText(tooLong);
    Step();
    EXPECT_TRUE(WidgetSearch::IsVisible(Part<Label>("under").GetWidget()));
    EXPECT_EQ(WidgetSearch::OverflowingLabels(), std::vector{Handle<Label>(Part<Label>("beside"))});
    // Moved off the text, the popup hides it no more.
    Part("popup").Object().SetLocalPosition({0, 250, 0});
    Step();
    EXPECT_EQ(WidgetSearch::OverflowingLabels().size(), 2);
}

// A text that grows to its words in the row of a button fits its own box, yet runs out of the button.
TEST_F(LayoutTest, AGrownTextThatRunsOutOfItsRowOverflows) {
    Show(R"(<RowLayout name='row' size='200 40' spacing='4'>
              <Widget size='36'/><Label name='grown' size='150 40' fontSize='22' wrap='false' fit='width'/>
            </RowLayout>)");
    Part<Label>("grown").SetText("Tap");
    Step();
    EXPECT_TRUE(WidgetSearch::OverflowingLabels().empty());
    Part<Label>("grown").SetText("Touchez pour débloquer");
    Step();
    EXPECT_EQ(WidgetSearch::OverflowingLabels(), std::vector{Handle<Label>(Part<Label>("grown"))});
}

TEST(TypesetterTest, KoreanLinesBreakBetweenWordsAndOtherScriptsAnywhere) {
    const auto widthOf = [](const char* text, std::optional<float> wrapWidth, const char* language) {
        return Typesetter::Measure({.text = text, .wrapWidth = wrapWidth, .language = language}).x;
    };
    const float word = widthOf("가나다라마", std::nullopt, "ko");
    // Room for the first word and two letters of the second.
    const float room = widthOf("가나다라마 바사", std::nullopt, "ko") + 1;
    EXPECT_NEAR(widthOf("가나다라마 바사아자차", room, "ko"), word, 1);
    EXPECT_GT(widthOf("가나다라마 바사아자차", room, "ja"), word + 10);
}

TEST(TypesetterTest, JapaneseLinesKeepKatakanaNamesWholeWhereALineCanHoldThem) {
    const auto widthOf = [](const std::string& text, std::optional<float> wrapWidth, const char* language) {
        return Typesetter::Measure({.text = text, .wrapWidth = wrapWidth, .language = language}).x;
    };
    const std::string before = "ひのこのたまごの";
    const float lead = widthOf(before, std::nullopt, "ja");
    // Names with the long-vowel mark and the middle dot; the room holds the lead and part of the name.
    for (const std::string name : {"ヒノコネコ", "クローバーピョン", "ミント・ネコ"}) {
        const float room = widthOf(before + "ヒノ", std::nullopt, "ja") + 1;
        EXPECT_NEAR(widthOf(before + name, room, "ja"), std::max(lead, widthOf(name, std::nullopt, "ja")), 1) << name;
        EXPECT_GT(widthOf(before + name, room, "zh-CN"), lead + 10) << name;
    }
    // A name longer than a line breaks rather than run out of its box, and so does a Korean word.
    const float narrow = widthOf("ヒノコ", std::nullopt, "ja") + 1;
    EXPECT_LE(widthOf("ヒノコネコヒノコネコ", narrow, "ja"), narrow);
    EXPECT_LE(widthOf("가나다라마바사아자차", widthOf("가나다", std::nullopt, "ko") + 1, "ko"),
              widthOf("가나다", std::nullopt, "ko") + 1);
    // A zero-width space marks where a long name may break, and each part is kept whole.
    const float part = widthOf("ランタンドロー", std::nullopt, "ja");
    EXPECT_NEAR(widthOf("ラッキー\u200bランタンドロー", part + 1, "ja"), part, 1);
    // Fitting a box, a name that a line cannot hold does not fit, so the text shrinks.
    const TextBlock name{.text = "ヒノコネコヒノコネコ", .fontSize = 24, .wrapWidth = 100, .language = "ja"};
    EXPECT_LT(Typesetter::LargestFittingSize(name, {100, 200}, 8), 24);
}

TEST(TypesetterTest, ChineseAndJapaneseLinesLeaveNoLetterAloneAtTheEndOfAParagraph) {
    const auto widthOf = [](const std::string& text, std::optional<float> wrapWidth, const char* language) {
        return Typesetter::Measure({.text = text, .wrapWidth = wrapWidth, .language = language}).x;
    };
    for (const char* language : {"zh-CN", "zh-TW", "ja"}) {
        SCOPED_TRACE(language);
        // Japanese keeps "个雕像任务" whole as a word; its phrases have their own test.
        if (std::string_view(language) != "ja") {
            const float shorter = widthOf("完成2个雕像", std::nullopt, language);
            // The first line has room for all but the last letter; a closing mark goes with it whatever the language.
            const float room = widthOf("完成2个雕像任", std::nullopt, language) + 1;
            EXPECT_NEAR(widthOf("完成2个雕像任务", room, language), shorter, 1);
            EXPECT_NEAR(widthOf("完成2个雕像任务。", widthOf("完成2个雕像任务", std::nullopt, language) + 1, language),
                        shorter, 1);
            // Each paragraph, not only the last.
            EXPECT_NEAR(widthOf("完成2个雕像任务\n一二", room, language), shorter, 1);
        }
        // Where the line cannot break earlier, the last letter still goes to a line of its own, and a box of one
        // letter to a line does not make the text shrink for it.
        const float one = widthOf("任", std::nullopt, language) + 1;
        EXPECT_LE(widthOf("任务", one, language), one);
        const TextBlock column{.text = "完成任务", .wrapWidth = one, .language = language};
        EXPECT_EQ(Typesetter::LargestFittingSize(column, {one, 200}, 8), column.fontSize);
    }
    // Other languages keep their own breaks.
    const float room = widthOf("完成2个雕像任", std::nullopt, "en") + 1;
    EXPECT_GT(widthOf("完成2个雕像任务", room, "en"), widthOf("完成2个雕像", std::nullopt, "en") + 10);
}

TEST(TypesetterTest, ChineseAndJapaneseLinesKeepANumberWithItsCounter) {
    const auto widthOf = [](const std::string& text, std::optional<float> wrapWidth, const char* language) {
        return Typesetter::Measure({.text = text, .wrapWidth = wrapWidth, .language = language}).x;
    };
    // Each room holds the lead and what would break away from the rest, so the number goes down with its neighbour.
    struct Case {
        const char* language;
        std::string lead, held, rest;
    };
    for (const Case& text :
         {Case{"ja", "同じものが", "3", "つそろう"}, Case{"ja", "それぞれに", "2", "つ目の"},
          Case{"ja", "ひのこのたまごの", "レベル", "1です"}, Case{"ja", "たくさんのマージを", "1,000", "回しよう"},
          Case{"zh-CN", "一二三四五六", "2", "个五六"}, Case{"zh-TW", "一二三四五六", "10", "次五六"}}) {
        SCOPED_TRACE(text.lead + text.held);
        const float room = widthOf(text.lead + text.held, std::nullopt, text.language) + 1;
        EXPECT_NEAR(widthOf(text.lead + text.held + text.rest, room, text.language),
                    std::max(widthOf(text.lead, std::nullopt, text.language),
                             widthOf(text.held + text.rest, std::nullopt, text.language)),
                    1);
    }
    // A number longer than a line still breaks where it must, and English keeps its own breaks.
    const float narrow = widthOf("12", std::nullopt, "ja") + 1;
    EXPECT_LE(widthOf("123456個", narrow, "ja"), narrow);
    // A word with a number after it that fits a line only by itself keeps whole and lets the number go down.
    const float word = widthOf("クリーチャーパワー", std::nullopt, "ja") + 1;
    EXPECT_NEAR(widthOf("クリーチャーパワー100", word, "ja"), word - 1, 1);
    const float room = widthOf("ABCDE 3", std::nullopt, "en") + 1;
    EXPECT_NEAR(widthOf("ABCDE 3 apples", room, "en"), widthOf("ABCDE 3", std::nullopt, "en"), 1);
}

// Runs kept whole that overlap leave no break between them: a name that overlaps a phrase's word, or phrases that
// meet at a mark no line may begin with, still break where together they are longer than a line.
TEST(TypesetterTest, NoJapaneseLineRunsPastItsWidthWhereRunsKeptWholeMeet) {
    Typesetter::KeepWordsWhole("ja", {"ミッションの島", "命の火花"});
    struct Case {
        std::string text;
        int letters;
    };
    for (const Case& text :
         {Case{"次のミッションの島を今すぐ呼びますか？", 8}, Case{"命の火花・しずく・オーブを5個使う", 11}}) {
        SCOPED_TRACE(text.text);
        constexpr float FontSize = 24;
        const float line = FontSize * static_cast<float>(text.letters);
        for (const std::optional<float> heightRoom : {std::optional<float>(1000.0f), std::optional<float>()}) {
            EXPECT_LE(Typesetter::Measure({.text = text.text,
                                           .fontSize = FontSize,
                                           .wrapWidth = line,
                                           .heightRoom = heightRoom,
                                           .language = "ja"})
                          .x,
                      line);
        }
    }
    Typesetter::KeepWordsWhole("ja", {});
}

// Japanese writes no spaces, so a line may break between any two letters; it breaks between phrases instead, where
// each phrase is a word with the kana after it.
TEST(TypesetterTest, JapaneseLinesBreakBetweenPhrasesNotInsideAWord) {
    const auto widthOf = [](const std::string& text, std::optional<float> wrapWidth, const char* language) {
        return Typesetter::Measure({.text = text, .wrapWidth = wrapWidth, .language = language}).x;
    };
    // Each room holds the first line and the start of the next phrase, which goes down whole.
    struct Case {
        std::string first, second, held;
    };
    for (const Case& text : {
             Case{"光っている木を", "タップしてください", "タップしてく"},
             Case{"マージしましょう。", "さあ、火花を", "さ"},
             Case{"クリーチャーたちを起こして", "仕事に戻りますか？", "仕"},
             Case{"見ましたか？5つ入れたら2つ", "出てきました！", "出てきま"},
             Case{"クリーチャーたちはみんな", "お昼寝中です", "お昼"},
             Case{"ボックスから", "取り出しましょう", "取り"},
             Case{"ボクの名前は", "「ピップ」です", "「ピ"},
             // A verb joined to the next, and a one-letter word tied by "の" to its noun, read as one word.
             Case{"新しい島が雲の中から", "浮かび上がってきます。", "浮かび"},
             Case{"芽が3つそろうと…？", "手の動きをまねして", "手の"},
             Case{"ダブルタップしたら、", "命の火花をとってきます。", "命の"},
             // A short last phrase goes down with the one before it rather than alone.
             Case{"光っている木をタップして", "火花を見て", "火花を"},
         }) {
        SCOPED_TRACE(text.first + text.second);
        const float room = widthOf(text.first + text.held, std::nullopt, "ja") + 1;
        EXPECT_NEAR(widthOf(text.first + text.second, room, "ja"),
                    std::max(widthOf(text.first, std::nullopt, "ja"), widthOf(text.second, std::nullopt, "ja")), 1);
    }
    // Where whole phrases would take a line more, the line ends between a word and its kana, not inside either.
    {
        const std::string first = "見ましたか？5つで2つ出";
        const std::string second = "てきました！ボクもびっくり";
        const float room = std::max(widthOf(first, std::nullopt, "ja"), widthOf(second, std::nullopt, "ja")) + 1;
        ASSERT_GT(widthOf("出" + second, std::nullopt, "ja"), room);
        const Vec2 set = Typesetter::Measure({.text = first + second, .wrapWidth = room, .language = "ja"});
        const Vec2 lines = Typesetter::Measure({.text = first + "\n" + second, .language = "ja"});
        EXPECT_NEAR(set.y, lines.y, 1);
        EXPECT_NEAR(set.x, lines.x, 1);
    }
    // Where only a letter break would keep the text to two lines, a text with room for a third keeps its phrases, as
    // a box does that is tall enough; with no room for it, "ああいう" still gives way rather than shrink the text.
    {
        const std::string first = "命の火花ははね返されてしまいます。";
        const std::string text = first + "ああいう土地はマージでしか起こせないんです。";
        const float room = widthOf(first + "ああい", std::nullopt, "ja") + 1;
        const Vec2 phrases =
            Typesetter::Measure({.text = first + "\nああいう土地はマージでしか\n起こせないんです。", .language = "ja"});
        const Vec2 twoLines =
            Typesetter::Measure({.text = first + "ああい\nう土地はマージでしか起こせないんです。", .language = "ja"});
        ASSERT_LT(twoLines.y, phrases.y);
        for (const float heightRoom : {phrases.y + 1, twoLines.y + 1}) {
            const bool hasRoom = heightRoom > phrases.y;
            SCOPED_TRACE(hasRoom ? "room for three lines" : "room for two");
            const Vec2 set =
                Typesetter::Measure({.text = text, .wrapWidth = room, .heightRoom = heightRoom, .language = "ja"});
            EXPECT_NEAR(set.y, hasRoom ? phrases.y : twoLines.y, 1);
            EXPECT_NEAR(set.x, hasRoom ? phrases.x : twoLines.x, 1);
        }
    }
    // Chinese keeps its own breaks, and a phrase longer than a line still breaks where it must.
    const float room = widthOf("木をタップしてく", std::nullopt, "zh-CN") + 1;
    EXPECT_GT(widthOf("木をタップしてください", room, "zh-CN"), widthOf("木を", std::nullopt, "zh-CN") + 10);
    const float narrow = widthOf("ありがとう", std::nullopt, "ja") + 1;
    EXPECT_LE(widthOf("ありがとうございます", narrow, "ja"), narrow);
}

// A hyphen that begins a word stands for a part left out, and one inside a word joins it: the line breaks before
// either, never between a hyphen and its word, while the word fits a line.
TEST(TypesetterTest, AHyphenGoesDownWithTheWordItBeginsOrJoins) {
    const auto widthOf = [](const std::string& text, std::optional<float> wrapWidth, const char* language) {
        return Typesetter::Measure({.text = text, .wrapWidth = wrapWidth, .language = language}).x;
    };
    for (const char* language : {"de", "fr", "en"}) {
        SCOPED_TRACE(language);
        // The room holds the first line with the hyphen, but not its word.
        const float room = widthOf("-tröpfchen oder -", std::nullopt, language) + 1;
        EXPECT_NEAR(widthOf("-tröpfchen oder -kugeln", room, language),
                    widthOf("-tröpfchen oder", std::nullopt, language), 1);
    }
    // A word joined by a hyphen goes down whole where it fits a line, in every language; one too long for a line
    // still breaks after its hyphen, and a word too long for a line still breaks.
    for (const char* language : {"fr", "de", "en"}) {
        SCOPED_TRACE(language);
        const float roomForStub = widthOf("trois de ceux-", std::nullopt, language) + 1;
        EXPECT_EQ(Typesetter::Lines({.text = "trois de ceux-là font", .wrapWidth = roomForStub, .language = language}),
                  (std::vector<std::string>{"trois de ", "ceux-là font"}));
        // Where keeping it whole would take a line more, and so shrink the text, it breaks after its hyphen.
        EXPECT_EQ(
            Typesetter::Lines({.text = "trois de ceux-là trois de", .wrapWidth = roomForStub, .language = language})
                .size(),
            2u);
    }
    const float room = widthOf("Gold-", std::nullopt, "de") + 1;
    EXPECT_NEAR(widthOf("Gold-laub", room, "de"), widthOf("Gold-", std::nullopt, "de"), 1);
    const float narrow = widthOf("-kug", std::nullopt, "de") + 1;
    EXPECT_LE(widthOf("-kugeln", narrow, "de"), narrow);
}

// An address too long for its line breaks after one of its slashes, never after a hyphen inside a folder's name.
TEST(TypesetterTest, AnAddressBreaksAfterASlash) {
    const auto widthOf = [](const std::string& text) { return Typesetter::Measure({.text = text}).x; };
    const std::string address = "file:///work/h-stranger28/data/pages/privacy.html";
    const std::string text = "You can open it yourself at " + address;
    // Rooms that end just past the hyphen, past a slash, and within the folder's name after it.
    for (const std::string& line : {std::string("yourself at file:///work/h-"), std::string("file:///work/h-str"),
                                    std::string("h-stranger28/data/pa")}) {
        SCOPED_TRACE(line);
        const float room = widthOf(line) + 1;
        const std::vector<std::string> set = Typesetter::Lines({.text = text, .wrapWidth = room});
        std::string joined;
        for (const std::string& each : set) {
            EXPECT_LE(widthOf(each), room);
            const bool endsInAddress = !joined.empty() || each.find("file:") != std::string::npos;
            joined += each;
            if (endsInAddress && joined.size() < text.size()) {
                EXPECT_EQ(each.back(), '/') << "a line ends inside the address as \"" << each << "\"";
            }
        }
        EXPECT_EQ(joined, text);
    }
}

// A paragraph's last word alone on its line reads as dropped there: where the line above has a word to give, the
// lines are set a little narrower, taking no line more and running no wider.
TEST(TypesetterTest, AParagraphsLastWordIsNotLeftAloneWhereTheLineAboveCanKeepItCompany) {
    const auto lines = [](const std::string& text, float width, const char* language) {
        return Typesetter::Lines({.text = text, .alignment = 0, .wrapWidth = width, .language = language});
    };
    const auto lastWords = [](const std::vector<std::string>& set) {
        const std::string last = set.back().substr(0, set.back().find_last_not_of(' ') + 1);
        return std::ranges::count(last, ' ') + 1;
    };
    const struct {
        const char* language;
        std::string text;
        std::string firstLine;
    } cases[] = {
        {"en", "Then tap the spark. It will fly to the dead land and wake it up!",
         "Then tap the spark. It will fly to the dead land and wake it "},
        {"de", "Ich bin Pip, und du musst der neue Hüter sein!", "Ich bin Pip, und du musst der neue Hüter "},
        {"ko", "그다음 불꽃을 탭하세요. 죽은 땅으로 날아가서 땅을 깨울 거예요!",
         "그다음 불꽃을 탭하세요. 죽은 땅으로 날아가서 땅을 깨울 "},
    };
    for (const auto& [language, text, firstLine] : cases) {
        SCOPED_TRACE(language);
        // Room for the first line just as it would fall, leaving the last word alone.
        const float room = Typesetter::Measure({.text = firstLine, .language = language}).x + 1;
        const std::vector<std::string> set = lines(text, room, language);
        ASSERT_EQ(set.size(), 2u);
        EXPECT_GE(lastWords(set), 2);
        EXPECT_LE(Typesetter::Measure({.text = text, .wrapWidth = room, .language = language}).x, room);
        // Each paragraph, and so also where the text ends on a line break.
        const std::vector<std::string> paragraphs = lines(text + "\nOK", room, language);
        ASSERT_EQ(paragraphs.size(), 3u);
        EXPECT_GE(std::ranges::count(paragraphs[1], ' ') + 1, 2);
    }
    // Where the line above is one word itself, it has none to give.
    EXPECT_EQ(lines("Unbreakable word", Typesetter::Measure({.text = "Unbreakable"}).x + 1, "en"),
              (std::vector<std::string>{"Unbreakable ", "word"}));
}

TEST(MarkupLayoutTest, OnlyKnownTagsAreTags) {
    const MarkedText text = ParseMarkup("1 < 2 & <color=#FF0000>red <b>hot</color> <color=no></i><x>");
    EXPECT_EQ(text.plain, "1 < 2 & red hot <color=no></i><x>");
    ASSERT_EQ(text.spans.size(), 2u);
    EXPECT_EQ(text.plain.substr(text.spans[0].begin, text.spans[0].end - text.spans[0].begin), "red hot");
    EXPECT_EQ(text.spans[1].end, std::ssize(text.plain));
}

// Which canvas is the outermost is kept from one look to the next, and found again after a move, or a canvas that comes
// or goes, anywhere above.
TEST_F(LayoutTest, AnInnerCanvasFindsItsOutermostAgainAfterAMoveOrACanvasAbove) {
    SceneObject& outer = SceneObject::Create("outer");
    Canvas& outerCanvas = outer.AddComponent<Canvas>();
    SceneObject& middle = outer.CreateChild("middle");
    Canvas& canvas = middle.CreateChild("inner").AddComponent<Canvas>();
    SceneObject& inner = canvas.Object();
    ASSERT_FALSE(canvas.IsOutermost());

    inner.SetParent(nullptr);
    EXPECT_TRUE(canvas.IsOutermost());
    inner.SetParent(middle);
    EXPECT_FALSE(canvas.IsOutermost());
    outerCanvas.RemoveImmediate();
    EXPECT_TRUE(canvas.IsOutermost()) << "its outermost gone";
    Canvas& middleCanvas = middle.AddComponent<Canvas>();
    EXPECT_FALSE(canvas.IsOutermost());
    EXPECT_TRUE(middleCanvas.IsOutermost());
    middle.SetParent(nullptr);
    outer.AddComponent<Canvas>();
    EXPECT_TRUE(middleCanvas.IsOutermost()) << "a canvas put on the object it has left";
    middle.SetParent(outer);
    EXPECT_FALSE(middleCanvas.IsOutermost());
    EXPECT_FALSE(canvas.IsOutermost());
}

TEST_F(LayoutTest, SpritesAreDrawnInTreeOrderFadedAndClipped) {
    world.SetScreenSize({128, 72});
    SceneObject::Create().AddComponent<Camera>().SetOrthographicSize(36);
    Show(R"(<Image color='#0000FF' size='400'/>
            <FadeGroup alpha='0.5' with='ClipArea' size='200'><SpriteRenderer name='figure' size='2000' order='9'/></FadeGroup>
            <Canvas order='1'><Image color='#00FF00' size='40'/></Canvas>
            <Image color='#000000' size='100'/>)");
    Part<SpriteRenderer>("figure").SetSprite(Sprite::FromBitmap(Bitmap({1, 1}, Pixel::From({1, 0, 0}))));

    const Bitmap screen = Screenshot();
    EXPECT_EQ(screen.At(64, 36), Pixel::From({0, 1, 0}));
    EXPECT_EQ(screen.At(68, 36), Pixel::From({0, 0, 0}));
    EXPECT_NEAR(screen.At(72, 36).r, 128, 2);
    EXPECT_EQ(screen.At(78, 36), Pixel::From({0, 0, 1}));
    EXPECT_EQ(screen.At(120, 10), Pixel::From({0, 0, 0}));
}

}  // namespace

// A count such as "0/40" set in Japanese, in a Latin font, left the CJK font's average letter width at that size kept
// as zero, so that a later line took its last break on the letters' widths alone, ran past its width by the narrowing
// of "し" before "て", and the text around it shrank for it.
TEST(TypesetterTest, WhatWasSetBeforeDoesNotMoveWhereJapaneseLinesBreak) {
    const TextBlock description{.text = "年輪と葉っぱが1枚ある短い丸太。木材をマージして家を建てましょう。",
                                .weight = FontWeight::Bold,
                                .fontSize = 15,
                                .wrapWidth = 338,
                                .language = "ja"};
    for (const char* count : {"0/40", "7"}) {
        SCOPED_TRACE(count);
        for (const FontWeight weight : {FontWeight::Black, FontWeight::Bold}) {
            Typesetter::Measure({.text = count, .weight = weight, .fontSize = 15, .language = "ja"});
            EXPECT_LE(Typesetter::Measure(description).x, 338);
            EXPECT_EQ(Typesetter::LargestFittingSize({description}, {338, 40}, 12), 15);
        }
    }
}
