/*
 * Holds back mails that wait for a game event and puts them in the mailbox when the event meets
 * their condition. Arming a mail stores its filters and starts the listener; an incoming event
 * becomes a trigger info that judges the armed mails of its type. Those that pass leave the list
 * and are then delivered. Once the list is empty, listening stops until mails are armed again.
 */
#include "rewards/mail/MailTriggerController.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "base/text/Parse.h"
#include "base/time/DateTime.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/toasts/ToastMessage.h"
#include "rewards/mail/ModuleMail.h"

namespace Mail {

MailTriggerData::MailTriggerData(std::shared_ptr<SerializeMailData> mail) : MailData(std::move(mail)) {
    if (!MailData) return;
    // If two filters share a rule type, the later one replaces the earlier.
    for (const auto& filter : MailData->FilterData) TriggerData[filter.rule_type] = filter.rule_value;
    if (TriggerData.contains(static_cast<int>(MailFilterType::ChestEvent_Concept))) {
        TriggerType = MailTriggerType::ChestEvent_Level;
    }
}

// The required level is inclusive: a mail asking for "5" is released at level 5 or above and stays
// armed at level 4. Missing data or text that is not a number counts as not met.
bool ChestEventLevelTriggerInfo::CheckTrigger(const OrderedMap<int, std::string>* triggerData) const {
    if (!triggerData) {
        SRLog::LogError("[Mail Module] Trigger Data is Null");
        return false;
    }
    const auto* level = FindValue(*triggerData, static_cast<int>(MailFilterType::Trigger_Level));
    if (!level) {
        SRLog::LogError("[Mail Module] Trigger Data does not contain Trigger Level");
        return false;
    }
    const auto value = Text::TryParse<int>(*level);
    if (!value) {
        SRLog::LogError("[Mail Module] Invalid Trigger Level Value");
        return false;
    }
    return _currentLevel >= *value;
}

void MailTriggerController::AddTriggerListeners(
    const OrderedMap<int, std::shared_ptr<SerializeMailData>>& triggerDictionary) {
    // Also stands in for a missing end date, so such a mail is not before `now` and can still be
    // armed.
    const std::int64_t now = DateTime::UtcNow().Ticks();
    for (const auto& [id, mail] : triggerDictionary) {
        if (!mail || _mailbox.HasMail(id)) continue;
        // An expired mail would only leave the mailbox again at its release.
        if (mail->DeliveryEndAt.value_or(now) < now) continue;
        const bool armed =
            std::ranges::any_of(_triggerList, [id](const auto& entry) { return entry.MailData->MailID == id; });
        if (armed) continue;
        _triggerList.emplace_back(mail);
    }
    // The flag keeps repeated calls from adding a second listener, which would handle one event
    // twice.
    if (!_triggerList.empty() && !_isListening) {
        _isListening = true;
        EventManager::AddEventListener<MailTriggerEvent>(
            _listening, [this](const MailTriggerEvent& event) { CheckTrigger(event); });
    }
}

// Null for a type without a condition class; the caller then drops the event.
std::unique_ptr<BaseTriggerInfo> MailTriggerController::GetTriggerInfo(const MailTriggerEvent& event) {
    if (event.triggerType == MailTriggerType::ChestEvent_Level) {
        return std::make_unique<ChestEventLevelTriggerInfo>(event.Info.Level);
    }
    SRLog::LogErrorFormat("{} Unknown Trigger Type: {}", ModuleMail::ModuleName, EnumName(event.triggerType));
    return nullptr;
}

const MailTriggerData* MailTriggerController::GetTriggerData(MailTriggerType type) const {
    const auto found = std::ranges::find(_triggerList, type, &MailTriggerData::TriggerType);
    return found != _triggerList.end() ? &*found : nullptr;
}

void MailTriggerController::CheckTrigger(const MailTriggerEvent& event) {
    const auto info = GetTriggerInfo(event);
    if (!info) {
        SRLog::LogError("[Mail Module] Target Data is Null");
        return;
    }
    if (!GetTriggerData(info->TriggerType)) {
        SRLog::LogError("[Mail Module] Trigger Data is Null");
        return;
    }
    // Every armed mail of the type is tested, so that one with a higher level holds back no other.
    std::vector<MailTriggerData> released;
    std::erase_if(_triggerList, [&](const MailTriggerData& entry) {
        if (entry.TriggerType != info->TriggerType || !info->CheckTrigger(&entry.TriggerData)) return false;
        released.push_back(entry);
        return true;
    });
    // Delivery waits until the erase is finished, so the mailbox is not called while the list is
    // being changed.
    for (const MailTriggerData& entry : released) {
        _mailbox.AddMail(entry.MailData);
        AppEventManager::Instance().SendMailTriggerSuccess(true, info->TriggerType);
        ToastMessage::Show(ToastMessageType::ShowMailBox);
    }
    if (_triggerList.empty()) Clear();
}

// The flag must be reset together with the listener, or later mails would be armed with nothing
// listening.
void MailTriggerController::Clear() {
    _triggerList.clear();
    _listening.RenewLife();
    _isListening = false;
}

}  // namespace Mail
