#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/text/Text.h"
#include "driver/Driver.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/WidgetSystem.h"

namespace {

/// How long a player would wait for a widget that is sliding in, or for a cover to lift.
constexpr double PatienceSeconds = 2;

/// Whether a press at the widget's centre reaches something at all. One that lets touches through there, such as a
/// board widget still fading in from under a column of the HUD, would take no tap.
bool TakesAPress(const Widget& widget) {
    const std::optional<Vec2> centre = WidgetSearch::ScreenCentre(widget);
    return centre && WidgetSystem::Current().HitTest(*centre);
}

void Click(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    Handle<Widget> widget;
    const auto isReachable = [&] {
        widget = WidgetSearch::FindVisible(path);
        return widget && !WidgetSearch::CoverOf(*widget) && TakesAPress(*widget);
    };
    if (!driver.WaitUntil(isReachable, PatienceSeconds)) {
        if (!widget) throw DriveError("no such widget is visible");
        if (const Handle<SceneObject> cover = WidgetSearch::CoverOf(*widget)) {
            throw DriveError(fmt::format("it is covered by {}", cover->Path()));
        }
        throw DriveError("it lets a press through where it shows");
    }
    driver.Tap(*widget);
}

/// Turns the wheel over a visible list, a notch at a time towards its end, until the widget shows in it.
void ScrollTo(Driver& driver, Arguments& arguments) {
    const std::string list = arguments.Word();
    const std::string path = arguments.Word();
    constexpr int MostNotches = 60;
    for (int notch = 0;; ++notch) {
        const Handle<Widget> widget = WidgetSearch::FindVisible(path);
        if (widget && !WidgetSearch::CoverOf(*widget)) return;
        if (notch == MostNotches) throw DriveError(fmt::format("{} does not show in {}", path, list));
        const Handle<Widget> view = WidgetSearch::FindVisible(list);
        const std::optional<Vec2> centre = view ? WidgetSearch::ScreenCentre(*view) : std::nullopt;
        if (!centre) throw DriveError(fmt::format("no list {} is visible", list));
        driver.Send(FingerEvent{FingerEvent::Action::Move, *centre});
        driver.Send(WheelEvent{-1});
        driver.Wait(0.1);
    }
}

const Label& VisibleLabel(const std::string& path) {
    const Handle<Widget> widget = WidgetSearch::FindVisible(path);
    const Handle<Label> label = widget ? widget->Object().GetComponentInChildren<Label>() : nullptr;
    if (!label) throw DriveError("no such label is visible");
    return *label;
}

/// The text as a reader sees it: a no-break space, which only keeps two words on one line, reads as a space.
std::string AsSeen(std::string text) {
    constexpr std::string_view NoBreakSpace = "\u00a0";
    for (std::size_t at = text.find(NoBreakSpace); at != std::string::npos; at = text.find(NoBreakSpace, at + 1)) {
        text.replace(at, NoBreakSpace.size(), " ");
    }
    return text;
}

void ExpectText(Driver&, Arguments& arguments) {
    const Label& label = VisibleLabel(arguments.Word());
    if (AsSeen(label.Text()) != arguments.Rest()) throw DriveError(fmt::format("it reads \"{}\"", label.Text()));
}

/// For words that hold a part which changes from run to run, such as the path of the data folder.
void ExpectTextHas(Driver&, Arguments& arguments) {
    const Label& label = VisibleLabel(arguments.Word());
    if (!Text::Contains(AsSeen(label.Text()), arguments.Rest())) {
        throw DriveError(fmt::format("it reads \"{}\"", label.Text()));
    }
}

/// For a program that plays the game through the driver and needs what the screen says, such as a transfer key.
void PrintText(Driver& driver, Arguments& arguments) {
    driver.Output() << VisibleLabel(arguments.Word()).Text() << '\n' << std::flush;
}

Json Overflows(Driver&) {
    Json::Array paths;
    for (const Handle<Label>& label : WidgetSearch::OverflowingLabels()) paths.emplace_back(label->Object().Path());
    return paths;
}

const Register<Command> ClickCommand("click", {"NAME", "tap a visible widget, by name or path", Click});
const Register<Command> ScrollToCommand("scroll-to",
                                        {"LIST NAME", "turn the wheel over a list until NAME shows", ScrollTo});
const Register<Command> ExpectTextCommand("expect-text", {"NAME TEXT", "assert what a visible label says", ExpectText});
const Register<Command> ExpectTextHasCommand("expect-text-has",
                                             {"NAME TEXT", "assert that a visible label's words hold TEXT",
                                              ExpectTextHas});
const Register<Command> PrintTextCommand("print-text", {"NAME", "print what a visible label says", PrintText});
const Register<StateKey> OverflowsKey("overflows", {Overflows});

}  // namespace
