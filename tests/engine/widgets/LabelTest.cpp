#include <memory>
#include <string_view>

#include "engine/drawing/DrawList.h"
#include "engine/drawing/Texture.h"
#include "engine/text/Typesetter.h"
#include "engine/widgets/Label.h"
#include "support/WidgetTest.h"

namespace {

class LabelTest : public WidgetTest {
protected:
    /// The texture that the label shows once it has rested at this scale for a frame.
    std::shared_ptr<const Texture> RestingAt(float scale, std::string_view name = "label") {
        std::shared_ptr<const Texture> shown;
        for (int frame = 0; frame < 2; ++frame) {
            Step();
            DrawList list({5000, 5000});
            list.SetView({.xAxis = {scale, 0}, .yAxis = {0, scale}});
            Part<Label>(name).Draw(list, WidgetStyle{});
            EXPECT_EQ(list.Batches().size(), 1u);
            if (list.Batches().empty()) return nullptr;
            shown = list.Batches().back().texture;
        }
        return shown;
    }
};

TEST_F(LabelTest, ATextComesBackToThePicturesOfTheScalesItShowedAndKeepsNoneOfItsFormerTexts) {
    Show("<Label name='label' anchor='top-left' size='300 60' fontSize='30' text='Free'/>");
    // Only the label holds its pictures, so one that it lets go expires.
    using Kept = std::weak_ptr<const Texture>;
    // A button that pulses between two scales paints each end once.
    const Kept rest = RestingAt(1);
    const Kept swollen = RestingAt(1.085f);
    ASSERT_FALSE(rest.expired());
    EXPECT_NE(rest.lock()->Size(), swollen.lock()->Size());
    for (int cycle = 0; cycle < 3; ++cycle) {
        EXPECT_EQ(RestingAt(1), rest.lock()) << cycle;
        EXPECT_EQ(RestingAt(1.085f), swollen.lock()) << cycle;
    }

    // A few scales are kept; the one shown longest ago goes first.
    const Kept small = RestingAt(0.81f);
    const Kept large = RestingAt(1.2f);
    EXPECT_TRUE(rest.expired());
    EXPECT_EQ(RestingAt(1.085f), swollen.lock());
    EXPECT_EQ(RestingAt(0.81f), small.lock());
    EXPECT_EQ(RestingAt(1.2f), large.lock());

    // Another text is painted anew, and the pictures of the former one are let go.
    Part<Label>("label").SetText("Free: tap");
    const Kept changed = RestingAt(1.2f);
    EXPECT_FALSE(changed.expired());
    for (const Kept& former : {swollen, small, large}) EXPECT_TRUE(former.expired());
}

TEST_F(LabelTest, LabelsThatShowTheSameTextInTheSameWayShareItsPicture) {
    Show(R"(<Label name='a' anchor='top-left' size='300 60' fontSize='30' text='Free'/>
            <Label name='b' anchor='left' size='300 60' fontSize='30' text='Free'/>
            <Label name='other' anchor='right' size='300 60' fontSize='30' text='Free' outline='#000000'/>)");
    const std::shared_ptr<const Texture> shown = RestingAt(1, "a");
    EXPECT_EQ(RestingAt(1, "b"), shown);
    EXPECT_NE(RestingAt(1.2f, "b"), shown);
    EXPECT_NE(RestingAt(1, "other"), shown);
    // A cell of a list that comes back to a text another cell shows.
    Part<Label>("other").SetText("Free: tap");
    Part<Label>("b").SetText("Free: tap");
    EXPECT_NE(RestingAt(1, "b"), shown);
    Part<Label>("b").SetText("Free");
    EXPECT_EQ(RestingAt(1, "b"), shown);
}

// The words that Japanese keeps whole hold from the next text set: a label that sets a text after they change breaks
// its lines by them, though another label still shows the same text as it was broken before.
TEST_F(LabelTest, ATextSetAfterTheWordsKeptWholeChangeIsPaintedWithTheirLineBreaks) {
    Show(R"(<Label name='a' anchor='top-left' size='300 200' fontSize='24' align='left'/>
            <Label name='b' anchor='left' size='300 200' fontSize='24' align='left'/>)");
    WidgetSystem::Current().SetLanguage("ja");
    Label& a = Part<Label>("a");
    Label& b = Part<Label>("b");
    // Lines that hold "次のミッションの" and no more: the name in it goes down whole once it is kept whole.
    for (Label* label : {&a, &b}) label->GetWidget().SetSize({a.WidthOf("次のミッションの") + 1, 200});
    const std::string text = "次のミッションの島を使う";
    a.SetText(text);
    const std::shared_ptr<const Texture> before = RestingAt(1, "a");
    const float heightBefore = a.PreferredSize().y;

    Typesetter::KeepWordsWhole("ja", {"ミッションの島"});
    b.SetText(text);
    const std::shared_ptr<const Texture> after = RestingAt(1, "b");
    const float heightAfter = b.PreferredSize().y;
    Typesetter::KeepWordsWhole("ja", {});
    ASSERT_GT(heightAfter, heightBefore + 10);
    ASSERT_TRUE(before && after);
    EXPECT_NE(after, before);
    EXPECT_GT(after->Size().y, before->Size().y + 10);
}

}  // namespace
