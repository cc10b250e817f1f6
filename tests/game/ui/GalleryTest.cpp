#include "base/text/Text.h"
#include "driver/Gallery.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSearch.h"
#include "support/PlayTest.h"

namespace {

/// The pages are dealt out to a few tests, which run side by side: one test for them all took minutes.
constexpr int Hands = 8;

class GalleryTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(GalleryTest, EveryPageBuildsAndItsTextsFit) {
    Game().LaunchBlank();
    int index = 0;
    for (const auto& [name, page] : Gallery::AllPages()) {
        if (index++ % Hands != GetParam()) continue;
        SCOPED_TRACE(name);
        Gallery::Open(Game(), page);
        for (const Handle<Label>& label : WidgetSearch::OverflowingLabels()) {
            ADD_FAILURE() << label->Object().Path() << " is too small for: " << label->Text();
        }
        for (const Handle<Label>& label : World::Current().Scenes().FindAll<Label>()) {
            EXPECT_FALSE(label->Text().starts_with("UNKNOWN - ")) << label->Object().Path();
            EXPECT_FALSE(Text::Contains(label->Text(), "UNDEFINED")) << label->Object().Path() << " has no text";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hand, GalleryTest, testing::Range(0, Hands));

}  // namespace
