/*
 * Turns names and IDs into art, and makes the scene objects that show it. Object and creature
 * skins share one path: a template of their own, else a picture on the default skin, else the
 * stand-by skin. Event pieces are made once for each parent, event and kind, and kept in
 * `_loadedPrefDatas`, from which `SetEventPref` swaps them in and out. Most lookups can fail, and
 * then return an empty handle or picture after logging.
 */
#include "board/objects/skins/ModuleBindedAssetManager.h"

#include "board/engine/CampModuleRegistry.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/services/FirebaseWrapper.h"
#include "core/utils/TypeAssist.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/events/EventType.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/input/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Widget.h"
#include "net/content/AddressableManager.h"
#include "net/content/SkinKey.h"

REGISTER_COMPONENT(ModuleBindedAssetManager);
REGISTER_CAMP_MODULE(ModuleBindedAssetManager, BindedAssetManager);

namespace {

// What differs between object and creature skins, so that `MakeSkin` can serve both.
struct SkinKind {
    const char* defaultTemplate;
    const char* standByTemplate;
    const char* crashKey;
};

constexpr SkinKind ObjectSkins{"DefaultObjectSkin", "UNKNOWN", "GetObjectSkin / skinName"};
constexpr SkinKind CreatureSkins{"DefaultCreatureSkin", "UNKNOWN_Creature", "GetCreatureSkin / skinName"};

template <typename Asset>
std::shared_ptr<const Asset> Load(const std::string& key, bool logError) {
    return Global::AddressableManager().LoadAsset<Asset>(key, logError);
}

template <typename Skin>
Handle<Skin> MakeOwnSkin(const SkinKind& kind, const std::string& key) {
    // A missing template is not logged, since a skin may consist of a picture alone. Only when the
    // picture is missing too is there an error.
    if (const auto own = Load<Template>(key, /*logError=*/false)) return own->Instantiate<Skin>();
    const auto sprite = Load<Sprite>(key, /*logError=*/true);
    if (!sprite) return nullptr;
    Skin& skin = Template::Get(kind.defaultTemplate).Instantiate<Skin>();
    skin.Object().SetName(key);
    skin.WearSprite(*sprite);
    return skin;
}

template <typename Skin>
Handle<Skin> MakeSkin(const SkinKind& kind, const std::string& key) {
    try {
        // An empty result and a `ContentError` both lead on to the stand-by skin, so broken
        // content does not throw at the caller. Other exceptions pass through.
        if (const Handle<Skin> skin = MakeOwnSkin<Skin>(kind, key)) return skin;
        SRLog::LogErrorFormat("스킨 {}의 프리팹을 찾을 수 없습니다.", key);
    } catch (const ContentError& error) {
        // Set before the exception is logged, so that its report carries the skin's key.
        FirebaseWrapper::SetCustomKey(kind.crashKey, key);
        SRLog::LogException(error);
    }
    const Template* standBy = Template::Find(kind.standByTemplate);
    // The stand-by may itself be absent, so callers must be ready for an empty handle.
    return standBy ? Handle<Skin>(standBy->Instantiate<Skin>()) : nullptr;
}

template <typename Skin>
Handle<Skin> WithoutCollider(Handle<Skin> skin) {
    if (!skin) return skin;
    // The collider is switched off, not removed, and only the one on the skin's root.
    if (const auto collider = skin->Object().template GetComponent<Collider>()) collider->SetEnabled(false);
    return skin;
}

std::string OwnSkinKey(int id) {
    const SpecManager& specs = Global::SpecMgr();
    // Objects are tried first, so an ID found in both tables gets the object's key. One found in
    // neither gives an empty key.
    if (const auto spec = specs.TryGetObjectSpec(id))
        return SkinKey(spec->SkinName, spec->Level, spec->IsUsingCommonRss);
    if (const auto spec = specs.TryGetCreatureSpec(id)) return SkinKey(spec->SkinName, spec->Level);
    return {};
}

int OrCurrentEvent(int eventID) {
    // An ID of 0 means the current event.
    return eventID != 0 ? eventID : static_cast<int>(Global::SpecMgr().CurEventSkinType());
}

/// Empty, and logged, for a value that is no kind of art.
std::string EventArtKey(eEventPrefType type, int eventID) {
    static const std::map<eEventPrefType, std::string_view> Prefixes{
        {eEventPrefType::MapSwitcher, "MapSwitch"},
        {eEventPrefType::EventIcon, "Event_Icon"},
        {eEventPrefType::ProgressImg, "PopupProgress_Img"},
        {eEventPrefType::BG, "Event_Bg"},
        {eEventPrefType::OneTimeOfferBtn, "Onetimeoffer_Button"},
        {eEventPrefType::PopupOneTimeOffer, "Onetimeoffer_Img"},
        {eEventPrefType::PopupClose, "PopupClose_Img"},
        {eEventPrefType::NoticeImg, "PopupNotice_Img"},
        {eEventPrefType::JoinBtn, "EventButton"},
        {eEventPrefType::QuestBtn, "Event_Quest_Button"},
        {eEventPrefType::EffForgottenStatueDestroy, "EffForgottenStatueDestroy"},
    };
    const auto found = Prefixes.find(type);
    // For a background and event 3 this gives "Event_Bg_Event3".
    if (found != Prefixes.end()) return fmt::format("{}_Event{}", found->second, OrCurrentEvent(eventID));
    SRLog::LogErrorFormat("Not Found Type Error => eventPrefType : {}", type);
    return {};
}

bool HasEventArt(int eventID) {
    const eEventType current = Global::SpecMgr().CurEventSkinType();
    // With no event running, only an explicit positive ID has art. While one runs, the ID is not
    // looked at, because 0 then resolves to the running event.
    return current == eEventType::NONE ? eventID > 0 : current != eEventType::MAX_CNT;
}

}  // namespace

