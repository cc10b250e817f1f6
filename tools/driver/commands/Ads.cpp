/*
 * Lets a script choose how rewarded videos fail, and adds a gallery page that shows one.
 */
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "platform/ads/StandInAdMediation.h"

namespace {

void FailAds(Driver&, Arguments& arguments) {
    // The cast throws `std::bad_cast` when another kind of mediation is installed.
    dynamic_cast<StandInAdMediation&>(Ambient<AdMediation>::Get())
        .SetFailure(ParseEnum<AdFailure>(arguments.Word(), true));
}

const Register<Command> Fail("fail-ads", {"load|display|none", "make rewarded videos fail, or work again", FailAds});

const Register<GalleryPage> Page("TestAdvertisement",
                                 Gallery::Staged([] { Ambient<AdMediation>::Get().ShowRewarded({}); }));

}  // namespace
