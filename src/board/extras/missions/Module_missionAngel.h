#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

class Animator;
class BoxCollider;
class Image;
class SpriteRenderer;

/// The goddess who descends on a healed island. Touching her purifies it.
///
/// Parts: the particle groups "creates" and "activates", and "welcomePivots", whose children mark where creatures
/// gather; "tapArrow", the bouncing arrow over her head while a touch counts, when her coming asks for one.
class Module_missionAngel final : public Component {
public:
    void Init();
    bool IsActive() const { return Object().IsActiveSelf(); }
    void SetActive(bool isActive) { Object().SetActive(isActive); }
    /// She stands on the cell at `position`, in front of everything that stands on the island: she descends in a beam
    /// over the land she came to thank, and no tree or house of it comes before her face.
    void SetPosition(Vec3 position) { Object().SetPosition(Vec3(position.x, position.y, 0)); }
    /// Whether her next appearances show the arrow that asks for a touch once a touch counts.
    void SetAsksForTouch(bool asks) { _asksForTouch = asks; }
    bool AsksForTouch() const { return _asksForTouch; }
    /// What shows of her about the cell at `place`, in the world: her wings across, from her hem's shadow to her halo,
    /// or up to the top of the arrow that bounces over her head.
    static Rect AreaAt(Vec2 place, bool withArrow);
    /// Her figure alone about the cell at `place`, from her hem's shadow to her halo: what she hides of the board.
    static Rect FigureAt(Vec2 place);
    /// Where she stands now, with the arrow when her coming asks for a touch, whether or not it has come yet.
    Rect Area() const { return AreaAt(Vec2(Object().Position()), _asksForTouch); }
    /// Just over her halo, where words about her stand clear of her.
    Vec3 OverHerHead() const {
        const Vec2 place(Object().Position());
        return Vec3(place.x, AreaAt(place, false).max.y, 0);
    }
    /// Just under her hem's shadow, where words about her go when there is no room over her head.
    Vec3 UnderHerFeet() const {
        const Vec2 place(Object().Position());
        return Vec3(place.x, AreaAt(place, false).min.y, 0);
    }
    /// Whether her body shows at a point of the world: her wings, robe, head, halo, arms or orb, not the light about
    /// her nor her shadow.
    bool ShowsAt(Vec2 world) const;
    /// Whether a finger at a point of the world is on her: on her body, or on the arrow over her head while it shows.
    bool IsUnderFinger(Vec2 world) const;
    /// Whether the beam she stands in shows at a point of the world: its column behind her and its pool at her feet.
    /// The bright light close about her reads as her to a player, beside her cheek or under her hem, though her body
    /// does not show there.
    bool IsInHerLight(Vec2 world) const;
    /// The top of her body as drawn this frame, in the world; none while nothing of her shows.
    std::optional<float> DrawnTop() const;

    void PlayShow();
    void PlayIdle();
    /// Once for each appearance. She is gone at its end.
    void PlayActivate();
    /// While she waits for a touch, shortly before she acts on her own: she gathers herself to send the island home.
    void PlayAboutToAct();
    bool IsAboutToAct() const;
    /// Shows under her hem how much of her wait for a tap is left, from 1 when it begins down to 0.
    void ShowWaitLeft(float share);
    /// The share of her wait left that the bar under her shows; none while it does not show.
    std::optional<float> ShownWaitLeft() const;
    /// From the end of her descent until she is activated.
    bool IsReadyToClick() const { return _isReadyToClick; }
    /// From her activation on, as she goes.
    bool IsLeaving() const { return _isAlreadyActivated; }

    const std::vector<Handle<SceneObject>>& WelcomePivots() const { return _welcomePivots; }

private:
    void Bind() override;
    void ShowTapArrow(bool isShown);
    void ShowParticles(const Handle<SceneObject>& group);
    Routine PlayOnce(std::string animation);
    Routine Descend();
    Routine Depart();
    void KeepUnderTheTopBar();

    std::vector<Handle<SceneObject>> _welcomePivots;
    Handle<SceneObject> _ptcActivates;
    Handle<SceneObject> _ptcCreates;
    Handle<Animator> _animator;
    Handle<SceneObject> _figure;
    Handle<SceneObject> _tapArrow;
    Handle<SceneObject> _waitGauge;
    Handle<Image> _waitFill;
    Handle<BoxCollider> _box;
    /// Her box as the template sets it, about her body alone.
    Rect _bodyBox;
    std::vector<Handle<SpriteRenderer>> _body;
    std::vector<Handle<SpriteRenderer>> _light;
    bool _isReadyToClick = false;
    bool _isAlreadyActivated = false;
    bool _asksForTouch = false;
};
