#include "ui/hud/GivesWayToBubbles.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lessons/LessonView.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/MissionIsland.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/ServiceSlot.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(GivesWayToBubbles);

namespace {

/// Points of a creature, from where it stands: its feet, its sides, its head, and the gauge over it while it works.
constexpr Vec2 CreaturePoints[] = {{0, 10}, {40, 50}, {-40, 50}, {0, 100}, {0, 150}};
/// Far more than the rounding of two mappings, in screen pixels.
constexpr float NearPixels = 1;
/// As few dead cells as this left on the mission's island are what the player looks for to end the mission.
constexpr size_t LastDeadCells = 3;

/// A creature at work on an object, its gauge filling over it.
bool IsAtWork(const RoruzeBase& creature) {
    const RoruzeBase::STATE state = creature.CurrentStateID();
    return state == RoruzeBase::STATE::HARVEST_ING || state == RoruzeBase::STATE::A_HARVEST_ING;
}

bool IsBalloon(const FloatingObj& floater) {
    return floater.Type() == eFloatingObjType::ADS_BALLOON || floater.Type() == eFloatingObjType::EVENT_BALLOON;
}

/// Where on the screen everything that a part may stand over lies this frame: each point of the creatures at work, of
/// the lessons' marks and of the Life Sparks, less those that a tall screen's banks of cloud hide. They are the same
/// for every part, so they are found and mapped through the board's camera once a frame, in the first part's update.
class PointsUnderTheHud final : public WorldSystem {
public:
    /// Something that a part lets a touch through to only where it shows, a Life Spark's picture or one of the last
    /// dead cells, by two opposite corners on the screen.
    struct Opening {
        Vec2 corner;
        Vec2 oppositeCorner;
        /// The drifting thing whose picture it is: the corners hold all of it, but a finger there reaches it only
        /// where it takes a touch, and beside it means the part.
        Handle<FloatingObj> drifter = nullptr;
        /// One of the last dead cells, which only something carried there has a use for: a fresh press on bare dead
        /// land does nothing.
        bool isDeadCell = false;
        /// The point that a part must hide for the opening to be its to hand on, when not the opening's own middle:
        /// for what sleeps on a dead cell, the cell's, whatever its picture reaches.
        std::optional<Vec2> middle;

        Vec2 Middle() const { return middle.value_or((corner + oppositeCorner) / 2.0f); }
    };

