/*
 * Shapes, tints, orders and restores the picture of an object as it passes through its lives.
 * `Bind` finds the parts and, once for a skin and its clones, grows the pictures and fits the box.
 * `Initialize` then puts the skin under its host and records each part, and `OnRecycle` plays that
 * record back for the next life. Apart from this, a change of parent makes the skin swap its main
 * sprite for a held version or back, with `_unheld` serving both as the saved picture and as the
 * flag that the swap is on.
 */
#include "board/objects/skins/ObjectSkin.h"

#include <algorithm>

#include "base/Ambient.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/BnWSpriteRenderer.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectAnimatorController.h"
#include "board/objects/skins/SkinSprite.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/pools/CampPoolItemContainer.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/SpriteIndex.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/scene/Properties.h"
#include "engine/widgets/Canvas.h"
#include "save/objects/SCampObjectData.h"

REGISTER_COMPONENT(ObjectSkin);
REGISTER_COMPONENT(BnWSpriteRenderer);

namespace {

/// A worn picture is drawn this much larger than the box that is touched, so that a thing reads at a glance from the
/// usual zoom while a finger just past its cell still picks the neighbour there.
constexpr float DrawnLarger = 1.2f;

}  // namespace

Vec4 SkinColorOf(SkinColorType type) {
    switch (type) {
        case SkinColorType::DEAD: return GameConst::SKIN_COLOR_DEAD;
        case SkinColorType::COMPLETE_DEAD: return GameConst::SKIN_COLOR_COMPLETE_DEAD;
        case SkinColorType::BLACK: return GameConst::SKIN_COLOR_BLACK;
        default: return GameConst::SKIN_COLOR_NORMAL;
    }
}

void ObjectSkin::Configure(const Properties& properties) {
    properties.Read("isMissing", _isMissing);
    properties.Read("drawnLarger", _isDrawnLarger);
    properties.Read("fitBox", _isBoxFitted);
}

void ObjectSkin::CopyState(const Component& original) {
    const auto& skin = static_cast<const ObjectSkin&>(original);
    // A clone comes from a skin that may already be grown and fitted. Without this flag its own
    // `Bind` would grow it again, to 1.2 × 1.2 = 1.44 times the made size.
    _isShaped = skin._isShaped;
    _isDrawnLarger = skin._isDrawnLarger;
}

void ObjectSkin::Bind() {
    _renderers = Object().GetComponentsInChildren<BnWSpriteRenderer>(Search::All);
    _animatorSelf = Optional<Animator>();
    _aniController = Optional<ObjectAnimatorController>();
    _lockImg = Optional("imgLock");
    _pivotEffIdle = Optional("pivotEffIdle");
    _attention = Optional("EffLumoraAttention");
    _selectedHighlight = Optional("Img_select");
    _innerPivot = Optional("InnerObject_Pivot");
    if (!std::exchange(_isShaped, true)) {
        // Growing comes before fitting, because a fitted box is measured from the pictures at
        // their drawn size.
        if (_isDrawnLarger) DrawLarger();
        if (!FitBox()) {
            if (Object().GetComponent<BoxCollider>()) {
                SRLog::LogErrorFormat("the skin {} shows no picture to fit its box to", Object().Name());
            } else {
                SRLog::LogErrorFormat("the skin {} has no box to fit", Object().Name());
            }
        }
    }
}

bool ObjectSkin::FitBox() {
    return !_isBoxFitted || FitSkinBox(Object(), TryGetAllSpriteRenderers());
}

void ObjectSkin::DrawLarger() {
    // Only the pictures grow: the box on the root is left as it is. A widget over the picture moves up with it but
    // keeps its size, as a widget elsewhere on the board has.
    if (const auto renderer = Object().GetComponent<SpriteRenderer>()) {
        // The root grows by its renderer's size and not by its scale, which would also enlarge the
        // box and everything below the root.
        renderer->SetSize(renderer->Size() * DrawnLarger);
    }
    // Moving each child by the same factor keeps it in place on the grown picture: (10, 20)
    // becomes (12, 24), while z stays for depth. Deeper objects need no step of their own, as they
    // inherit the scale of the child above them.
    for (SceneObject* child : Object().Children()) {
        const Vec3 position = child->LocalPosition();
        child->SetLocalPosition(Vec3(Vec2(position) * DrawnLarger, position.z));
        if (!child->GetComponent<Canvas>()) child->SetLocalScale(child->LocalScale() * DrawnLarger);
    }
}

void ObjectSkin::Initialize(CampObjectBase& host) {
    _campObject = host;
    Object().SetParent(host.Pivot());
    Object().SetLocalPosition(Vec3(0));
    if (!_renderers.empty()) _baseColor = _renderers.front()->GetColor();
    SetTouchable(true);
    ShowEffIdle(false);
    ShowAttention(false);
    ShowForgottenStatueSelectedHighlight(false);

    // The record is taken after the effects and highlights above are hidden, so a recycled skin
    // comes back with them hidden. Clearing first drops what an earlier life left.
    _parts.clear();
    RememberParts(Object());
}

