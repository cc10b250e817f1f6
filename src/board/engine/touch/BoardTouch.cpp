#include "board/engine/touch/BoardTouch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "base/text/Format.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/BoardOffers.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camera/TouchCameraController.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/LobbyControls.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/engine/services/InventoryIsland.h"
#include "board/engine/touch/BoardSelection.h"
#include "board/engine/touch/ObjectDrag.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/objects/skins/ObjectSkinCollider.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/popups/Popups.h"
#include "core/popups/SystemNotices.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Control.h"
#include "net/NetworkManager.h"
#include "net/content/AddressableManager.h"

namespace {

/// The kinds of things that a touch can pick, in the order in which one wins over the next.
enum class Picked { Creature, MissionAngel, FloatingObj, ChestIsland, CampObject };
/// "Things on dead land are asleep and can't move. Heal the land first, or merge alike onto them."
constexpr int AsleepStaysText = 510950;
/// The least time between two tellings of it, in seconds.
constexpr double AsleepWordPause = 20;
/// "{0} is asleep on dead land: heal the land under it to use it, or merge alike onto it."
constexpr int AsleepTappedText = 511363;
/// "The view is locked: tap Locked to move or zoom it again."
constexpr int ViewLockedText = 511362;
/// "One moment: there's something to show you first."
constexpr int LessonHoldsText = 512044;

constexpr std::array<std::string_view, 5> PickedTags{"Creature", "MissionAngel", "FloatingObj", "ChestIsland",
                                                     "CampObject"};

struct Pick {
    Picked kind;
    Handle<Collider> collider;
};

bool IsOnABubble(const Collider& hit) {
    const Handle<FloatingObj> floating = hit.Object().GetComponentInParents<FloatingObj>();
    return floating && floating->IsBubble();
}

bool IsLeavingFrom(const Collider& hit, Vec2 world) {
    const Handle<FloatingObj> floating = hit.Object().GetComponentInParents<FloatingObj>();
    return floating && floating->IsLeaving(world);
}

/// Of the floating things under a finger, one that drifts or was let out wins over the bubbles that it passes: it is
/// gone in a moment, where the bubble waits. A bubble still on its way out of a chest is not there yet for a second
/// quick tap on the chest.
Handle<Collider> FrontFloating(const std::vector<Handle<Collider>>& hits, Vec2 world) {
    Handle<Collider> first;
    for (const Handle<Collider>& hit : hits) {
        if (hit->Tag() != PickedTags[static_cast<size_t>(Picked::FloatingObj)]) continue;
        if (IsLeavingFrom(*hit, world)) continue;
        if (!IsOnABubble(*hit)) return hit;
        if (!first) first = hit;
    }
    return first;
}

Handle<ObjectSkin> SkinOf(const Collider& hit, bool& isDisabled) {
    if (const Handle<ObjectSkinCollider> part = hit.Object().GetComponent<ObjectSkinCollider>()) {
        const Handle<ObjectSkin> skin = part->GetParent();
        if (skin) {
            const Handle<Collider> own = skin->Object().GetComponent<Collider>();
            isDisabled = own && !own->IsEnabled();
        }
        return skin;
    }
    return hit.Object().GetComponent<ObjectSkin>();
}

/// Whether a thing's or a creature's picture shows under the finger, rather than only its touch box lying there.
bool ShowsAt(const std::vector<Handle<SpriteRenderer>>& renderers, Vec2 world) {
    return std::ranges::any_of(
        renderers, [world](const Handle<SpriteRenderer>& renderer) { return renderer && ::ShowsAt(*renderer, world); });
}

/// How long after a thing began its move to its cell a finger on where it was shown on the way still means it: the
/// time a person takes to tap what they saw, with the move's own.
constexpr double SeenAMomentAgoSeconds = 0.5;
/// The points of the way down at which a finger is tried on the picture, from where it started.
constexpr std::array<float, 4> WayPoints{0, 0.25f, 0.5f, 0.75f};
/// Only where it was held up until a moment ago.
constexpr std::array<float, 1> StartOfTheWay{0};

/// From where the thing's picture is drawn now back to where it started its latest move; for one a creature held up,
/// to where it was drawn over the creature's head, however near its feet it stood.
Vec2 WayBack(const CampObjectBase& object, const CampObjectBase::MoveStart& start, const ObjectSkin& skin,
             bool isFromHands) {
    const Handle<SpriteRenderer> picture = skin.GetSpriteRenderer();
    const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt;
    if (isFromHands && start.heldUpMiddle && drawn) return Vec2(*start.heldUpMiddle) - drawn->Centre();
    return Vec2(start.from - object.Object().Position());
}

/// The touch box of a thing put down or dropped onto its cell a moment ago, as a creature puts down what it carried or
/// a bubble lets out what it held, whose picture showed under the finger on its way there; none where no such thing
/// was. `isInHandsOnly`: only a thing a creature held up, and only where it held it.
Handle<Collider> JustMovedUnder(Vec2 world, bool isInHandsOnly) {
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return nullptr;
    const double now = Time::Now();
    const CampObjectList moved = camp->GetAllObjects([now, isInHandsOnly](const CampObjectBase& object) {
        const auto& start = object.LatestMoveStart();
        return start && now - start->at <= SeenAMomentAgoSeconds && (start->heldUpMiddle || !isInHandsOnly) &&
               object.Campcell() && !object.Campcell()->IsClouded();
    });
    const std::span<const float> wayPoints = isInHandsOnly ? std::span<const float>(StartOfTheWay) : WayPoints;
    for (const Handle<CampObjectBase>& object : moved) {
        const Handle<ObjectSkin> skin = object->NewSkin();
        const Handle<Collider> box = skin ? skin->Object().GetComponent<Collider>() : nullptr;
        const std::optional<CampObjectBase::MoveStart>& start = object->LatestMoveStart();
        if (!box || !box->IsEnabled() || !start) continue;
        const auto pictures = skin->TryGetAllSpriteRenderers();
        const Vec2 back = WayBack(*object, *start, *skin, isInHandsOnly);
        const bool wasShown =
            std::ranges::any_of(wayPoints, [&](float along) { return ShowsAt(pictures, world - back * (1 - along)); });
        if (wasShown) return box;
    }
    return nullptr;
}

/// The pictures by which the player sees what a hit belongs to.
std::vector<Handle<SpriteRenderer>> PicturesOf(const Collider& hit) {
    bool isDisabled = false;
    if (const Handle<ObjectSkin> skin = SkinOf(hit, isDisabled)) return skin->TryGetAllSpriteRenderers();
    if (const Handle<CreatureSkin> skin = hit.Object().GetComponent<CreatureSkin>()) {
        return skin->TryGetAllSpriteRenderers();
    }
    if (const Handle<FloatingObj> floating = hit.Object().GetComponentInParents<FloatingObj>()) {
        return floating->Object().GetComponentsInChildren<SpriteRenderer>();
    }
    return hit.Object().GetComponentsInChildren<SpriteRenderer>();
}

/// How far out from the middle of an area a point lies: 0 at the middle, 1 at its edge.
float Outwardness(const Rect& area, Vec2 world) {
    const Vec2 half = glm::max(area.Size() / 2.0f, Vec2(1));
    return glm::length((world - area.Centre()) / half);
}

/// The bounds of the picture of a hit that shows under the finger, the one whose middle the finger is nearest; none
/// where no picture of it shows there.
std::optional<Rect> PictureUnder(const Collider& hit, Vec2 world) {
    std::optional<Rect> nearest;
    for (const Handle<SpriteRenderer>& picture : PicturesOf(hit)) {
        if (!picture || !ShowsAt(*picture, world)) continue;
        const std::optional<Rect> bounds = picture->Bounds();
        if (bounds && (!nearest || Outwardness(*bounds, world) < Outwardness(*nearest, world))) nearest = bounds;
    }
    return nearest;
}

/// How far out in an area a finger may lie and still mean it over another thing whose picture shows there.
constexpr float RimOutwardness = 0.6f;
/// How far into an area another picture may reach and still lie only at its rim. One that reaches further, as a tree
/// whose crown stands under a bubble's glass, is seen through what is drawn over it, and the finger there means that.
constexpr float RimReach = 0.35f;

bool LiesOnlyAtTheRim(const Rect& picture, const Rect& area) {
    return Outwardness(area, glm::clamp(area.Centre(), picture.min, picture.max)) > RimReach;
}

/// Whether a lesson's hand holds the board and leaves this thing where it stands: a press on it is refused.
bool IsHeldStillByTheLesson(const Collider& hit) {
    const BoardTutorial& lessons = BoardTutorial::Running();
    if (!lessons.IsTutorialAnimationPlay()) return false;
    bool isDisabled = false;
    const Handle<ObjectSkin> skin = SkinOf(hit, isDisabled);
    const Handle<CampObjectBase> object = skin ? skin->CampObject() : nullptr;
    return object && object->Campcell() && !lessons.CheckAnimAndMoveCell(object->Campcell());
}

/// Where two things overlap only at the rim of the one that would win, as a Life Spark beside a bubble lies under
/// the edge of its glass, the finger on the other's picture, nearer that picture's middle, was aimed at the other.
/// Which of a creature and a thing the finger means is settled by their pictures before the choice, so a creature
/// keeps it. So does the angel: she is drawn in front of all on the island, and she is among the hits only where her
/// body or her arrow shows under the finger, out to her wing tips at the rim of her box.
/// While a lesson's hand holds the board, though, a finger on a bubble's round glass, drawn over the thing beside,
/// keeps to the bubble rather than to a thing that the hand holds still: there it would only be refused, and the
/// bubble the player tapped would stay shut.
std::optional<Picked> AimedPast(const std::array<Handle<Collider>, PickedTags.size()>& firsts, size_t winner,
                                Vec2 world) {
    const Picked kind = static_cast<Picked>(winner);
    if (kind == Picked::Creature || kind == Picked::MissionAngel) return std::nullopt;
    const Rect area = firsts[winner]->Bounds();
    const float winnerOut = Outwardness(area, world);
    if (winnerOut <= RimOutwardness) return std::nullopt;
    const bool isOnTheGlass = kind == Picked::FloatingObj && IsOnABubble(*firsts[winner]) && winnerOut <= 1;
    std::optional<Picked> aimed;
    float nearest = winnerOut;
    for (size_t i = winner + 1; i < firsts.size(); ++i) {
        if (!firsts[i]) continue;
        if (isOnTheGlass && static_cast<Picked>(i) == Picked::CampObject && IsHeldStillByTheLesson(*firsts[i]))
            continue;
        const std::optional<Rect> picture = PictureUnder(*firsts[i], world);
        if (!picture || !LiesOnlyAtTheRim(*picture, area)) continue;
        const float out = Outwardness(*picture, world);
        if (out >= nearest) continue;
        nearest = out;
        aimed = static_cast<Picked>(i);
    }
    return aimed;
}

/// The chain of the Life Sparks.
constexpr int LifeSparkChain = 2001;

/// Whether the picture of what a bubble holds shows at a point of the world: it is drawn over the glass and over a
/// spark seen through it.
bool HeldPictureShowsAt(const Collider& bubble, Vec2 world) {
    const Handle<FloatingObj> floating = bubble.Object().GetComponentInParents<FloatingObj>();
    if (!floating) return false;
    return std::ranges::any_of(floating->Object().GetComponentsInChildren<SpriteRenderer>(),
                               [world](const Handle<SpriteRenderer>& picture) {
                                   return picture->Object().Name() == "icon" && ShowsAt(*picture, world);
                               });
}

/// A Life Spark is small and bright, and shows through a bubble's glass as if it lay in front: a finger on its
/// picture there, even near the glass's middle, was aimed at the spark, save where the picture of what the bubble
/// holds is drawn over it. A bubble usually makes room for one, but not where it has nowhere better to go. The spark
/// need not be the first thing hit: the box of a thing on a cell beside it may reach over its picture.
Handle<Collider> SparkSeenThroughGlass(const std::vector<Handle<Collider>>& hits, const Handle<Collider>& floating,
                                       Vec2 world) {
    if (!floating || !IsOnABubble(*floating) || HeldPictureShowsAt(*floating, world)) return nullptr;
    const std::string_view thingTag = PickedTags[static_cast<size_t>(Picked::CampObject)];
    for (const Handle<Collider>& hit : hits) {
        if (std::string_view(hit->Tag()) != thingTag) continue;
        bool isDisabled = false;
        const Handle<ObjectSkin> skin = SkinOf(*hit, isDisabled);
        const Handle<CampObjectBase> object = skin && !isDisabled ? skin->CampObject() : nullptr;
        if (object && object->ChainID() == LifeSparkChain && PictureUnder(*hit, world)) return hit;
    }
    return nullptr;
}

/// The first hit of each kind decides for its kind; the kinds decide among themselves by their order, save where the
/// finger lies only on the rim of the first and on another thing's picture, or on a spark seen through a bubble.
std::optional<Pick> ChoosePick(const std::vector<Handle<Collider>>& hits, Vec2 world) {
    std::array<Handle<Collider>, PickedTags.size()> firsts;
    for (const Handle<Collider>& hit : hits) {
        const auto tag = std::ranges::find(PickedTags, std::string_view(hit->Tag()));
        if (tag == PickedTags.end()) continue;
        Handle<Collider>& first = firsts[tag - PickedTags.begin()];
        if (!first) first = hit;
    }
    firsts[static_cast<size_t>(Picked::FloatingObj)] = FrontFloating(hits, world);
    for (size_t i = 0; i < firsts.size(); ++i) {
        if (!firsts[i]) continue;
        if (static_cast<Picked>(i) == Picked::FloatingObj) {
            if (const Handle<Collider> spark = SparkSeenThroughGlass(hits, firsts[i], world)) {
                return Pick{Picked::CampObject, spark};
            }
        }
        const Picked kind = AimedPast(firsts, i, world).value_or(static_cast<Picked>(i));
        return Pick{kind, firsts[static_cast<size_t>(kind)]};
    }
    return std::nullopt;
}

Vec3 CameraPosition() {
    return CampEngine::WorldCamera().Object().Position();
}

void CancelQuestInfo() {
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->CancelQuestInfo();
}

/// A press on the HUD closes the bar's quest, and the statue whose quest it told is let go with it. Kept picked out
/// with its bar gone, a later tap on open land, meant for a creature that walked off, say, would move the statue
/// there with nothing on screen to say that it was still picked. A press on the quest's own panel, as its swap
/// button, is for that quest: both stay.
void CancelQuestInfoAndItsStatue(const Handle<Control>& pressed) {
    const SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get();
    if (pressed && panes && panes->IsPartOfQuestInfo(pressed->Object())) return;
    const Handle<CampObjectBase> selected = CampEngine::SelectedObject();
    CancelQuestInfo();
    if (selected && selected->HasQuestBehaviour()) CampEngine::DeselectCurrentObject();
}

bool IsNavigateLocked() {
    const LobbyControls* const controls = ServiceSlot<LobbyControls>::Get();
    return controls && controls->IsNavigateLocked();
}

/// A touched thing whose art is not downloaded offers the download, or tells that there is no connection.
void OfferDownload() {
    if (AddressableManager::DownloadedFromNitice) return;
    if (NetworkManager::Instance().IsNetworkOn()) {
        if (BoardOffers* offers = ServiceSlot<BoardOffers>::Get()) offers->OfferDownload();
        return;
    }
    if (SystemNotices* notices = ServiceSlot<SystemNotices>::Get()) notices->Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
}

/// Whether a touch on this cell's occupant drags it, rather than tapping the cell and panning.
bool IsDraggableFrom(const CampCell& cell) {
    return !cell.IsEmptyAndActive() && !cell.IsLocked() && !cell.IsObjectHeldByAreaDeadCell();
}

/// Whether a press here lies on something of the board that a press picks, rather than on open land or the sky.
bool IsOnAThing() {
    const Vec2 world(CampEngine::GetTouchWorldPosition());
    if (ChoosePick(Collider::PickAll(world), world)) return true;
    const CampCell* under = CampEngine::GetCampCellUnderMousePosition();
    return under && !under->IsClouded() && under->Campobject();
}

bool HasEnabledCollider(const CampObjectBase& object) {
    const Handle<ObjectSkin> skin = object.NewSkin();
    if (!skin) return false;
    const Handle<Collider> collider = skin->Object().GetComponent<Collider>();
    return collider && collider->IsEnabled();
}

void TouchCreature(const Collider& hit) {
    const Handle<CreatureSkin> skin = hit.Object().GetComponent<CreatureSkin>();
    if (!skin) {
        SRLog::LogErrorFormat("[Erorr] 크리쳐 스킨{}에서 스크립트 가져오기 실패!", hit.Object().Name());
        return;
    }
    if (skin->IsMissing()) {
        OfferDownload();
        return;
    }
    const Handle<RoruzeBase> creature = skin->Creature();
    if (!creature) {
        SRLog::LogErrorFormat("[Erorr] 크리쳐 스킨{}에게 크리쳐 오브젝트가 없습니다.", hit.Object().Name());
        return;
    }
    CampEngine::DeselectCurrentObject();
    CampEngine::DeselectCurrentFloatingObject();
    CampEngine::ChangeState(eEngineState::HOVERINGCREATURE);
    CampEngine::Mod_CreatureMgr().OnSelect(creature);
}

void SelectFloating(const Handle<FloatingObj>& floating) {
    CampEngine::DeselectCurrentCreature();
    CampEngine::DeselectCurrentObject();
    CampEngine::ChangeState(eEngineState::HOVERING_FLOATING_OBJ);
    CampEngine::Mod_FloatingObjectMgr().OnSelect(floating);
}

/// The touch box of the thing on the board whose lesson arrow, or the name over it, lies under `worldPoint`: a finger
/// there means that thing, not whatever the arrow happens to stand in front of.
Handle<Collider> ArrowedUnder(Vec2 worldPoint) {
    for (const Handle<CampObjectBase>& object : CampEngine::Mod_FloatingObjectMgr().MarkedThings()) {
        if (!object || !object->Campcell()) continue;  // off the board, in a bubble or in the hand
        if (!object->IsArrowAt(worldPoint)) continue;
        const Handle<ObjectSkin> skin = object->NewSkin();
        const Handle<Collider> box = skin ? skin->Object().GetComponent<Collider>() : nullptr;
        if (box && box->IsEnabled()) return box;
    }
    return nullptr;
}

/// The touch box of the thing whose lesson hand asks for a double tap and that the finger is on: its cell, its picture,
/// or the hand down to it. A creature resting there, or walking across it, stands in front of what the lesson asks
/// for; the lesson's thing takes the tap, or the hand would seem to point at something that does not answer.
Handle<Collider> AskedToDoubleTapUnder(Vec2 worldPoint) {
    const CampCell* under = CampEngine::GetCampCellUnderMousePosition();
    for (const Handle<CampObjectBase>& object : CampEngine::Mod_FloatingObjectMgr().MarkedThings()) {
        if (!object || !object->Campcell() || !object->IsDoubleTabGuideShown()) continue;
        const Handle<ObjectSkin> skin = object->NewSkin();
        const Handle<Collider> box = skin ? skin->Object().GetComponent<Collider>() : nullptr;
        if (!box || !box->IsEnabled()) continue;
        const std::vector<CampCell*>& cells = object->Campcells();
        const bool isOnItsCell = under && std::ranges::find(cells, under) != cells.end();
        if (isOnItsCell || object->ReachOfGuide(false).Contains(worldPoint) ||
            ShowsAt(skin->TryGetAllSpriteRenderers(), worldPoint)) {
            return box;
        }
    }
    return nullptr;
}

/// A drifting thing that a lesson's arrow points at, such as a Life Seed, whose arrow or words lie under the finger:
/// there the finger means that thing, as on the arrow of a thing on the board. A bubble's arrow is left out: bubbles
/// come up with theirs under a finger that is still tapping the chest or the parcel that let them out.
Handle<FloatingObj> FloatingArrowedUnder(Vec2 worldPoint) {
    for (const Handle<FloatingObj>& floating : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
        if (!floating || floating->IsBubble() || !floating->Object().IsActive()) continue;
        const std::optional<Rect> arrow = floating->ArrowBounds();
        const std::optional<Rect> words = floating->ArrowWordsBounds();
        if ((arrow && arrow->Contains(worldPoint)) || (words && words->Contains(worldPoint))) return floating;
    }
    return nullptr;
}

/// What a creature carries to a drop cell shows over its head, where it looks like a thing on the land behind. A
/// finger on its picture means that thing: the creature puts it down on the free cell nearest to the finger, and the
/// touch goes on as on any thing on its cell. The touch box found under the finger, or none when nothing carried lies
/// there or it could not be put down.
Handle<Collider> PutDownCarriedUnder(const std::vector<Handle<Collider>>& hits) {
    const std::string_view objectTag = PickedTags[static_cast<std::size_t>(Picked::CampObject)];
    for (const Handle<Collider>& hit : hits) {
        if (hit->Tag() != objectTag) continue;
        bool isDisabled = false;
        const Handle<ObjectSkin> skin = SkinOf(*hit, isDisabled);
        const Handle<CampObjectBase> object = skin && !isDisabled ? skin->CampObject() : nullptr;
        if (!object || object->IsAssignedToCell()) continue;
        const CampCell* under = CampEngine::GetCampCellUnderMousePosition();
        const Vec3 near = under ? under->DisplayPos() : CampEngine::GetTouchWorldPosition();
        for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
            if (creature && creature->CarriedResult() == object && creature->PutDownCarriedResultNear(near)) return hit;
        }
    }
    return nullptr;
}