    void FindThisFrame() {
        if (_frame == Time::Frame()) return;
        _frame = Time::Frame();
        _points.clear();
        _openingPoints.clear();
        _openings.clear();
        if (!CampEngine::IsInited()) return;
        // No bubble: the HUD stays whole over every one. A bubble that bars and buttons thinned for read as drawn over
        // them and left them looking dead; the board moves the game's bubbles clear of the HUD instead, and one that
        // lies under it shows again as the view is panned.
        // A Life Seed that drifts by with a lesson's arrow over it is asked for, wherever it drifts; its arrow stands
        // well above it, under another part than the seed may be, and shows where to tap. A balloon drifts across
        // the whole screen, under the side columns on its way in and out, and is there to be caught. The part either
        // drifts under thins so that it shows, but is still drawn over it: only a touch on its picture or on the
        // seed's arrow goes through to it, and the rest of a button it passes under keeps the button's taps.
        for (const Handle<FloatingObj>& floater : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
            if (!floater || !floater->Data() || floater->IsBubble() ||
                !(floater->IsTutorialArrowShown() || IsBalloon(*floater)))
                continue;
            if (const std::optional<Rect> picture = floater->PictureBounds()) {
                _openings.push_back({picture->min, picture->max, floater});
                AddAround(_openingPoints, *picture);
            }
            if (const std::optional<Rect> arrow = floater->ArrowBounds()) {
                _openings.push_back({arrow->min, arrow->max});
                AddAround(_openingPoints, *arrow);
            }
        }
        // The chest's "Tap to open!" names what to tap: a part over it would cut its words. The chest island stands
        // at the board's corner, under the left column, for as long as the view stays: the part thins over the
        // words and lets through a touch on them or on the chest, and the rest of it keeps its taps.
        if (const std::optional<Rect> hint = ChestIslandManager::Instance().CollectHintArea()) {
            for (const std::optional<Rect>& shown : {hint, ChestIslandManager::Instance().ChestArea()}) {
                if (!shown) continue;
                _openings.push_back({shown->min, shown->max});
                AddAround(_openingPoints, *shown);
            }
        }
        for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
            if (creature && IsAtWork(*creature)) Add(_points, Vec2(creature->Object().Position()), CreaturePoints);
        }
        AddOnTheCells();
        AddTheLastDeadCells();
        if (IsEmpty()) return;
        const Affine toScreen = CampEngine::WorldCamera().WorldToScreenMapping();
        // A tall screen's banks of cloud hide the board along its top and bottom edges, up to their scalloped rim,
        // over all that lies there: a part that thinned for it would show nothing but the bank, and read as faded for
        // no reason.
        const float reach = HudBands::CloudBankReach();
        const float bank = reach > 0 ? (reach - HudBands::CloudBankRim) * Canvas::ScreenScale() : 0;
        const float screenHeight = World::Current().ScreenSize().y;
        for (std::vector<Vec2>* points : {&_points, &_openingPoints}) {
            for (Vec2& point : *points) point = toScreen.Apply(point);
            std::erase_if(*points, [&](Vec2 point) { return point.y < bank || point.y > screenHeight - bank; });
        }
        for (Opening& picture : _openings) {
            picture.corner = toScreen.Apply(picture.corner);
            picture.oppositeCorner = toScreen.Apply(picture.oppositeCorner);
            if (picture.middle) picture.middle = toScreen.Apply(*picture.middle);
        }
    }

    bool IsEmpty() const { return _points.empty() && _openingPoints.empty(); }
    /// The points of the creatures at work and the lessons' marks.
    const std::vector<Vec2>& Points() const { return _points; }
    /// The points of the openings.
    const std::vector<Vec2>& OpeningPoints() const { return _openingPoints; }
    const std::vector<Opening>& Openings() const { return _openings; }

private:
    /// The lessons' arrows and hands over the board's objects, and the Life Sparks, each by the middle of its picture
    /// and points halfway to its edges: a tap uses one, so none may lie hidden under the HUD.
    void AddOnTheCells() {
        const CampBase* camp = CampEngine::GetCamp();
        if (!camp) return;
        // Every thing whose mark shows is among those that bubbles keep off, until the mark has gone: with none of
        // them, no thing need be asked for one.
        const bool anyMarked = !CampEngine::Mod_FloatingObjectMgr().MarkedThings().empty();
        // Straight over the cells, as this runs in every frame: a thing on several cells is listed once for each,
        // which changes nothing, since all that counts is whether any lies under a part.
        for (const CampCell* cell : camp->Cells()) {
            const Handle<CampObjectBase>& object = cell->Campobject();
            if (!object) continue;
            // The arrow or the hand down to the thing it points at; not the name high over an arrow, which fades of
            // its own under a band: a part that thinned for it would show neither. Nor a mark that would run under
            // the HUD, which an arrow in the open stands for: a bar thinned over it showed the land through itself,
            // as if the things there were drawn over the bar.
            if (anyMarked && object->IsGuideInSight())
                AddAround(_points, object->ReachOfGuide(object->IsArrowGuideShown()));
            if (object->ConsumeType() != eConsumeType::ORB || cell->IsClouded()) continue;
            const std::optional<Rect> drawn = PictureOf(object);
            if (!drawn) continue;
            _openings.push_back({drawn->min, drawn->max});
            AddAround(_openingPoints, *drawn);
        }
    }

