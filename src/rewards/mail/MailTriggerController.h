#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Owner.h"
#include "core/events/Events.h"
#include "save/features/UserMailData.h"

class ModuleMail;

namespace Mail {

/// What a trigger mail's filters ask for.
NAMED_ENUM(MailFilterType, None = 0, ChestEvent_Concept = 101, Trigger_Level = 102);

/// A held-back mail with its filters by type; a later filter of a type replaces an earlier one.
struct MailTriggerData {
    explicit MailTriggerData(std::shared_ptr<SerializeMailData> mail);

    std::shared_ptr<SerializeMailData> MailData;
    MailTriggerType TriggerType = MailTriggerType::None;
    OrderedMap<int, std::string> TriggerData;
};

/// What a raised trigger reached, checked against a mail's filters.
class BaseTriggerInfo {
public:
    explicit BaseTriggerInfo(MailTriggerType type) : TriggerType(type) {}
    virtual ~BaseTriggerInfo() = default;

    virtual bool CheckTrigger(const OrderedMap<int, std::string>* triggerData) const = 0;

    MailTriggerType TriggerType;
};

/// The chest-event level reached; a mail is released at or above its level.
class ChestEventLevelTriggerInfo final : public BaseTriggerInfo {
public:
    explicit ChestEventLevelTriggerInfo(int currentLevel)
        : BaseTriggerInfo(MailTriggerType::ChestEvent_Level), _currentLevel(currentLevel) {}

    bool CheckTrigger(const OrderedMap<int, std::string>* triggerData) const override;

private:
    int _currentLevel;
};

/// Holds the trigger mails that are not in the mailbox yet, and moves each into it once its trigger is met. Each
/// unexpired mail is armed once, however many lists arrive; one raised trigger releases every armed mail whose
/// condition it meets.
class MailTriggerController {
public:
    explicit MailTriggerController(ModuleMail& mailbox) : _mailbox(mailbox) {}

    void AddTriggerListeners(const OrderedMap<int, std::shared_ptr<SerializeMailData>>& triggerDictionary);
    void CheckTrigger(const MailTriggerEvent& event);
    static std::unique_ptr<BaseTriggerInfo> GetTriggerInfo(const MailTriggerEvent& event);
    /// The first armed mail of a trigger type.
    const MailTriggerData* GetTriggerData(MailTriggerType type) const;
    void Clear();

    const std::vector<MailTriggerData>& Armed() const { return _triggerList; }

private:
    ModuleMail& _mailbox;
    std::vector<MailTriggerData> _triggerList;
    /// The one listener on the event bus, while anything is armed.
    Owner _listening;
    bool _isListening = false;
};

}  // namespace Mail
