// The seasonal gacha, as a script drives and reads it.
#include "base/EnumNames.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "driver/Driver.h"
#include "events/temple_gacha/gacha/GachaController.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/PopupManager.h"

namespace {

// Scripts drive the event through one registered command and read it back through one state key,
// both named "gacha". Run takes the first word and compares it against each branch in turn; a
// branch that matches finishes the call by returning or throwing. Except for relaunch-at, every
// word first fetches the module here, so it fails with an error while no board is constructed.
// State makes the same check itself and answers null instead. Nothing is kept in this code between
// calls: what a command changes shows up in State because both work on the same board module.
ModuleGacha& Gacha() {
    if (!CampEngine::IsConstructed()) throw std::runtime_error("gacha: no board");
    return CampEngine::Mod_Gacha();
}

void Run(Driver& driver, Arguments& arguments) {
    const std::string word = arguments.Word();
    // Handled before the module is fetched, so this word also works when no board exists.
    if (word == "relaunch-at") {
        // The same save started on another day: the device's clock and so the backend's move there.
        const auto at = DateTime::TryParseUtc(arguments.Word());
        if (!at) throw std::runtime_error("gacha: relaunch-at takes an ISO time");
        driver.Quit();
        // The clock moves between quitting and relaunching, so the new session starts at the new
        // time. Parsing comes before the quit, so a malformed time leaves the session running.
        driver.GetClock().SetUtcNow(*at);
        driver.Relaunch();
        return;
    }
    ModuleGacha& gacha = Gacha();
    if (word == "draw") {
        bool cleared = false;
        const GachaNewYearFixData newYear;
        // Only the New Year event hands its fix data to the draw; for every other type the pointer
        // is null.
        const bool fixed = gacha.CurrentGachaType() == GachaEventType::NewYear;
        const auto reward = gacha.Draw(cleared, fixed ? &newYear : nullptr);
        if (!reward) throw std::runtime_error("gacha: nothing was drawn");
        driver.Output() << fmt::format("gacha: drew {} x{}{}\n", reward->RewardId, reward->RewardCount,
                                       cleared ? ", the step is cleared" : "");
        return;
    }
    if (word == "draw-step") {
        // Draws until the step moves on, as a player tapping on would.
        const int step = gacha.CurrentStep.Value();
        // The guard lives until the end of this block, so it spans the whole run of draws, and it
        // is also released when the throw below leaves the loop.
        const ModuleGacha::SaveOnce save(gacha);
        int draws = 0;
        bool cleared = false;
        // Ends when a draw reports the step cleared. A draw that yields nothing must throw, or the
        // loop could spin forever. Only successful draws are counted: if the third one clears the
        // step, 3 is printed.
        while (!cleared) {
            if (!gacha.Draw(cleared, nullptr)) {
                throw std::runtime_error(fmt::format("gacha: step {} stopped after {} draws", step, draws));
            }
            ++draws;
        }
        driver.Output() << fmt::format("gacha: step {} took {} draws\n", step, draws);
        return;
    }
    if (word == "final") {
        // Step 5 is still refused; step 6 passes, provided the reward has not been taken yet.
        if (gacha.CurrentStep.Value() <= 5 || gacha.IsEarnFinalReward()) {
            throw std::runtime_error("gacha: the final reward is not to be had");
        }
        gacha.EarnFinalReward();
        return;
    }
    if (word == "video") {
        // As the shop page does once a video has been watched to its end.
        if (!gacha.CheckAds()) {
            // Running out of videos is printed rather than thrown, so it does not fail the command
            // as a refused final reward does.
            driver.Output() << "gacha: no video is left today\n";
            return;
        }
        gacha.ShowAds();
        return;
    }
    if (word == "attend") return gacha.CheckAttendance();
    if (word == "claim") {
        const ModuleGacha::SaveOnce save(gacha);
        int claimed = 0;
        // Days count from 1 up to and including the current one, so on day 3 the quests of days 1
        // and 2 are tried as well.
        for (int day = 1; day <= gacha.GetCurrentDay(); ++day) {
            for (const GachaQuestType type : EnumValues<GachaQuestType>()) claimed += gacha.ClaimQuest(day, type);
        }
        driver.Output() << fmt::format("gacha: claimed {} quests\n", claimed);
        return;
    }
    if (word == "open") {
        // As the lobby's gacha button does.
        const GachaEventType type = gacha.CurrentGachaType();
        if (type == GachaEventType::None) throw std::runtime_error("gacha: no event runs");
        // Any running type other than New Year opens the Halloween popup.
        PopupManager::Instance().Show(type == GachaEventType::NewYear ? E_Resource::PopupGachaNewYear
                                                                      : E_Resource::PopupHalloween);
        return;
    }
    if (word == "buy") {
        // As a pack's slot does.
        gacha.BeginPackPurchase(arguments.Integer(), {}, {});
        return;
    }
    // Reached only when no branch matched. Without a board, an unknown word reports the missing
    // board instead, since the module is fetched first.
    throw std::runtime_error("gacha: unknown word " + word);
}

const Register<Command> Command_(
    "gacha",
    {"open | draw | draw-step | final | video | attend | claim | buy ID | relaunch-at ISO-TIME",
     "open the running event's popup; draw once as the draw page does; draw until the step ends; take the final "
     "reward; a watched video; count the day's login; "
     "claim every ready quest; buy a pack as its slot does; quit and start again at that time",
     Run});

/// The running event and the player's progress in it; the ended flags of every record.
Json State(Driver&) {
    if (!CampEngine::IsConstructed()) return nullptr;
    const ModuleGacha& gacha = CampEngine::Mod_Gacha();
    Json state;
    state["type"] = EnumName(gacha.CurrentGachaType());
    const IGachaBaseData* icon = gacha.GetIconData();
    state["icon"] = icon ? EnumName(icon->GachaType()) : std::string("None");
    state["active"] = gacha.GetActiveState();
    // The entry check as last reported, which may run ahead of the event in its icon window.
    state["isActive"] = gacha.IsActive.Value();
    state["condition"] = gacha.CheckCondition();
    state["readyQuests"] = gacha.EarnQuestCount.Value();
    state["power"] = CampEngine::Mod_CreatureMgr().Totalpower();
    // The keys set in this block are absent, not zero, unless both the user's record and the
    // event's data exist.
    if (const auto user = gacha.GetUserData(); user && gacha.GetCurrentData()) {
        state["currency"] = user->GachaCurrency;
        state["step"] = user->GachaCurrentStep;
        state["draws"] = user->GetGachaCount();
        state["logins"] = ValueOr(user->QuestData, GachaQuestType::Login, 0);
        // This counts the videos still left, not those watched: videosWatched below subtracts it
        // from the daily maximum.
        state["videos"] = user->ShowAdsCount;
        // Entry 6 holds the final reward. The entry, its pointer and its list are checked in that
        // order before the first flag is read; 1 means taken.
        const auto final = user->GachaData.find(6);
        state["final"] = final != user->GachaData.end() && final->second && !final->second->EarnedRewards.empty() &&
                         final->second->EarnedRewards[0] == 1;
        // What the claimed quests paid, and the videos watched, for the checks of the kills.
        int questPaid = 0;
        // Adds up the rewards of claimed quests only. A day without a record is skipped, and a
        // quest missing from the record counts as unclaimed.
        for (const auto& [day, quests] : gacha.GetCurrentData()->QuestData()) {
            const auto* record = FindValue(user->QuestRewardData, day);
            if (!record || !*record) continue;
            for (const GachaQuestData& quest : quests) {
                if (ValueOr((*record)->EarnedRewardDict, quest.QuestType, false)) questPaid += quest.QuestReward;
            }
        }
        state["questPaid"] = questPaid;
        // A tick of 0 gives 0 without looking at the counter. Otherwise, with a maximum of 5 and 3
        // left, the result is 2.
        state["videosWatched"] =
            user->LastShownAdsTick == 0 ? 0 : gacha.GetCurrentData()->MaxDailyAdCount() - user->ShowAdsCount;
        // By pack id: 5601 is the first entry of the purchase lists.
        Json bought;
        // The list position gives the id, so the third entry is reported under "5603".
        for (size_t i = 0; i < user->PurchaseCountList.size(); ++i) {
            bought[std::to_string(5601 + i)] = user->PurchaseCountList[i];
        }
        state["bought"] = bought;
    }
    Json::Array ended;
    Json balances;
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    if (contents && contents->gacha) {
        // Walks the saved records of every event type, not just the running one. Balances are
        // keyed by type alone, so among several versions the last visited stays, while the ended
        // list gains one name per ended version and may repeat it.
        for (const auto& [type, versions] : contents->gacha->GachaProgressData) {
            if (!versions) continue;
            for (const auto& [version, record] : versions->VersionData) {
                if (!record) continue;
                if (record->IsEnd) ended.emplace_back(EnumName(type));
                balances[EnumName(type)] = record->GachaCurrency;
            }
        }
    }
    // Set outside the checks above, so the key is present as an empty array even when there are no
    // saved records.
    state["ended"] = Json(std::move(ended));
    state["balances"] = balances;
    return state;
}

const Register<StateKey> Key("gacha", {State});

}  // namespace
