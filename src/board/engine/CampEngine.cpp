/*
 * Runs the board of the camp being played: it owns the touch, drag and selection helpers and
 * drives a list of modules through their life. Construct makes the parts and modules once, Init
 * brings a camp to life on them, Release takes it down again, and CorvantaDestroy ends the modules
 * themselves. In between, Update and FixedUpdate hand each frame to the modules in list order.
 * Most static calls reach the registered engine or its modules, so they need the board to be made
 * first. Rewards and area unlocks for a camp come in through InitParam, after the modules are
 * ready.
 */
#include "board/engine/CampEngine.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "analytics/AppEventManager.h"
#include "analytics/UserInputSignal.h"
#include "base/Guard.h"
#include "base/text/Format.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/creatures/fever/FeverBoostController.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/WaitingCampRewards.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/engine/touch/BoardSelection.h"
#include "board/engine/touch/BoardTouch.h"
#include "board/engine/touch/ObjectDrag.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "core/events/EventManager.h"
#include "core/services/LocalPushManager.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/SceneObjects.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/templates/Template.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/PassUserData.h"
#include "save/player/SUserData.h"

REGISTER_COMPONENT(CampEngine);

namespace {

/// "Fast asleep: {0}", with the sleepers' names.
constexpr int AllAsleepNamedText = 512108;
/// "All {0} are fast asleep", with how many there are.
constexpr int AllAsleepCountedText = 512109;
/// How many kinds of sleeper the banner's ribbon has room to name.
constexpr std::size_t MostSleepersNamed = 2;

constexpr int FirstPlayTextID = 510336;
constexpr std::string_view FirstPlayFallbackText = "All your creatures miss you! Come and PLAY!";
constexpr std::string_view LocalPushTitle = "Quillmara";

/// The reminders for a player who has just begun: their ids and the seconds after which they come.
constexpr std::pair<int, int> FirstPlayReminders[] = {{LocalPushManager::NEWUSER2HOURS, 7200},
                                                      {LocalPushManager::NEWUSER4HOURS, 14400},
                                                      {LocalPushManager::NEWUSER24HOURS, 86400}};

constexpr float RewardBubbleRadius = 10;
/// Above this level a cleared island heals the land; before, the player has merely made it.
constexpr int HealedMissionLevel = 3;

/// A part of the board that the scene may already hold; else it is made from its template of the same name.
template <typename Part>
Handle<Part> FindOrMakeChild(SceneObject& engine, const char* templateName) {
    // A part placed in the scene wins over the template, so a second copy is not made. Without
    // either, the handle is empty and users of the part must test it.
    if (Handle<Part> part = Utils::GetChildComponent<Part>(engine, Utils::eIfNotExist::RETURN_NULL)) return part;
    const Template* made = Template::Find(templateName);
    if (!made) return {};
    return made->Instantiate<Part>(engine);
}

/// On the screen, the lessons' arrows and hands with the things they point at, and the move a lesson's hand shows.
std::vector<Rect> AskedForOnScreen() {
    std::vector<Rect> areas;
    // This function stays reachable through ToastMessage, so it checks for itself that a camp is
    // up before it asks for camera and modules.
    if (!CampEngine::IsInited()) return areas;
    const Camera& camera = CampEngine::WorldCamera();
    const auto onScreen = [&](const Rect& area) {
        return Rect{camera.WorldToScreen(area.min), camera.WorldToScreen(area.max)};
    };
    ModuleFloatingObjectManager& floating = CampEngine::Mod_FloatingObjectMgr();
    for (const Handle<CampObjectBase>& thing : floating.MarkedThings()) {
        // A marked thing may be gone, off the grid or without a guide on show; such a thing has no
        // area to keep clear.
        if (thing && thing->Campcell() && thing->ShownGuidePosition()) {
            areas.push_back(onScreen(thing->ReachOfGuide(thing->IsArrowGuideShown())));
        }
    }
    if (const std::optional<Rect>& move = floating.LessonMove()) areas.push_back(onScreen(*move));
    return areas;
}

}  // namespace

