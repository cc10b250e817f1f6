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

std::string Tag(int id, int seq) {
    return id != 0 ? fmt::format("r:{}:{}", id, seq) : std::string();
}

/// The event run that is on now, whose ids the event goods carry; empty while none runs.
std::string RunningTag() {
    const DataManager* data = Global::Find<DataManager>();
    return data ? Tag(data->GetEventInfo().id, data->GetEventInfo().seq) : std::string();
}

/// The run of the saved event record, whose board the event camp builds; it catches up with the running event once
/// the start's popups have closed.
std::string RecordTag() {
    const DataManager* data = Global::Find<DataManager>();
    const auto event = data ? data->CurUserEventData() : nullptr;
    return event ? Tag(event->EventUID, event->EventSeq) : std::string();
}

std::string_view RunOf(std::string_view text) {
    if (!text.starts_with("r:")) return {};
    return text.substr(0, text.find(','));
}

void TellDropped(std::string_view text, std::string_view now) {
    SRLog::LogErrorFormat(
        "[WaitingCampRewards] goods \"{}\" waited for an event run that is over (now \"{}\"); they are dropped "
        "as that event's end drops its floating goods",
        text, now);
}

enum class Fate { Give, Keep, Drop };

/// What becomes of the saved list of a camp that is built now. An event camp's list goes to a board of its run; one
/// of the running event whose record has not caught up yet waits for it; one of a run that is over, or that names no
/// run, goes as the end of its event takes its floating goods: it is dropped, with a line.
Fate FateOf(eCampType camp, std::string_view text) {
    if (camp != eCampType::EVENT) return Fate::Give;
    const std::string_view run = RunOf(text);
    const std::string record = RecordTag();
    if (!run.empty() && run == record) return Fate::Give;
    if (!run.empty() && run == RunningTag()) return Fate::Keep;
    TellDropped(text, record);
    return Fate::Drop;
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
    // The event camp's goods carry the ids of the running event, so they wait for its run; a list of another run is
    // of a run that is over, and is not mixed with them.
    const std::string run = param.type == eCampType::EVENT ? RunningTag() : std::string();
    if (param.type == eCampType::EVENT && run.empty()) {
        SRLog::LogErrorFormat("[WaitingCampRewards] no event run to keep event goods for");
        return false;
    }
    if (const auto saved = store->TryGetValue(Key(param.type)); saved && !saved->empty()) {
        if (param.type != eCampType::EVENT || RunOf(*saved) == run) {
            entries.push_back(*saved);
        } else {
            TellDropped(*saved, run);
            store->RemoveKey(Key(param.type));
        }
    }
    if (entries.empty() && !run.empty()) entries.push_back(run);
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
    const Fate fate = FateOf(camp, *saved);
    if (fate == Fate::Keep) return std::nullopt;
    store->RemoveKey(Key(camp));
    if (fate == Fate::Drop) return std::nullopt;
    CampInitParam param{.type = camp};
    Read(*saved, param);
    return param;
}

}  // namespace WaitingCampRewards
