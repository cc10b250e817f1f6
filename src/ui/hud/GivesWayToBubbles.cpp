#include "ui/hud/GivesWayToBubbles.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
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

/// How much of the part shows while it gives way: enough to read, not enough to hide the bubble.
constexpr float GivingWayAlpha = 0.3f;
/// Points of a bubble's glass, from its place in the world: its middle and halfway to its rim on each side.
constexpr Vec2 GlassPoints[] = {{0, 10}, {45, 10}, {-45, 10}, {0, 55}, {0, -35}};
/// Points of a lesson's arrow or hand over an object, from the mark's place in the world: its middle and its sides.
constexpr Vec2 MarkPoints[] = {{0, 0}, {35, 0}, {-35, 0}, {0, 45}, {0, -45}};
/// Points of a creature, from where it stands: its feet, its sides, its head, and the gauge over it while it works.
constexpr Vec2 CreaturePoints[] = {{0, 10}, {40, 50}, {-40, 50}, {0, 100}, {0, 150}};
/// A point of a Life Spark's picture, which is already where it shows.
constexpr Vec2 SparkPoints[] = {{0, 0}};

/// A creature at work on an object, its gauge filling over it.
bool IsAtWork(const RoruzeBase& creature) {
    const RoruzeBase::STATE state = creature.CurrentStateID();
    return state == RoruzeBase::STATE::HARVEST_ING || state == RoruzeBase::STATE::A_HARVEST_ING;
}

/// What on the board's cells a part gives way to, found once a frame for every part.
struct OnTheCells {
    /// Where the lessons' arrows and hands over the board's objects stand.
    std::vector<Vec2> marks;
    /// Where the Life Sparks show, each by the middle of its picture and points halfway to its edges: a tap uses one,
    /// so none may lie hidden under the HUD.
    std::vector<Vec2> sparks;
    /// The pictures of the Life Sparks, which a tap through a part that thins over them reaches.
    std::vector<Rect> sparkPictures;
};

const OnTheCells& ThisFrame() {
    static std::int64_t frame = -1;
    static OnTheCells found;
    if (frame == Time::Frame()) return found;
    frame = Time::Frame();
    found.marks.clear();
    found.sparks.clear();
    found.sparkPictures.clear();
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return found;
    // Straight over the cells, as this runs in every frame: a thing on several cells is listed once for each, which
    // changes nothing, since all that counts is whether any lies under a part.
    for (const CampCell* cell : camp->Cells()) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (!object) continue;
        if (const std::optional<Vec3> at = object->ShownGuidePosition()) found.marks.emplace_back(*at);
        if (object->ConsumeType() != eConsumeType::ORB || cell->IsClouded()) continue;
        const Handle<ObjectSkin> skin = object->NewSkin();
        const Handle<SpriteRenderer> picture = skin ? skin->GetSpriteRenderer() : nullptr;
        const std::optional<Rect> drawn = picture && picture->IsEnabled() ? picture->Bounds() : std::nullopt;
        if (!drawn) continue;
        found.sparkPictures.push_back(*drawn);
        const Vec2 middle = drawn->Centre();
        const Vec2 half = drawn->Size() / 4.0f;
        for (const Vec2 offset : {Vec2(0), Vec2(half.x, 0), Vec2(-half.x, 0), Vec2(0, half.y), Vec2(0, -half.y)}) {
            found.sparks.push_back(middle + offset);
        }
    }
    return found;
}

}  // namespace

void GivesWayToBubbles::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("whileLessonsPoint", _whileLessonsPoint);
    properties.Read("keepsTouch", _keepsTouch);
    properties.Read("standsFirm", _standsFirm);
}

