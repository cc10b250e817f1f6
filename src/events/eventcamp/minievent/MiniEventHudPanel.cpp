/*
 * Drives the mini event's two HUD pieces from the status and points kept by the mini event module.
 * Event_5merge registers with the module, and changes then flow through SetPanelState and
 * SetPanelProgress to the gauge, the claim sign and the creature's speech bubble. UI5MergeSalePack
 * follows the status alone. The module can be used only while the camp is constructed and the
 * module runs, so both classes fetch it through Mini() at each use and accept null.
 */
#include "events/eventcamp/minievent/MiniEventHudPanel.h"

#include "base/text/Format.h"
#include "board/creatures/ModuleSpeechBubble.h"
#include "board/creatures/speech/SpeechBubbleScheduler.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/minievent/MiniEventPopups.h"
#include "events/eventcamp/minievent/ModuleMiniEventManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(Event_5merge);
REGISTER_COMPONENT(UI5MergeSalePack);

namespace {

// Null when there is no camp or the module isn't running. The camp is tested first, so its module
// is never asked for before the camp exists.
ModuleMiniEventManager* Mini() {
    if (!CampEngine::IsConstructed() || !CampModuleRegistry::running<ModuleMiniEventManager>) return nullptr;
    return &CampEngine::Mod_MiniEventMgr();
}

// Releases the same trigger and number, MiniEvent and 1, that CheckSpeechBubble raises; the two
// must stay in step or the bubble would outlast the event.
void WithdrawBubble() {
    if (CampEngine::IsConstructed() && CampModuleRegistry::running<ModuleSpeechBubble>) {
        CampEngine::Mod_SpeechBubble().ReleaseSpeechBubble(SpeechBubbleTriggerType::MiniEvent, 1);
    }
}

}  // namespace

// The panel.

void Event_5merge::Bind() {
    _containerFail = Require("container_fail");
    _containerBegin = Require("container_begin");
    _containerPlaying = Require("container_playing");
    _containerProgress = Require("container_progress");
    _containerClaim = Require("container_claim");
    _textBeginTimer = Optional<Label>("textBeginTimer");
    _textProgress = Require<Label>("imageGuageBar/label");
    _imageGuageBar = Require<Image>("imageGuageBar/fill");
    _btnSelf = Require<Button>("btnSelf");
    _iconTransform = Require("iconTransform");
}

// Can run again on the same panel: the click handler is removed before it is added, the tier cache
// is emptied before it is filled, and Listen drops an earlier registration first. Without a module
// the panel gets status NONE and stays hidden.
void Event_5merge::Init() {
    _btnSelf->OnClick.RemoveAll(this);
    _btnSelf->OnClick.Add(this, &Event_5merge::OnBtnClick);
    ModuleMiniEventManager* mini = Mini();
    _speechIndexCache.clear();
    // The cache must be filled before SetPanelState below, which leads to CheckSpeechBubble, and
    // that reads it.
    if (mini && mini->Specdata()) {
        _speechIndexCache.insert(mini->Specdata()->speechBubbleRewardIndex.begin(),
                                 mini->Specdata()->speechBubbleRewardIndex.end());
    }
    Listen();
    SetPanelState(mini ? mini->CheckStatus() : eEventCheckStatus::NONE);
    if (mini) mini->SetPointIconTransform(_iconTransform);
}

void Event_5merge::Refresh() {
    // The modules were released and made ready again with the camp, and their listeners with them.
    StopListening();
    Init();
}

void Event_5merge::Release() {
    _timer.Stop();
    StopListening();
    WithdrawBubble();
}

// Registers both callbacks and remembers the module in _listened, so that StopListening takes them
// off the module they were added to.
void Event_5merge::Listen() {
    StopListening();
    ModuleMiniEventManager* mini = Mini();
    if (!mini) return;
    mini->AddEventStatusChangedListner(this, &Event_5merge::SetPanelState);
    mini->AddQuestProgressListner(this, &Event_5merge::SetPanelProgress);
    _listened = *mini;
}

void Event_5merge::StopListening() {
    if (!_listened) return;
    _listened->RemoveEventStatusChangedListner(this, &Event_5merge::SetPanelState);
    _listened->RemoveQuestProgressListner(this, &Event_5merge::SetPanelProgress);
    _listened = {};
}

// Only PLAYABLE with a user record shows the panel. BEGIN_IN notes the start time and hides it;
// every other status, or a missing module or record, hides it and takes the bubble back.
void Event_5merge::SetPanelState(eEventCheckStatus status) {
    ModuleMiniEventManager* mini = Mini();
    if (status == eEventCheckStatus::BEGIN_IN) {
        if (mini && mini->Specdata()) _startTime = mini->Specdata()->timeSpec.dateStart;
        Object().SetActive(false);
        return;
    }
    if (status != eEventCheckStatus::PLAYABLE || !mini || !mini->Userdata()) {
        Object().SetActive(false);
        WithdrawBubble();
        return;
    }
    _containerFail->SetActive(false);
    _containerBegin->SetActive(false);
    _containerPlaying->SetActive(true);
    Object().SetActive(true);
    SetPanelProgress(mini->Userdata()->currentPoint);
    // Stopping the previous routine leaves at most one delayed bubble check when the status is
    // reported twice in quick succession.
    _timer.Stop();
    _timer = StartRoutine(CheckSpeechBubbleNextFrame());
}

