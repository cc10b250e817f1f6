#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/MissionIsland.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/ObjectEvent.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/popups/Popups.h"
#include "core/resources/E_Resource.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/streams/Timers.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

namespace {

/// Hints are counted, and shown, only while the player is this new.
constexpr int LastGuidedMission = 5;
constexpr float IdleSeconds = 10;
/// The mission whose parcels' Mana Stones fill the first chest on the Chest Island.
constexpr int FullChestMission = 8;

/// The part of the view the camera is coming to that the HUD leaves open.
Rect OpenPartOfComingView() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return {};
    return HudBands::OpenPartOf(Rect::Around(CampEngine::Mod_CameraMgr().ComingPosition(), camera->ViewRect().Size()));
}

/// Whether a hint's mark over `object` would show whole there: a mark that runs under the HUD, or off the screen,
/// points at what the player cannot follow.
bool IsMarkInTheOpen(const CampObjectBase& object, bool isArrow, const Rect& open) {
    const Rect reach = object.ReachOfGuide(isArrow);
    return open.Contains(reach.min) && open.Contains(reach.max);
}

/// Around what the object's pictures cover, in the world; a small square at its middle while it shows none.
Rect DrawnArea(const CampObjectBase& object) {
    std::optional<Rect> drawn;
    if (const Handle<ObjectSkin> skin = object.NewSkin()) {
        for (const Handle<SpriteRenderer>& renderer : skin->TryGetAllSpriteRenderers()) {
            const std::optional<Rect> bounds = renderer && renderer->IsEnabled() ? renderer->Bounds() : std::nullopt;
            if (bounds) drawn = drawn ? drawn->Including(bounds->min).Including(bounds->max) : *bounds;
        }
    }
    const Vec2 middle(object.GetCenterPosition());
    return drawn ? *drawn : Rect::Around(middle, Vec2(1));
}

/// Whether a creature's body stands over part of the picture of `object`, which may then read as the creature's. One
/// that does not show, waiting in its house or not yet come out, hides nothing.
bool IsHiddenByACreature(const CampObjectBase& object, const std::vector<Handle<RoruzeBase>>& creatures) {
    const Rect drawn = DrawnArea(object);
    return std::ranges::any_of(creatures, [&](const Handle<RoruzeBase>& creature) {
        const Handle<CreatureSkin> skin = creature ? creature->Skin() : nullptr;
        return skin && skin->Object().IsActive() && creature->BodyArea().Overlaps(drawn);
    });
}

/// Whether the object stands beside land that is closed for anything but its dead grass, which lies under a cloud
/// that spills over the cells around it.
bool IsBesideCloud(const CampBase& camp, const CampObjectBase& object) {
    const CampCell* cell = object.Campcell();
    if (!cell) return false;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const CampCell* near = camp.GetCell(cell->Pos() + Vec2Int(dx, dy));
            if (near && near->Isclosed() && (near->Isdisabled() || !near->IsRequiredHeal())) return true;
        }
    }
    return false;
}

/// Where the player sees `object`: its picture, which may stand well above its cell, as a Life Spark's floats; the
/// middle of its cells while it has none.
Rect PictureOf(const CampObjectBase& object) {
    const Handle<ObjectSkin> skin = object.NewSkin();
    const Handle<SpriteRenderer> picture = skin ? skin->GetSpriteRenderer() : nullptr;
    const std::optional<Rect> drawn = picture && picture->IsEnabled() ? picture->Bounds() : std::nullopt;
    const Vec2 middle(object.GetCenterPosition());
    return drawn.value_or(Rect{middle, middle});
}

}  // namespace

void ModuleCampManager::IncreaseIdleHandlingCount() {
    if (Global::DataMgr().MissionLevel() <= LastGuidedMission) ++_idleHandlingCount;
}

void ModuleCampManager::DecreaseIdleHandlingCount() {
    if (Global::DataMgr().MissionLevel() <= LastGuidedMission) _idleHandlingCount = std::max(0, _idleHandlingCount - 1);
}

void ModuleCampManager::StartIdleWatch() {
    _checkPlayer.Dispose();
    // Every touch starts the count again, and so does a turn of the wheel, the zoom of a player with a mouse: a hint
    // that glides the view must not come while the player moves it. Ten untouched seconds ask for a hint, and the
    // count starts over.
    _checkPlayer = Streams::EveryFrame().Subscribe(this, [this, idle = 0.0f]() mutable {
        if (!Input::Touches().empty() || Input::Wheel() != 0) {
            idle = 0;
            return;
        }
        idle += Time::Delta();
        if (idle < IdleSeconds) return;
        idle = 0;
        ShowUserIdle();
    });
}

bool ModuleCampManager::IsMissionIslandHealed() const {
    return _mainTCamp && _mainTCamp->IsMissionIslandHealed();
}

bool ModuleCampManager::IsAngelStillToCome() const {
    return _mainTCamp && _mainTCamp->IsAngelStillToCome();
}