    /// The last few dead cells that the mission's island asks to be healed, open to a drop, by their diamonds: the
    /// player hunting for them must see them, and drop a spark on them, wherever they lie. They lie still under a part
    /// for as long as the view does, so the part keeps its own taps beside them, as it does beside a spark.
    void AddTheLastDeadCells() {
        const Camp* camp = CampEngine::Mod_CampMgr().GetMainCamp();
        const MissionIsland* island = camp && CampEngine::GetCamp() == camp ? camp->CurrentMissionIsland() : nullptr;
        if (!island) return;
        std::vector<const CampCell*> dead;
        for (const CampCell* cell : island->Cells) {
            if (!cell->IsRequiredHeal() || cell->Isdisabled() || cell->IsDeactivated() || cell->IsClouded()) continue;
            if (dead.size() == LastDeadCells) return;
            dead.push_back(cell);
        }
        for (const CampCell* cell : dead) {
            const Vec2Int pos = cell->Pos();
            const Rect area = AreaOfCells(std::span(&pos, 1));
            _openings.push_back({area.min, area.max, nullptr, true});
            AddAround(_openingPoints, area);
            // A tap on what sleeps there says what wakes it.
            if (const std::optional<Rect> sleeper = PictureOf(cell->Campobject()))
                _openings.push_back({sleeper->min, sleeper->max, nullptr, false, area.Centre()});
        }
    }

    /// Where a thing of the board is drawn, while it is.
    static std::optional<Rect> PictureOf(const Handle<CampObjectBase>& object) {
        const Handle<ObjectSkin> skin = object ? object->NewSkin() : nullptr;
        const Handle<SpriteRenderer> picture = skin ? skin->GetSpriteRenderer() : nullptr;
        return picture && picture->IsEnabled() ? picture->Bounds() : std::nullopt;
    }

    /// The middle of `area` and the points halfway from it to each side.
    static void AddAround(std::vector<Vec2>& points, const Rect& area) {
        const Vec2 half = area.Size() / 4.0f;
        const Vec2 offsets[] = {Vec2(0), Vec2(half.x, 0), Vec2(-half.x, 0), Vec2(0, half.y), Vec2(0, -half.y)};
        Add(points, area.Centre(), offsets);
    }

    static void Add(std::vector<Vec2>& points, Vec2 place, std::span<const Vec2> offsets) {
        for (const Vec2 offset : offsets) points.push_back(place + offset);
    }

    std::int64_t _frame = -1;
    std::vector<Vec2> _points;
    std::vector<Vec2> _openingPoints;
    std::vector<Opening> _openings;
};

}  // namespace

void GivesWayToBubbles::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("whileLessonsPoint", _whileLessonsPoint);
    properties.Read("keepsTouch", _keepsTouch);
    properties.Read("standsFirm", _standsFirm);
    // A firm part keeps all of what showed unless it is told how far it may thin.
    if (_standsFirm) _fadesTo = 1;
    properties.Read("fadesTo", _fadesTo);
}

