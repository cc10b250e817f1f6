#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "board/objects/skins/SkinColorType.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Component.h"

class Animator;
class BnWSpriteRenderer;
class CampObjectBase;
class ObjectAnimatorController;
class SpriteRenderer;

/// The root of the picture of an object, on the board or anywhere else. It greys and orders every
/// `BnWSpriteRenderer` of its template, the first of which is its main sprite.
///
/// Optional parts: "pivotEffIdle", "EffLumoraAttention", "Img_select", "InnerObject_Pivot", "imgLock", and an
/// `Animator` and an `ObjectAnimatorController` on the root. Properties: `isMissing`, `drawnLarger` for a template
/// whose pictures are drawn larger than they are made, and `fitBox` for one whose box is fitted instead of given.
///
/// A fitted box covers all that the skin draws and shows, at its drawn size, and is fitted again when what it shows
/// changes: it is for objects that rise above their cell, where a touch takes nothing from a neighbour. A given box,
/// and the box of a worn picture, stays at the picture's own width when the picture is drawn larger: a grown picture
/// overlaps the cells beside it, and a box of its own width leaves a touch between two neighbours to the nearer one.
/// A worn picture's box still rises to the top of the picture as drawn.
class ObjectSkin final : public Component {
public:
    static constexpr int NoRelic = -1;

    /// Becomes the skin of a board object for one life, after which its parts are put back as they are now.
    void Initialize(CampObjectBase& host);
    /// Becomes the relic that a creature wears.
    void InitializeRelic(SceneObject& pivot, int relicId);

    /// Makes the default skin show this picture, and be touched where it is.
    void WearSprite(const Sprite& sprite);
    /// Fits a fitted box again, once the skin shows or hides a part, or holds another picture. Does nothing to a
    /// given box. False when the box is fitted and the skin shows nothing to fit it to, or has no box.
    bool FitBox();
    bool IsBoxFitted() const { return _isBoxFitted; }
    /// Its pictures are drawn larger than they are made, as a worn picture is.
    bool IsDrawnLarger() const { return _isDrawnLarger; }

    Handle<CampObjectBase> CampObject() const { return _campObject; }
    void SetHostObject(Handle<CampObjectBase> host) { _campObject = std::move(host); }
    int RelicID() const { return _relicId; }
    /// This is the stand-by skin, shown while the real one is not downloaded.
    bool IsMissing() const { return _isMissing; }

    void Show(bool show);
    void PlayIDLE();

    void SetSkinColor(SkinColorType type);
    /// The grey amount and the three grey factors.
    void SetColor(Vec4 color);
    /// The tint.
    void SetDefaultColor(Color color);
    Color BaseColor() const { return _baseColor; }
    /// Does nothing during a tutorial's animation, which keeps its own order.
    void SetSortOrder(int order);
    void ChangeOrderInLayer(int order);

    void ShowEffIdle(bool show);
    void ShowAttention(bool show);
    void SetLockImg(bool show);
    void ShowForgottenStatueSelectedHighlight(bool show);
    /// Turns the inner object the way that the host's record says. False when the skin has none.
    bool UpdateInnerObjectLookInverted();

    /// Switches its colliders.
    void SetTouchable(bool isTouchable);

    /// Held up in a creature's hands, the picture shows without its ground shadow, where the art draws that look:
    /// with it, the thing would seem to lie on whatever shows behind. Anywhere else, and for its next life, the
    /// picture is its own again. Looked at each time the skin or its thing moves to another parent.
    void RefreshHeldLook();
    bool IsHeldLookShown() const { return static_cast<bool>(_unheld); }

    bool IsAnimated() const { return static_cast<bool>(_animatorSelf); }
    // Each is false when the skin is not animated.
    bool SetAnimationBool(std::string_view key, bool value);
    bool SetAnimationTrigger(std::string_view key);
    void SetDead(bool isDead) { SetAnimationBool("Dead", isDead); }

    Sprite GetSprite() const;
    Handle<SpriteRenderer> GetSpriteRenderer() const;
    /// The main sprite's box around its pivot.
    std::optional<Rect> TryGetSkinRect() const;
    std::vector<Handle<SpriteRenderer>> TryGetAllSpriteRenderers() const;

private:
    /// An object of the skin, as a life found it.
    struct Part {
        Handle<SceneObject> object;
        bool isActive;
        Vec3 position;
        Vec2 scale;
        float rotation;
        Color tint;
        int order;
    };

    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    void Bind() override;
    void OnRecycle() override;
    void OnParentChanged(Keep keep) override;
    /// Whether a creature holds the skin up, as it carries a harvest to a drop cell.
    bool IsHeldUp() const;
    void PutHeldLookAway();

    /// Grows the main picture and the pictures under the root.
    void DrawLarger();

    void RememberParts(SceneObject& object);
    void RemoveStrangers(SceneObject& object);

    Handle<CampObjectBase> _campObject;
    std::vector<Handle<BnWSpriteRenderer>> _renderers;
    Handle<Animator> _animatorSelf;
    Handle<ObjectAnimatorController> _aniController;
    Handle<SceneObject> _lockImg;
    Handle<SceneObject> _pivotEffIdle;
    Handle<SceneObject> _attention;
    Handle<SceneObject> _selectedHighlight;
    Handle<SceneObject> _innerPivot;
    /// Empty unless it is the skin of a board object.
    std::vector<Part> _parts;
    Color _baseColor;
    bool _isMissing = false;
    void ReachBoxToTop(const SpriteRenderer& renderer);
    bool _isDrawnLarger = false;
    bool _isBoxFitted = false;
    /// The box is fitted and the pictures grown once for the life of the skin and its clones.
    bool _isShaped = false;
    int _relicId = NoRelic;
    /// The picture that the held look stands in for, while it shows.
    Sprite _unheld;
};