/// A tall picture reaches over the cells behind it, and its touch box further still. Where the picture itself shows
/// under the finger, as a tree's crown does over the cell behind it, the player sees that thing and means it. Where
/// only its box lies, a finger on a cell that shows a thing of its own means that thing, so the neighbour's hit gives
/// way to the box of the thing on the cell under the finger; over empty land, and over a cell whose thing hides under
/// a locked area's clouds or a mission's cloud, the neighbour is still taken.
void PreferCellUnderFinger(std::vector<Handle<Collider>>& hits, Vec2 world) {
    const CampCell* under = CampEngine::GetCampCellUnderMousePosition();
    if (!under || under->Isdisabled() || under->IsClouded()) return;
    const Handle<CampObjectBase> own = under->Campobject();
    if (!own) return;
    const std::string_view objectTag = PickedTags[static_cast<std::size_t>(Picked::CampObject)];
    const auto isNeighbour = [&](const Handle<Collider>& hit) {
        if (hit->Tag() != objectTag) return false;
        bool isDisabled = false;
        const Handle<ObjectSkin> skin = SkinOf(*hit, isDisabled);
        const Handle<CampObjectBase> object = skin ? skin->CampObject() : nullptr;
        return object && object != own;
    };
    const auto first = std::ranges::find_if(hits, [&](const Handle<Collider>& hit) { return hit->Tag() == objectTag; });
    if (first == hits.end() || !isNeighbour(*first)) return;
    bool isDisabled = false;
    const Handle<ObjectSkin> frontSkin = SkinOf(**first, isDisabled);
    if (frontSkin && ShowsAt(frontSkin->TryGetAllSpriteRenderers(), world)) return;
    const Handle<ObjectSkin> ownSkin = own->NewSkin();
    const Handle<Collider> ownBox = ownSkin ? ownSkin->Object().GetComponent<Collider>() : nullptr;
    if (ownBox && ownBox->IsEnabled()) {
        *first = ownBox;
    } else {
        // With no box of its own to take, no neighbour's picture may take the touch either.
        std::erase_if(hits, isNeighbour);
    }
}

