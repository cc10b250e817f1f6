/*
 * Stages a skin in a container far from the other displays and copies what a private camera sees
 * into the image. TrySetObject fetches the skin, measures it and places it before the camera; from
 * then on Update takes a picture whenever enough real time has passed. The measured size sets both
 * the texture and the camera's view, so it must be known before the first picture. The container,
 * the skin's parent and the camera are made on first need and reused for later skins.
 */
#include "ui/icons/UIObjectSkinDisplay.h"

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/RenderSystem.h"
#include "engine/drawing/RenderTexture.h"
#include "engine/routines/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(UIObjectSkinDisplay);

namespace {

constexpr float CameraSize = 1.5f;
constexpr double IdleAgainSeconds = 0.1;
constexpr Color Invisible{0, 0, 0, 0};
constexpr Color Opaque{1, 1, 1, 1};
/// Each display's scene stands this far from the last, so that no camera sees another display's skin.
constexpr float ContainerSpacing = 4096;

}  // namespace

void UIObjectSkinDisplay::Bind() {
    _img = Require<Image>();
}

void UIObjectSkinDisplay::OnEnable() {
    // Nothing shows until the first picture.
    _img->SetColor(Invisible);
}

void UIObjectSkinDisplay::OnDisable() {
    // Also drops a pending SetIdleAgain, which runs as a routine of this component.
    StopAllRoutines();
    _timeSinceLastRender = 0;
}

void UIObjectSkinDisplay::OnDestroy() {
    // The skin and the camera go with their container.
    if (_container) _container->Destroy();
}

bool UIObjectSkinDisplay::TrySetObject(int targetid, const IconManager::VariantAction& variantAction) {
    // The old skin goes first, so after a failed lookup there is no target and Update takes no
    // more pictures.
    DestroyObject();
    const Handle<SceneObject> skin =
        Utils::IsObjectID(targetid) ? TryGetObjectSkin(targetid, variantAction) : TryGetCreatureSkin(targetid);
    if (!skin) return false;

    // Measured upright at the world's origin, where the frame's position is its offset.
    skin->SetParent(nullptr);
    skin->SetLocalPosition(Vec3(0));
    skin->SetLocalRotation(0);
    skin->SetLocalScale(1);
    // Any variant has been applied by now, so the size is that of the dressed skin. It is not
    // measured again while this skin is shown.
    const IconManager::Measure measure = ObjectUIManager::TryGetObjectOptimizedSize(*skin);
    _targetSize = measure.size;
    _offset = measure.offset;
    skin->SetParent(ObjectPos());
    skin->SetLocalPosition(Vec3(measure.OriginFor(Vec2(0)), 0));
    skin->SetLocalRotation(0);
    skin->SetLocalScale(1);
    // The camera draws this layer alone, so a child left on another layer would be missing from
    // the picture.
    skin->SetLayerOfTree(Layer(LayerName));
    _targetObject = skin;
    return true;
}

Handle<SceneObject> UIObjectSkinDisplay::TryGetObjectSkin(int targetid,
                                                          const IconManager::VariantAction& variantAction) {
    // Cleared before the lookup, so that a failure leaves no size behind from the skin shown
    // before.
    _targetSize = _offset = Vec2(0);
    const auto spec = Global::SpecMgr().TryGetObjectSpec(targetid);
    if (!spec) {
        SRLog::LogErrorFormat("UIObjectSetter / GetObjectSkin / 오브젝트 스펙 없음 => {}", targetid);
        return nullptr;
    }
    const auto skin = CampEngine::Mod_BindedAssetMgr().GetObjectSkinWithoutCollider(spec->SkinName, spec->Level,
                                                                                    spec->IsUsingCommonRss);
    if (!skin) {
        SRLog::LogErrorFormat("UIObjectSetter / GetObjectSkin / 오브젝트 스킨 없음 => {}", targetid);
        return nullptr;
    }
    SceneObject& figure = skin->Object();
    if (!IconManager::KeepsLockScale(spec->ConsumeType)) {
        // Skins without a part of this name are left as they are.
        if (const auto lock = figure.Find("Lock_scale")) lock->SetActive(false);
    }
    if (variantAction) variantAction(figure);
    return figure;
}

