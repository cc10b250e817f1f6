#pragma once

#include <memory>

#include "board/extras/skills/CampSkillBase.h"
#include "board/extras/skills/SkillVisual.h"
#include "data/specs/CurrencyType.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"
#include "net/content/EventPrefType.h"

class Animator;
class CampCell;
class CampObjectBase;
class EventRewardSilhouetteConsume;
class Label;
class ObjectSkin;
class SilhouetteConsume;
struct ObjectSpec;

/// Flies an object given to a silhouette onto the silhouette's cell, and hands it over when the light has shone.
class CampSkillThrowSilhouetteObject final : public CampSkillBase {
public:
    CampSkillThrowSilhouetteObject(CampCell& origin, CampObjectBase& throwobject, SilhouetteConsume& consume);
    CampSkillThrowSilhouetteObject(CampCell& origin, CampObjectBase& throwobject,
                                   EventRewardSilhouetteConsume& consume);

    void UpdateMe(float delta) override;
    /// An object that has landed is still handed over; one in flight is not.
    void Kill() override;

private:
    void ThrowEffect();
    void OnThrowComplete();
    void OnLightComplete();

    CampCell* _origin;
    Handle<CampObjectBase> _throwobject;
    Handle<SilhouetteConsume> _consume;
    Handle<EventRewardSilhouetteConsume> _consume2;
    bool _throwcomplete = false;
    Tween _throwTween;
    Tween _lightTween;
};

/// The same giving, in four timed steps that the camera follows.
class CampSkillThrowSilhouetteObject2 final : public CampSkillBase {
public:
    CampSkillThrowSilhouetteObject2(CampCell& origin, CampObjectBase& throwobject, SilhouetteConsume& consume);

    void UpdateMe(float delta) override;
    /// Cancels the waits, and puts the camera back.
    void Kill() override;

private:
    void RunStep(int step);
    void WaitStep(float seconds, Callback<> then = {});

    CampCell* _origin;
    Handle<CampObjectBase> _throwobject;
    Handle<SilhouetteConsume> _consume;
    int _currentStep = 0;
    bool _bStepDone = true;
    float _originalOrtho = 1000;
    /// The waits and camera moves of the steps.
    Owner _steps;
};

/// On the trail of a mana stone: the stone's own look, and a trail for its level.
class ManaSetter final : public Component {
public:
    void SetSprite(const ObjectSpec& spec);
    void SetOrbLevel(int level);
    void Clear();

private:
    void Bind() override;

    Handle<SceneObject> _trail_123;
    Handle<SceneObject> _trail_456;
    Handle<SceneObject> _trail_789;
    Handle<SceneObject> _spriteContainer;
    Handle<ObjectSkin> _skin;
};

/// Flies the mana of a used stone to the chest island. The mana is credited exactly once, however the flight ends.
class CampSkillMana final : public CampSkillBase {
public:
    float DELAY_BETWEEN_HEALING = 0.01f;

    CampSkillMana(CampCell& origin, int manaAmount, std::shared_ptr<ObjectSpec> hostspec);

    void Ignite() override { _timer = DELAY_BETWEEN_HEALING; }
    void UpdateMe(float delta) override;
    /// Credits what is still in flight.
    void Kill() override;
    void Destroy() override;

private:
    void ThrowEffect(Vec3 target);
    void OnThrowComplete();
    void OnLightComplete();
    void Credit();
    void StopFlight();

    CampCell* _origin;
    int _manaAmount;
    std::shared_ptr<ObjectSpec> _hostspec;
    float _timer = 0;
    bool _throwcomplete = false;
    bool _credited = false;
    Tween _throwTween;
    Tween _lightTween;
    SkillVisual _effect;
    Handle<ManaSetter> _setter;
};

/// On the gain effect: the amount, and the icon of its currency.
class CurrencySkillSetter final : public Component {
public:
    void SetCurrencyType(eCurrencyType type);
    void SetAmount(int amount);
    Handle<Animator> aniEffect;

private:
    void Bind() override;

    Handle<Label> _textAmount;
    Handle<SceneObject> _iconCoin;
    Handle<SceneObject> _iconJewel;
    Handle<SceneObject> _iconPearl;
    Handle<SceneObject> _eventPrefPanel;
    eEventPrefType _eventPrefType = eEventPrefType::EventIcon;
    Handle<SceneObject> _eventPrefItem;
};

/// "+" and the amount over the board, with the currency's icon, until its animation is over.
class CampSkillCurrencyFX final : public CampSkillBase {
public:
    CampSkillCurrencyFX(eCurrencyType type, int amount, Vec3 worldPos);

    void Ignite() override;
    void UpdateMe(float delta) override;
    void Kill() override;
    void Destroy() override { _effectItem.Release(); }

private:
    SkillVisual _effectItem;
    Handle<CurrencySkillSetter> _setter;
};

/// A copy of a used object's look that flies to its currency's bar at the top.
class CampSkillCurrencyThrowFX final : public CampSkillBase {
public:
    CampSkillCurrencyThrowFX(eCurrencyType type, const ObjectSpec& spec, Vec3 worldPos);

    void Ignite() override;
    void UpdateMe(float delta) override;
    void Kill() override;
    void Destroy() override;

    static Vec3 GetTargetPosition(eCurrencyType type);

private:
    Handle<ObjectSkin> _effectItem;
    eCurrencyType _type;
    Tween _throwTween;
};