/// Whether a finger means a thing that shows there in front of the land though its touch box may not reach: the arrow
/// or the name over a thing found, the hand that asks for a double tap, or a thing that came down there a moment ago.
bool IsOnWhatALessonOrAMoveShowsThere(Vec2 world) {
    return ArrowedUnder(world) || FloatingArrowedUnder(world) || AskedToDoubleTapUnder(world) ||
           JustMovedUnder(world, false);
}

/// The angel's touch box takes in all of her, wing tip to wing tip and shadow to halo, and so also the land and the
/// things beside her hem and under her wings, where she does not show. Only a finger on her drawn body, on the arrow
/// over her head, or in the beam she stands in means her: one on the land or a coin stack beside her beam must not send
/// the island home. Where her body does show, she is what the finger is on. Her beam is light: a thing or a creature
/// seen through it, or the arrow over a thing drawn in front of it, is what a finger on it means, and only on the bare
/// light is it hers.
void GiveWayBesideTheAngel(std::vector<Handle<Collider>>& hits, Vec2 world) {
    const std::string_view angelTag = PickedTags[static_cast<std::size_t>(Picked::MissionAngel)];
    const auto angel = std::ranges::find_if(hits, [&](const Handle<Collider>& hit) { return hit->Tag() == angelTag; });
    if (angel == hits.end()) return;
    const Handle<Module_missionAngel> body = (*angel)->Object().GetComponent<Module_missionAngel>();
    if (!body || !body->IsUnderFinger(world)) {
        const bool isOnBareLight = body && body->IsInHerLight(world) && !IsOnWhatALessonOrAMoveShowsThere(world) &&
                                   std::ranges::none_of(hits, [&](const Handle<Collider>& hit) {
                                       return hit->Tag() != angelTag && ShowsAt(PicturesOf(*hit), world);
                                   });
        if (!isOnBareLight) {
            hits.erase(angel);
            return;
        }
    }
    // She is drawn in front of all on the island: a creature that runs up behind her to greet her does not show where
    // her body does, and must not take the tap meant for her.
    const std::string_view creatureTag = PickedTags[static_cast<std::size_t>(Picked::Creature)];
    std::erase_if(hits, [&](const Handle<Collider>& hit) { return hit->Tag() == creatureTag; });
}

