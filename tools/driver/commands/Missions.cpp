#include <algorithm>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/modules/ModuleCanvasEffectManager.h"
#include "board/extras/missions/MissionIsland.h"
#include "board/extras/missions/ModuleBlackHoleManager.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "core/Global.h"
#include "core/toasts/ToastEffect.h"
#include "core/toasts/ToastMessage.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "engine/drawing/Camera.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Widget.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

namespace {

Camp* MainCamp() {
    return CampEngine::IsInited() ? CampEngine::Mod_CampMgr().GetMainCamp() : nullptr;
}

/// The island in progress: its mission, its cells, how many still need healing, and the angel's state.
Json Island(Driver&) {
    const Camp* camp = MainCamp();
    const MissionIsland* island = camp ? camp->CurrentMissionIsland() : nullptr;
    if (!island) return Json();
    const auto count = [island](auto test) { return static_cast<int>(std::ranges::count_if(island->Cells, test)); };
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();

    Json state;
    state["uid"] = island->UID;
    state["generated"] = island->type == E_MISSIONISLAND_TYPE::AUTO_NORMAL;
    state["bonus"] = island->IsBonusMission();
    state["cells"] = static_cast<int>(island->Cells.size());
    state["dead"] = count([](const CampCell* cell) { return cell->IsRequiredHeal(); });
    state["objects"] = count([](const CampCell* cell) { return !cell->IsEmpty(); });
    Json::Array deadCells;
    for (const CampCell* cell : island->Cells) {
        if (cell->IsRequiredHeal()) deadCells.emplace_back(Json::Array{cell->PosX(), cell->PosY()});
    }
    state["deadCells"] = std::move(deadCells);
    // Its cells whose middle is off the screen.
    Json::Array offScreenCells;
    const Camera& camera = CampEngine::WorldCamera();
    for (const CampCell* cell : island->Cells) {
        if (!IsOnScreen(camera.WorldToScreen(Vec2(cell->DisplayPos())))) {
            offScreenCells.emplace_back(Json::Array{cell->PosX(), cell->PosY()});
        }
    }
    state["offScreenCells"] = std::move(offScreenCells);
    state["cleared"] = island->IsAlreadyCleared();
    state["angel"] = CampEngine::IsShowAngel();
    state["angelReady"] = angel && angel->IsReadyToClick();
    state["angelAboutToAct"] = angel && angel->IsAboutToAct();
    state["angelShown"] = angel && angel->IsActive();
    const Handle<SceneObject> arrow = angel ? angel->Object().Find("tapArrow") : nullptr;
    state["angelArrow"] = arrow && arrow->IsActive();
    // How much of her figure shows, and how far it has risen off her cell: as she goes, both change from her first
    // frame.
    const Handle<SceneObject> figure = angel ? angel->Object().Find("figure") : nullptr;
    if (figure && angel->IsActive()) {
        const Handle<FadeGroup> fade = figure->GetComponent<FadeGroup>();
        state["angelAlpha"] = fade ? static_cast<double>(fade->Alpha()) : 1.0;
        state["angelRise"] = static_cast<double>(figure->LocalPosition().y);
    }
    // The share of her wait for a tap that the bar under her shows as left.
    const std::optional<float> waitLeft = angel ? angel->ShownWaitLeft() : std::nullopt;
    state["angelWaitLeft"] = waitLeft ? Json(static_cast<double>(*waitLeft)) : Json();
    constexpr Vec2 Figure[] = {{0, 0}, {-55, 110}, {55, 110}, {0, 110}, {0, 220}};
    // How many of five points of her figure (hem, sides, waist, head) are off the screen or under a widget.
    if (angel && angel->IsActive()) {
        const Vec2 at(angel->Object().Position());
        state["angelHidden"] =
            static_cast<int>(std::ranges::count_if(Figure, [&](Vec2 point) { return !OpenScreenPoint(at + point); }));
        // Whether the top of the arrow over her head is off the screen or under a widget.
        constexpr Vec2 ArrowTop{0, 400};
        state["angelArrowHidden"] = arrow && arrow->IsActive() && !OpenScreenPoint(at + ArrowTop);
        // How many of three points of the bar under her hem (its two ends and its middle) are off the screen or under
        // a widget.
        const Handle<SceneObject> waitBar = angel->Object().Find("waitGauge");
        if (waitBar && waitBar->IsActive()) {
            constexpr Vec2 WaitBar[] = {{-60, 0}, {0, 0}, {60, 0}};
            const Vec2 middle(waitBar->Position());
            state["angelWaitHidden"] = static_cast<int>(
                std::ranges::count_if(WaitBar, [&](Vec2 point) { return !OpenScreenPoint(middle + point); }));
        }
    }
    // How many of them, where she stands or last stood, lie under the toast's plate.
    const auto toasts = ToastMessage::Instance();
    const auto toast = toasts ? toasts->Object().GetComponentInChildren<ToastEffect>(Search::All) : nullptr;
    if (angel && toast && !toast->IsDone()) {
        const Vec2 at(angel->Object().Position());
        const Rect plate = Widget::Of(toast->Object()).WorldRect();
        state["angelUnderToast"] = static_cast<int>(std::ranges::count_if(
            Figure, [&](Vec2 point) { return plate.Contains(camera.WorldToScreen(at + point)); }));
    }
    // The light where she will come down, and how many of the same five points of her figure there are hidden.
    const Handle<SceneObject> herald = CampEngine::AngelHerald();
    state["herald"] = herald && herald->IsActive();
    if (herald && herald->IsActive()) {
        const Vec2 at(herald->Position());
        state["heraldHidden"] =
            static_cast<int>(std::ranges::count_if(Figure, [&](Vec2 point) { return !OpenScreenPoint(at + point); }));
    }
    // What the words beside her say, while they are read: that she is still coming down, that the tap sent the
    // island home, that a tap came as she already rose of herself, or that she did it herself.
    const auto words = &ToastMessage::IsStillReading;
    state["angelWords"] = words(Camp::StillComingDownText)  ? Json("stillComing")
                          : words(Camp::TooLateForATapText) ? Json("tooLate")
                          : words(Camp::SentHomeByYourTouchText) || words(Camp::SentHomeByYourTouchWithTheWokenText)
                              ? Json("yourTap")
                          : words(Camp::SentHomeByHerselfText) ? Json("herself")
                                                               : Json();
    state["clearEffect"] = camp->IsClearMissionEffect();
    return state;
}

/// The swirl where the next island rises: whether it shows, whether its rim lies in the open view, and whether the
/// player can read what it is there, by its own words in view or by the words beside its rim.
Json Swirl(Driver&) {
    if (!CampEngine::IsInited()) return Json();
    const ModuleBlackHoleManager& manager = CampEngine::Mod_BlackHoleMgr();
    const Handle<SceneObject> swirl = manager.Swirl();
    if (!swirl) return Json();
    const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    const Handle<SceneObject> words = manager.SwirlWords();
    Json state;
    state["shown"] = swirl->IsActive();
    state["inView"] = manager.SwirlRimShownIn(open).has_value();
    state["named"] = (words && words->IsActive() && open.Contains(Widget::Of(*words).WorldRect().Centre())) ||
                     ToastMessage::IsStillReading(ModuleBlackHoleManager::SwirlAtTheEdgeText);
    return state;
}

/// The announcement banner that plays now, such as "Healed!": how many bubbles lie under it and how much of it shows
/// beside its own fade.
Json Banner(Driver&) {
    if (!CampEngine::IsInited()) return Json();
    const auto shown = CampEngine::Mod_CanvasEffectMgr().ShownBanners();
    if (shown.empty()) return Json();
    Json state;
    state["overBubbles"] = ModuleCanvasEffectManager::BubblesUnder(shown.front().onTheScreen);
    state["thinnedTo"] = shown.front().thinnedTo;
    return state;
}

/// A set-up shortcut: every dead cell of the island in the open heals as if merged on.
void HealIsland(Driver&, Arguments&) {
    const Camp* camp = MainCamp();
    const MissionIsland* island = camp ? camp->CurrentMissionIsland() : nullptr;
    if (!island) throw DriveError("no mission island stands");
    for (CampCell* cell : island->Cells) {
        if (cell->IsRequiredHeal() && !cell->IsClouded()) cell->ClarifyByMerge();
    }
}

/// Mission and bonus levels count from 1; level 0 would raise an island with no mission of its own.
int Level(Arguments& arguments) {
    const int level = arguments.Integer();
    if (level < 1) throw DriveError("levels count from 1");
    return level;
}

/// A set-up shortcut: the player stands at this mission level, and its island rises afresh.
void StartMissionAt(Driver&, Arguments& arguments) {
    const int level = Level(arguments);
    Camp* camp = MainCamp();
    if (!camp) throw DriveError("the main camp is not built");
    Global::DataMgr().CurUserData()->Missionlevel = level;
    camp->RestartMission(false);
}

/// A set-up shortcut: the player's next bonus island is number N, it is due, and it rises afresh.
void StartBonusMissionAt(Driver&, Arguments& arguments) {
    const int level = Level(arguments);
    Camp* camp = MainCamp();
    if (!camp) throw DriveError("the main camp is not built");
    SUserData& user = *Global::DataMgr().CurUserData();
    user.Missionlevel = std::max(user.Missionlevel, SUserData::BONUS_MISSION_START_LEVEL + 1);
    user.BonusMissionLevel = level;
    user.BonusMissionCount = SUserData::BONUS_MISSION_COUNT_MAX;
    camp->RestartMission(true);
}

const Register<StateKey> IslandKey("island", {Island});
const Register<StateKey> SwirlKey("swirl", {Swirl});
const Register<StateKey> BannerKey("banner", {Banner});
const Register<Command> HealIslandCommand("heal-island",
                                          {"", "heal the mission island's open dead cells at once", HealIsland});
const Register<Command> MissionCommand("mission", {"N", "raise the island of mission level N afresh", StartMissionAt});
const Register<Command> BonusCommand("bonus",
                                     {"N", "raise bonus island N afresh, as if it were due", StartBonusMissionAt});

}  // namespace