CampEngine::CampEngine()
    : _touch(std::make_unique<BoardTouch>()),
      _drag(std::make_unique<ObjectDrag>()),
      _selection(std::make_unique<BoardSelection>()),
      _pendingResultsSlot(*this) {}

CampEngine::~CampEngine() = default;

bool CampEngine::IsConstructed() {
    // True once the module list has been filled, whether or not a camp is up. IsInited is the
    // narrower test, true from the start of Init until partway through Release.
    return Registered() && !Registered()->_listModules.empty();
}

bool CampEngine::IsInited() {
    return Registered() && Registered()->_isInited;
}

BoardTouch& CampEngine::Touch() {
    // Touch, Drag and Selection dereference the registered engine without a test, so callers must
    // know that it exists. The helpers themselves are made in the constructor, before the modules.
    return *Registered()->_touch;
}

ObjectDrag& CampEngine::Drag() {
    return *Registered()->_drag;
}

BoardSelection& CampEngine::Selection() {
    return *Registered()->_selection;
}

/// One module's failure does not keep the others from their turn.
template <typename Call>
void CampEngine::ForEachModule(Call call) {
    // Walks by index and reads the size anew each time, so a module that adds to the list during
    // its call does not break the walk. Handles whose module is gone are passed over.
    for (size_t i = 0; i < _listModules.size(); ++i) {
        if (CampEngineModule* module = _listModules[i].Get()) Guard(module->Object().Name(), [&] { call(*module); });
    }
}

void CampEngine::Construct() {
    // The scene's parts of the board stand under the engine.
    _gridHighlight = FindOrMakeChild<GridHighlight>(Object(), "GridHighlight");
    // The angel is looked up again through MissionAngel() wherever it is used, and tested there,
    // because neither scene nor template may have supplied it.
    _missionAngel = FindOrMakeChild<Module_missionAngel>(Object(), "MissionAngel");
    if (const Template* herald = Template::Find("AngelHerald")) {
        _angelHerald = Handle<SceneObject>(&herald->Instantiate(Object()));
    }
    CreateModules();
    // Made after the modules, so there is a short time in which IsConstructed is already true and
    // this pointer still null.
    _feverBoostController = std::make_unique<FeverBoostBoostController>();
}

IFeverBoostController& CampEngine::FeverBoostController() {
    // Tests the pointer as well as the modules for that reason, and throws where a reference could
    // not be given.
    if (!IsConstructed() || !Registered()->_feverBoostController) throw std::logic_error("the board is not made");
    return *Registered()->_feverBoostController;
}

void CampEngine::InitializeFeverBoost() {
    // Before the board is made this does nothing, where the accessor would throw.
    if (IsConstructed()) FeverBoostController().Initialize();
}

void CampEngine::Init(eCampType type, const std::optional<CampInitParam>& param) {
    // Set before the modules start, so code that they call already sees IsInited as true.
    _isInited = true;
    PlayedCamp::Type = type;
    InitMissionAngelModule();
    // Two full passes: by the time a module's PostInit runs, each module has had its Init, so
    // PostInit is the place for work that needs another module.
    ForEachModule([](CampEngineModule& module) { module.Init(); });
    ForEachModule([](CampEngineModule& module) { module.PostInit(); });
    InitObservers();
    // Handed over once the modules are ready, and taken back in Release.
    ToastMessage::KeepWordsOffWhatIsAskedFor(AskedForOnScreen);
    ChangeState(eEngineState::IDLE);
    // Comes after both module passes, because rewards need the object factory and the floating
    // objects, and unlocked areas need the skills.
    InitParam(param);
    // Goods that were granted for this camp while the player was elsewhere, kept in the saved state until now.
    InitParam(WaitingCampRewards::Take(type));
    if (Global::DataMgr().IsFirstPlayUser()) SendFirstPlayLocalPush();
}

void CampEngine::InitObservers() {
    // Called once by hand, because the event reports later changes and not the power that the camp
    // starts with.
    Mod_CampMgr().OnTotalCreaturePowerChanged();
    // Once for each session, however often the camp changes.
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &CampEngine::OnTotalCreaturePowerChanged);
    EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                        &CampEngine::OnTotalCreaturePowerChanged);
}

