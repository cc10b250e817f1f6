// The grants of the currency kinds: each credits its amount and sends the currency flying to its counter.

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/engine/CampEngine.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/currency/CoinConsume.h"
#include "board/objects/consume/currency/DiamondConsume.h"
#include "board/objects/consume/currency/EventCurrencyConsume.h"
#include "board/objects/consume/currency/PearlConsume.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ConsumeSpec.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/SUserData.h"

namespace {

constexpr int FirstTutorialCoin = 1210104;
constexpr int LastTutorialCoin = 1210109;
/// In the event camp a fake statue pays coins, and shows them as this coin does.
constexpr int EventStatueCoinLook = 1210105;
constexpr std::string_view EventFakeStatueSkin = "Event_FakeStatue";

/// The counter bump at the object's cell, and the coins or gems flying from it.
void ShowEarning(const CampObjectBase& host, eCurrencyType currency, int amount, const ObjectSpec& look) {
    ModuleSkillManager& skills = CampEngine::Mod_SkillMgr();
    skills.AddCampCurrencyFX(currency, amount, host.CellPosition());
    skills.AddCampSkillCurrencyThrowFX(currency, look, host.GetPosition());
}

const ObjectSpec& CoinLook(const CampObjectBase& host) {
    if (CampEngine::CurrentCampType() != eCampType::EVENT || !host.SkinNameContains(EventFakeStatueSkin)) {
        return *host.Spec();
    }
    const auto coin = Global::SpecMgr().TryGetObjectSpec(EventStatueCoinLook);
    return coin ? *coin : *host.Spec();
}

}  // namespace

void CoinConsume::OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) {
    const Handle<CampObjectBase> host = HostObject();
    BoardTutorial& tutorials = BoardTutorial::Running();
    tutorials.CheckAndSetDone(eTutorialType::TUTO_24);
    if (host->ObjectID() >= FirstTutorialCoin && host->ObjectID() <= LastTutorialCoin) {
        tutorials.CheckAndSetDone(eTutorialType::TUTO_31);
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_getcoin);
    Wallet::EarnCoins(spec.Amount, "Object");
    // The gain rises first: the first coins' talk waits for the player to have seen it.
    ShowEarning(*host, eCurrencyType::COIN, spec.Amount, CoinLook(*host));
    tutorials.StartCoinAppear();
    onFinished(true);
}

void DiamondConsume::OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) {
    const Handle<CampObjectBase> host = HostObject();
    BoardTutorial::Running().CheckAndSetDone(eTutorialType::TUTO_26);
    SUserData& user = *Global::DataMgr().CurUserData();
    AppEventManager::Instance().DiamondEarn(spec.Amount, user.Diamond, DiamondEarn::WHERE::OJECT);
    VelmoraAnalyticsManagerWrapper::Instance().LogCurrencyEarned(CurrencyData::Diamond, "Object", spec.Amount);
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_getjewel);
    user.EarnDiamond(spec.Amount);
    ShowEarning(*host, eCurrencyType::GEM_STONE, spec.Amount, *host->Spec());
    onFinished(true);
}

void EventCurrencyConsume::OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) {
    if (const auto event = Global::DataMgr().CurUserEventData()) event->EarnCurrency(spec.Amount);
    ShowEarning(*HostObject(), eCurrencyType::EVENT_CURRENCY, spec.Amount, *HostObject()->Spec());
    onFinished(true);
}

void PearlConsume::OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) {
    const Handle<CampObjectBase> host = HostObject();
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_getpearl);
    // The analytics have always filed object pearls under this source.
    Wallet::EarnPearls(spec.Amount, "Subscription");
    ShowEarning(*host, eCurrencyType::PEARL, spec.Amount, *host->Spec());
    onFinished(true);
    BoardTutorial::Running().StartPearlConsumeTutorial();
}
