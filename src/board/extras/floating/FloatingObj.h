#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"
#include "save/objects/SFloatingData.h"

class Animator;
class CampPoolItemContainer;
class Collider;
class FloatingObjectSkin;
class Label;
class LocalizationText;
struct ObjectSpec;

/// A bubble, flake, seed or balloon, which hovers over the board instead of standing on a cell. Its manager pools it:
/// a handle to it goes empty when it is cleared.
///
/// Parts: "shadow", "tutorialArrow", "canvas" and the optional "textCount".
class FloatingObj final : public Component {
public:
    /// The drift to the right, in units a second, and where it ends.
    static constexpr float MOVE_OBJ_SPEED_MIN = 20;
    static constexpr float MOVE_OBJ_SPEED_MAX = 50;
    static constexpr float MOVE_OBJ_DISAPEAR_POS_X = 5300;

    /// Null while it is pooled.
    const std::shared_ptr<SFloatingData>& Data() const { return _data; }
    eFloatingObjType Type() const { return _data->Type; }
    bool IsBubble() const;
    /// It is a stack of equal ones.
    bool IsOverlapping() const { return _data && _data->Overlapping > 1; }
    Vec3 Position() const { return Object().Position(); }
    /// Around all of it that is touched, from where it stands.
    Rect Extent() const;
    /// Where its skin shows in the world: the bubble's glass, or the seed, balloon or flake itself.
    std::optional<Rect> PictureBounds() const;
    /// As `PictureBounds`, while it pulses as at the top of its swell: words about it keep off all it ever covers.
    std::optional<Rect> PictureBoundsAtItsFullest() const;
    /// Whether a finger at this point of the world picks it: one of its touch boxes holds the point. Its picture's
    /// bounds reach further, beside a balloon's basket, say, where the finger meets what lies under it.
    bool TakesTouchAt(Vec2 world) const;
    /// Where its lesson's arrow is drawn in the world, while it shows.
    std::optional<Rect> ArrowBounds() const;
    /// Where the words beside its lesson's arrow lie in the world, while they show.
    std::optional<Rect> ArrowWordsBounds() const;

    void SetData(std::shared_ptr<SFloatingData> data, bool isTutorial);
    void Spawn();
    /// A bubble bursts; then `Clear`.
    void DeSpawn();
    /// Removes its record from the save, and ends this life.
    void Clear();
    void Hide() { Object().SetActive(false); }

    /// One frame of drifting.
    void OnUpdate(float dt);
    /// Also moves its record.
    void SetPosition(Vec3 world);
    void CheckShadow();

    void OnSelect();
    /// The words the description bar gives for it: a plain bubble's say whether the land has room for what it holds.
    int DescriptionString() const;
    void OnDeSelect();
    /// Draws its skin and shadow thin, so that what lies under them shows through, or whole again. What a tap reaches
    /// stays as it is.
    void SetThinned(bool isThinned);
    bool IsThinned() const { return _isThinned; }
    void OnSelfMoveable() { _isSelfMoveable = true; }
    void StopDrifting() { _isSelfMoveable = false; }

    /// The target is held inside the camp.
    void Throw(Vec3 target, float duration, Callback<> onComplete = {});
    /// A throw out of what the player has just tapped open, `tapped`: for a double tap's while it takes no tap there,
    /// which meant the thing it came out of.
    void ThrowOutOf(const Rect& tapped, Vec3 target, float duration);
    /// Rises from `startEffectPos` to the path's start in `duration`, lingers there, and flies the path.
    void ThrowByPath(std::vector<Vec3> path, float duration, Vec3 startEffectPos);
    void StopThrows();
    /// While it is thrown or gathered, on its way to where it comes to rest.
    bool IsFlying() const { return _moveTween.IsPlaying() || _movePathTween.IsPlaying(); }
    /// Whether a tap at `world` falls where it was thrown out of, a double tap's while after.
    bool IsLeaving(Vec2 world) const;
    /// Where it comes to rest: the end of its throw while it flies, else where it is.
    Vec3 RestingPosition() const { return IsFlying() ? _destination : Position(); }
    /// Whether it rests where it was put: where the player dragged or flung it, or where the game made it or had to
    /// leave it under the HUD. The HUD over such a bubble gives way to it; over one that the player's pan or zoom
    /// carried under it, the HUD stays whole. Any throw of the game's forgets it.
    bool IsPutWhereItLies() const { return _isPutWhereItLies; }
    void SetPutWhereItLies() { _isPutWhereItLies = true; }