void CampEngine::OnTotalCreaturePowerChanged() {
    Mod_CampMgr().OnTotalCreaturePowerChanged();
}

void CampEngine::InitParam(const std::optional<CampInitParam>& param) {
    // A parameter meant for another camp is dropped whole, both its rewards and its areas.
    if (!param || param->type != CurrentCampType()) return;
    for (const CampInstantRewardInfo& reward : param->listInstantRewardBubbledObjects) {
        // A failed reward is logged and the loop goes on, so one bad object ID does not cost the
        // player the others.
        if (!TryMakeBubbledObjectReward(reward.objectID, reward.position)) {
            SRLog::LogErrorFormat("[CampEngine] object {} for {} could not be made; it is dropped", reward.objectID,
                                  EnumName(param->type));
        }
    }
    if (CurrentCampType() != eCampType::EVENT) return;
    for (const int area : param->unlockAreas) {
        const auto spec = Global::SpecMgr().GetEventCampSpec();
        if (!spec) continue;
        // A goal area is noted as activated in the event's own data, if there is any, and an
        // ordinary area is saved as unlocked. Each then gets its matching skill, which plays the
        // change on the board.
        if (spec->IsGoalArea(area)) {
            if (const auto event = Global::DataMgr().CurUserEventData()) event->AddGoalAreaActivated(area);
            Mod_SkillMgr().AddCampAcitvateGoalAreaSkill(area);
        } else {
            Global::DataMgr().AddUnlockAreaData(eCampType::EVENT, area);
            Mod_SkillMgr().AddCampUnlockAreaSkill(area, 0, false);
        }
    }
}

void CampEngine::SendFirstPlayLocalPush() {
    std::string text = Utils::GetLocalString(FirstPlayTextID);
    // A missing translation may show up as an empty text or as the word UNDEFINED; both give way
    // to the built-in English line.
    if (text.empty() || text == "UNDEFINED") text = FirstPlayFallbackText;
    for (const auto& [id, seconds] : FirstPlayReminders) {
        SendLocalPushNotification(std::string(LocalPushTitle), text, id, seconds);
    }
}

void CampEngine::SendLocalPushNotification(const std::string& title, const std::string& text, int id, int seconds) {
    LocalPushManager::Instance().SendLocalPushNotification(title, text, id, seconds);
}

// Returns false only when the object can't be made. A missing statue, house or camp merely changes
// the place.
bool CampEngine::TryMakeBubbledObjectReward(int objectID, eRewardPostion position) {
    std::optional<Vec3> spawnPoint;
    if (CampBase* camp = GetCamp()) {
        if (position == eRewardPostion::EVENT_LOWEST_QUEST_STATUE) {
            if (const auto statue = camp->TryGetLowestAreaNumberQuestStatue()) spawnPoint = statue->Object().Position();
        } else if (position == eRewardPostion::CREATURE_HOUSE) {
            const auto houses = camp->TryGetAllCreatureHouse();
            if (!houses.empty() && houses.front()) spawnPoint = houses.front()->Object().Position();
        }
    }
    // The fallback for other positions as well as for a wanted statue or house that isn't there:
    // the bubble starts from the camera's position.
    if (!spawnPoint) spawnPoint = WorldCamera().Object().Position();
    const Handle<CampObjectBase> object = Mod_ObjectFct().Make(objectID, 0, 0, 0);
    if (!object) return false;
    Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(object, RewardBubbleRadius, spawnPoint);
    return true;
}

