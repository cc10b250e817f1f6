#include "board/engine/WaitingCampRewards.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/containers/MPKeyValuePair.h"

namespace WaitingCampRewards {

namespace {

// An object is written "o:ID:POSITION", an area "a:ID", comma-separated. The event camp's list starts with the run
// that earned it, "r:EVENTUID:EVENTSEQ": its object ids and areas mean something only in that run.

MPKeyValuePair* Store() {
    const DataManager* data = Global::Find<DataManager>();
    return data ? data->KeyValuePair().get() : nullptr;
}

std::string Key(eCampType camp) {
    return fmt::format("WaitingCampRewards_{}", EnumName(camp));
}

/// The run of the event camp that is on the saved record now, or empty while there is none.
std::string RunTag(eCampType camp) {
    if (camp != eCampType::EVENT) return {};
    const DataManager* data = Global::Find<DataManager>();
    const auto event = data ? data->CurUserEventData() : nullptr;
    return event && event->EventUID != 0 ? fmt::format("r:{}:{}", event->EventUID, event->EventSeq) : std::string();
}

std::string_view RunOf(std::string_view text) {
    if (!text.starts_with("r:")) return {};
    return text.substr(0, text.find(','));
}

/// Whether the saved list may go to the camp as it is now; an event camp's list of another run, or one that names
/// no run, may not. Such goods go as the end of their event takes its floating goods: they are dropped, with a line.
bool BelongsHere(eCampType camp, std::string_view text) {
    if (camp != eCampType::EVENT) return true;
    const std::string current = RunTag(camp);
    if (!current.empty() && RunOf(text) == current) return true;
    SRLog::LogErrorFormat(
        "[WaitingCampRewards] goods \"{}\" waited for an event run that is over (now \"{}\"); they "
        "are dropped as that event's end drops its floating goods",
        text, current);
    return false;
}

void Read(std::string_view text, CampInitParam& param) {
    for (const std::string& entry : Text::SplitNonEmpty(std::string(text), ',')) {
        if (entry.starts_with("r:")) continue;
        const std::vector<std::string> parts = Text::SplitNonEmpty(entry, ':');
        const auto id = parts.size() >= 2 ? Text::TryParse<int>(parts[1]) : std::nullopt;
        if (id && parts[0] == "o" && parts.size() == 3) {
            const auto position = Text::TryParse<int>(parts[2]);
            if (position && IsEnumDefined(static_cast<eRewardPostion>(*position))) {
                param.listInstantRewardBubbledObjects.push_back(
                    {.objectID = *id, .position = static_cast<eRewardPostion>(*position)});
                continue;
            }
        } else if (id && parts[0] == "a" && parts.size() == 2) {
            param.unlockAreas.push_back(*id);
            continue;
        }
        SRLog::LogErrorFormat("[WaitingCampRewards] \"{}\" is no waiting reward; it is dropped", entry);
    }
}

}  // namespace

bool Add(const CampInitParam& param) {
    MPKeyValuePair* store = Store();
    if (!store) return false;
    std::vector<std::string> entries;
    if (const auto saved = store->TryGetValue(Key(param.type)); saved && !saved->empty()) {
        if (BelongsHere(param.type, *saved)) {
            entries.push_back(*saved);
        } else {
            store->RemoveKey(Key(param.type));
        }
    }
    if (entries.empty() && param.type == eCampType::EVENT) {
        const std::string run = RunTag(param.type);
        if (run.empty()) {
            SRLog::LogErrorFormat("[WaitingCampRewards] no event runs to keep event goods for");
            return false;
        }
        entries.push_back(run);
    }
    const size_t head = entries.size();
    for (const CampInstantRewardInfo& reward : param.listInstantRewardBubbledObjects) {
        entries.push_back(fmt::format("o:{}:{}", reward.objectID, static_cast<int>(reward.position)));
    }
    for (const int area : param.unlockAreas) entries.push_back(fmt::format("a:{}", area));
    if (entries.size() > head) store->SetValue(Key(param.type), fmt::format("{}", fmt::join(entries, ",")));
    return true;
}

std::optional<CampInitParam> Take(eCampType camp) {
    MPKeyValuePair* store = Store();
    if (!store) return std::nullopt;
    const auto saved = store->TryGetValue(Key(camp));
    if (!saved) return std::nullopt;
    store->RemoveKey(Key(camp));
    if (!BelongsHere(camp, *saved)) return std::nullopt;
    CampInitParam param{.type = camp};
    Read(*saved, param);
    return param;
}

}  // namespace WaitingCampRewards
