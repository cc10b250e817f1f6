#include "base/Ambient.h"
#include "base/files/FileSystem.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "driver/Driver.h"
#include "platform/AppFolders.h"

namespace {

/// The first-play funnel's steps so far, by number, in the order that the analytics log holds them.
Json FunnelSteps(Driver&) {
    const Path log = Ambient<AppFolders>::Get().Logs() / "analytics.jsonl";
    if (!Files::Exists(log)) return Json::Array{};
    Json::Array steps;
    for (const std::string& line : Text::SplitNonEmpty(Files::ReadText(log), '\n')) {
        const std::optional<Json> event = Json::TryParse(line);
        if (!event || event->Get("name").AsString() != "FTUE_FUNNEL_DETAILS") continue;
        // "12. First Orb": the step's number leads its name.
        const std::string name = event->Get("parameters").Get("STEP").AsString();
        steps.emplace_back(Text::TryParse<int>(name.substr(0, name.find('.'))).value_or(0));
    }
    return steps;
}

const Register<StateKey> FunnelKey("funnel", {FunnelSteps});

}  // namespace