void ModuleCampManager::ShowUserIdle() {
    if (Global::DataMgr().MissionLevel() > LastGuidedMission) {
        _checkPlayer.Dispose();
        return;
    }
    if (BoardTutorial::Running().IsLessonPointing()) return;
    if (const Popups* popups = ServiceSlot<Popups>::Get(); popups && popups->IsShow(E_Resource::Popup_Dialogue)) return;
    if (_idleHandlingCount > 0) return;
    // A board held by a lesson that waits for the player elsewhere, such as the padlock of the land that the board
    // waits to see opened, takes no tap: a mark on it would ask for one that nothing answers.
    if (CampEngine::EngineState() == eEngineState::SUSPEND) return;
    CampBase* camp = GetCamp();
    if (!camp) return;
    // A healed island leaves no grey land to heal: the sparks and the trees that make them wait for the next island.
    if (IsMissionIslandHealed()) return;

    // With life essences on the board, the hint is theirs. One whose mark the player sees whole comes first; with none
    // there, the nearest. The hint leaves the view where it is: an idle player may be looking at something.
    if (const Handle<CampObjectBase> essence = EssenceForArrowHint(HintReach::Anywhere)) {
        return ShowArrowFollowedFromTheEdge(essence);
    }
    if (const auto trees = camp->GetAllObjects(eChainType::TREE_OF_LIFE, 0); !trees.empty()) {
        const Handle<CampObjectBase> grown = TreeForDoubleTapHint(HintReach::Anywhere);
        if (!grown) return;
        const Handle<SceneObject> hand = grown->ShowDoubleTabGuideGuid(1);
        PointFromTheEdge(
            [grown]() -> std::optional<Rect> {
                if (!grown || !grown->IsDoubleTabGuideShown()) return std::nullopt;
                return grown->ReachOfGuide(/*isArrow=*/false);
            },
            [grown]() -> std::optional<Rect> {
                if (!grown) return std::nullopt;
                return PictureOf(*grown);
            },
            hand);
        return;
    }
    const auto bubbles = CampEngine::Mod_FloatingObjectMgr().GetFloatingListByType(eChainType::TREE_OF_LIFE);
    if (bubbles.empty()) return;
    const Handle<FloatingObj>& bubble = bubbles.front();
    bubble->SetTutorialArrow(true);
    PointFromTheEdge(
        [bubble]() -> std::optional<Rect> {
            const std::optional<Rect> arrow = bubble ? bubble->ArrowBounds() : std::nullopt;
            if (!arrow) return std::nullopt;
            return arrow->Including(Vec2(bubble->Position()));
        },
        [bubble]() -> std::optional<Rect> { return bubble ? bubble->PictureBounds() : std::nullopt; });
}

void ModuleCampManager::ShowArrowFollowedFromTheEdge(Handle<CampObjectBase> marked) {
    if (!marked) return;
    const Handle<SceneObject> arrow = marked->ShowArrowGuid();
    PointFromTheEdge(
        [marked]() -> std::optional<Rect> {
            if (!marked || !marked->IsArrowGuideShown()) return std::nullopt;
            return marked->ReachOfGuide(/*isArrow=*/true);
        },
        [marked]() -> std::optional<Rect> {
            if (!marked) return std::nullopt;
            return PictureOf(*marked);
        },
        arrow);
}

bool ModuleCampManager::IsFullChestAwaited() const {
    return _mainTCamp && CampEngine::CurrentCampType() == eCampType::MAIN &&
           Global::DataMgr().MissionLevel() == FullChestMission && ChestIslandManager::Instance().IsCompleted() &&
           !BoardTutorial::Running().IsTutorialDone(eTutorialType::TutorialChestIslandCollect);
}

void ModuleCampManager::PointToFullChest() {
    if (!IsFullChestAwaited()) return;
    // The island and its "Tap to open!" together: the player is to see what the line tells of, and where to tap.
    const auto island = [this]() -> std::optional<Rect> {
        if (!IsFullChestAwaited()) return std::nullopt;
        const ChestIslandManager& chest = ChestIslandManager::Instance();
        std::optional<Rect> area = chest.IslandArea();
        if (const std::optional<Rect> hint = chest.CollectHintArea(); area && hint) {
            area = area->Including(hint->min).Including(hint->max);
        }
        return area;
    };
    PointFromTheEdge(island, [] { return std::optional<Rect>{}; });
}

void ModuleCampManager::PointFromTheEdge(std::function<std::optional<Rect>()> reach,
                                         std::function<std::optional<Rect>()> thing, Handle<SceneObject> ownMark) {
    _edgeArrows.Follow(this, std::move(reach), std::move(thing), std::move(ownMark));
}

bool ModuleCampManager::IsEdgeArrowOutOfSight() const {
    return EdgeArrow() && !_edgeArrows.IsBesideThing(this);
}

Handle<SceneObject> ModuleCampManager::EdgeArrow() const {
    return _edgeArrows.ArrowOf(this);
}