void ObjectSkin::InitializeRelic(SceneObject& pivot, int relicId) {
    // Set before the move, since a change of parent asks `IsHeldUp`, which answers false at once
    // for a relic. No parts are recorded here, unlike in `Initialize`.
    _relicId = relicId;
    Object().SetParent(pivot);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalScale(1);
    Object().SetRotation(0);
}

void ObjectSkin::WearSprite(const Sprite& sprite) {
    // The box is fitted to the picture at its own size, not at the size that a picture worn before was drawn at.
    const Handle<SpriteRenderer> renderer = GetSpriteRenderer();
    renderer->SetSize(sprite.Size());
    SetSkinSprite(Object(), sprite);
    // A sprite of 100 by 80 leaves the box at 100 by 80 and is drawn at 120 by 96. `ReachBoxToTop`
    // has to follow, because it reads this drawn size.
    renderer->SetSize(sprite.Size() * DrawnLarger);
    ReachBoxToTop(*renderer);
    _isDrawnLarger = true;
}

void ObjectSkin::ReachBoxToTop(const SpriteRenderer& renderer) {
    // Above the thing there is no neighbour to leave a touch to, so the box rises to the top of the picture as it is
    // drawn: a tree's crown answers as its foot does. Its width and its foot stay.
    const Handle<BoxCollider> box = Object().GetComponent<BoxCollider>();
    if (!box) return;
    // Brings the picture into the skin's own space, the space in which the box's offset and size
    // are given.
    const Rect drawn = (Object().LocalToWorld().Inverse() * renderer.Placement()).Bounds(renderer.LocalRect());
    const Rect touched = Rect::Around(box->Offset(), box->Size());
    if (drawn.max.y <= touched.max.y) return;
    // With a box from -50 to 50 and a picture drawn from -60 to 60, the height becomes 110 and the
    // centre 5, so the box runs from -50 to 60 and its foot has not moved.
    box->SetSize({touched.Size().x, drawn.max.y - touched.min.y});
    box->SetOffset({touched.Centre().x, (drawn.max.y + touched.min.y) / 2});
}

void ObjectSkin::RememberParts(SceneObject& object) {
    const Handle<SpriteRenderer> renderer = object.GetComponent<SpriteRenderer>();
    // An object without a renderer gets a blank tint and order 0 as fillers; `OnRecycle` applies
    // these two fields only where it finds a renderer.
    _parts.push_back({object, object.IsActiveSelf(), object.LocalPosition(), object.LocalScale(),
                      object.LocalRotation(), renderer ? renderer->GetColor() : Color(),
                      renderer ? renderer->SortingOrder() : 0});
    for (SceneObject* child : object.Children()) RememberParts(*child);
}

void ObjectSkin::OnRecycle() {
    PutHeldLookAway();  // whatever became of the thing, the pooled skin's next life shows its own picture
    // Nothing was recorded since the last recycle, so there is nothing to put back.
    if (_parts.empty()) return;
    // Must run while `_parts` is still filled: it tells the skin's own objects from added ones by
    // that list, which the loop below empties.
    RemoveStrangers(Object());
    for (const Part& part : std::exchange(_parts, {})) {
        // A part that was destroyed during the life is passed over.
        if (!part.object) continue;
        part.object->SetActive(part.isActive);
        part.object->SetLocalPosition(part.position);
        part.object->SetLocalScale(part.scale);
        part.object->SetLocalRotation(part.rotation);
        if (const auto renderer = part.object->GetComponent<SpriteRenderer>()) {
            renderer->SetColor(part.tint);
            renderer->SetSortingOrder(part.order);
        }
    }
    SetColor(GameConst::SKIN_COLOR_NORMAL);
    // Comes last, since the fit depends on which parts are active and where they stand.
    FitBox();
}

void ObjectSkin::RemoveStrangers(SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        // An own part is searched further, as something may have been hung below it. A stranger
        // goes with all that is under it, back to its pool if it came from one.
        if (std::ranges::any_of(_parts, [&](const Part& part) { return part.object.Get() == child; })) {
            RemoveStrangers(*child);
        } else if (const auto pooled = child->GetComponent<CampPoolItemContainer>()) {
            pooled->Release();
        } else {
            child->DestroyImmediate();
        }
    }
}

void ObjectSkin::Show(bool show) {
    Object().SetActive(show);
    // Started after activation, and needed each time, because being disabled stops the idle
    // routine.
    if (show) PlayIDLE();
}

void ObjectSkin::PlayIDLE() {
    if (_aniController) _aniController->StartIdle();
}

void ObjectSkin::SetSkinColor(SkinColorType type) {
    ShowEffIdle(type == SkinColorType::NORMAL);
    SetColor(SkinColorOf(type));
}

void ObjectSkin::SetColor(Vec4 color) {
    for (const auto& renderer : _renderers) renderer->SetBnW(color);
}

void ObjectSkin::SetDefaultColor(Color color) {
    for (const auto& renderer : _renderers) renderer->SetColor(color);
}

