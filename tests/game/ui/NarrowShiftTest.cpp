#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "support/WidgetTest.h"

namespace {

using NarrowShiftTest = WidgetTest;

std::string Text(const Borders& b) {
    return fmt::format("{} {} {} {}", b.left, b.top, b.right, b.bottom);
}

// The margins that a part takes on a narrow screen are added to its own, written on its element: they were taken
// for its own as well, so that a wide screen lost the part's margins and a narrow one had the change twice. A copy
// of a part that has stepped aside, as a list makes of its cells, starts where the part stands and steps back with it.
TEST_F(NarrowShiftTest, APartsNarrowMarginsAddToItsOwnAndComeOffAgain) {
    Show(R"(<Widget name='body' size='1000 600'>
              <Widget name='list' anchor='stretch' margins='360 0 0 0'><With.NarrowShift margins='-360 340 0 0'/></Widget>
            </Widget>)");
    const Widget& list = Part("list");
    EXPECT_EQ(Text(list.Margins()), "360 0 0 0");
    World::Current().SetScreenSize({720, 1280});
    Step();
    EXPECT_EQ(Text(list.Margins()), "0 340 0 0");
    const Widget& copy = Widget::Of(list.Object().Clone(Part("body").Object()));
    EXPECT_EQ(Text(copy.Margins()), "0 340 0 0");
    World::Current().SetScreenSize({1280, 720});
    Step();
    EXPECT_EQ(Text(list.Margins()), "360 0 0 0");
    EXPECT_EQ(Text(copy.Margins()), "360 0 0 0");
}

// A name kept to one line in a wide window takes a second line upright rather than shrink, and one line again once
// the window turns back.
TEST_F(NarrowShiftTest, ANameThatWrapsUprightKeepsItsSize) {
    Show(R"(<Widget size='1000 600'>
              <Label name='name' text='Sprout of the Tree of Life' fontSize='16' minFontSize='8' wrap='false'
                     size='120 44'>
                <With.NarrowShift wraps='true'/>
              </Label>
            </Widget>)");
    const Label& name = Part<Label>("name");
    EXPECT_LT(name.ShownFontSize(), 16);
    World::Current().SetScreenSize({720, 1280});
    Step();
    EXPECT_EQ(name.ShownFontSize(), 16);
    World::Current().SetScreenSize({1280, 720});
    Step();
    EXPECT_LT(name.ShownFontSize(), 16);
}

}  // namespace
