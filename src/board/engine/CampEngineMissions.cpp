#include <optional>
#include <tuple>
#include <vector>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/extras/missions/MissionIsland.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/ServiceSlot.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"

namespace {

/// The main camp, while it is the one played.
Camp* PlayedMainCamp() {
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return nullptr;
    return CampEngine::Mod_CampMgr().GetMainCamp();
}

constexpr float AngelGlideSeconds = 0.3f;

/// The open part of the view as it will stand once the moves under way have ended.
Rect OpenPartOfComingView() {
    const ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    const Vec2 centre = cameras.ComingPosition();
    const Vec2 half{cameras.ComingSize() * CampEngine::WorldCamera().Aspect(), cameras.ComingSize()};
    return HudBands::OpenPartOf({centre - half, centre + half});
}

/// The pictures of the things on the board, where they are drawn now.
std::vector<Rect> ThingsDrawn(const Camp& camp) {
    std::vector<Rect> drawn;
    for (const Handle<CampObjectBase>& thing : camp.GetAllCampObjects()) {
        const Handle<ObjectSkin> skin = thing ? thing->NewSkin() : nullptr;
        if (!skin) continue;
        for (const Handle<SpriteRenderer>& picture : skin->TryGetAllSpriteRenderers()) {
            if (!picture->Object().IsActive()) continue;
            if (const std::optional<Rect> bounds = picture->Bounds(); bounds && !bounds->IsEmpty())
                drawn.push_back(*bounds);
        }
    }
    return drawn;
}

/// How much of the things' pictures her figure would stand over, in square world units.
float CoveredBy(const Rect& figure, const std::vector<Rect>& drawn) {
    float covered = 0;
    for (const Rect& picture : drawn) {
        const Rect both = figure.Intersection(picture);
        if (!both.IsEmpty()) covered += both.Size().x * both.Size().y;
    }
    return covered;
}

/// She descends on a random cell of the island, which may lie at the screen's edge, under the HUD or off the screen,
/// or on a tree. She comes instead on the island's cell that shows her whole in the open part of the view, is empty
/// where one is, and stands over the least of the things there, the nearest such to her own: the player sees whom to
/// touch without the view moving under them, and what she would hide. Where no cell of the island shows her whole, she
/// keeps her cell.
Vec3 PlaceInSight(Vec3 displayPos) {
    const ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    const Camp* camp = PlayedMainCamp();
    const MissionIsland* island = camp ? camp->CurrentMissionIsland() : nullptr;
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    if (!cameras.HasCamera() || !island || !angel) return displayPos;
    const Rect open = OpenPartOfComingView();
    const std::vector<Rect> drawn = ThingsDrawn(*camp);
    const auto figureAt = [&](Vec3 place) { return Module_missionAngel::AreaAt(Vec2(place), angel->AsksForTouch()); };
    const auto inSight = [&](Vec3 place) { return open.Intersection(figureAt(place)) == figureAt(place); };
    // On an empty cell first, then over what she covers, then how far she is moved from her own cell.
    const auto cost = [&](Vec3 place) {
        const CampCell* under = CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(place));
        return std::tuple(under && under->Campobject(), CoveredBy(Module_missionAngel::FigureAt(Vec2(place)), drawn),
                          glm::distance(Vec2(place), Vec2(displayPos)));
    };
    std::optional<Vec3> best;
    if (inSight(displayPos)) best = displayPos;
    for (const CampCell* cell : island->Cells) {
        const Vec3 place = cell->DisplayPos();
        if (inSight(place) && (!best || cost(place) < cost(*best))) best = place;
    }
    return best.value_or(displayPos);
}

/// The light's place, once she comes: where the light stood, so that the player who watched it finds her there, unless
/// the view has moved since and no longer shows her whole there.
Vec3 KeepInSight(Vec3 place) {
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    if (!CampEngine::Mod_CameraMgr().HasCamera() || !angel) return place;
    const Rect open = OpenPartOfComingView();
    const Rect figure = Module_missionAngel::AreaAt(Vec2(place), angel->AsksForTouch());
    return open.Intersection(figure) == figure ? place : PlaceInSight(place);
}

/// Where no cell of the island shows her whole, the view glides,
/// at its zoom, by the least that shows her whole where the HUD leaves the screen open, so that the player sees whom
/// to touch.
void GlideToShowAngel(Vec3 displayPos) {
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    if (!cameras.HasCamera() || BoardTutorial::Running().IsTutorialAnimationPlay()) return;
    const Vec2 centre = cameras.ComingPosition();
    const Rect open = OpenPartOfComingView();
    // The arrow over her head must show whole too, clear of the HUD's bars and buttons at the top.
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    if (angel && !angel->IsActive()) return;
    const Rect figure = Module_missionAngel::AreaAt(Vec2(displayPos), angel && angel->AsksForTouch());
    const Vec2 shift{HudBands::ShiftInto(figure.min.x, figure.max.x, open.min.x, open.max.x),
                     HudBands::ShiftInto(figure.min.y, figure.max.y, open.min.y, open.max.y)};
    if (shift == Vec2(0)) return;
    // A look of the game's own: the board is held while the view glides, so that a tap of the player's rhythm does
    // not land on whatever the moving view has brought under the finger.
    CampEngine::SetCameraFocusOnPoint(AngelGlideSeconds, 0, centre.x + shift.x, centre.y + shift.y,
                                      CampEngine::KeepZoom);
}

