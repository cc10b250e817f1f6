#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Renderer;
class SpriteRenderer;

/// The look of a floating object: the picture of one thing it carries and, for a seal bubble, the seal with the
/// sealed thing framed inside it.
///
/// Parts: the optional "icon" (the picture), "seal{1..4}" (a seal per size) and "pivot{1..4}" (where the sealed thing
/// stands in each). Properties: `frames`, the box of the sealed thing for each seal size.
class FloatingObjectSkin final : public Component {
public:
    static constexpr int SealSizes = 4;

    /// The icon of an object, or of a creature, made to fit the bubble.
    void SetSprite(int objectID, bool isLock);
    /// A seal of the size of `objectID`, with `innerObjectID` (an object or a creature) inside.
    void SetSprite_DimensionConsume(int objectID, int innerObjectID);
    void SetMysteriousSeal(int objectID);
    void SetInnerObjectSkin(int innerObjectID);
    void SetInnerCreatureSkin(int creatureID);
    static void SetOrderInLayer(const std::vector<Handle<Renderer>>& renderers, int sortingOrder);

    int SizeIndex() const { return _sizeIndex; }

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void OnRecycle() override { _sizeIndex = 0; }

    /// Into the frame of the current seal size, scaled to fit it or by `fallbackScale` when the skin has no box.
    void Frame(SceneObject& skin, Vec3 localPosition, float fallbackScale);

    Handle<SpriteRenderer> _spriteRenderer;
    std::vector<Handle<SceneObject>> _listMysteriousSeal;
    std::vector<Handle<SceneObject>> _listPivotSkin;
    std::vector<Vec2> _frames;
    int _sizeIndex = 0;
};