/// A creature that stands on a thing, as one does on what it has just put down, hides that thing behind its own body.
/// A finger on the cell that it stands on, or on the thing's picture, means the thing, save where it is on the
/// creature's body and the thing does not show, as beside a tall tree's trunk; the rest of the creature's body, over
/// the cells around, is still the creature's. One that stands behind a thing, hidden by its picture, is not what a
/// finger on that picture means either. A touch box is a rectangle around a picture: a finger where the box holds only
/// the sky or land around the thing, and the creature shows, means the creature; a finger on the thing's picture where
/// a creature's box but not its body lies means the thing. On neither picture, the boxes decide.
void GiveWayToWhatCreaturesStandOn(std::vector<Handle<Collider>>& hits, Vec2 world) {
    std::vector<Vec2Int> meant;
    const CampCell* under = CampEngine::GetCampCellUnderMousePosition();
    if (under && !under->Isdisabled() && !under->IsClouded() && under->Campobject() &&
        HasEnabledCollider(*under->Campobject())) {
        meant.push_back(under->Pos());
    }
    const std::string_view objectTag = PickedTags[static_cast<std::size_t>(Picked::CampObject)];
    const auto first = std::ranges::find_if(hits, [&](const Handle<Collider>& hit) { return hit->Tag() == objectTag; });
    // A creature that stands behind the thing whose picture is first under the finger is hidden by that picture.
    const std::size_t underCount = meant.size();
    std::optional<float> frontDepth;
    Handle<ObjectSkin> thingSkin;
    if (first != hits.end()) {
        bool isDisabled = false;
        const Handle<ObjectSkin> skin = SkinOf(**first, isDisabled);
        const Handle<CampObjectBase> object = skin && !isDisabled ? skin->CampObject() : nullptr;
        if (object) {
            for (const CampCell* cell : object->Campcells()) meant.push_back(cell->Pos());
            frontDepth = (*first)->Object().Position().z;
            thingSkin = skin;
        }
    }
    if (meant.empty()) return;
    const std::string_view creatureTag = PickedTags[static_cast<std::size_t>(Picked::Creature)];
    const auto isCreature = [&](const Handle<Collider>& hit) { return hit->Tag() == creatureTag; };
    // The pictures are read only where a creature's box and a thing's meet under the finger.
    const bool isByPictures = thingSkin && std::ranges::any_of(hits, isCreature);
    const bool isOnThingsPicture = isByPictures && ShowsAt(thingSkin->TryGetAllSpriteRenderers(), world);
    const auto isOnUnderCellsPicture = [&] {
        return ShowsAt(under->Campobject()->NewSkin()->TryGetAllSpriteRenderers(), world);
    };
    bool isGivenToCell = false;
    std::erase_if(hits, [&](const Handle<Collider>& hit) {
        if (!isCreature(hit)) return false;
        const Handle<CreatureSkin> creatureSkin = hit->Object().GetComponent<CreatureSkin>();
        const Handle<RoruzeBase> creature = creatureSkin ? creatureSkin->Creature() : nullptr;
        if (!creature) return false;
        const Vec2Int standsOn = CampEngine::WorldPositionToCellPosition(creature->GetPosition());
        const auto isIn = [standsOn](auto cells) { return std::ranges::count(cells, standsOn) > 0; };
        const bool isCreatureShown = ShowsAt(creatureSkin->TryGetAllSpriteRenderers(), world);
        // On the cell under the finger, it stands on the thing that the finger means, unless the finger is on its
        // body where that thing does not show.
        if (isIn(std::span(meant).first(underCount))) return !isCreatureShown || isOnUnderCellsPicture();
        // Only its box reaches over a cell that shows a thing of its own, as a small spark beside it does.
        if (underCount > 0 && !isCreatureShown) return isGivenToCell = true;
        if (isByPictures && isOnThingsPicture != isCreatureShown) return isOnThingsPicture;
        if (frontDepth && hit->Object().Position().z > *frontDepth) return true;
        return isIn(std::span(meant));
    });
    // The finger may miss the small box of the thing that it was given to.
    const Handle<Collider> cellsBox =
        isGivenToCell ? under->Campobject()->NewSkin()->Object().GetComponent<Collider>() : nullptr;
    if (cellsBox && std::ranges::find(hits, cellsBox) == hits.end()) hits.push_back(cellsBox);
}

