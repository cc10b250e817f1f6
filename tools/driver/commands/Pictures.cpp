#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "base/text/Text.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "engine/drawing/ContactSheet.h"
#include "engine/drawing/Snapshot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSearch.h"

namespace {

/// A text that fits only below this share of its design's size is a finding of the gallery.
constexpr float ShrunkShare = 0.8f;
/// Words smaller than this many pixels on the screen are hard to read on a phone.
constexpr int LegiblePixels = 12;
constexpr size_t SpritesPerContactSheet = 120;
/// Cards are drawn large, so fewer to a sheet.
constexpr size_t CardsPerContactSheet = 40;

void Save(const Bitmap& picture, const Path& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    picture.SavePng(file);
}

void TakeScreenshot(Driver&, Arguments& arguments) {
    Save(Screenshot(), arguments.Word());
}

void DrawGallery(Driver& driver, Arguments& arguments) {
    const Path folder = arguments.Word();
    const std::string filter = arguments.IsEmpty() ? "" : Text::ToLower(arguments.Word());
    int count = 0;
    int unavailable = 0;
    const auto drawIfWanted = [&](const std::string& name, const std::function<Bitmap()>& draw) {
        if (!Text::Contains(Text::ToLower(name), filter)) return;
        try {
            Save(draw(), folder / (name + ".png"));
        } catch (const Gallery::Unavailable& why) {
            driver.Output() << fmt::format("{}: not drawn, {}", name, why.what()) << '\n' << std::flush;
            ++unavailable;
            return;
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("{}: {}", name, error.what()));
        }
        ++count;
    };

    int overflows = 0;
    int shrunk = 0;
    int shrunkFar = 0;
    int tooSmall = 0;
    for (const auto& [name, page] : Gallery::AllPages()) {
        drawIfWanted(name, [&] {
            // A page may stage a date of its own; the pages after it go on from the gallery's.
            ManualClock& clock = driver.GetClock();
            const DateTime date = clock.UtcNow();
            const TimeSpan since = clock.Monotonic();
            Gallery::Open(driver, page);
            // A text too long for its box, which a translation shows first, is named so that it can be looked at.
            for (const Handle<Label>& label : WidgetSearch::OverflowingLabels()) {
                driver.Output() << fmt::format("{}: {} is too small for: {}", name, label->Object().Path(),
                                               label->Text())
                                << '\n';
                ++overflows;
            }
            // One that fits only at the smallest size it may take reads smaller than its neighbours: as good as too
            // long.
            for (const Handle<Label>& label : WidgetSearch::LabelsAtTheirSmallest()) {
                driver.Output() << fmt::format("{}: {} shrinks to its smallest size, {}, for: {}", name,
                                               label->Object().Path(), label->ShownFontSize(), label->Text())
                                << '\n';
                ++shrunk;
            }
            // One shrunk well below its design's size reads clearly smaller too: a finding to look at.
            for (const Handle<Label>& label : WidgetSearch::LabelsShrunkBelow(ShrunkShare)) {
                driver.Output() << fmt::format("{}: {} shrinks to {} of its {}, for: {}", name, label->Object().Path(),
                                               label->ShownFontSize(), label->MaxFontSize(), label->Text())
                                << '\n';
                ++shrunkFar;
            }
            // Words that stand too small on the screen, as in a wide window shrunk to fit one held upright.
            if (const auto small = WidgetSearch::LabelsSmallerThan(LegiblePixels); !small.empty()) {
                const auto smallest = std::ranges::min_element(
                    small, {}, [](const Handle<Label>& label) { return WidgetSearch::ShownPixelSize(*label); });
                driver.Output() << fmt::format("{}: {} texts below {} px, the smallest {:.1f} px: {}", name,
                                               small.size(), LegiblePixels, WidgetSearch::ShownPixelSize(**smallest),
                                               (*smallest)->Text())
                                << '\n';
                ++tooSmall;
            }
            Bitmap picture = Screenshot();
            clock.SetUtcNow(date + (clock.Monotonic() - since));
            return picture;
        });
    }

    const std::span<const Sprite> art = Ambient<SpriteLibrary>::Get().All();
    for (size_t first = 0; first < art.size(); first += SpritesPerContactSheet) {
        drawIfWanted(fmt::format("art-{:02}", first / SpritesPerContactSheet + 1), [&] {
            return DrawContactSheet(art.subspan(first, std::min(SpritesPerContactSheet, art.size() - first)));
        });
    }

    // The card collection's art on sheets of its own, so that the collection's pages bring it along.
    std::vector<Sprite> cardArt;
    std::ranges::copy_if(art, std::back_inserter(cardArt), [](const Sprite& sprite) {
        return sprite.Name().starts_with("Album") || sprite.Name().starts_with("CardPack_Tier");
    });
    for (size_t first = 0; first < cardArt.size(); first += CardsPerContactSheet) {
        drawIfWanted(fmt::format("LumoraCollection-CardArt-{}", first / CardsPerContactSheet + 1), [&] {
            return DrawContactSheet(std::span<const Sprite>(cardArt).subspan(
                first, std::min(CardsPerContactSheet, cardArt.size() - first)));
        });
    }

    driver.Relaunch();
    if (count + unavailable == 0) throw DriveError("no page has such a name");
    driver.Output() << fmt::format(
                           "{} pictures in {}, {} texts too long, {} at their smallest size, {} below {:.0f} % of "
                           "their size, {} pages with texts below {} px",
                           count, folder.string(), overflows, shrunk, shrunkFar, ShrunkShare * 100, tooSmall,
                           LegiblePixels)
                    << '\n'
                    << std::flush;
}

/// A template whose name starts with "Gallery" is a page, loaded as a scene.
GalleryPageMap TemplatePages() {
    constexpr std::string_view Prefix = "Gallery";
    GalleryPageMap pages;
    for (const Template* entry : Ambient<TemplateLibrary>::Get().All()) {
        const std::string& name = entry->Name();
        if (!name.starts_with(Prefix) || entry->NeedsArguments()) continue;
        pages[name.substr(Prefix.size())] = {[name](Driver& driver) { driver.Run("scene " + name); }};
    }
    return pages;
}

const Register<Command> ScreenshotCommand("screenshot", {"FILE", "a PNG of the screen", TakeScreenshot});
const Register<Command> GalleryCommand("gallery", {"DIR [FILTER]", "a PNG of each page and of all art; then relaunch",
                                                   DrawGallery});
const Register<GalleryPages> Templates("templates", {TemplatePages});

}  // namespace