void CampEngine::Release() {
    // Merges that are still playing put their results down, and orbs their heal, in the camp that they belong to.
    FinishPendingResults();
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->ClearInfo();
    // Deselecting also has to come before the modules are released, while the selected object is
    // still there to be told.
    if (const Handle<CampObjectBase> selected = SelectedObject()) _selection->DeselectObject(selected, false);
    _isInited = false;
    // An empty function takes back the one from Init, so toasts stop asking about a camp that is
    // going.
    ToastMessage::KeepWordsOffWhatIsAskedFor({});
    // Again two passes: each module hears PrepareRelease while the others are still whole, and
    // only then does the first Release run.
    ForEachModule([](CampEngineModule& module) { module.PrepareRelease(); });
    ForEachModule([](CampEngineModule& module) { module.Release(); });
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &CampEngine::OnTotalCreaturePowerChanged);
}

void CampEngine::CorvantaDestroy() {
    DestroyModules();
    // Repeated from Release because the engine can be destroyed without one, and the event must
    // not call an engine that is gone.
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &CampEngine::OnTotalCreaturePowerChanged);
    SingletonForGameObject::CorvantaDestroy();
}

void CampEngine::Update() {
    // Runs ahead of the modules, so camera moves they make in this frame are noticed in the next
    // one.
    UpdateCameraUse();
    ForEachModule([](CampEngineModule& module) { module.OnModuleUpdate(Time::Delta()); });
    // Guarded like the modules, so a failure in the state does not lose the touch report below.
    Guard("CampEngine::UpdateState", [&] { UpdateState(Time::Delta()); });
    // Covers fingers and a held pointer, so a mouse counts as input too.
    const bool isTouching = !Input::Touches().empty() || Input::PointerHeld();
    if (isTouching && IsConstructed()) UserInputSignal().Touch();
}

void CampEngine::FixedUpdate() {
    ForEachModule([](CampEngineModule& module) { module.OnModuleFixedUpdateMe(Time::FixedDelta()); });
}

void CampEngine::UpdateCameraUse() {
    if (!IsConstructed() || !Mod_CameraMgr().HasCamera()) return;
    const Camera& camera = Mod_CameraMgr().GetMainCamera();
    const Vec3 position = camera.Object().Position();
    // The first reading only sets the starting point; otherwise the camera's first position would
    // count as a scroll.
    if (!_cameraUse.isPreviousSet) {
        _cameraUse.isPreviousSet = true;
    } else if (position != _cameraUse.previousPosition) {
        _cameraUse.isScrolled = true;
    }
    _cameraUse.previousPosition = position;
    const float zoom = camera.OrthographicSize();
    // Zero means that no zoom has been read yet. A smaller orthographic size shows less of the
    // world: going from 8 to 6 sets isZoomedIn, and back to 8 sets isZoomedOut as well. The flags
    // are only raised here, so they add up over frames.
    if (_cameraUse.previousZoom != 0) {
        if (zoom < _cameraUse.previousZoom) _cameraUse.isZoomedIn = true;
        if (zoom > _cameraUse.previousZoom) _cameraUse.isZoomedOut = true;
    }
    _cameraUse.previousZoom = zoom;
}

bool CampEngine::IsCampFeverTime() {
    // Fever belongs to the weekly pass in the main camp and to the running event in the event
    // camp. Missing user data means no fever, as does any other camp. The creature's own boost
    // fever plays no part here.
    switch (CurrentCampType()) {
        case eCampType::MAIN: {
            const auto& contents = Global::DataMgr().SystemContentsUserData();
            return contents && contents->weeklyPass && contents->weeklyPass->IsFeverTime();
        }
        case eCampType::EVENT: {
            const auto event = Global::DataMgr().CurUserEventData();
            return event && event->IsFeverTime();
        }
        default: return false;
    }
}

void CampEngine::InitMissionAngelModule() {
    if (const auto angel = MissionAngel()) angel->Init();
    // Called with no value, so that a camp begins without a place for the herald.
    Registered()->ShowAngelHerald(std::nullopt);
}

void CampEngine::SetPlayShowMissionAngelModule(Vec3 displayPos) {
    const auto angel = MissionAngel();
    if (!angel) return;
    // Placed before it is shown, so the animation starts at the right spot.
    angel->SetPosition(displayPos);
    angel->PlayShow();
}

void CampEngine::SetPlayActivateMissionAngelModule() {
    if (const auto angel = MissionAngel()) angel->PlayActivate();
}

