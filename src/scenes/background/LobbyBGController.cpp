/*
 * Dresses the background of the lobby for the current camp: its panel, the sky of the main camp
 * and the clouds. Initialize runs on each camp change, sets all of these at once and hooks up the
 * weather and the weekly pass. After that, weather changes go straight to the clouds, while the
 * sky follows the state of the pass's granted creature, which Update polls and a claimed reward
 * checks at once. The current camp is the state they share: sky changes and clouds are for the
 * main camp only.
 */
#include "scenes/background/LobbyBGController.h"

#include "base/text/Parse.h"
#include "base/time/DateTime.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/modules/ModuleWeather.h"
#include "core/Global.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "events/passes/weekly/ModuleWeeklyPassManager.h"
#include "save/DataManager.h"
#include "save/creatures/MPCreature.h"
#include "save/creatures/SCreatureData.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/PassUserData.h"
#include "scenes/background/LobbyBGRotator.h"
#include "scenes/background/LobbyClouds.h"

REGISTER_COMPONENT(LobbyBGController);

using BackgroundType = LobbyBGRotator::BackgroundType;

namespace {

BackgroundType SkyFor(bool isNightRoruzeAwake) {
    return isNightRoruzeAwake ? BackgroundType::Stella_Night : BackgroundType::Normal_Day;
}

/// Whether a creature asleep in the save has woken by now: it sleeps until the local time of its ticks.
bool IsAwakeInSave(int creatureID) {
    const auto& creatures = Global::DataMgr().CreatureData();
    if (!creatures) return false;
    const auto record = std::ranges::find_if(creatures->Datas,
                                             [&](const auto& data) { return data && data->CreatureID == creatureID; });
    if (record == creatures->Datas.end()) return false;
    const std::optional<std::string>& ticks = (*record)->SleepTimeInTicks;
    // Ticks that are absent or don't parse leave this empty, and the answer is then false.
    const std::optional<std::int64_t> sleepUntil = ticks ? Text::TryParse<std::int64_t>(*ticks) : std::nullopt;
    return sleepUntil && DateTime::Now().Ticks() < *sleepUntil;
}

}  // namespace

void LobbyBGController::Configure(const Properties& properties) {
    properties.Read("isCloudAvailable", _isCloudAvailable);
}

void LobbyBGController::Bind() {
    _mainBGPanel = Optional("main");
    _backgroundRotator = Optional<LobbyBGRotator>("rotator");
    _eventBGPanel = Optional("event");
    _creatureCampBGPanel = Optional("creatureCamp");
    _normalCloudCell = Optional<LobbyCloudCell>("clouds");
    _weatherCloudCell = Optional<LobbyWeatherCloudCell>("weatherClouds");
}

// The live creature decides when the engine has it; the save is asked only when there is no engine
// yet or the engine doesn't know the creature. Without global data, a weekly pass or a granted
// creature ID above zero the answer is false, which means the day sky.
bool LobbyBGController::IsNightRoruzeAwake() {
    if (!Global::Registered()) return false;
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    if (!contents || !contents->weeklyPass) return false;
    const int creatureID = contents->weeklyPass->grantedNightRoruzeCreatureID;
    if (creatureID <= 0) return false;
    if (CampEngine::IsConstructed()) {
        if (const auto creature = CampEngine::Mod_CreatureMgr().GetRoruzeByCreatureID(creatureID)) {
            return !creature->IsSleeping();
        }
    }
    return IsAwakeInSave(creatureID);
}

// The camp is stored first because SetCloudCell reads it. The main sky is set without a flip, and
// the remembered state is set with it, so the next Update sees a change only if the creature's
// state really differs.
void LobbyBGController::Initialize(eCampType type) {
    _currentCamp = type;
    if (_mainBGPanel) _mainBGPanel->SetActive(type == eCampType::MAIN);
    if (_backgroundRotator) _backgroundRotator->Initialize();
    if (type == eCampType::MAIN) {
        _wasNightRoruzeAwake = IsNightRoruzeAwake();
        if (_backgroundRotator) _backgroundRotator->SetBackgroundImmediate(SkyFor(_wasNightRoruzeAwake));
    }

    // A panel chosen earlier through SetEventBackground is kept; the default fills in only when
    // none was.
    if (!_targetEventBGPanel) _targetEventBGPanel = _eventBGPanel;
    if (_targetEventBGPanel) _targetEventBGPanel->SetActive(type == eCampType::EVENT);
    if (_creatureCampBGPanel) _creatureCampBGPanel->SetActive(type == eCampType::SUB_CREATURE);

    SetCloudCell(CampEngine::IsConstructed() && CampEngine::Mod_Weather().IsEnable.Value());
    // Disposed before the early return, so no subscription from an earlier call outlives this one,
    // even when the engine is gone.
    _weatherSubscription.Dispose();
    if (!CampEngine::IsConstructed()) return;
    _weatherSubscription =
        CampEngine::Mod_Weather().IsEnable.Subscribe(this, [this](bool isShown) { SetCloudCell(isShown); });

    // Each camp change comes here: the listener is replaced, not added again.
    auto& weeklyPass = CampEngine::Mod_WeeklyPassMgr();
    weeklyPass.RemoveRewardClaimedListner(this);
    weeklyPass.AddRewardClaimedListner({this, [this] {
                                            // The camp is tested when the reward is claimed, not
                                            // when the listener is added.
                                            if (_currentCamp == eCampType::MAIN)
                                                FollowNightRoruze(IsNightRoruzeAwake());
                                        }});
}

// Only remembers the panel; its visibility is settled by the next Initialize. A null panel goes
// back to the default one.
void LobbyBGController::SetEventBackground(Handle<SceneObject> panel) {
    _targetEventBGPanel = panel ? panel : _eventBGPanel;
}

// At most one of the two cloud cells runs, and neither does outside the main camp.
// _isCloudAvailable holds back only the plain clouds: when it is false, weather clouds still
// appear in the main camp.
void LobbyBGController::SetCloudCell(bool isWeatherShown) {
    const bool isMain = _currentCamp == eCampType::MAIN;
    const bool plain = isMain && !isWeatherShown && _isCloudAvailable;
    const bool weather = isMain && isWeatherShown;
    if (_normalCloudCell) plain ? _normalCloudCell->SetCamp(_currentCamp) : _normalCloudCell->Disable();
    if (_weatherCloudCell) weather ? _weatherCloudCell->SetCamp(_currentCamp) : _weatherCloudCell->Disable();
}

void LobbyBGController::FollowNightRoruze(bool isAwake) {
    if (!_backgroundRotator) return;
    const BackgroundType wanted = SkyFor(isAwake);
    // Both the claim listener and Update can ask for the same sky; a flip happens only when the
    // wanted one differs from the current one.
    if (_backgroundRotator->CurrentBackgroundType() == wanted) return;
    _backgroundRotator->SetCurrentBackgroundType(wanted);
    _backgroundRotator->Flip();
}

void LobbyBGController::Update() {
    if (_currentCamp != eCampType::MAIN) return;
    const bool isAwake = IsNightRoruzeAwake();
    if (isAwake == _wasNightRoruzeAwake) return;
    _wasNightRoruzeAwake = isAwake;
    FollowNightRoruze(isAwake);
}

// Both callbacks hold this object, so they are withdrawn before it goes. The engine may already be
// gone by then, hence the check before its module is touched.
void LobbyBGController::OnDestroy() {
    if (CampEngine::IsConstructed()) CampEngine::Mod_WeeklyPassMgr().RemoveRewardClaimedListner(this);
    _weatherSubscription.Dispose();
}
