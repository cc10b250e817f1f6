// The diamond pass and the weekly pass, as scripts read and hurry them.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/utils/Ids.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/passes/WeeklyPassSpec.h"
#include "driver/Driver.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "events/passes/weekly/ModuleWeeklyPassManager.h"
#include "save/features/PassUserData.h"
#include "shop/InAppPurchaser.h"

namespace {

// The one kind of creature that "strong" hatches, over and over, to raise the camp's power.
constexpr int StrongCreature = 2500203;

// Null until the board is up. The state keys test for that on each read, while Pass checks once at
// its start and then uses the pointer directly.
ModuleDiamondPassManager* Diamond() {
    return CampEngine::IsInited() ? &CampEngine::Mod_DiamondPassMgr() : nullptr;
}

ModuleWeeklyPassManager* Weekly() {
    return CampEngine::IsInited() ? &CampEngine::Mod_WeeklyPassMgr() : nullptr;
}

// Makes a state key from a reader of the diamond pass. The reader gets the manager and the
// player's record by reference and runs only when both exist; otherwise the key reads as JSON
// null, so a script can ask before the board is built. The reader is captured by value because the
// key outlives this call.
template <typename Read>
StateKey OfDiamond(Read read) {
    return {[read](Driver&) -> Json {
        const ModuleDiamondPassManager* pass = Diamond();
        return pass && pass->GetDiamondPassUserData() ? Json(read(*pass, *pass->GetDiamondPassUserData()))
                                                      : Json(nullptr);
    }};
}

// The same wrapper for the weekly pass, with the same null answer while the manager or the record
// is absent.
template <typename Read>
StateKey OfWeekly(Read read) {
    return {[read](Driver&) -> Json {
        const ModuleWeeklyPassManager* pass = Weekly();
        return pass && pass->GetWeeklyPassUserData() ? Json(read(*pass, *pass->GetWeeklyPassUserData()))
                                                     : Json(nullptr);
    }};
}

void SetClock(Driver& driver, Arguments& arguments) {
    const std::string text = arguments.Word();
    const auto time = DateTime::TryParseUtc(text);
    // Text that does not parse throws here, before the clock is touched.
    if (!time) throw std::runtime_error("clock: not a time: " + text);
    driver.GetClock().SetUtcNow(*time);
}

// Reads the pass and the action, then lets the action read the further words it needs. Each branch
// returns when done, so what reaches the end is either "clear" or an unknown word.
void Pass(Driver& /*driver*/, Arguments& arguments) {
    const std::string which = arguments.Word();
    const std::string what = arguments.Word();
    // From here on Diamond() and Weekly() cannot be null, which is why the branches below call
    // through them unchecked.
    if (!CampEngine::IsInited()) throw std::runtime_error("pass: no board yet");
    if (what == "strong") {
        // Hatches creatures until the main camp has this much power.
        const int power = static_cast<int>(arguments.Number());
        // The power is measured again before each hatch, so the loop stops at the first creature
        // that reaches the goal and may overshoot it: if each added 30, a goal of 100 would end at
        // 120. The limit of 80 tries ends the loop even if the power never rises, and a try that
        // makes no creature counts too.
        for (int i = 0; i < 80 && CampEngine::Mod_CreatureMgr().TotalpowerOnMain() < power; ++i) {
            if (const auto creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(StrongCreature)) {
                creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
            }
        }
        return;
    }
    if (what == "claim") {
        // A claim as its slot's button makes it; a refused one changes nothing.
        const bool premium = arguments.Word() == "premium";
        // The tier comes before the index: "pass diamond claim premium 3" has taken "diamond",
        // "claim" and "premium" by now, and 3 is left.
        const int index = static_cast<int>(arguments.Number());
        if (which == "diamond") {
            premium ? Diamond()->ClaimPremiumReward(index) : Diamond()->ClaimBasicReward(index);
        } else {
            premium ? Weekly()->ClaimPremiumReward(index) : Weekly()->ClaimBasicReward(index);
        }
        return;
    }
    if (what == "buy") {
        // As the purchase popup's button starts it.
        if (which == "diamond") {
            // The product id comes from the pass's own table, so without a table no purchase
            // starts.
            if (Diamond()->SpecData()) Global::IAPMgr().PurchasePremiumDiamondPass(Diamond()->SpecData()->pid, {}, {});
        } else if (Weekly()->SpecData()) {
            Global::IAPMgr().PurchasePremiumWeeklyPass(Weekly()->SpecData()->pid, {}, {});
        }
        return;
    }
    // Only the diamond pass can be driven to a row; "weekly reach" falls through to the unknown
    // word error below.
    if (what == "reach" && which == "diamond") {
        // Clears milestones until the pass stands at this row, whatever row the play before left it at.
        const int row = static_cast<int>(arguments.Number());
        // The board can be up while the player has no diamond pass record, and the row is read
        // from that record.
        if (!Diamond() || !Diamond()->GetDiamondPassUserData()) throw std::runtime_error("pass: no diamond pass");
        // Fetches the record anew on each call, since clearing a quest can change the row between
        // two reads.
        const auto at = [] { return Diamond()->GetDiamondPassUserData()->mileStoneIndex; };
        for (int i = 0; i < 100 && at() < row; ++i) Diamond()->TestClearQuest();
        // The loop only moves forward and gives up after 100 clears, so this catches both a row
        // out of reach and one already passed: standing at 7 with 5 asked for, nothing is cleared
        // and the command fails, naming row 7.
        if (at() != row) throw std::runtime_error("pass: the diamond pass stands at row " + std::to_string(at()));
        return;
    }
    if (what != "clear") throw std::runtime_error("pass: unknown word " + what);
    const int count = static_cast<int>(arguments.Number());
    // A count of zero or less clears nothing. The pass's name is checked inside the loop, so a
    // wrong one throws in the first round, before any milestone is cleared.
    for (int i = 0; i < count; ++i) {
        if (which == "diamond") {
            Diamond()->TestClearQuest();
        } else if (which == "weekly") {
            Weekly()->TestClearQuest();
        } else {
            throw std::runtime_error("pass: diamond or weekly, not " + which);
        }
    }
}

const Register<Command> ClockCommand("clock", {"ISO-TIME", "set the clocks to this time, as a user does", SetClock});
const Register<Command> PassCommand(
    "pass", {"diamond|weekly clear N | diamond reach ROW | diamond|weekly strong POWER | "
             "diamond|weekly claim basic|premium I | diamond|weekly buy",
             "clear the pass's next N milestones; clear milestones until the diamond pass stands at this row; hatch "
             "creatures up to this power on the main camp; claim a milestone's reward; buy the premium pass at the "
             "store",
             Pass});

const Register<StateKey> DpUid("dpUid", OfDiamond([](auto& pass, auto&) { return pass.GetCurrentDiamondPassID(); }));
const Register<StateKey> DpRunning("dpRunning",
                                   OfDiamond([](auto& pass, auto&) { return pass.IsDiamondPassRunning(); }));
// The same row that "pass diamond reach" steers by, so a script can check where it landed.
const Register<StateKey> DpIndex("dpIndex", OfDiamond([](auto&, auto& record) { return record.mileStoneIndex; }));
const Register<StateKey> DpProgress("dpProgress",
                                    OfDiamond([](auto&, auto& record) { return record.mileStoneProgress; }));
const Register<StateKey> DpPremium("dpPremium", OfDiamond([](auto&, auto& record) { return record.hasPremiumPass; }));
const Register<StateKey> DpBasicClaims("dpBasicClaims", OfDiamond([](auto&, auto& record) {
                                           return static_cast<int>(record.listClaimedBasicRewardIndexs.size());
                                       }));
// In both passes' records this list holds the premium claims, though its name speaks of the
// diamond pass.
const Register<StateKey> DpPremiumClaims("dpPremiumClaims", OfDiamond([](auto&, auto& record) {
                                             return static_cast<int>(record.listClaimedDiamondPassRewardIndexs.size());
                                         }));

/// The diamonds that the premium claims of the season have paid, by the season's table.
const Register<StateKey> DpDiamondsPaid("dpDiamondsPaid", OfDiamond([](auto& pass, auto& record) {
                                            // Adds up the diamonds of each claimed premium
                                            // milestone; claims on milestones paying 20, 0 and 50
                                            // give 70. An index that the table does not know adds
                                            // nothing.
                                            int paid = 0;
                                            for (const int index : record.listClaimedDiamondPassRewardIndexs) {
                                                if (const auto milestone = pass.SpecData()->GetMileStoneSpec(index)) {
                                                    paid += milestone->premiumDiamondCount;
                                                }
                                            }
                                            return paid;
                                        }));

/// The goods that the claims of both passes have given, by id, and every good that their milestones hold: objects and
/// creatures, which land in bubbles or hatch. Card packs open into cards and diamonds go to the wallet, so neither is
/// here.
Json PassGoods(Driver&) {
    // Holds claimed goods only, while the set below takes every good on offer, claimed or not.
    // Both are ordered and merge repeats, so the answer comes out sorted by id with each id once.
    std::map<int, int> owed;
    std::set<int> ids;
    // Both passes feed the same totals: a good claimed as 2 from one and 3 from the other is owed
    // as 5. An id of 0 marks a slot without a good.
    const auto add = [&](int id, int count, bool claimed) {
        if (id == 0 || Utils::IsCardPackID(id)) return;
        ids.insert(id);
        if (claimed) owed[id] += count;
    };
    const auto claimed = [](const std::vector<int>& list, int index) {
        return std::find(list.begin(), list.end(), index) != list.end();
    };
    // A pass that lacks its manager, table or record is left out, and the other is still counted.
    if (const ModuleDiamondPassManager* pass = Diamond(); pass && pass->SpecData() && pass->GetDiamondPassUserData()) {
        const auto& record = *pass->GetDiamondPassUserData();
        for (const auto& milestone : pass->SpecData()->listMilestones) {
            if (!milestone) continue;
            // Diamond claims are matched by the milestone's sid, unlike the weekly ones below,
            // which go by position. Swapping the two would credit the wrong milestones wherever
            // sid and position differ.
            add(milestone->rewardID, milestone->rewardCount,
                claimed(record.listClaimedBasicRewardIndexs, milestone->sid));
            add(milestone->premiumRewardID, milestone->premiumRewardCount,
                claimed(record.listClaimedDiamondPassRewardIndexs, milestone->sid));
        }
    }
    if (const ModuleWeeklyPassManager* pass = Weekly(); pass && pass->SpecData() && pass->GetWeeklyPassUserData()) {
        const auto& record = *pass->GetWeeklyPassUserData();
        const auto& milestones = pass->SpecData()->Milestones;
        // Counts by position because the weekly claim lists hold positions. A null entry is
        // skipped but still uses up its number, so the milestones after it keep theirs.
        for (std::size_t index = 0; index < milestones.size(); ++index) {
            if (!milestones[index]) continue;
            const int i = static_cast<int>(index);
            add(milestones[index]->rewardID, milestones[index]->rewardCount,
                claimed(record.listClaimedBasicRewardIndexs, i));
            add(milestones[index]->premiumRewardID, milestones[index]->premiumRewardCount,
                claimed(record.listClaimedDiamondPassRewardIndexs, i));
        }
    }
    // JSON object keys must be strings, so the ids are turned into text here, while the list of
    // all ids keeps them as numbers.
    Json::Object owedByID;
    for (const auto& [id, count] : owed) owedByID.emplace_back(std::to_string(id), count);
    Json::Array all;
    for (const int id : ids) all.emplace_back(id);
    return Json::Object{{"owed", Json(std::move(owedByID))}, {"ids", Json(std::move(all))}};
}

const Register<StateKey> PassGoodsKey("passGoods", {PassGoods});

const Register<StateKey> WpUid("wpUid", OfWeekly([](auto& pass, auto&) { return pass.GetCurrentWeeklyPassUID(); }));
const Register<StateKey> WpStatus("wpStatus", OfWeekly([](auto& pass, auto&) {
                                      // Indexed by the status's numeric value, so 2 reads as
                                      // "Running". The order must match the enum, and a new status
                                      // needs a name here, or the lookup would run past the end.
                                      constexpr const char* names[] = {"None", "Wait", "Running", "Finish"};
                                      return std::string(names[static_cast<int>(pass.WeeklyPassStatus())]);
                                  }));
const Register<StateKey> WpIndex("wpIndex", OfWeekly([](auto&, auto& record) { return record.mileStoneIndex; }));
const Register<StateKey> WpPremium("wpPremium", OfWeekly([](auto&, auto& record) { return record.hasPremiumPass; }));
const Register<StateKey> WpCreature("wpCreature",
                                    OfWeekly([](auto&, auto& record) { return record.grantedNightRoruzeCreatureID; }));
const Register<StateKey> WpHouse("wpHouse", OfWeekly([](auto&, auto& record) { return record.grantedHouseObjectID; }));
// One total for both tiers, where the diamond pass has a key for each: 3 basic and 2 premium
// claims read as 5.
const Register<StateKey> WpClaims("wpClaims", OfWeekly([](auto&, auto& record) {
                                      return static_cast<int>(record.listClaimedBasicRewardIndexs.size() +
                                                              record.listClaimedDiamondPassRewardIndexs.size());
                                  }));

}  // namespace