/// Creatures wander, and one may walk in front of a thing between the two taps of its double tap: the finger is still
/// on the thing it meant, and the creature does not take the second tap.
void GiveWayToTheThingTappedOnce(std::vector<Handle<Collider>>& hits, const CampObjectBase* tappedOnce,
                                 float sinceTap) {
    if (!tappedOnce || sinceTap > BoardSelection::DoubleTapSeconds) return;
    const Handle<ObjectSkin> skin = tappedOnce->NewSkin();
    const Handle<Collider> box = skin ? skin->Object().GetComponent<Collider>() : nullptr;
    if (!box || std::ranges::find(hits, box) == hits.end()) return;
    const std::string_view creatureTag = PickedTags[static_cast<std::size_t>(Picked::Creature)];
    std::erase_if(hits, [creatureTag](const Handle<Collider>& hit) { return hit->Tag() == creatureTag; });
}

/// The thing that a lesson's hand rings for the player to move is what a finger on its cell means: a bubble drifting
/// over it or a creature passing in front must not take the press and be carried where the hand points.
void GiveWayToWhatTheLessonRings(std::vector<Handle<Collider>>& hits) {
    const BoardTutorial& lessons = BoardTutorial::Running();
    if (!lessons.IsTutorialAnimationPlay()) return;
    const CampCell* under = CampEngine::GetCampCellUnderMousePosition();
    if (!under || !under->Campobject() || !lessons.CheckAnimAndMoveCell(under)) return;
    const std::string_view floatingTag = PickedTags[static_cast<std::size_t>(Picked::FloatingObj)];
    const std::string_view creatureTag = PickedTags[static_cast<std::size_t>(Picked::Creature)];
    std::erase_if(hits,
                  [&](const Handle<Collider>& hit) { return hit->Tag() == floatingTag || hit->Tag() == creatureTag; });
}

}  // namespace