void ObjectSkin::SetSortOrder(int order) {
    if (!BoardTutorial::Running().IsTutorialAnimationPlay()) ChangeOrderInLayer(order);
}

void ObjectSkin::ChangeOrderInLayer(int order) {
    for (const auto& renderer : _renderers) renderer->SetSortingOrder(order);
}

void ObjectSkin::ShowEffIdle(bool show) {
    ShowPart(_pivotEffIdle, show);
}

void ObjectSkin::ShowAttention(bool show) {
    ShowPart(_attention, show);
}

void ObjectSkin::SetLockImg(bool show) {
    ShowPart(_lockImg, show);
}

void ObjectSkin::ShowForgottenStatueSelectedHighlight(bool show) {
    ShowPart(_selectedHighlight, show);
}

bool ObjectSkin::UpdateInnerObjectLookInverted() {
    if (!_innerPivot) return false;
    const bool isInverted = _campObject && _campObject->IsHasData() && _campObject->Data()->IsLookInverted;
    const Vec2 scale = _innerPivot->LocalScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of -1.5 stays -1.5
    // while inverted and returns to 1.5 otherwise. A skin with no host or no record counts as not
    // inverted.
    _innerPivot->SetLocalScale({isInverted ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
    return true;
}

void ObjectSkin::SetTouchable(bool isTouchable) {
    for (const auto& collider : Object().GetComponentsInChildren<Collider>(Search::All)) {
        collider->SetEnabled(isTouchable);
    }
}

bool ObjectSkin::SetAnimationBool(std::string_view key, bool value) {
    if (!_animatorSelf) return false;
    _animatorSelf->SetBool(key, value);
    return true;
}

bool ObjectSkin::SetAnimationTrigger(std::string_view key) {
    if (!_animatorSelf) return false;
    _animatorSelf->SetTrigger(key);
    return true;
}

Handle<SpriteRenderer> ObjectSkin::GetSpriteRenderer() const {
    if (!_renderers.empty()) return _renderers.front();
    // Reached when no `BnWSpriteRenderer` was found; the result may be null, which callers here
    // mostly test for.
    return Object().GetComponentInChildren<SpriteRenderer>(Search::All);
}

void ObjectSkin::OnParentChanged(Keep) {
    RefreshHeldLook();
}

bool ObjectSkin::IsHeldUp() const {
    if (_relicId != NoRelic) return false;
    const Handle<SceneObject> parent = Object().Parent();
    const Handle<RoruzeBase> creature = parent ? parent->GetComponentInParents<RoruzeBase>() : nullptr;
    const Handle<CreatureSkin> worn = creature ? creature->Skin() : nullptr;
    // When the item pivot is the creature skin's own object, everything under that skin would lie
    // within it, so that case does not count as holding.
    return worn && &worn->GetItemPivot() != &worn->Object() && Object().IsWithin(worn->GetItemPivot());
}

void ObjectSkin::RefreshHeldLook() {
    const Handle<SpriteRenderer> renderer = GetSpriteRenderer();
    if (!renderer) return;
    const bool isHeld = IsHeldUp();
    // Leaving when nothing changed keeps `_unheld` from being overwritten with the held picture on
    // a further move.
    if (isHeld == IsHeldLookShown()) return;
    if (!isHeld) {
        PutHeldLookAway();
        return;
    }
    const SpriteLibrary* library = Ambient<SpriteLibrary>::TryGet();
    const Sprite& shown = renderer->GetSprite();
    // The held version is looked up by the shown sprite's name plus a suffix. With no library, no
    // picture or no such entry, the skin keeps what it shows.
    const Sprite held = library && shown ? library->Find(shown.Name() + SpriteIndexEntry::HeldSuffix) : Sprite();
    if (!held) return;
    // Saved before the swap, because `shown` may refer to the renderer's own sprite.
    _unheld = shown;
    renderer->SetSprite(held);
}

void ObjectSkin::PutHeldLookAway() {
    if (!IsHeldLookShown()) return;
    const Handle<SpriteRenderer> renderer = GetSpriteRenderer();
    // A picture put on since, as a downloaded one, is the thing's own now and stays.
    if (renderer && renderer->GetSprite().Name() == _unheld.Name() + SpriteIndexEntry::HeldSuffix) {
        renderer->SetSprite(_unheld);
    }
    // Cleared even when the picture was left alone, so that the held look counts as ended.
    _unheld = {};
}

Sprite ObjectSkin::GetSprite() const {
    const Handle<SpriteRenderer> renderer = GetSpriteRenderer();
    return renderer ? renderer->GetSprite() : Sprite();
}

std::optional<Rect> ObjectSkin::TryGetSkinRect() const {
    const Handle<SpriteRenderer> renderer = GetSpriteRenderer();
    if (!renderer || !renderer->GetSprite()) return std::nullopt;
    return renderer->LocalRect();
}

std::vector<Handle<SpriteRenderer>> ObjectSkin::TryGetAllSpriteRenderers() const {
    return Object().GetComponentsInChildren<SpriteRenderer>(Search::All);
}