    /// Swells a little and settles, over and over, for as long as `isSpokenOf` holds: words about one bubble among
    /// several, as the day's gift, tell by it which one they mean. `whenGone` is called if it is taken or goes away
    /// before then, to put those words away.
    void PulseWhile(std::function<bool()> isSpokenOf, std::function<void()> whenGone = {});
    /// How much it swells at the top of a pulse.
    static constexpr float PulseScale = 1.15f;
    bool IsPulsing() const { return _pulse.IsRunning(); }

    /// Counts one idle hint either way.
    void SetTutorialArrow(bool isActive);
    bool IsTutorialArrowShown() const;
    /// The words beside its arrow, which name what it is and what a tap does with it.
    int ArrowWordsID() const;
    void DisableAnimator();
    /// Moves what it holds of one chain into another.
    void ChangeObjectData(int targetChinID, int parseChinID);
    /// Shows what it holds after its saved lists were changed from outside: its face and the size of its stack.
    void RefreshContents();

    /// Whether it can show the size of a stack, and so take one.
    bool CanShowCount() const { return static_cast<bool>(_textCount); }
    /// `count` more have joined its stack, whose contents are now `overlappingData`.
    void GatherObject(int count, SFloatingData::Objects overlappingData);
    /// Its contents have gone to another's stack: it leaves the save, and can no longer be touched.
    void BecomeEmptyShell();
    /// One of its stack has been released.
    void UseOverlapping();

private:
    void Bind() override;
    void OnRecycle() override;

    void InitSkin();
    void ShowArrow(bool isActive);
    /// Of the Life Seeds that wear an arrow, this is the one that came first.
    bool IsFirstSeedWithArrow() const;
    /// Keeps a drifting thing's arrow and its words where the player sees them, whatever part of the view it drifts
    /// through.
    void KeepArrowInSight();
    /// Half the size of the plate of the arrow's words, in the world.
    Vec2 WordsHalfSize() const;
    void ShowRandomFace();
    void ShowCount();
    bool PausesWhenSelected() const;
    void ReleaseTrail();
    Routine CheckFireflyBoxes();
    Routine Pulse(std::function<bool()> isSpokenOf);

    Handle<SceneObject> _shadow;
    Handle<SceneObject> _tutorialArrow;
    Handle<LocalizationText> _arrowWords;
    /// Where the arrow stands over a bubble.
    Vec3 _arrowAt{0};
    /// The plate of the arrow's words, and where it stands under the arrow.
    Handle<SceneObject> _wordsPlate;
    Vec3 _wordsAt{0};
    Handle<SceneObject> _canvas;
    Handle<Label> _textCount;
    Handle<Collider> _collider;
    /// Takes the touches on the glass, which reaches past the box that placing goes by.
    Handle<Collider> _glassTouch;

    std::shared_ptr<SFloatingData> _data;
    std::shared_ptr<ObjectSpec> _objSpec;
    Handle<FloatingObjectSkin> _skin;
    Handle<Animator> _animator;
    Handle<Animator> _animatorEff;
    Handle<CampPoolItemContainer> _trail;
    Tween _moveTween;
    Tween _movePathTween;
    Vec3 _destination{0};
    Rect _thrownOutOf;
    double _thrownOutAt = 0;
    RoutineHandle _fireflyCheck;
    RoutineHandle _pulse;
    std::function<void()> _whenGoneWhilePulsing;
    float _objSpeed = 0;
    bool _isSelfMoveable = false;
    bool _isPutWhereItLies = false;
    bool _isThinned = false;
};