void BoardTouch::StartDrag(CampObjectBase& object) {
    CampEngine::Drag().Start(CampEngine::GetCampCellRawCoordinateUnderMousePosition(), object, _idleTimer);
}

void BoardTouch::TouchCampObject(const Collider& hit) {
    bool isDisabled = false;
    const Handle<ObjectSkin> skin = SkinOf(hit, isDisabled);
    if (isDisabled) return;
    if (!skin) {
        SRLog::LogErrorFormat("[Erorr] 오브젝트 스킨{}에서 스크립트 가져오기 실패!", hit.Object().Name());
        return;
    }
    if (skin->IsMissing()) {
        OfferDownload();
        return;
    }
    const Handle<CampObjectBase> object = skin->CampObject();
    if (!object) {
        SRLog::LogErrorFormat("[Erorr] 오브젝트 스킨{}에게 할당된 오브젝트[{}]가 없습니다.", hit.Object().Name(),
                              skin->Object().Name());
        return;
    }
    CampCell* cell = object->Campcell();
    if (!cell || cell->IsClouded()) return;
    if (IsDraggableFrom(*cell)) {
        StartDrag(*object);
        return;
    }
    object->OnInactiveTab();
    cell->SetTab();
    if (cell->IsRequiredHeal() || cell->IsObjectHeldByAreaDeadCell()) _asleepTapped = object;
    CampEngine::SetStateNavigate();
}

void BoardTouch::TellWhatSleeps() {
    const Handle<CampObjectBase> object = std::exchange(_asleepTapped, nullptr);
    if (!object || !object->Spec()) return;
    // While a lesson's hand shows, it answers for what the finger may use: a sleeper is not the move it shows either,
    // and a tap on one must not pass without a word.
    if (BoardTutorial& lessons = BoardTutorial::Running(); lessons.IsTutorialAnimationPlay()) {
        lessons.ShowRefusedMove(*object);
        return;
    }
    // A thing on dead land is not selected, so the bar cannot name it: the toast does, with why it waits.
    ToastMessage::ShowScreenMessage(
        Text::Format(Utils::GetLocalString(AsleepTappedText), Utils::GetLocalString(object->Spec()->StrIdObjName)));
}

void BoardTouch::UpdateIdle(float dt) {
    if (!CampEngine::IsConstructed()) return;
    _isLessonHoldTold = false;
    if (CampEngine::Mod_CameraMgr().IsPinching()) {
        CampEngine::Drag().ReleaseHeldView(ObjectDrag::TouchEnd::Pinch);
        CampEngine::StartStatePinching();
        return;
    }
    _idleTimer += dt;
    // The lock holds the zoom as it holds the pan; a turn of the wheel that does nothing says why.
    if (Input::Wheel() != 0 && IsNavigateLocked() && !WidgetSystem::Current().IsPointerOverWidget()) {
        ToastMessage::ShowScreenMessage(ViewLockedText);
    }
    switch (CampEngine::GetMouseTouchPhase()) {
        case eMouseTouchPhase::ENDED:
            CampEngine::Drag().ReleaseHeldView(glm::distance(Vec3(Input::PointerPosition(), 0), _prevTouchPos) <=
                                                       NavigateThresholdInPixel
                                                   ? ObjectDrag::TouchEnd::Tap
                                                   : ObjectDrag::TouchEnd::Travelled);
            HandleTouchEnd();
            break;
        case eMouseTouchPhase::BEGAN: HandleTouchBeganIdle(); break;
        case eMouseTouchPhase::MOVE:
            CampEngine::Drag().NoteHeldTravel(glm::distance(Vec3(Input::PointerPosition(), 0), _prevTouchPos));
            break;
        default: break;
    }
}

