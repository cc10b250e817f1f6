#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "driver/Gallery.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/minievent/MiniEventPopups.h"
#include "events/eventcamp/minievent/ModuleMiniEventManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The board with the mini event's record at `points`, the first `claimed` tiers taken.
ModuleMiniEventManager& StageMiniEvent(int points, int claimed) {
    if (const auto user = Global::DataMgr().CurUserData()) {
        user->SetMissionlevel(20);
        user->Diamond = 300;
    }
    Gallery::StageBoard();
    // Strong enough to take part, so that the window's time shows.
    auto& creatures = CampEngine::Mod_CreatureMgr();
    for (int tries = 0; creatures.Totalpower() < ModuleMiniEventManager::MinCreaturePower && tries < 10; ++tries) {
        if (const auto creature = creatures.MakeCreatureByID(2503601))
            creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
    }
    ModuleMiniEventManager& mini = CampEngine::Mod_MiniEventMgr();
    mini.Release();
    mini.Init();
    if (const auto& record = mini.Userdata()) {
        record->currentPoint = points;
        record->claimedRewards.clear();
        for (int i = 0; i < claimed; ++i) record->claimedRewards.push_back(i);
    }
    return mini;
}

Handle<Popup_5Merge_Main> ShowMiniEvent() {
    const auto popup = PopupManager::Instance().ForceShow<Popup_5Merge_Main>(E_Resource::Popup_5MergeEvent);
    if (popup) popup->SetInfo();
    return popup;
}

/// A page of the event, drawn a day and a half into one of its windows: the game's own date may fall between two, when
/// the event is closed and its popup shows no time left.
GalleryPage InWindow(std::function<void()> show) {
    using Mini = ModuleMiniEventManager;
    return Gallery::StagedOn(
        DateTime(Mini::AnchorYear, Mini::AnchorMonth, Mini::AnchorDay, Mini::AnchorHour).AddHours(30), std::move(show));
}

void Tap(const Handle<Popup_5Merge_Main>& popup, std::string_view name) {
    if (!popup) return;
    if (const auto part = popup->Object().FindDescendant(name)) {
        if (const auto button = part->GetComponent<Button>()) button->OnClick.Emit();
    }
}

GalleryPageMap MiniEventPages() {
    GalleryPageMap pages;
    // Two tiers claimed, two more waiting, on the way to the fifth.
    pages["MiniEvent"] = InWindow([] {
        StageMiniEvent(700, 2);
        ShowMiniEvent();
    });
    pages["MiniEvent-start"] = InWindow([] {
        StageMiniEvent(0, 0);
        ShowMiniEvent();
    });
    pages["MiniEvent-complete"] = InWindow([] {
        StageMiniEvent(2500, 10);
        ShowMiniEvent();
    });
    pages["MiniEvent-help"] = InWindow([] {
        StageMiniEvent(300, 1);
        Tap(ShowMiniEvent(), "btnHelp");
    });
    // The free box taken a moment ago: its slot counts down.
    pages["MiniEvent-shop"] = InWindow([] {
        ModuleMiniEventManager& mini = StageMiniEvent(300, 1);
        if (const auto& record = mini.Userdata()) record->latestFreeRewardClaimedTime = DateTime::Now().Ticks();
        Tap(ShowMiniEvent(), "tabShop");
    });
    pages["MiniEvent-shop-free"] = InWindow([] {
        StageMiniEvent(300, 1);
        Tap(ShowMiniEvent(), "tabShop");
    });
    return pages;
}

const Register<GalleryPages> Pages("mini-event", {MiniEventPages});

}  // namespace
