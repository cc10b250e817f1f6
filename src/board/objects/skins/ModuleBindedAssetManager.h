#pragma once

#include <string>
#include <vector>

#include "core/board/CampEngineModule.h"
#include "engine/drawing/Sprite.h"
#include "net/content/EventPrefType.h"

class CreatureSkin;
class ObjectSkin;
class Template;

/// Hands the board and the interface what belongs to the game's content: skins, named templates, quest images and the
/// art of the current event, shipped or downloaded.
///
/// A skin is the template that is named like its key; or else the default skin around the sprite of that name; or else
/// the stand-by skin. Each is new, stands at the root of the active scene, and belongs to the caller.
class ModuleBindedAssetManager : public CampEngineModule {
public:
    void Construct() override {}
    void Init() override { _bInited = true; }
    void Release() override { _bInited = false; }
    void Destroy() override {}

    /// Null when no template of that name is shipped.
    const Template* GetAssetPrefab(const std::string& name) const;

    Handle<ObjectSkin> GetObjectSkin(const std::string& name, int level, bool commonrss) const;
    Handle<CreatureSkin> GetCreatureSkin(const std::string& name, int level) const;
    /// For pictures in the interface.
    Handle<ObjectSkin> GetObjectSkinWithoutCollider(const std::string& name, int level, bool commonrss) const;
    Handle<CreatureSkin> GetCreatureSkinWithoutCollider(const std::string& name, int level) const;

    /// The sprite that is named like the number, or else that of the object or creature with this id; may be empty.
    Sprite GetQuestImage(int name) const;

    // In all of these, an `eventID` of 0 means the current event.

    /// Shows the event's piece of art under `parent` and leaves it, or an empty stand-in, in `targetObj`, which the
    /// caller keeps between calls.
    void SetEventPref(Handle<SceneObject>& targetObj, const Handle<SceneObject>& parent, eEventPrefType eventPrefType,
                      int eventID = 0);
    /// The piece that was made for this parent, or else a new one; empty when the event has none.
    Handle<SceneObject> GetEventPrefab(SceneObject& parent, eEventPrefType eventPrefType, int eventID = 0);
    /// The same, from the shipped art alone.
    Handle<SceneObject> GetEventPrefabDatas(SceneObject& parent, eEventPrefType eventPrefType, int eventID = 0);
    SceneObject& EventPrefabDummy() const;
    std::string GetEventEffForgottenStatueDestroy(int eventID = 0) const;

private:
    /// A piece of event art that has been made.
    struct EventPrefData {
        Handle<SceneObject> parent;
        int eventID = 0;
        eEventPrefType eventPrefType{};
        Handle<SceneObject> itemGo;
    };

    std::vector<EventPrefData> _loadedPrefDatas;
};
