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
#include "save/containers/MPKeyValuePair.h"

namespace WaitingCampRewards {

namespace {

// An object is written "o:ID:POSITION", an area "a:ID", comma-separated.

MPKeyValuePair* Store() {
    const DataManager* data = Global::Find<DataManager>();
    return data ? data->KeyValuePair().get() : nullptr;
}

std::string Key(eCampType camp) {
    return fmt::format("WaitingCampRewards_{}", EnumName(camp));
}

void Read(std::string_view text, CampInitParam& param) {
    for (const std::string& entry : Text::SplitNonEmpty(std::string(text), ',')) {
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
    if (const auto saved = store->TryGetValue(Key(param.type)); saved && !saved->empty()) entries.push_back(*saved);
    for (const CampInstantRewardInfo& reward : param.listInstantRewardBubbledObjects) {
        entries.push_back(fmt::format("o:{}:{}", reward.objectID, static_cast<int>(reward.position)));
    }
    for (const int area : param.unlockAreas) entries.push_back(fmt::format("a:{}", area));
    if (!entries.empty()) store->SetValue(Key(param.type), fmt::format("{}", fmt::join(entries, ",")));
    return true;
}

std::optional<CampInitParam> Take(eCampType camp) {
    MPKeyValuePair* store = Store();
    if (!store) return std::nullopt;
    const auto saved = store->TryGetValue(Key(camp));
    if (!saved) return std::nullopt;
    store->RemoveKey(Key(camp));
    CampInitParam param{.type = camp};
    Read(*saved, param);
    return param;
}

}  // namespace WaitingCampRewards