/// She may come while the player's finger is on the board, tapping the bubbles of the island before, or while a
/// lesson holds the view on its own cells: the view goes to her once the finger has lifted and the lesson lets go, if
/// she is still there. A lesson's next step that takes the view while the finger is still down is waited for too.
Routine GlideToAngelOnceFree() {
    co_await While([] { return BoardTutorial::Running().IsTutorialAnimationPlay(); });
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    cameras.AfterFingerLifts({&cameras, [] {
                                  const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
                                  if (!angel || !angel->IsActive()) return;
                                  if (BoardTutorial::Running().IsTutorialAnimationPlay()) {
                                      CampEngine::Registered()->StartRoutine(GlideToAngelOnceFree());
                                      return;
                                  }
                                  GlideToShowAngel(angel->Object().Position());
                              }});
}

/// She comes for a few seconds only: while she, or the light where she will come, lies out of the open view, an arrow
/// at its edge points the way to her, whatever the player has done with the view since.
void PointToTheAngel() {
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    if (!angel) return;
    const auto figure = [angel](bool withArrow) -> std::optional<Rect> {
        if (!angel || !CampEngine::IsConstructed() || angel->IsLeaving()) return std::nullopt;
        if (angel->IsActive()) {
            const Vec2 place(angel->Object().Position());
            return Module_missionAngel::AreaAt(place, withArrow && angel->AsksForTouch());
        }
        const Handle<SceneObject> herald = CampEngine::AngelHerald();
        if (!CampEngine::IsShowAngel() || !herald || !herald->IsActive()) return std::nullopt;
        return Module_missionAngel::AreaAt(Vec2(herald->Position()), false);
    };
    CampEngine::Mod_CampMgr().Arrows().Follow(
        angel.Get(), [figure] { return figure(true); }, [figure] { return figure(false); }, nullptr,
        "EffectAngelEdgeArrow");
}

}  // namespace

void CampEngine::StartBonusMission() {
    if (Camp* camp = PlayedMainCamp()) camp->StartMission(true);
}

bool CampEngine::IsInitMission() {
    const Camp* camp = PlayedMainCamp();
    return camp && camp->IsInitMission();
}

void CampEngine::SetNextMissionDelay(float seconds) {
    if (Camp* camp = PlayedMainCamp()) camp->SetNextMissionDelay(seconds);
}

void CampEngine::DeleteMission(int missionuid) {
    if (Camp* camp = PlayedMainCamp()) camp->DeleteMission(missionuid);
}

void CampEngine::CheckMissionIslandComplete() {
    if (Camp* camp = PlayedMainCamp()) camp->CheckMissionIslandComplete();
}

void CampEngine::CheckMissionIslandCompleteByLanding() {
    if (Camp* camp = PlayedMainCamp()) camp->CheckMissionIslandCompleteByLanding();
}

void CampEngine::CheckMissionCloudState() {
    if (Camp* camp = PlayedMainCamp()) camp->CheckMissionCloudState();
}

void CampEngine::OnMissionCleared() {
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->CancelInfo();
    CancelGuide();
    CancelHoveringObject();
    HideGridHighlight();
    SetStateIdle();
}

void CampEngine::ShowMissionAngel(Vec3 displayPos, float delay) {
    if (delay <= 0) return ShowAngel(displayPos);
    CampEngine& engine = *Registered();
    engine._bWaitAngel = true;
    // The last orb of a heal often lands while the player is busy elsewhere, and she comes only a while later: the
    // light that comes down at once where she will stand tells them the island is done and where to look for her.
    const Vec3 place = PlaceInSight(displayPos);
    engine.ShowAngelHerald(place);
    engine.StartRoutine(engine.ShowAngelAfter(place, delay));
    PointToTheAngel();
}

void CampEngine::ShowAngelHerald(std::optional<Vec3> place) {
    if (!_angelHerald) return;
    _angelHerald->SetActive(place.has_value());
    if (!place) return;
    _angelHerald->SetPosition(Vec3(place->x, place->y, 0));
    if (const Handle<Animator> animator = _angelHerald->GetComponent<Animator>()) animator->Play("Herald");
}

Routine CampEngine::ShowAngelAfter(Vec3 displayPos, float delay) {
    co_await Seconds(delay);
    ShowAngelAt(KeepInSight(displayPos));
}

void CampEngine::ShowAngel(Vec3 displayPos) {
    ShowAngelAt(PlaceInSight(displayPos));
}

void CampEngine::ShowAngelAt(Vec3 place) {
    Registered()->_bWaitAngel = false;
    Registered()->ShowAngelHerald(std::nullopt);
    SetPlayShowMissionAngelModule(place);
    Registered()->StartRoutine(GlideToAngelOnceFree());
    PointToTheAngel();
    Mod_CreatureMgr().WakeAllRoruzeMoveToAngel();
}

void CampEngine::HideMissionAngel() {
    SetPlayActivateMissionAngelModule();
}

std::vector<Handle<SceneObject>> CampEngine::GetMissionAngelPivot() {
    const Handle<Module_missionAngel> angel = MissionAngel();
    return angel ? angel->WelcomePivots() : std::vector<Handle<SceneObject>>{};
}

bool CampEngine::IsShowAngel() {
    if (!IsConstructed()) return false;
    const Handle<Module_missionAngel> angel = MissionAngel();
    return (angel && angel->IsActive()) || Registered()->_bWaitAngel;
}

void CampEngine::SetWaitAngle(bool isWaiting) {
    Registered()->_bWaitAngel = isWaiting;
}
