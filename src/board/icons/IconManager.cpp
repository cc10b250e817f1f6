/*
 * Makes flat pictures of objects and creatures and fits them into interface elements, or places a
 * live figure there instead. A request goes by the kind of its id to a lookup by key; on a miss a
 * figure is dressed, measured, photographed and destroyed, and the picture is kept. Card packs
 * skip this and load a finished sprite. The two managers share the dressing and the measuring,
 * which call back and forth between the classes. A figure must be dressed before it is measured,
 * and measured before it is drawn or scaled.
 */
#include "board/icons/IconManager.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/Color.h"
#include "board/engine/CampEngine.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/Snapshot.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/effects/ParticleEmitter.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "net/content/AddressableManager.h"

namespace {

/// A key of the kept pictures, from one of the key patterns.
template <typename... Args>
std::string Key(fmt::format_string<Args...> pattern, const Args&... args) {
    // Object 1200 in its locked look gives "1200_1" and creature 1200 gives "1200", so both kinds
    // can share one map without a clash.
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

// Used both for taking a picture and for sizing the element that shows it. At 1, a size in units
// is also a size in pixels, and Render relies on that when it truncates the measured size.
constexpr float PixelsPerUnit = 1;
// The side that an "IconFrame" covers at local scale 1; at scale 25 it covers 100 units.
constexpr float IconFrameUnits = 4;
// Tiers count from 1 at this id: 400001 loads "CardPack_Tier1" and 400003 loads "CardPack_Tier3".
constexpr int FirstCardPack = 400001;
constexpr int DecorationCount = 4;

/// The box that an interface element had before it first took a picture. Every later picture fits into it, so that a
/// recycled slot or bar does not shrink with each one.
class FittedBox final : public Component {
public:
    std::optional<Vec2> box;
};

void Deactivate(const SceneObject& figure, std::string_view path) {
    if (const auto part = figure.Find(path)) part->SetActive(false);
}

void TintPart(const SceneObject& figure, std::string_view path, Color color) {
    if (const auto part = figure.Find(path)) {
        if (const auto renderer = part->GetComponent<SpriteRenderer>()) renderer->SetColor(color);
    }
}

/// The dyes of the creature camp show their colour and their ornament.
void DressDye(const SceneObject& figure, int objectID) {
    const auto spec = Global::SpecMgr().TryGetCreatureObjectSpec(objectID);
    if (!spec) return;
    // The spec holds the colour without its "#". If it does not parse, the parts keep the colours
    // they came with.
    if (const auto color = Color::TryParse("#" + spec->DyeColor_0)) {
        TintPart(figure, "Img_Color", *color);
        TintPart(figure, "Deco_Tag/Img_Color", *color);
    }
    // Decoration 0 means no ornament, and the whole tag goes. Otherwise the one part with the
    // matching number is shown: 3 leaves only "Img_Deco_3" on, and a number above 4 leaves none.
    if (spec->DyeDecoration == 0) return Deactivate(figure, "Deco_Tag");
    for (int i = 1; i <= DecorationCount; ++i) {
        if (const auto deco = figure.Find(fmt::format("Deco_Tag/Deco/Img_Deco_{}", i))) {
            deco->SetActive(i == spec->DyeDecoration);
        }
    }
}

void StopParticles(const SceneObject& figure) {
    for (const auto& emitter : figure.GetComponentsInChildren<ParticleEmitter>(Search::All)) {
        emitter->Object().SetActive(false);
    }
}

}  // namespace

void IconManager::CorvantaAwake() {
    SingletonForGameObject::CorvantaAwake();
    Init();
}

// Takes effect only once. The picture lookups call it too, so they work before the component
// awakes, and the later call on awaking does not empty what they have kept.
void IconManager::Init() {
    if (std::exchange(_bInit, true)) return;
    _dicImages.clear();
}

void IconManager::SetIconIntoImage(Image& target, int targetid_) {
    SetIconIntoImage(target, targetid_, 0, 0, true);
}

// Fractions are cut off: 64.9 asks for 64, and 0.5 becomes 0, which stands for the element's own
// box.
void IconManager::SetIconIntoImage(Image& target, int targetid_, float desiredx, float desiredy) {
    SetIconIntoImage(target, targetid_, static_cast<int>(desiredx), static_cast<int>(desiredy), true);
}

// An id that is neither an object's nor a card pack's is taken for a creature's. Without a picture
// the sprite is cleared, so that a reused element does not go on showing its former one.
void IconManager::SetIconIntoImage(Image& target, int targetid_, int desiredx, int desiredy, bool isLock) {
    std::optional<Sprite> picture;
    if (Utils::IsObjectID(targetid_)) {
        picture = TryGetObjectIconByID(targetid_, isLock);
    } else if (Utils::IsCardPackID(targetid_)) {
        picture = TryGetCardPackIconByID(targetid_);
    } else {
        picture = TryGetCreatureIconByID(targetid_);
    }
    if (!picture) return target.SetSprite({});
    SetSpriteIntoImage(target, *picture, desiredx, desiredy);
}

// An id of another kind is only logged and leaves the element as it was, whereas a failed lookup
// clears it.
void IconManager::SetObjectIconIntoImageWithVariant(Image& target, int targetid_, const VariantAction& variantAction,
                                                    float desiredx, float desiredy) {
    if (!Utils::IsObjectID(targetid_)) {
        return SRLog::LogErrorFormat("Failed IconManager::SetObjectIconIntoImageWithVariant : targetid_ => {}",
                                     targetid_);
    }
    const auto picture = TryGetObjectIconByID(targetid_, true, variantAction);
    if (!picture) return target.SetSprite({});
    SetSpriteIntoImage(target, *picture, static_cast<int>(desiredx), static_cast<int>(desiredy));
}

std::optional<Sprite> IconManager::TryGetIconImage(int targetid_, bool isLock) {
    if (Utils::IsObjectID(targetid_)) return TryGetObjectIconByID(targetid_, isLock);
    if (Utils::IsCardPackID(targetid_)) return TryGetCardPackIconByID(targetid_);
    return TryGetCreatureIconByID(targetid_);
}

// A missing spec and a figure that cannot be made or drawn end in the same log entry and an empty
// result.
std::optional<Sprite> IconManager::TryGetObjectIconByID(int id_, bool isLock, const VariantAction& variantAction) {
    const auto spec = Global::SpecMgr().TryGetObjectSpec(id_);
    auto picture = spec ? TryGetObjectImage(*spec, isLock, variantAction) : std::nullopt;
    if (!picture) SRLog::LogErrorFormat("Not found TryGetObjectIconByID : targetid_ => {}", id_);
    return picture;
}

std::optional<Sprite> IconManager::TryGetCreatureIconByID(int id_) {
    const auto spec = Global::SpecMgr().TryGetCreatureSpec(id_);
    auto picture = spec ? TryGetCreatureImage(*spec) : std::nullopt;
    if (!picture) SRLog::LogErrorFormat("Not found TryGetCreatureIconByID : targetid_ => {}", id_);
    return picture;
}

std::optional<Sprite> IconManager::TryGetCardPackIconByID(int id_) {
    const auto asset = Global::AddressableManager().LoadAsset<Sprite>(
        fmt::format("CardPack_Tier{}", id_ - FirstCardPack + 1), /*logError=*/true);
    if (!asset) return std::nullopt;
    return *asset;
}

// Only successes are kept: after a failure, the next request tries to make the figure again.
std::optional<Sprite> IconManager::TryGetObjectImage(const ObjectSpec& spec, bool isLock,
                                                     const VariantAction& variantAction) {
    Init();
    const std::string key = Key(OBJECT_KEY_FORMAT, spec.ObjectID, isLock ? 1 : 0);
    if (const auto it = _dicImages.find(key); it != _dicImages.end()) return it->second;
    const auto figure = DressObjectFigure(spec, isLock, variantAction);
    if (!figure) return std::nullopt;
    return Render(*figure, key);
}

std::optional<Sprite> IconManager::TryGetCreatureImage(const CreatureSpec& spec) {
    Init();
    const std::string key = Key(CREATURE_KEY_FORMAT, spec.CreatureID);
    if (const auto it = _dicImages.find(key); it != _dicImages.end()) return it->second;
    const auto skin = CampEngine::Mod_BindedAssetMgr().GetCreatureSkinWithoutCollider(spec.SkinName, spec.Level);
    if (!skin) return std::nullopt;
    skin->ShowEyes(true);
    skin->PrepareToSnapshot();
    return Render(skin->Object(), key);
}

// Uses up `figure`: it is gone afterwards, whether or not a picture came of it. Its place, turn
// and scale under this manager are reset first, because the measuring works with world positions
// and scales.
std::optional<Sprite> IconManager::Render(SceneObject& figure, const std::string& key) {
    figure.SetParent(Object());
    figure.SetLocalPosition(Vec3(0));
    figure.SetLocalRotation(0);
    figure.SetLocalScale(1);
    const Measure measure = TryGetOptimizedSize(figure);
    const Vec2 origin = Vec2(figure.Position());
    // A measured 80.7 by 40.2 becomes 80 by 40 pixels. A side below 1 gives no picture, as for a
    // figure without sprites.
    const Vec2 pixels = glm::trunc(measure.size);
    Sprite picture;
    if (pixels.x >= 1 && pixels.y >= 1) {
        // The picture is taken around the middle of what the figure covers.
        picture = Snapshot(figure, Rect::Around(origin + measure.from + measure.offset, pixels), key, PixelsPerUnit);
    }
    // Comes after the snapshot, which needs the figure, and before the check, so that the failing
    // path does not leave it in the scene.
    figure.DestroyImmediate();
    if (!picture) return std::nullopt;
    _dicImages.emplace(key, picture);
    return picture;
}

bool IconManager::KeepsLockScale(eConsumeType type) {
    return Utils::IsOpenedWithKey(type);
}

// The caller takes charge of the returned figure and has to destroy it or give it a parent. The
// variant comes last, so it can change what the lock and the dye have set.
Handle<SceneObject> IconManager::DressObjectFigure(const ObjectSpec& spec, bool isLock,
                                                   const VariantAction& variantAction) {
    const auto skin =
        CampEngine::Mod_BindedAssetMgr().GetObjectSkinWithoutCollider(spec.SkinName, spec.Level, spec.IsUsingCommonRss);
    if (!skin) return nullptr;
    skin->SetLockImg(isLock);
    SceneObject& figure = skin->Object();
    if (!KeepsLockScale(spec.ConsumeType)) Deactivate(figure, "Lock_scale");
    if (spec.ConsumeType == eConsumeType::CREATURE_CAMP_DYE) DressDye(figure, spec.ObjectID);
    if (variantAction) variantAction(figure);
    return figure;
}

// Switches the emitters off on the figure itself, although it is passed as const, so a figure
// meant to keep its particles has to be measured through ObjectUIManager.
IconManager::Measure IconManager::TryGetOptimizedSize(const SceneObject& figure) {
    StopParticles(figure);
    return ObjectUIManager::TryGetObjectOptimizedSize(figure);
}

IconManager::Measure ObjectUIManager::TryGetObjectOptimizedSize(const SceneObject& figure) {
    if (const auto frame = figure.Find("IconFrame")) {
        // The frame's world position goes in as the offset, and `from` takes the figure's origin
        // away again. The sum of origin, `from` and offset is thus the frame's position, just as
        // it is the box's middle when measuring by sprites.
        return {IconFrameUnits * frame->LocalScale(), Vec2(frame->Position()), -Vec2(figure.Position())};
    }
    return IconManager::TryGetOptimizedSize2(figure);
}

IconManager::Measure IconManager::TryGetOptimizedSize2(const SceneObject& figure) {
    // The box starts as a point at the figure's origin, so that it always reaches back to it.
    const Vec2 origin = Vec2(figure.Position());
    Rect box{origin, origin};
    std::optional<Vec2> firstCentre;
    for (const auto& renderer : figure.GetComponentsInChildren<SpriteRenderer>()) {
        if (!renderer->GetSprite()) continue;
        // The picture's rectangle at the renderer's place and scale; turning and mirroring leave it as it is.
        const SceneObject& part = renderer->Object();
        const Rect picture = renderer->LocalRect();
        const Vec2 from = Vec2(part.Position()) + picture.min * part.Scale();
        const Vec2 to = Vec2(part.Position()) + picture.max * part.Scale();
        box = box.Including(from).Including(to);
        // The first renderer with a sprite is the point of reference. Say the origin is (0, 0),
        // the first sprite spans (-10, 0) to (10, 30) and a second (10, 0) to (30, 10). The box is
        // 40 by 30 with its middle at (10, 15), so `from` is (0, 15) and the offset is (10, 0).
        if (!firstCentre) firstCentre = (from + to) / 2.0f;
    }
    // Without any sprite the box stays a point and all three values are zero; callers have to
    // expect a size of zero.
    Measure measure{box.Size()};
    if (firstCentre) {
        measure.offset = box.Centre() - *firstCentre;
        measure.from = *firstCentre - origin;
    }
    StopParticles(figure);
    return measure;
}

void IconManager::SetSpriteIntoImage(Image& target, const Sprite& picture, int desiredx, int desiredy) {
    Widget& element = target.GetWidget();
    auto& fitted = target.Object().GetOrAddComponent<FittedBox>();
    // Take an element of 100 by 80 and a picture of 200 by 100: the scale becomes 0.5, and the
    // element now covers 100 by 50. Read again for the next picture, that would be the new limit,
    // so the first value is stored.
    if (!fitted.box) fitted.box = element.Size() * target.Object().LocalScale();
    Vec2 box = *fitted.box;
    // A desired size replaces the box for this call only, and each axis by itself; 0 keeps the
    // stored one.
    if (desiredx != 0) box.x = static_cast<float>(desiredx);
    if (desiredy != 0) box.y = static_cast<float>(desiredy);

    const Vec2 size = picture.Size() * PixelsPerUnit;
    target.SetSprite(picture);
    element.SetSize(size);
    if (size.x <= 0 || size.y <= 0) return;
    // The smaller ratio keeps the proportions and lets the picture fit on both axes.
    target.Object().SetLocalScale(std::min(box.x / size.x, box.y / size.y));
}

void ObjectUIManager::SetObjectIntoImage(Image& target, int targetid_, const IconManager::VariantAction& variantAction,
                                         int desiredx, int desiredy, bool isLock) {
    // The element's own picture is made fully transparent, so that only the figure below the pivot
    // is seen.
    target.SetPlainColor(Color(1, 1, 1, 0));
    Handle<SceneObject> pivot = target.Object().Find("Pivot");
    if (!pivot) {
        pivot = target.Object().CreateChild("Pivot");
    } else {
        for (SceneObject* child : pivot->Children()) {
            // Only children with a skin are removed; others below the pivot stay. This happens
            // before the id is checked, so a bad id leaves no earlier figure behind.
            if (child->GetComponent<ObjectSkin>() || child->GetComponent<CreatureSkin>()) child->DestroyImmediate();
        }
    }

    if (!Utils::IsObjectID(targetid_)) {
        // A creature has no live figure in the interface: the element stays empty.
        if (!Global::SpecMgr().TryGetCreatureSpec(targetid_)) {
            SRLog::LogErrorFormat("Not found SetObjectIntoImage : targetid_ => {}", targetid_);
        }
        return;
    }
    const auto spec = Global::SpecMgr().TryGetObjectSpec(targetid_);
    if (!spec) return SRLog::LogErrorFormat("Not found SetObjectIntoImage : targetid_ => {}", targetid_);
    const auto figure = IconManager::DressObjectFigure(*spec, isLock, variantAction);
    if (!figure) return;

    // Measured where it was made, before the pivot's scale from an earlier figure can enlarge it.
    const IconManager::Measure measure = TryGetObjectOptimizedSize(*figure);
    // Read afresh each time, with no stored box: here the pivot is scaled and not the element, so
    // the element's size does not change from one figure to the next.
    Vec2 box = target.GetWidget().Size() * target.Object().LocalScale();
    if (desiredx != 0) box.x = static_cast<float>(desiredx);
    if (desiredy != 0) box.y = static_cast<float>(desiredy);
    // A figure of 100 by 200 in a box of 50 by 50 gets min(0.5, 0.25) = 0.25. With nothing
    // measured the scale is 1, which avoids a division by zero.
    const float scale =
        measure.size.x > 0 && measure.size.y > 0 ? std::min(box.x / measure.size.x, box.y / measure.size.y) : 1.0f;
    pivot->SetLocalScale(scale);
    // The offset is in the figure's units, while the pivot's position is outside its own scale,
    // hence the factor.
    pivot->SetLocalPosition(Vec3(-scale * measure.offset, 0));
    figure->SetParent(pivot);
    // Set after the change of parent, so that the figure's size under the pivot comes from the
    // pivot's scale alone.
    figure->SetLocalScale(1);
    figure->SetLocalPosition(Vec3(Vec2(1) - measure.from, 1));
    figure->SetLayerOfTree(Layer("ObjectOnUI"));
}

REGISTER_COMPONENT(IconManager);
REGISTER_COMPONENT(ObjectUIManager);
