/*
 * Builds each pass page from a command script and, for most, a callback. The script sets the date,
 * prepares the camp and clears part of one pass; the callback relies on that state to claim
 * rewards through the pass managers or to show a popup. A loop makes the pages of the diamond
 * seasons, while the other pages pick the twelfth season or the fixed week themselves. The pass
 * managers are fetched from CampEngine at each use, so no page keeps a reference to one.
 */
#include <string>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "driver/Gallery.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "events/passes/diamond/PopupDiamondPassProgress.h"
#include "events/passes/diamond/PopupDiamondPassPurchase.h"
#include "events/passes/diamond/PopupDiamondPassRewardClaimed.h"
#include "events/passes/weekly/ModuleWeeklyPassManager.h"
#include "events/passes/weekly/PopupWeeklyPassProgress.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

// The diamond pass in a season of each of its twelve banners, and the weekly pass in its first week, on a main camp
// whose creatures are strong enough for both.

namespace {

// The clock goes first so that every later command runs at the chosen date, and the pass is
// cleared last, once the mission and the strong creatures are in place. The placeholders take the
// pass before the count, unlike the parameters: Camp(Week, 3, "weekly") ends in "pass weekly clear
// 3" and "wait 1". The "pass diamond strong 30" command is fixed and runs for the weekly pass too.
std::string Camp(const std::string& now, int cleared, const char* pass) {
    return fmt::format(
        "clock {}\nlobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\nwait 1\npass diamond strong 30\nwait 1\n"
        "pass {} clear {}\nwait 1",
        now, pass, cleared);
}

// Takes 1 to 12. The padding keeps the month at two digits: 3 gives 2027-03-20T12:00:00Z, while 12
// falls in December 2026, before all the others.
std::string DiamondSeason(int variant) {
    // Today's season is the twelfth banner; each month of the next year is the next.
    return variant == 12 ? "2026-12-20T12:00:00Z" : fmt::format("2027-{:02}-20T12:00:00Z", variant);
}

// Has to stay above the weekly registrations: objects in one source file are initialised in order
// of definition, and those pages read this string while they are being built.
const std::string Week = "2026-04-21T12:00:00Z";

ModuleDiamondPassManager& Diamond() {
    return CampEngine::Mod_DiamondPassMgr();
}

ModuleWeeklyPassManager& Weekly() {
    return CampEngine::Mod_WeeklyPassMgr();
}

// Buys the pass first, so that it is already premium when the first premium reward is claimed.
// Basic rewards are claimed from 0 up to claims - 1, and premium ones at even indexes only, which
// leaves the page with a mixture: 6 claims basic 0 to 5 and premium 0, 2 and 4. The page that
// calls this clears 9, more than it claims.
void GoPremiumAndClaim(int claims) {
    Diamond().PurchasePremiumPassForMail();
    for (int i = 0; i < claims; ++i) {
        Diamond().ClaimBasicReward(i);
        if (i % 2 == 0) Diamond().ClaimPremiumReward(i);
    }
}

void ShowDiamondMain() {
    PopupManager::Instance().Show(E_Resource::DiamondPass_Main);
}

void ShowDiamondOffer() {
    if (const auto popup =
            PopupManager::Instance().Show<PopupDiamondPassPurchase>(E_Resource::DiamondPass_PopupNotice)) {
        popup->SetData(Diamond().SpecData(), true);
    }
}

// Uses milestone 4 for premium and 1 otherwise, both within the 5 that the calling pages clear.
// The popup is filled only if Show returned one.
void ShowDiamondReward(bool premium) {
    const auto milestone = Diamond().SpecData()->GetMileStoneSpec(premium ? 4 : 1);
    if (const auto popup =
            PopupManager::Instance().Show<PopupDiamondPassRewardClaimed>(E_Resource::DiamondPass_PopupReward)) {
        popup->SetDiamondPassMileStone(*milestone, premium);
    }
}

void ShowWeeklyMain() {
    PopupManager::Instance().Show(E_Resource::WeeklyPass_Main);
}

// Takes entry 2 for premium and entry 0 otherwise, both below the 3 that the calling pages clear.
void ShowWeeklyReward(bool premium) {
    const auto milestone = Weekly().SpecData()->Milestones.at(premium ? 2 : 0);
    if (const auto popup =
            PopupManager::Instance().Show<PopupWeeklyPassRewardClaimed>(E_Resource::WeeklyPass_PopupReward)) {
        popup->SetWeeklyPassMileStone(milestone, premium);
    }
}

// Makes two pages for each season, 24 in all: the main popup with 8 cleared and the offer with
// none. The season number is padded, as in DiamondPass_Main_Season01, so the names sort in season
// order. Must be defined before the registration below, which reads it.
const GalleryPages DiamondSeasons{[] {
    GalleryPageMap pages;
    for (int variant = 1; variant <= 12; ++variant) {
        pages.emplace(fmt::format("DiamondPass_Main_Season{:02}", variant),
                      Gallery::Played(Camp(DiamondSeason(variant), 8, "diamond"), ShowDiamondMain));
        pages.emplace(fmt::format("DiamondPass_PopupNotice_Season{:02}", variant),
                      Gallery::Played(Camp(DiamondSeason(variant), 0, "diamond"), ShowDiamondOffer));
    }
    return pages;
}};

const Register<GalleryPages> Seasons("DiamondPassSeasons", DiamondSeasons);
const Register<GalleryPage> Premium("DiamondPass_Main_Premium",
                                    Gallery::Played(Camp(DiamondSeason(12), 9, "diamond"), [] {
                                        GoPremiumAndClaim(6);
                                        ShowDiamondMain();
                                    }));
const Register<GalleryPage> Ending("DiamondPass_Main_Ending",
                                   Gallery::Played(Camp(DiamondSeason(12), 30, "diamond"), ShowDiamondMain));
const Register<GalleryPage> RewardNormal("DiamondPass_PopupReward",
                                         Gallery::Played(Camp(DiamondSeason(12), 5, "diamond"),
                                                         [] { ShowDiamondReward(false); }));
const Register<GalleryPage> RewardPremium("DiamondPass_PopupReward_Premium",
                                          Gallery::Played(Camp(DiamondSeason(12), 5, "diamond"),
                                                          [] { ShowDiamondReward(true); }));
// Has no callback: the page is the camp as the script leaves it, with no popup opened from here.
const Register<GalleryPage> Panel("DiamondPassHudPanel", Gallery::Played(Camp(DiamondSeason(12), 0, "diamond")));

const Register<GalleryPage> WeeklyMain("WeeklyPass_Main", Gallery::Played(Camp(Week, 3, "weekly"), ShowWeeklyMain));
const Register<GalleryPage> WeeklyPremium("WeeklyPass_Main_Premium", Gallery::Played(Camp(Week, 5, "weekly"), [] {
                                              Weekly().PurchasePremiumPass();
                                              Weekly().ClaimBasicReward(0);
                                              Weekly().ClaimPremiumReward(0);
                                          }));
const Register<GalleryPage> WeeklyOffer("WeeklyPass_PopupNotice", Gallery::Played(Camp(Week, 0, "weekly"), [] {
                                            if (const auto popup =
                                                    PopupManager::Instance().Show<PopupWeeklyPassPurchase>(
                                                        E_Resource::WeeklyPass_PopupNotice)) {
                                                popup->SetData(Weekly().SpecData(), true,
                                                               PopupWeeklyPassPurchase::EntryForcedExposure);
                                            }
                                        }));
const Register<GalleryPage> WeeklyReward("WeeklyPass_PopupReward",
                                         Gallery::Played(Camp(Week, 3, "weekly"), [] { ShowWeeklyReward(false); }));
const Register<GalleryPage> WeeklyRewardPremium("WeeklyPass_PopupReward_Premium",
                                                Gallery::Played(Camp(Week, 3, "weekly"),
                                                                [] { ShowWeeklyReward(true); }));

}  // namespace