Handle<SceneObject> UIObjectSkinDisplay::TryGetCreatureSkin(int targetid) {
    _targetSize = _offset = Vec2(0);
    const auto spec = Global::SpecMgr().TryGetCreatureSpec(targetid);
    if (!spec) {
        SRLog::LogErrorFormat("UIObjectSetter / GetCreatureSkin / 크리쳐 스펙 없음 => {}", targetid);
        return nullptr;
    }
    const auto skin = CampEngine::Mod_BindedAssetMgr().GetCreatureSkinWithoutCollider(spec->SkinName, spec->Level);
    if (!skin) {
        SRLog::LogErrorFormat("UIObjectSetter / GetCreatureSkin / 크리쳐 스킨 없음 => {}", targetid);
        return nullptr;
    }
    skin->SetAnimBool("idle", true);
    StartRoutine(SetIdleAgain(skin->Object()));
    return skin->Object();
}

Routine UIObjectSkinDisplay::SetIdleAgain(Handle<SceneObject> skin) {
    // The animator may not have entered its first state yet.
    co_await RealSeconds(IdleAgainSeconds);
    // The skin may have been replaced and destroyed during the wait.
    if (!skin) co_return;
    if (const auto creature = skin->GetComponent<CreatureSkin>()) creature->SetAnimBool("idle", true);
}

void UIObjectSkinDisplay::Release() {
    // The camera and the image let go of the texture before it returns to the pool, where another
    // user may get it. The container and the camera stay for the next TrySetObject.
    if (_targetCamera) _targetCamera->SetTargetTexture(nullptr);
    if (_texture) {
        _img->SetSprite({});
        RenderSystem::Current().ReleaseTemporary(std::exchange(_texture, nullptr));
    }
    DestroyObject();
}

void UIObjectSkinDisplay::DestroyObject() {
    // Destroyed at once, because the next skin goes under the same parent and a late removal could
    // put both in one picture.
    if (_targetObject) _targetObject->DestroyImmediate();
    _targetObject = nullptr;
}

void UIObjectSkinDisplay::Update() {
    if (!_targetObject) return;
    _timeSinceLastRender += Time::RealDelta();
    // The time left over is dropped, not carried on. At 60 frames a second two frames make 0.033,
    // below 1/24 = 0.042, and the third makes 0.05, so every third frame takes a picture.
    if (_timeSinceLastRender <= _timeBetweenFrames) return;
    _timeSinceLastRender = 0;
    CaptureFrame();
}

void UIObjectSkinDisplay::CaptureFrame() {
    RenderSystem& system = RenderSystem::Current();
    // The image shows the last picture until this one is taken, so it goes back to the pool only now.
    std::shared_ptr<RenderTexture> shown = std::exchange(_texture, system.TemporaryTexture(Vec2Int(_targetSize)));
    Camera& camera = TargetCamera();
    // An orthographic size is half the height in view: a skin 200 units high gives 100, and with a
    // texture 200 pixels high one unit covers one pixel.
    camera.SetOrthographicSize(_targetSize.y / 2);
    camera.SetTargetTexture(_texture);
    camera.Render();
    // Undoes the invisible colour that OnEnable set, now that there is a picture to show.
    _img->SetColor(Opaque);
    _img->SetSprite(_texture->AsSprite());
    system.ReleaseTemporary(std::move(shown));
}

SceneObject& UIObjectSkinDisplay::Container() {
    if (_container) return *_container;
    static int made = 0;
    _container = SceneObject::Create("UIObjectSkinDisplay_Container");
    // The count only grows, so places are not reused: the first container stands at x 4096, the
    // second at 8192, both at y -4096.
    _container->SetPosition(Vec2(ContainerSpacing * static_cast<float>(++made), -ContainerSpacing));
    return *_container;
}

SceneObject& UIObjectSkinDisplay::ObjectPos() {
    if (!_objectPos) _objectPos = Container().CreateChild("UIObjectSkinDisplay_ObjectPos");
    return *_objectPos;
}

Camera& UIObjectSkinDisplay::TargetCamera() {
    if (_targetCamera) return *_targetCamera;
    SceneObject& holder = Container().CreateChild("UIObjectSkinDisplay_Camera");
    holder.SetLayer(Layer(LayerName));
    Camera& camera = holder.AddComponent<Camera>();
    // It draws only when a picture is taken.
    camera.SetEnabled(false);
    camera.SetBackground(Invisible);
    // Only a starting value; CaptureFrame sets the size from the skin before it renders.
    camera.SetOrthographicSize(CameraSize);
    camera.SetLayerMask(Layer(LayerName).Mask());
    _targetCamera = camera;
    return camera;
}
