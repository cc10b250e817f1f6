#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "base/Owner.h"
#include "engine/streams/Subscription.h"

class CampPoolItemContainer;
class SceneObject;

/// The arrows that point the way to what the player is asked to find, each while that thing's own mark does not lie
/// whole in the open part of the view: the hint's thing, the things a lesson marks when they are found, the angel who
/// waits on a healed island. An arrow stands at the edge of the open view on the line from its middle to the thing,
/// or beside a thing in sight whose own mark would run under the HUD. The arrows at the edge make room for each other
/// along it, and every arrow lies whole in the open part of the window.
class EdgeArrows final : public Owner {
public:
    /// Where something lies in the world; none once it is gone.
    using Place = std::function<std::optional<Rect>()>;

    /// For as long as `reach` tells where a thing's mark stands, an arrow points the way to it whenever that mark does
    /// not lie whole in the open. The mark's own picture, `ownMark` when given, shows only while it does. While the
    /// thing's picture, which `thing` tells, lies whole in the open, the arrow stands beside it instead. A second call
    /// with the same `key` replaces the first; a thing whose own mark another followed thing shares gets one arrow.
    /// `look` names the arrow's template: one with a "badge" shows it upright behind the arrow, to say what it leads
    /// to.
    void Follow(const void* key, Place reach, Place thing, Handle<SceneObject> ownMark = nullptr,
                std::string look = "EffectEdgeArrow");
    /// While `isHeld` tells so, neither the followed mark of `key` nor an arrow for it shows: what the mark asks for
    /// cannot be done just now. Both come back by themselves once it can.
    void HoldWhile(const void* key, std::function<bool()> isHeld);
    void Unfollow(const void* key);
    /// Ends every arrow, as the camp goes.
    void Clear();

    /// The arrow that stands for the mark of `key` now; none while there is none or the mark shows whole.
    Handle<SceneObject> ArrowOf(const void* key) const;
    /// Whether that arrow stands beside its thing in sight rather than at the view's edge.
    bool IsBesideThing(const void* key) const;
    /// Every arrow that shows now.
    std::vector<Handle<SceneObject>> Shown() const;

private:
    struct Followed {
        const void* key;
        Place reach;
        Place thing;
        Handle<SceneObject> ownMark;
        std::string look;
        std::function<bool()> isHeld;
        Handle<CampPoolItemContainer> arrow;
        bool isBesideThing = false;
        /// The followed thing of the same mark whose arrow stands for this one too.
        const void* sharesWith = nullptr;
    };
    const Followed* Find(const void* key) const;

    /// Places every arrow for this frame.
    void Lay();
    void Watch();
    static void Release(Followed& followed);

    std::vector<Followed> _followed;
    Subscription _watch;
};