const Template* ModuleBindedAssetManager::GetAssetPrefab(const std::string& name) const {
    return Template::Find(name);
}

Handle<ObjectSkin> ModuleBindedAssetManager::GetObjectSkin(const std::string& name, int level, bool commonrss) const {
    return MakeSkin<ObjectSkin>(ObjectSkins, SkinKey(name, level, commonrss));
}

Handle<CreatureSkin> ModuleBindedAssetManager::GetCreatureSkin(const std::string& name, int level) const {
    return MakeSkin<CreatureSkin>(CreatureSkins, SkinKey(name, level));
}

Handle<ObjectSkin> ModuleBindedAssetManager::GetObjectSkinWithoutCollider(const std::string& name, int level,
                                                                          bool commonrss) const {
    return WithoutCollider(GetObjectSkin(name, level, commonrss));
}

Handle<CreatureSkin> ModuleBindedAssetManager::GetCreatureSkinWithoutCollider(const std::string& name,
                                                                              int level) const {
    return WithoutCollider(GetCreatureSkin(name, level));
}

Sprite ModuleBindedAssetManager::GetQuestImage(int name) const {
    const std::string ownKey = OwnSkinKey(name);
    // The number itself is the first key and the object's or creature's skin the second. A first
    // miss is logged only when there is no second key to try.
    auto image = Load<Sprite>(std::to_string(name), /*logError=*/ownKey.empty());
    if (!image && !ownKey.empty()) image = Load<Sprite>(ownKey, /*logError=*/true);
    return image ? *image : Sprite();
}

void ModuleBindedAssetManager::SetEventPref(Handle<SceneObject>& targetObj, const Handle<SceneObject>& parent,
                                            eEventPrefType eventPrefType, int eventID) {
    if (eventPrefType == eEventPrefType::NONE || !parent) return;
    // `targetObj` is both the piece now shown and the place for the new one. With art to show, the
    // old piece is hidden but not destroyed, so a later switch back can find it among the kept
    // pieces. Without art, a piece already there stays as it is.
    if (HasEventArt(eventID)) {
        const Handle<SceneObject> piece = GetEventPrefab(*parent, eventPrefType, eventID);
        if (piece && piece == targetObj) return;
        if (targetObj) targetObj->SetActive(false);
        targetObj = piece;
    } else if (targetObj) {
        return;
    }
    // Reached empty when there is no art or it failed to load; the dummy ensures that the caller
    // still ends up with an object.
    if (!targetObj) targetObj = EventPrefabDummy();
    // A picture laid out by its anchors already stands where its parent places it: moved to the parent's origin, it
    // would be off by the anchor's offset and spill out over the popup's ribbon.
    if (targetObj->Parent() != parent || !targetObj->GetComponent<Widget>()) {
        TypeAssist::Initialize(*targetObj, *parent);
    }
    targetObj->SetActive(true);
}

Handle<SceneObject> ModuleBindedAssetManager::GetEventPrefab(SceneObject& parent, eEventPrefType eventPrefType,
                                                             int eventID) {
    // Resolved before the search, so that asking for 0 and for the running event's own number
    // finds the same piece.
    eventID = OrCurrentEvent(eventID);
    // Pieces destroyed elsewhere are dropped first; otherwise the search could return an empty
    // handle in place of a new piece.
    std::erase_if(_loadedPrefDatas, [](const EventPrefData& made) { return !made.itemGo; });
    for (const EventPrefData& made : _loadedPrefDatas) {
        const bool isWanted = made.parent.Get() == &parent && made.eventID == eventID;
        if (isWanted && made.eventPrefType == eventPrefType) return made.itemGo;
    }

    const std::string key = EventArtKey(eventPrefType, eventID);
    const auto art = key.empty() ? nullptr : Load<Template>(key, /*logError=*/true);
    // Nothing is kept after a failure, so the next request tries to load again.
    if (!art) return nullptr;
    try {
        _loadedPrefDatas.push_back({parent, eventID, eventPrefType, art->Instantiate(parent)});
        return _loadedPrefDatas.back().itemGo;
    } catch (const ContentError& error) {
        SRLog::LogException(error);
        return nullptr;
    }
}

Handle<SceneObject> ModuleBindedAssetManager::GetEventPrefabDatas(SceneObject& parent, eEventPrefType eventPrefType,
                                                                  int eventID) {
    // The shipped art has no piece for the statue's fall.
    if (eventPrefType == eEventPrefType::EffForgottenStatueDestroy) {
        SRLog::LogErrorFormat("Not Found Type Error => eventPrefType : {}", eventPrefType);
        return nullptr;
    }
    const std::string key = EventArtKey(eventPrefType, eventID);
    if (key.empty()) return nullptr;
    // The template is looked up before anything is made, so a missing piece is reported by its
    // kind and event number.
    if (Template::Find(key)) return GetEventPrefab(parent, eventPrefType, eventID);
    SRLog::LogErrorFormat("Not Found eventID => eventPrefType : {}, eventID : {}", eventPrefType,
                          OrCurrentEvent(eventID));
    return nullptr;
}

SceneObject& ModuleBindedAssetManager::EventPrefabDummy() const {
    return Template::Get("DUMMY").Instantiate();
}

std::string ModuleBindedAssetManager::GetEventEffForgottenStatueDestroy(int eventID) const {
    // Gives only the key and loads nothing; an ID of 0 names the running event's effect.
    return EventArtKey(eEventPrefType::EffForgottenStatueDestroy, eventID);
}
