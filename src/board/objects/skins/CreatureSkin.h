#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Animator;
class CampPoolItemContainer;
class CreatureHarvestGauge;
class ObjectSkin;
class RoruzeBase;
class Sprite;
class SpriteRenderer;

/// The look of a creature, on the root of its skin: it plays the body's animation for the creature, carries the
/// pivot where a harvest and the harvest gauge ride, and wears the creature's relic.
///
/// Properties: `isMissing`, `isSpine`. Parts: "pivotWings", "pivotEyes" and "relicPivot", all optional. The box on the
/// root is fitted around all that the skin draws, wings included, so that a creature is touched where it is seen.
class CreatureSkin : public Component {
public:
    /// Makes the default skin show this picture, and be touched where it is.
    void WearSprite(const Sprite& sprite);
    /// This is the stand-by skin, shown while the real one is not downloaded.
    bool IsMissing() const { return _isMissing; }

    /// Puts the skin on the creature's pivot, once for each instance.
    void Initialize(RoruzeBase& creature);
    /// The creature that wears it; empty for a skin that is not worn.
    Handle<RoruzeBase> Creature() const { return _creature; }
    /// The gauge over the creature. A pooled creature takes a new one for each life.
    CreatureHarvestGauge& GaugeController();

    void Show(bool show);
    void SetAnimTrigger(const char* name);
    /// Withdraws a trigger that the animation has not yet taken.
    void ResetAnimTrigger(const char* name);
    void SetAnimBool(const char* name, bool value);
    void PlayAnimation(const char* stateName);
    /// The body's animation now playing; empty without one.
    std::string_view AnimationState() const;
    /// Where a harvest is carried.
    SceneObject& GetItemPivot() const;

    void EquipRelic(int relicId);
    void UnequipRelic();
    /// Closed eyes show while `show` is false.
    void ShowEyes(bool show);
    /// Lets an icon picture show the still sprite of an animated creature.
    void PrepareToSnapshot();
    /// The sprite's box around its pivot; none without a sprite.
    std::optional<Rect> TryGetSkinRect() const;
    std::vector<Handle<SpriteRenderer>> TryGetAllSpriteRenderers() const;
    /// An event of the animation: "hide" hides the skin.
    void AnimEvt(const std::string& evtType);
    void PlayWingAni(bool /*play*/) {}

private:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    void Bind() override;

    /// Sets the box around the drawn pictures at rest, in the skin's own space.
    void FitBox();

    bool _isMissing = false;
    /// Once for the skin and its clones, so that a pooled skin that comes back mid-flap keeps the box of its rest.
    bool _isBoxFitted = false;
    bool _isSpine = false;
    Handle<RoruzeBase> _creature;
    Handle<Animator> _animatorBody;
    Handle<Animator> _animatorWing;
    Handle<SceneObject> _pivotEyes;
    Handle<SceneObject> _pivotItem;
    Handle<SpriteRenderer> _spriteRenderer;
    Handle<SceneObject> _relicPivot;
    Handle<ObjectSkin> _relicSkin;
    Handle<CampPoolItemContainer> _itemHarvestGauge;
    Handle<CreatureHarvestGauge> _gaugeController;
};
