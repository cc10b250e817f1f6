#include "base/text/Text.h"
#include "driver/Gallery.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSearch.h"
#include "support/PlayTest.h"

namespace {

using GalleryTest = PlayTest;

TEST_F(GalleryTest, EveryPageBuildsAndItsTextsFit) {
    Game().LaunchBlank();
    for (const auto& [name, page] : Gallery::AllPages()) {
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

}  // namespace