void BoardTouch::UpdateSuspended() {
    if (!Input::PointerDown() || WidgetSystem::Current().IsPointerOverWidget()) return;
    // A look of the game's began just as the player pressed, or their finger came down on the view on its way: what
    // they meant is no longer under it, and the board would seem not to answer.
    if (!CampEngine::Mod_CameraMgr().IsBoardHeldByALook()) return TellWhyTheLessonHolds();
    ToastMessage::ShowScreenMessage(ViewMovedText);
    // As after a look amid taps: a finger that goes on from a thing into a drag meant the thing, not the land.
    if (IsOnAThing()) CampEngine::Mod_CameraMgr().TouchController().KeepHeldBackPressFromPanning();
}

void BoardTouch::TellWhyTheLessonHolds() {
    // A window or a talk that shows takes the presses itself and says what they do there.
    const Popups* popups = ServiceSlot<Popups>::Get();
    if (popups && popups->IsShowingPopup()) return;
    const BoardTutorial* lessons = ServiceSlot<BoardTutorial>::Get();
    if (!lessons || !lessons->IsTutorialPlaying() || std::exchange(_isLessonHoldTold, true)) return;
    // A lesson holds the board while it brings its talk or its look: a press meanwhile does nothing on the board, and
    // once said is enough for a player who taps on.
    ToastMessage::ShowScreenMessage(LessonHoldsText);
}

void BoardTouch::HandleTouchBeganIdle() {
    _prevCamPos = CameraPosition();
    _isAsleepUnderFinger = false;
    _isAimedAtTheViewBefore = false;
    _asleepTapped = nullptr;
    if (WidgetSystem::Current().IsPointerOverWidget()) {
        HandleTouchBeganOverUI();
        return;
    }
    // A tap in the moment after the game moved the view amid the player's taps was meant for what was there before:
    // it picks nothing in the new view, and says so, or the board would seem not to answer.
    if (CampEngine::Mod_CameraMgr().IsPressAimedAtTheViewBefore()) {
        _isAimedAtTheViewBefore = true;
        ToastMessage::ShowScreenMessage(ViewMovedText);
        // A finger that goes on from a thing there into a drag meant the thing: the land must not slide away instead.
        if (IsOnAThing()) CampEngine::Drag().HoldView();
        return;
    }
    CancelQuestInfo();
    const Vec3 world = CampEngine::GetTouchWorldPosition();
    // A finger that taps again where it just tapped is on what it tapped, such as a casket still letting things out,
    // not on what came out of it.
    const double now = Time::Now();
    const bool isTapRepeated =
        now - _prevPressTime <= SeenAMomentAgoSeconds &&
        glm::distance(Input::PointerPosition(), Vec2(_prevTouchPos)) <= BoardSelection::DoubleTapReachInPixel;
    _prevPressTime = now;
    _prevTouchPos = Vec3(Input::PointerPosition(), 0);
    if (const CampCell* under = CampEngine::GetCampCellUnderMousePosition();
        under && under->IsRequiredHeal() && !under->IsClouded() && under->Campobject()) {
        _isAsleepUnderFinger = true;
    }
    std::vector<Handle<Collider>> hits = Collider::PickAll(Vec2(world));
    if (const Handle<Collider> carried = PutDownCarriedUnder(hits)) {
        TouchCampObject(*carried);
        return;
    }
    GiveWayBesideTheAngel(hits, Vec2(world));
    PreferCellUnderFinger(hits, Vec2(world));
    GiveWayToWhatCreaturesStandOn(hits, Vec2(world));
    GiveWayToTheThingTappedOnce(hits, CampEngine::Selection().PreviousTap().Get(), _idleTimer);
    GiveWayToWhatTheLessonRings(hits);
    const std::optional<Pick> pick = ChoosePick(hits, Vec2(world));
    if (!pick || pick->kind == Picked::Creature || pick->kind == Picked::CampObject) {
        if (const Handle<Collider> asked = AskedToDoubleTapUnder(Vec2(world))) {
            TouchCampObject(*asked);
            return;
        }
    }
    // A finger on an arrow counts as on its thing, which gives way to a bubble, a creature or the angel there as
    // anywhere else.
    if (!pick || pick->kind == Picked::CampObject) {
        if (const Handle<Collider> arrowed = ArrowedUnder(Vec2(world))) {
            TouchCampObject(*arrowed);
            return;
        }
        if (const Handle<FloatingObj> arrowed = FloatingArrowedUnder(Vec2(world))) {
            SelectFloating(arrowed);
            return;
        }
    }
    // Where nothing shows under the finger now, only a creature's box or only a thing's box or cell, as of a tree whose
    // cell lies under where a creature held up what it put down, it may be on a thing that has just come down from
    // there.
    const bool isOnNothingShown = !pick || ((pick->kind == Picked::Creature || pick->kind == Picked::CampObject) &&
                                            !ShowsAt(PicturesOf(*pick->collider), Vec2(world)));
    // Where a thing's picture shows, as a tree's crown, a creature may have held what it carried up in front of it
    // until a moment ago: the finger came down on that, drawn in front, as it was put down at the creature's feet.
    if (!isTapRepeated && (isOnNothingShown || pick->kind == Picked::CampObject)) {
        const Handle<Collider> moved = JustMovedUnder(Vec2(world), !isOnNothingShown);
        if (moved && (isOnNothingShown || moved != pick->collider)) {
            TouchCampObject(*moved);
            return;
        }
    }
    if (hits.empty()) {
        HandleTouchBeganCampCellIdle();
        return;
    }
    if (!pick) return;
    const Collider& hit = *pick->collider;
    switch (pick->kind) {
        case Picked::Creature: TouchCreature(hit); break;
        case Picked::MissionAngel:
            if (Camp* camp = CampEngine::Mod_CampMgr().GetMainCamp()) camp->OnTouchAngel(true);
            break;
        case Picked::FloatingObj:
            if (const auto floating = hit.Object().GetComponentInParents<FloatingObj>()) SelectFloating(floating);
            break;
        case Picked::ChestIsland: ChestIslandManager::Instance().OnClick(); break;
        case Picked::CampObject: TouchCampObject(hit); break;
    }
}

