#pragma once

#include <functional>
#include <memory>

#include "board/icons/IconManager.h"
#include "engine/scene/Component.h"

class Camera;
class Image;
class RenderTexture;

/// Shows a live, moving picture of an object's or a creature's skin in the image on its object. The skin stands
/// before a camera of its own, on a layer that no other camera sees, and is photographed 24 times a second.
class UIObjectSkinDisplay final : public Component {
public:
    static constexpr int TEXTURE_SIZE = 256;
    static constexpr const char* LayerName = "UIObjectSkinDisplay";

    /// Replaces the skin shown by that of an object or, for any other id, a creature. `variantAction` dresses an
    /// object's skin before it is measured. False when there is no such skin.
    bool TrySetObject(int targetid, const IconManager::VariantAction& variantAction = {});
    /// Gives the picture back and destroys the skin shown.
    void Release();
    void DestroyObject();

    /// The skin shown, if any.
    Handle<SceneObject> TargetObject() const { return _targetObject; }
    /// The size of the picture, in units of the world and pixels of the texture alike.
    Vec2 TargetSize() const { return _targetSize; }

private:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    Handle<SceneObject> TryGetObjectSkin(int targetid, const IconManager::VariantAction& variantAction);
    Handle<SceneObject> TryGetCreatureSkin(int targetid);
    Routine SetIdleAgain(Handle<SceneObject> skin);
    void CaptureFrame();
    SceneObject& Container();
    SceneObject& ObjectPos();
    Camera& TargetCamera();

    Handle<Image> _img;
    float _timeBetweenFrames = 1.0f / 24;
    float _timeSinceLastRender = 0;
    Handle<SceneObject> _targetObject;
    Vec2 _targetSize{0};
    Vec2 _offset{0};
    Handle<Camera> _targetCamera;
    Handle<SceneObject> _container;
    Handle<SceneObject> _objectPos;
    /// The picture that the image shows, kept until the next one replaces it.
    std::shared_ptr<RenderTexture> _texture;
};