// Repeats the bubble check one frame after the panel is shown. Module and points are read after
// the wait, since either may have changed during it.
Routine Event_5merge::CheckSpeechBubbleNextFrame() {
    co_await NextFrame();
    if (ModuleMiniEventManager* mini = Mini(); mini && mini->Userdata())
        CheckSpeechBubble(mini->Userdata()->currentPoint);
}

// Walks the tiers from the lowest and stops at the first that is either out of reach or reached
// but unclaimed, so a waiting reward takes precedence over progress to later tiers. The tiers must
// be in ascending order of points. With tiers at 10, 30 and 60, the first two claimed and 42
// points, it shows 12 / 30 and fills the gauge to 0.4.
void Event_5merge::SetPanelProgress(int points) {
    ModuleMiniEventManager* mini = Mini();
    if (!mini || mini->CheckStatus() != eEventCheckStatus::PLAYABLE || !mini->Specdata() || !mini->Userdata()) return;
    CheckSpeechBubble(points);
    const auto& tiers = mini->Specdata()->rewards;
    const auto showProgress = [&](int done, int span) {
        _containerProgress->SetActive(true);
        _containerClaim->SetActive(false);
        _textProgress->SetText(Text::Format("{0:N0} / {1:N0}", done, span));
        // A span of zero or less counts as full, which avoids a division by zero.
        _imageGuageBar->SetFillAmount(span > 0 ? static_cast<float>(done) / static_cast<float>(span) : 1.0f);
    };
    int prev = 0;
    for (int index = 0; index < static_cast<int>(tiers.size()); ++index) {
        const int point = tiers[index].point;
        if (points < point) return showProgress(points - prev, point - prev);
        if (!mini->Userdata()->IsRewardClaimed(index)) {
            _containerProgress->SetActive(false);
            _containerClaim->SetActive(true);
            return;
        }
        // Every tier is reached and claimed: the last tier's own span is shown as complete, such
        // as 30 / 30 for tiers ending in 30 and 60.
        if (index + 1 == static_cast<int>(tiers.size())) return showProgress(point - prev, point - prev);
        prev = point;
    }
}

// Counts the reached, unclaimed tiers that are in _speechIndexCache. One or more triggers the
// bubble, none releases it, so claiming the last such tier also ends the invitation. The loop ends
// at the first tier above the points, which again relies on ascending order.
void Event_5merge::CheckSpeechBubble(int points) {
    ModuleMiniEventManager* mini = Mini();
    if (!mini || !mini->Specdata() || !mini->Userdata()) return;
    const auto& tiers = mini->Specdata()->rewards;
    int waiting = 0;
    for (int index = 0; index < static_cast<int>(tiers.size()) && points >= tiers[index].point; ++index) {
        if (_speechIndexCache.contains(index) && !mini->Userdata()->IsRewardClaimed(index)) ++waiting;
    }
    if (!CampModuleRegistry::running<ModuleSpeechBubble>) return;
    if (waiting >= 1) {
        CampEngine::Mod_SpeechBubble().TriggerSpeechBubble(SpeechBubbleTriggerType::MiniEvent, 1);
    } else {
        CampEngine::Mod_SpeechBubble().ReleaseSpeechBubble(SpeechBubbleTriggerType::MiniEvent, 1);
    }
}

void Event_5merge::OnBtnClick() {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
    // The popup is filled only if the manager returned one.
    if (const auto popup = PopupManager::Instance().Show<Popup_5Merge_Main>(E_Resource::Popup_5MergeEvent, 0)) {
        popup->SetInfo();
    }
}

// The shop's button.

void UI5MergeSalePack::Bind() {
    // The button may be a named part or be found by the lookup without a name; with neither, Init
    // simply wires no click.
    _btnSelf = Optional<Button>("btnSelf");
    if (!_btnSelf) _btnSelf = Optional<Button>();
}

void UI5MergeSalePack::Init() {
    if (_btnSelf) {
        _btnSelf->OnClick.RemoveAll(this);
        _btnSelf->OnClick.Add(this, &UI5MergeSalePack::OnBtnClick);
    }
    ModuleMiniEventManager* mini = Mini();
    // The current status is applied by hand, because the listener added below reports only through
    // later calls.
    SetButtonState(mini ? mini->CheckStatus() : eEventCheckStatus::NONE);
    if (!mini) return;
    // Once however often it is set up, and again after a change of camp emptied the module's listeners.
    mini->RemoveEventStatusChangedListner(this, &UI5MergeSalePack::SetButtonState);
    mini->AddEventStatusChangedListner(this, &UI5MergeSalePack::SetButtonState);
    _listening = true;
}

void UI5MergeSalePack::Release() {
    // The exchange clears the flag as it reads it, so a second Release, or one without a
    // successful Init, does nothing.
    if (!std::exchange(_listening, false)) return;
    if (ModuleMiniEventManager* mini = Mini()) {
        mini->RemoveEventStatusChangedListner(this, &UI5MergeSalePack::SetButtonState);
    }
}

void UI5MergeSalePack::SetButtonState(eEventCheckStatus status) {
    Object().SetActive(status == eEventCheckStatus::PLAYABLE);
}

void UI5MergeSalePack::OnBtnClick() {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
}
