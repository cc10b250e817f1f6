/*
 * Keeps the temple's side button in step with the temple module: whether it is visible, its
 * countdown and its badge. Initialize subscribes to the module's Refresh and Currency streams and
 * to quest events, and Release undoes all of it. Refresh decides visibility and restarts the
 * countdown, while Currency recounts the badge. RefreshRedDot caches what HasRedDot and
 * RedDotCount return, and OnRedDotChanged tells listeners when the badge or the visibility has
 * changed.
 */
#include "events/temple_gacha/temple/popups/UIButtonAncientTemple.h"

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/Times.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/streams/Timers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/RewardOutOfReach.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "net/NetworkManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(UIButtonAncientTemple);

namespace {

ModuleAncientTemple* Temple() {
    // The module belongs to the camp engine, so there is none until the engine is constructed.
    // Callers must test for null.
    return CampEngine::IsConstructed() ? &CampEngine::Mod_AncientTemple() : nullptr;
}

}  // namespace

void UIButtonAncientTemple::Bind() {
    Require<Button>("btnSelf")->OnClick.Add(this, &UIButtonAncientTemple::OnClick);
    _time = ExpectPart<Label>(*this, "time/time");
    _redDot = Optional<SceneObject>("redDot");
    _redDotCount = Optional<Label>("redDot/count");
    _animator = Optional<Animator>("btnSelf");
}

void UIButtonAncientTemple::Initialize() {
    // Dropping earlier subscriptions first lets Initialize run again without each event being
    // handled twice.
    Release();
    ModuleAncientTemple* temple = Temple();
    if (!temple) return;
    SetTimeTextObservable();
    EventManager::AddEventListener(this, &UIButtonAncientTemple::OnAddCurrency);
    temple->Refresh.Subscribe(_subscriptions, [this] { SetTimeTextObservable(); });
    temple->Currency.Subscribe(_subscriptions, [this](int) { RefreshRedDot(); });
    RefreshRedDot();
}

void UIButtonAncientTemple::Release() {
    _subscriptions.Clear();
    _timeSubscription.Clear();
    EventManager::RemoveEventListener(this, &UIButtonAncientTemple::OnAddCurrency);
}

bool UIButtonAncientTemple::IsCreaturePowerInsufficient() const {
    const ModuleAncientTemple* temple = Temple();
    return !temple || !temple->CheckCondition();
}

void UIButtonAncientTemple::SetTimeTextObservable() {
    const ModuleAncientTemple* temple = Temple();
    if (temple && temple->GetActiveState() && temple->EventIconData) {
        // The signal goes out only on the change from hidden to shown, so a repeated Refresh does
        // not notify listeners again.
        if (!Object().IsActiveSelf()) {
            Object().SetActive(true);
            RefreshRedDot();
            OnRedDotChanged.Emit();
        }
        const DateTime end = temple->EventIconData->UtcEndTime();
        // Without this, each Refresh would leave another timer writing to the same label, possibly
        // with an older end time.
        _timeSubscription.Clear();
        Streams::Interval(1, FirstTick::AtOnce).Subscribe(_timeSubscription, [this, end] {
            const TimeSpan left = end - ModuleAncientTemple::GetCurrentNowUtc();
            // Once the end has passed, the last text stays. The tick does not hide the button;
            // that waits for the next call of this method.
            if (left > TimeSpan() && _time) _time->SetText(Utils::GetStringTimeLeft(left));
        });
        return;
    }
    _timeSubscription.Clear();
    if (Object().IsActiveSelf()) {
        Object().SetActive(false);
        OnRedDotChanged.Emit();
    }
}

void UIButtonAncientTemple::RefreshRedDot() {
    const ModuleAncientTemple* temple = Temple();
    if (!_redDot || !temple) return;
    // Three openable boxes and an unclaimed free key give 4.
    const int count = temple->GetOpenableBoxCount() + (temple->HasAvailableFreeCurrency() ? 1 : 0);
    _redDot->SetActive(count >= 1);
    if (_redDotCount) _redDotCount->SetText(std::to_string(count));
    const int shown = count >= 1 ? count : 0;
    // Both values are compared because a change from 2 to 3 leaves the flag true but must still be
    // announced. The cache is updated before the signal, so listeners read the new values.
    if (_cachedHasRedDot == (count > 0) && _cachedRedDotCount == shown) return;
    _cachedHasRedDot = count > 0;
    _cachedRedDotCount = shown;
    OnRedDotChanged.Emit();
}

void UIButtonAncientTemple::OnAddCurrency(const QuestEvent& event) {
    if (event.questType == QuestType::CLEAR_MISSION && _animator) _animator->SetTrigger("EarnCurrency");
}

void UIButtonAncientTemple::OnClick() {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
    const ModuleAncientTemple* temple = Temple();
    if (!NetworkManager::Instance().IsNetworkOn()) {
        PopupManager::Instance().Show(E_Resource::Popup_Disconnect_Network);
    } else if (temple && temple->GetActiveState()) {
        // If no popup comes up, the player is told that the rewards are out of reach.
        if (!PopupManager::Instance().Show(E_Resource::PopupAncientTemple)) {
            ShowRewardOutOfReach("[UIButtonAncientTemple] The temple's rewards");
        }
    } else {
        ToastMessage::Show(ToastMessageType::EventStartingSoon);
    }
}