void BoardTouch::HandleTouchBeganOverUI() {
    const Handle<Control> selected = WidgetSystem::Current().Selected();
    if (selected && selected->Object().Tag() == "FloatingObjExceptedUI") {
        TrySelectFloatingObject(Vec2(CampEngine::GetTouchWorldPosition()));
        return;
    }
    if (selected && selected->Object().Name() == "btn_Ads") return;
    CancelQuestInfoAndItsStatue(selected);
}

bool BoardTouch::TrySelectFloatingObject(Vec2 worldPoint) {
    const Handle<Collider> hit = FrontFloating(Collider::PickAll(worldPoint), worldPoint);
    if (!hit) return false;
    const Handle<SceneObject> parent = hit->Object().Parent();
    const Handle<FloatingObj> floating = parent ? parent->GetComponentInParents<FloatingObj>() : nullptr;
    if (!floating) return false;
    SelectFloating(floating);
    return true;
}

void BoardTouch::HandleTouchBeganCampCellIdle() {
    CampCell* cell = CampEngine::GetCampCellUnderMousePosition();
    if (!cell) {
        CampEngine::SetStateNavigate();
        return;
    }
    if (!IsDraggableFrom(*cell)) {
        cell->SetTab();
        CampEngine::SetStateNavigate();
        return;
    }
    // The ray missed the occupant's picture, but the finger is on its cell.
    const Handle<CampObjectBase> object = cell->Campobject();
    if (object && HasEnabledCollider(*object)) StartDrag(*object);
}

void BoardTouch::HandleTouchEnd() {
    // A touch that began over the HUD belongs to the HUD, even if it ends over the island.
    if (WidgetSystem::Current().IsPointerOverWidget() || _isAimedAtTheViewBefore) return;
    const Vec3 moved = CameraPosition() - _prevCamPos;
    if (glm::dot(moved, moved) > CameraStillDistance * CameraStillDistance) return TellWhyAsleepStays();
    const Handle<Collider> island = Collider::Pick(Vec2(CampEngine::GetTouchWorldPosition()), "InventoryIsland");
    if (!island) return;
    InventoryIsland& inventory = CampModuleRegistry::Running<InventoryIsland>();
    const Vec3 where = island->Object().Position();
    if (inventory.IsBelowRequiredPower()) {
        ToastMessage::Show(ToastMessageType::NotEnoughCreaturePower, where);
    } else if (NetworkManager::Instance().IsNetworkOn()) {
        if (!inventory.IsOpen()) return;
        inventory.ClickTutorial();
        inventory.ShowInventoryPopup();
    } else {
        ToastMessage::Show(ToastMessageType::DisConnectionInternet, where);
    }
}

void BoardTouch::EnterNavigate() {
    CampEngine::ChangeState(eEngineState::NAVIGATE);
    _navigated = false;
    _navigateStartCameraPosition = CameraPosition();
    _navigateStartCampCell = CampEngine::GetCampCellUnderMousePosition();
}

void BoardTouch::UpdateNavigate() {
    if (CampEngine::Mod_CameraMgr().IsPinching()) {
        CampEngine::StartStatePinching();
        return;
    }
    CheckNavigated();
    if (CampEngine::GetMouseTouchPhase() == eMouseTouchPhase::ENDED) HandleTouchEndedNavigate();
}

void BoardTouch::CheckNavigated() {
    if (_navigated) return;
    if (IsNavigateLocked()) {
        _navigated = glm::distance(Vec3(Input::PointerPosition(), 0), _prevTouchPos) > NavigateThresholdInPixel;
    } else {
        _navigated = CameraPosition() != _navigateStartCameraPosition;
    }
}

void BoardTouch::TellWhyAsleepStays() {
    const bool wasAsleep = std::exchange(_isAsleepUnderFinger, false);
    // While a lesson's hand shows, it answers for what the finger may move.
    if (!wasAsleep || BoardTutorial::Running().IsTutorialAnimationPlay()) return;
    // Once in a while: a player who pans over grey land on purpose is not told it at every stroke.
    const double now = Time::RealNow();
    if (_asleepToldAt >= 0 && now - _asleepToldAt < AsleepWordPause) return;
    _asleepToldAt = now;
    // Mid-screen, where the two lines fit in any window; the pan has carried the thing away from the finger anyway.
    ToastMessage::ShowScreenMessage(AsleepStaysText);
}

void BoardTouch::HandleTouchEndedNavigate() {
    if (_navigated) {
        _asleepTapped = nullptr;
        TellWhyAsleepStays();
    } else {
        TellWhatSleeps();
    }
    const Handle<CampObjectBase> selected = CampEngine::SelectedObject();
    CampCell* target = _navigateStartCampCell;
    const bool canMove = selected && selected->IsMoveable() && !_navigated && target && target->IsEmptyAndActive();
    BoardTutorial& tutorials = BoardTutorial::Running();
    if (tutorials.IsTutorialAnimationPlay()) {
        if (canMove) {
            if (tutorials.CheckMoveCellToTargetCell(selected->Campcell(), target)) {
                tutorials.DisableAnimation();
                CampEngine::MoveCampObject(*selected, *target);
            }
            CampEngine::Selection().DeselectObject(selected, false);
        }
    } else if (canMove) {
        CampEngine::MoveCampObject(*selected, *target);
        CampEngine::Selection().DeselectObject(selected, false);
    }
    CampEngine::SetStateIdle();
}

void BoardTouch::UpdatePinching() {
    if (Input::Touches().empty()) CampEngine::EndStatePinching();
}
