// The kinds that turn into an effect on the board: mana for the chest island, healing orbs for dead land, and mini
// event points.

#include "board/engine/CampEngine.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/services/MiniEventPoints.h"
#include "board/extras/skills/CampSkillClarify2.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/currency/ManaStoneConsume.h"
#include "board/objects/consume/currency/MiniEventPointConsume.h"
#include "board/objects/consume/currency/OrbConsume.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "data/specs/objects/ConsumeSpec.h"
#include "engine/scene/World.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/SUserData.h"

namespace {

/// The missions in which the tutorial's hand points at an orb, and a tap elsewhere must not use one up.
constexpr int OrbTutorialMissions[] = {7, 10};
constexpr std::string_view DollSkin = "CC_Doll_1";
constexpr std::string_view DollBubble = "Doll_SpeechBubble";
constexpr double DollDelaySeconds = 2;
/// "That healed the grey land. Only things that give points fill the prize track."
constexpr int HealNotPointsText = 511372;

/// Says that the spark stays for want of dead land. While a healed island's angel and then its banner hold the middle
/// of the screen, the words stand low, just above the bar below, rather than over the spark where they would hide
/// them.
void TellNoDeadLand(const CampObjectBase& spark) {
    if (!CampEngine::Mod_CampMgr().IsMainCampClearMissionEffect().value_or(false)) {
        return ToastMessage::Show(ToastMessageType::NoDeadLand, spark.GetCenterPosition());
    }
    const Vec2 screen(World::Current().ScreenSize());
    ToastMessage::Show(ToastMessageType::NoDeadLand, Vec3(screen.x / 2, 0, 0), true);
}

/// In the event camp an orb heals the grey land and leaves the prize track as it was. Until the event has paid a first
/// point, a player who taps one may take it for a point that went missing: the words say what it gave.
void TellHealIsNoPoints(const CampObjectBase& orb) {
    if (CampEngine::CurrentCampType() != eCampType::EVENT) return;
    const auto event = Global::DataMgr().CurUserEventData();
    if (!event || event->Currency > 0) return;
    ToastMessage::ShowToastMessage(HealNotPointsText, orb.GetCenterPosition(), false);
}

}  // namespace

void ManaStoneConsume::OnConsume(Callback<bool> onFinished) {
    if (CampEngine::CurrentCampType() != eCampType::MAIN) {
        SRLog::LogError("[ 제보 부탁 ] 이벤트 캠프에서는 마나스톤이 어떠한 경로로도 나오면 안되요!!!");
        return onFinished(true);
    }
    SpecConsume::OnConsume(std::move(onFinished));
}

void ManaStoneConsume::OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) {
    if (CampCell* cell = HostObject()->Campcell()) {
        CampEngine::Mod_SkillMgr().AddCampManaSkill(*cell, spec.Amount, HostObject()->Spec());
    } else {
        SRLog::LogErrorFormat("[ManaStone] {} stands on no cell.", HostObject()->ObjectID());
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_activate);
    BoardTutorial::Running().StartFirstManaStoneConsume();
    onFinished(true);
}

void OrbConsume::OnSpawn() {
    SpecConsume::OnSpawn();
    _isPoped = false;
    if (const auto bubble = SkinPart(DollBubble)) bubble->SetActive(false);
}

void OrbConsume::OnConsume(Callback<bool> onFinished) {
    if (_isPoped) return;
    const int mission = Global::DataMgr().MissionLevel();
    if (std::ranges::count(OrbTutorialMissions, mission) > 0 && BoardTutorial::Running().IsTutorialAnimationPlay()) {
        return;
    }
    // With no dead land in the open that orbs may go to, they would fly nowhere and the orb would be gone for nothing:
    // it stays.
    if (CampEngine::GetCamp() && !CampSkillClarify2::HasLandToHeal()) {
        TellNoDeadLand(*HostObject());
        return;
    }
    SpecConsume::OnConsume(std::move(onFinished));
}

void OrbConsume::OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) {
    if (HostObject()->SkinNameContains(DollSkin)) {
        if (const Handle<SceneObject> bubble = SkinPart(DollBubble)) {
            _delayPopObject = bubble;
            bubble->SetActive(true);
            _isPoped = true;
            // Ends with this life: a doll that is merged or sold meanwhile heals nothing.
            StartRoutine(DollHeal(spec, std::move(onFinished)));
            return;
        }
    }
    Heal(spec);
    TellHealIsNoPoints(*HostObject());
    if (CampEngine::CurrentCampType() == eCampType::MAIN &&
        !BoardTutorial::Running().IsTutorialDone(eTutorialType::TUTORIALMISSION3_Orb)) {
        BoardTutorial::Running().StartFirstOrbConsumeOnMission3();
    }
    onFinished(true);
}

Routine OrbConsume::DollHeal(ConsumeSpec spec, Callback<bool> onFinished) {
    co_await Seconds(DollDelaySeconds);
    Heal(spec);
    _isPoped = false;
    onFinished(true);
}

void OrbConsume::Heal(const ConsumeSpec& spec) {
    if (CampCell* cell = HostObject()->Campcell()) {
        CampEngine::Mod_SkillMgr().AddCampClarifySkill(*cell, spec.Amount, spec.SplitCount);
    } else {
        SRLog::LogErrorFormat("[Orb] {} stands on no cell.", HostObject()->ObjectID());
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_activate);
}

void MiniEventPointConsume::OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) {
    MiniEventPoints& miniEvent = CampModuleRegistry::Running<MiniEventPoints>();
    if (miniEvent.CheckStatus() == eEventCheckStatus::PLAYABLE) {
        miniEvent.AddPoint(spec.Amount);
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_getjewel);
        miniEvent.ShowPointEarnEffect(HostObject()->GetPosition(), 0);
    }
    onFinished(true);
}
