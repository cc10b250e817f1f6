/*
 * Holds the chest codes and tracks which chests are still to be claimed. The constructor fills the
 * codes, `Initialize` rebuilds the claim state from the save, and `SetRewardStep` changes that
 * state in memory and in the save. Typed text has to go through `NormalizeCode` before it is
 * checked.
 */
#include "rewards/CommunityRewardManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/Global.h"
#include "platform/Settings.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"

namespace {

/// The chests and the words that open them. The words are published on the community page; a build may give others
/// in its settings, under "community.code.<chest id>".
constexpr std::pair<int, std::string_view> DefaultCodes[] = {
    {1999001, "quillmaraleaf"}, {1999002, "floatingisles"}, {1999003, "healtheglade"},
    {1999004, "mergethreeup"},  {1999101, "moss"},          {1999201, "fern"},
};
constexpr int AppearingChest = 1999201;
constexpr char Claimed[] = "1";

// May be null, so callers test it before use.
MPKeyValuePair* Store() {
    return Global::DataMgr().KeyValuePair().get();
}

std::string StatusKeyOf(int chestID) {
    return fmt::format(CommunityRewardManager::StatusKey, chestID);
}

}  // namespace

// Just this chest can become available, though the codes of all the default chests are loaded for
// checking.
CommunityRewardManager::CommunityRewardManager() : _chestIDList{AppearingChest} {
    const Settings* settings = Ambient<Settings>::TryGet();
    for (const auto& [id, word] : DefaultCodes) {
        _chestCode[id] = settings ? settings->GetString(fmt::format("community.code.{}", id), word) : std::string(word);
    }
}

int CommunityRewardManager::GetAvailableRewardChestID() const {
    return _availableCodes.empty() ? 0 : _availableCodes.front();
}

bool CommunityRewardManager::CheckRewardChestCodeMatch(int chestID, std::string_view code) const {
    const auto found = _chestCode.find(chestID);
    // The comparison is exact, so a code given in the settings must already be in normalized form
    // to match normalized text.
    return found != _chestCode.end() && found->second == code;
}

std::string CommunityRewardManager::NormalizeCode(std::string_view typed) {
    std::string code = Text::ToLower(Text::Trim(typed));
    std::erase_if(code, [](char c) {
        // "  Moss! " becomes "moss", while "Merge-Three Up" becomes "merge-three up" and so does
        // not match "mergethreeup".
        const bool isKept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
        return !isKept;
    });
    return code;
}

void CommunityRewardManager::Initialize() {
    _availableCodes.clear();
    MPKeyValuePair* store = Store();
    for (const int id : _chestIDList) {
        int status = 0;
        if (store) store->TryGetValue(StatusKeyOf(id), status, 0);
        // Without a store the status stays 0 and the chest counts as unclaimed.
        if (status != 1) _availableCodes.push_back(id);
    }
    targetAppearTime = DateTime::MinValue();
    if (store) {
        if (const auto ticks = store->TryGetValue(AppearTimeKey)) {
            if (const auto parsed = Text::TryParse<std::int64_t>(*ticks)) {
                // The save holds the moment of the last appearance, and the interval is added on
                // reading. A missing or unparsable value leaves `MinValue`.
                targetAppearTime = DateTime(*parsed).AddHours(AppearTimeIntervalHour);
            }
        }
    }
    _initialized = true;
}

void CommunityRewardManager::SetRewardStep(int chestID) {
    std::erase(_availableCodes, chestID);
    MPKeyValuePair* store = Store();
    const DateTime now = DateTime::Now();
    targetAppearTime = now.AddHours(AppearTimeIntervalHour);
    // Without a store the claim lasts in memory until the next `Initialize`.
    if (!store) return;
    store->SetValue(StatusKeyOf(chestID), Claimed);
    // Stores `now` and not the target, since `Initialize` adds the 22 hours itself.
    store->SetValue(AppearTimeKey, std::to_string(now.Ticks()));
}