void CampEngine::SetPlayCanvasEffect(ModuleCanvasEffectManager::eType type, Callback<> onComplete,
                                     std::function<std::string()> words) {
    Mod_CanvasEffectMgr().PlayCanvasEffect(type, std::move(onComplete), std::move(words));
}

void CampEngine::SetMissionCleared(Callback<> onComplete) {
    const auto user = Global::DataMgr().CurUserData();
    // Level 3 still plays the first banner and level 4 the healed one. Without user data the first
    // is used.
    const bool isHealed = user && user->Missionlevel > HealedMissionLevel;
    SetPlayCanvasEffect(
        isHealed ? ModuleCanvasEffectManager::eType::MISSION_HEALED : ModuleCanvasEffectManager::eType::MISSION_MADEIT,
        std::move(onComplete));
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_island_clear);
}

std::function<std::string()> CampEngine::AllAsleepWords() {
    // "Fast asleep..." alone does not say who: the banner names the sleepers, kind by kind, while the names fit on
    // its ribbon, and counts them when there are more. The names are read in the language that shows the banner.
    std::vector<int> names;
    int sleepers = 0;
    for (const Handle<RoruzeBase>& creature : Mod_CreatureMgr().TryGetAllCreatureList()) {
        // Creatures without a spec have no name and are left out of the count too.
        if (!creature || !creature->Spec()) continue;
        ++sleepers;
        // The list holds each name once, while sleepers counts each creature: three of one kind
        // and two of another give 2 names and 5 sleepers.
        if (std::ranges::find(names, creature->Spec()->StrIdName) == names.end()) {
            names.push_back(creature->Spec()->StrIdName);
        }
    }
    // An empty function, not one that returns an empty text, so the receiver can tell that there
    // are no words.
    if (names.empty()) return {};
    // Captured by value because the function is called later, when the locals here are gone. With
    // 2 kinds both names are listed; with 3 kinds and 5 creatures the banner says that all 5 are
    // asleep.
    return [names, sleepers] {
        if (names.size() > MostSleepersNamed)
            return Text::Format(Utils::GetLocalString(AllAsleepCountedText), sleepers);
        std::vector<std::string> words;
        for (const int name : names) words.push_back(Utils::GetLocalString(name));
        return Text::Format(Utils::GetLocalString(AllAsleepNamedText), Text::Join(words, ", "));
    };
}

void CampEngine::SetAllCreatureAlseep() {
    SetPlayCanvasEffect(ModuleCanvasEffectManager::eType::CREATURE_ASLEEP, {}, AllAsleepWords());
    // The lesson is started in whichever camp is played, while the analytics event below is kept
    // to the main camp.
    BoardTutorial::Running().StartTuto_19();
    if (CurrentCampType() == eCampType::MAIN) AppEventManager::Instance().AllCreatureSleep();
    if (!AppEventManager::isRoruzeAlseepOnce) AppEventManager::isRoruzeAlseepOnce = true;
}

void CampEngine::DispatchUIEnableEvent(bool enable) {
    // Objects, floating objects and creatures are selected separately, so each needs its own call.
    // They are let go on showing as well as on hiding, before the lobby parts are told.
    DeselectCurrentObject();
    DeselectCurrentFloatingObject();
    DeselectCurrentCreature();
    using enum SimpleEventType;
    // Both branches must list the same number of events, since the two arrays need one common
    // type; an event added to one side only does not compile.
    for (const SimpleEventType type :
         enable ? std::array{DEFAULT_TOPBAR_SHOW_REQUESTED, DEFAULT_LOBBY_SIDEBUTTONS_SHOW_REQUESTED,
                             DEFAULT_LOBBY_DESCRIPTION_SHOW_REQUESTED}
                : std::array{DEFAULT_TOPBAR_HIDE_REQUESTED, DEFAULT_LOBBY_SIDEBUTTONS_HIDE_REQUESTED,
                             DEFAULT_LOBBY_DESCRIPTION_HIDE_REQUESTED}) {
        EventManager::TriggerSimpleEvent(type);
    }
}