Handle<CampObjectBase> ModuleCampManager::EssenceForArrowHint(HintReach reach) const {
    const CampBase* camp = GetCamp();
    if (!camp) return nullptr;
    const Rect open = OpenPartOfComingView();
    const auto isInTheOpen = [&](const CampObjectBase& essence) {
        return IsMarkInTheOpen(essence, /*isArrow=*/true, open);
    };
    auto essences = camp->GetAllObjects(eChainType::LIFE_ESSENCE, 0);
    if (reach == HintReach::InTheOpen) {
        std::erase_if(essences, [&](const Handle<CampObjectBase>& essence) { return !isInTheOpen(*essence); });
    }
    const auto bubbles = CampEngine::Mod_FloatingObjectMgr().GetRestingBubbles();
    const auto creatures = CampEngine::Mod_CreatureMgr().TryGetAllCreatureList();
    const Vec2 middle = CampEngine::Mod_CameraMgr().ComingPosition();
    const auto rank = [&](const Handle<CampObjectBase>& essence) {
        const Vec2 at(essence->GetCenterPosition());
        const bool isUnderBubble = std::ranges::any_of(bubbles, [at](const Handle<FloatingObj>& bubble) {
            const Vec2 place(bubble->Position());
            return Rect{place + bubble->Extent().min, place + bubble->Extent().max}.Contains(at);
        });
        // A creature standing over a spark hides it: the arrow would seem to point at the creature.
        const bool isHidden =
            isUnderBubble || IsHiddenByACreature(*essence, creatures) || IsBesideCloud(*camp, *essence);
        return std::tuple(!isInTheOpen(*essence), isHidden, glm::distance(at, middle));
    };
    const auto best = std::ranges::min_element(essences, {}, rank);
    return best != essences.end() ? *best : nullptr;
}

Handle<CampObjectBase> ModuleCampManager::TreeForDoubleTapHint(HintReach reach) const {
    const CampBase* camp = GetCamp();
    if (!camp) return nullptr;
    // A tree on land still dead, or worked by as many creatures as it takes, cannot answer the double tap, nor can any
    // tree while every creature naps or works: the tap would only be told that none is free. Nor can the player follow
    // a hand that would run under the HUD. One in the open comes before one that the cloud beside it may half hide.
    const Rect open = OpenPartOfComingView();
    const auto isInTheOpen = [&](const CampObjectBase& tree) { return IsMarkInTheOpen(tree, /*isArrow=*/false, open); };
    const auto trees = camp->GetAllObjects([&](const CampObjectBase& object) {
        return object.Spec() && object.Spec()->ChainType == eChainType::TREE_OF_LIFE && object.Level() > 1 &&
               object.IsHarvestable() && (reach == HintReach::Anywhere || isInTheOpen(object)) &&
               CampEngine::Mod_CreatureMgr().TryGetHarvestOrderTargetCreature(object);
    });
    const Vec2 middle = CampEngine::Mod_CameraMgr().ComingPosition();
    const auto nearest = std::ranges::min_element(trees, {}, [&](const Handle<CampObjectBase>& tree) {
        return std::tuple(!isInTheOpen(*tree), IsBesideCloud(*camp, *tree),
                          glm::distance(Vec2(tree->Object().Position()), middle));
    });
    return nearest != trees.end() ? *nearest : nullptr;
}

int ModuleCampManager::GatherObject(const std::vector<Handle<CampObjectBase>>& target) {
    if (!CampEngine::IsConstructed() || target.empty() || !target.front()) return 0;
    CampBase* camp = GetCamp();
    if (!camp) return 0;
    const CampObjectBase& first = *target.front();
    const CampCell* origin = first.Campcell();
    if (!origin) return 0;
    int moved = 0;
    const Vec2Int size = first.ObjSize();
    const bool excludeMissionCells = first.ChainType() == eChainType::CREATURE_HOUSE;

    for (size_t i = 1; i < target.size(); ++i) {
        const Handle<CampObjectBase>& object = target[i];
        if (!object) continue;
        const CampCell* cell = object->Campcell();
        if (cell && std::abs(cell->PosX() - origin->PosX()) + std::abs(cell->PosY() - origin->PosY()) == 1) continue;

        CampCell* destination = camp->FindPushableEmptyCell(origin, size, excludeMissionCells);
        if (!destination) return moved;
        const float now = cell ? glm::distance(cell->DisplayPos(), origin->DisplayPos()) : INFINITY;
        if (glm::distance(destination->DisplayPos(), origin->DisplayPos()) >= now) continue;

        object->DetachFromCampCells();
        if (object->TryAttachToActiveCampCellOnly(destination, eAttachType::RELOCATE_PUSHED_OBJECT)) {
            object->SetMoveTo(destination->DisplayPos());
        } else {
            CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(object, 50, origin->DisplayPos());
        }
        if (object) object->OnObjectEvt(EVT_OBJECT::MOVED);
        ++moved;
    }
    return moved;
}
