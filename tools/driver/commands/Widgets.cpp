#include <fmt/format.h>

#include "driver/Driver.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSearch.h"

namespace {

/// How long a player would wait for a widget that is sliding in, or for a cover to lift.
constexpr double PatienceSeconds = 2;

void Click(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    Handle<Widget> widget;
    const auto isReachable = [&] {
        widget = WidgetSearch::FindVisible(path);
        return widget && !WidgetSearch::CoverOf(*widget);
    };
    if (!driver.WaitUntil(isReachable, PatienceSeconds)) {
        if (!widget) throw DriveError("no such widget is visible");
        throw DriveError(fmt::format("it is covered by {}", WidgetSearch::CoverOf(*widget)->Path()));
    }
    driver.Tap(WidgetSearch::ScreenCentre(*widget).value());
}

void ExpectText(Driver&, Arguments& arguments) {
    const Handle<Widget> widget = WidgetSearch::FindVisible(arguments.Word());
    const Handle<Label> label = widget ? widget->Object().GetComponentInChildren<Label>() : nullptr;
    if (!label) throw DriveError("no such label is visible");
    if (label->Text() != arguments.Rest()) throw DriveError(fmt::format("it reads \"{}\"", label->Text()));
}

Json Overflows(Driver&) {
    Json::Array paths;
    for (const Handle<Label>& label : WidgetSearch::OverflowingLabels()) paths.emplace_back(label->Object().Path());
    return paths;
}

const Register<Command> ClickCommand("click", {"NAME", "tap a visible widget, by name or path", Click});
const Register<Command> ExpectTextCommand("expect-text", {"NAME TEXT", "assert what a visible label says", ExpectText});
const Register<StateKey> OverflowsKey("overflows", {Overflows});

}  // namespace