void GivesWayToBubbles::Update() {
    _isGivingWay = false;
    _isOverMark = false;
    _openingsUnder.clear();
    if (_standsFirm) return;
    const Handle<Widget> widget = Optional<Widget>();
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    const std::optional<Affine> canvasToScreen = widget && canvas ? canvas->ToScreenMapping() : std::nullopt;
    const Rect area = widget ? widget->WorldRect() : Rect{};
    const Rect onScreen = canvasToScreen ? canvasToScreen->Bounds(area) : Rect{};
    // A widget on the board itself, such as an area's gauge, moves with the land and is no part of the HUD.
    if (canvasToScreen && canvas->IsInScreenSpace()) HudBands::ShownHudParts::Current().Add(onScreen);
    if (_whileLessonsPoint) {
        const BoardTutorial* const lessons = ServiceSlot<BoardTutorial>::Get();
        if ((_isGivingWay = lessons && lessons->IsLessonPointing())) return;
    }
    if (!canvasToScreen) return;
    PointsUnderTheHud& under = World::Current().System<PointsUnderTheHud>();
    under.FindThisFrame();
    // Most frames have nothing that a part could stand over, and then the points are not mapped onto the part.
    if (under.IsEmpty()) return;
    const Affine fromScreen = canvasToScreen->Inverse();
    _toWorld = CampEngine::WorldCamera().WorldToScreenMapping().Inverse() * *canvasToScreen;
    // A point a pixel or more outside the part's place on the screen is outside it whatever the rounding; the rest
    // are mapped back onto the part's canvas.
    const Rect near{onScreen.min - Vec2(NearPixels), onScreen.max + Vec2(NearPixels)};
    const auto isUnder = [&](Vec2 point) { return near.Contains(point) && area.Contains(fromScreen.Apply(point)); };
    _isOverMark = std::ranges::any_of(under.Points(), isUnder);
    _isGivingWay = _isOverMark || std::ranges::any_of(under.OpeningPoints(), isUnder);
    if (!_isGivingWay) return;
    // The openings count over a mark too: the spark that a hint's arrow names is the one thing the player is asked
    // to tap there, and a part that keeps its taps would otherwise keep that one as well.
    // A spark or a dead cell may lie under only an edge of a button or bar: the rest of it still takes its taps, and a
    // tap on what shows through it reaches that. A part that is itself a control keeps even that tap while the
    // opening's middle shows outside it, where the opening takes its own.
    for (const PointsUnderTheHud::Opening& picture : under.Openings()) {
        if (_keepsTouch && !isUnder(picture.Middle())) continue;
        const Vec2 corner = fromScreen.Apply(picture.corner);
        const Rect shown = Rect{corner, corner}.Including(fromScreen.Apply(picture.oppositeCorner));
        if (shown.Overlaps(area)) _openingsUnder.push_back({shown, picture.drifter, picture.isDeadCell});
    }
}

bool GivesWayToBubbles::LetsThroughAt(Vec2 point) const {
    // A fresh press on a dead cell does nothing on the board unless it lands on what sleeps there, and the cell's
    // square covers most of a button's face: a control hands the cell only what is carried there, a spark to heal it,
    // and a press on the sleeper's picture. Its other taps stay its own.
    const bool isCarrying = IsCarrying();
    return std::ranges::any_of(_openingsUnder, [&](const OpeningUnder& opening) {
        if (!opening.shown.Contains(point)) return false;
        if (opening.isDeadCell && _keepsTouch && !isCarrying) return false;
        return !opening.drifter || opening.drifter->TakesTouchAt(_toWorld.Apply(point));
    });
}

bool GivesWayToBubbles::IsCarrying() {
    if (!CampEngine::IsInited()) return false;
    const eEngineState state = CampEngine::EngineState();
    return state == eEngineState::HOVERINGOBJECT || state == eEngineState::HOVERING_FLOATING_OBJ ||
           state == eEngineState::HOVERINGCREATURE;
}

void GivesWayToBubbles::Restyle(WidgetStyle& style) const {
    if (_standsFirm) {
        const Handle<SceneObject> parent = Object().Parent();
        const Handle<GivesWayToBubbles> around = parent ? parent->GetComponentInParents<GivesWayToBubbles>() : nullptr;
        if (around && around->IsGivingWay()) style.opacity = around->_opacityBeforeGivingWay * _fadesTo;
        return;
    }
    _opacityBeforeGivingWay = style.opacity;
    if (!_isGivingWay) return;
    WidgetStyle fade;
    fade.opacity = _fadesTo;
    // Over a mark, a part that does not keep its taps lets every one through, to the mark and around it.
    fade.blocksHits = _keepsTouch || (!_isOverMark && !_openingsUnder.empty());
    FadeGroup::Fade(style, fade);
}
