#pragma once

#include <memory>
#include <string_view>

#include "board/objects/skins/SkinColorType.h"
#include "engine/scene/Component.h"

class CampObjectBase;
struct SCampObjectData;

/// One ability of a board object.
///
/// A behaviour lasts one life of its host, and the next life gets a new one. So it has nothing to reset: its fields go
/// with it, and so do the routines, tweens, listeners and callbacks that it owns. What it switches, moves or adds in
/// the host's skin is put back too. `OnDespawn` is only for what others must be told.
///
/// In order: `Initialize`, before the host has its record; `OnCreated` for a new object; `OnSpawn`; `OnDespawn`.
class ObjectBehaviour : public Component {
public:
    /// An override calls this first. It calls `RemoveImmediate` when its design record is missing.
    virtual void Initialize(CampObjectBase& host);
    /// Not for an object that is loaded.
    virtual void OnCreated() {}
    /// The host has its record and is shown, but has no cell yet. It may be despawned from here.
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
    virtual void OnMerged() {}
    virtual void OnSold() {}
    virtual void OnDiscard() {}
    /// The player touched the host on a cell that cannot be used.
    virtual void OnInactiveTab() {}
    /// The host has been put on cells or taken off them.
    virtual void OnCellsChanged() {}
    virtual void SetSkinColor(SkinColorType) {}

    /// Empty once the host has been despawned, which any call to the host may bring about.
    const Handle<CampObjectBase>& HostObject() const { return _host; }
    bool IsRealTimeCharging() const;

protected:
    /// The host's saved record. It stays usable while the host, already out of the save, plays its closing animation.
    SCampObjectData& Record() const;
    /// False until the host has been given its record.
    bool HasRecord() const { return _record != nullptr; }
    /// Fits the host's box again around what its skin shows now, for a part that is touched as the host is.
    void RefitBox() const;
    /// Where a picture that the host holds goes: `frame`, or the host's skin itself when the skin has no such frame.
    /// Null with neither.
    SceneObject* PictureHolder(const Handle<SceneObject>& frame) const;

    /// The `T` of the part of the host's skin with this name or path; empty when there is no such skin or part.
    template <typename T = SceneObject>
    Handle<T> SkinPart(std::string_view name) const {
        Handle<SceneObject> part = FindSkinPart(name);
        if constexpr (std::same_as<T, SceneObject>) {
            return part;
        } else {
            return part ? part->GetComponent<T>() : nullptr;
        }
    }

private:
    friend class CampObjectBase;

    void OnRecycle() final { RemoveImmediate(); }
    Handle<SceneObject> FindSkinPart(std::string_view name) const;

    Handle<CampObjectBase> _host;
    std::shared_ptr<SCampObjectData> _record;
};