void GivesWayToBubbles::Update() {
    _isGivingWay = false;
    _sparksUnder.clear();
    if (_standsFirm) return;
    if (_whileLessonsPoint) {
        const BoardTutorial* const lessons = ServiceSlot<BoardTutorial>::Get();
        if ((_isGivingWay = lessons && lessons->IsLessonPointing())) return;
    }
    if (!CampEngine::IsInited()) return;
    // Only a bubble put where it lies, by the player or the game: one that the player's own pan or zoom carried under
    // the HUD shows under a part that stays whole.
    ModuleFloatingObjectManager::FloatingList bubbles = CampEngine::Mod_FloatingObjectMgr().GetRestingBubbles();
    std::erase_if(bubbles, [](const Handle<FloatingObj>& bubble) { return !bubble->IsPutWhereItLies(); });
    ModuleCreatureManager::Creatures atWork = CampEngine::Mod_CreatureMgr().TryGetAllCreatureList();
    std::erase_if(atWork, [](const Handle<RoruzeBase>& creature) { return !creature || !IsAtWork(*creature); });
    // Most frames have nothing that a part could stand over, and then the mappings are not worked out.
    const OnTheCells& cells = ThisFrame();
    if (bubbles.empty() && atWork.empty() && cells.marks.empty() && cells.sparks.empty()) return;
    const Handle<Widget> widget = Optional<Widget>();
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    if (!widget || !canvas) return;
    // Both mappings stay the same over the walk, and each glass point of each bubble goes through them.
    const std::optional<Affine> canvasToScreen = canvas->ToScreenMapping();
    if (!canvasToScreen) return;
    const Affine fromScreen = canvasToScreen->Inverse();
    const Affine toScreen = CampEngine::WorldCamera().WorldToScreenMapping();
    const Rect area = widget->WorldRect();
    // A tall screen's banks of cloud hide the board along its top and bottom edges, up to their scalloped rim, over
    // all that lies there: a part that thinned for it would show nothing but the bank, and read as faded for no reason.
    const float reach = HudBands::CloudBankReach();
    const float bank = reach > 0 ? (reach - HudBands::CloudBankRim) * Canvas::ScreenScale() : 0;
    const float screenHeight = World::Current().ScreenSize().y;
    const auto covers = [&](Vec2 place, std::span<const Vec2> offsets) {
        return std::ranges::any_of(offsets, [&](Vec2 offset) {
            const Vec2 onScreen = toScreen.Apply(place + offset);
            return onScreen.y >= bank && onScreen.y <= screenHeight - bank && area.Contains(fromScreen.Apply(onScreen));
        });
    };
    for (const Handle<FloatingObj>& bubble : bubbles) {
        if ((_isGivingWay = covers(Vec2(bubble->Object().Position()), GlassPoints))) return;
    }
    for (const Handle<RoruzeBase>& creature : atWork) {
        if ((_isGivingWay = covers(Vec2(creature->Object().Position()), CreaturePoints))) return;
    }
    if ((_isGivingWay = std::ranges::any_of(cells.marks, [&](Vec2 mark) { return covers(mark, MarkPoints); }))) {
        return;
    }
    _isGivingWay = std::ranges::any_of(cells.sparks, [&](Vec2 point) { return covers(point, SparkPoints); });
    if (!_isGivingWay || _keepsTouch) return;
    // A spark may lie under only an edge of a button: the rest of it still takes its taps.
    for (const Rect& picture : cells.sparkPictures) {
        const Vec2 corner = fromScreen.Apply(toScreen.Apply(picture.min));
        const Rect shown = Rect{corner, corner}.Including(fromScreen.Apply(toScreen.Apply(picture.max)));
        if (shown.Overlaps(area)) _sparksUnder.push_back(shown);
    }
}

bool GivesWayToBubbles::LetsThroughAt(Vec2 point) const {
    return std::ranges::any_of(_sparksUnder, [point](const Rect& spark) { return spark.Contains(point); });
}

void GivesWayToBubbles::Restyle(WidgetStyle& style) const {
    if (_standsFirm) {
        const Handle<SceneObject> parent = Object().Parent();
        const Handle<GivesWayToBubbles> around = parent ? parent->GetComponentInParents<GivesWayToBubbles>() : nullptr;
        if (around && around->IsGivingWay()) style.opacity = around->_opacityBeforeGivingWay;
        return;
    }
    _opacityBeforeGivingWay = style.opacity;
    if (!_isGivingWay) return;
    WidgetStyle fade;
    fade.opacity = GivingWayAlpha;
    fade.blocksHits = _keepsTouch || !_sparksUnder.empty();
    FadeGroup::Fade(style, fade);
}
