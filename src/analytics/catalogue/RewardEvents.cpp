// The events of the daily attendance, the inventory island and the mailbox. They report whether or not the social
// platform is ready, and each send starts from an empty event.

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "core/events/Events.h"
#include "save/features/UserMailData.h"

namespace {

struct AttendanceCanClaimReward : AppEvent<AttendanceCanClaimReward, false> {
    static constexpr char APPEVENT_NAME[] = "DAILY_Reward";

    void Fill(int day) {
        Set("progress", std::to_string(day));
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
    }
};

/// An object that goes into the inventory or comes out of it.
template <typename Event>
struct InventoryObjectEvent : AppEvent<Event, false> {
    void FillObject(int objectID) {
        this->Set("OBJECT_ID", objectID);
        SharedKeys::SetObjectChain(*this, objectID);
    }
};

struct InventoryStore : InventoryObjectEvent<InventoryStore> {
    static constexpr char APPEVENT_NAME[] = "Inventory_Store";

    void Fill(float capacity, int objectID) {
        Set("Capacity_status", capacity);
        FillObject(objectID);
    }
};

struct InventoryRetrieve : InventoryObjectEvent<InventoryRetrieve> {
    static constexpr char APPEVENT_NAME[] = "Inventory_Retrieve";

    void Fill(int count, int objectID) {
        Set("Count", count);
        FillObject(objectID);
    }
};

struct InventoryExpand : AppEvent<InventoryExpand, false> {
    static constexpr char APPEVENT_NAME[] = "Inventory_Expand";

    void Fill(int beforeCapacity, int afterCapacity, bool isDiamond, int price) {
        Set("Before_Capacity", beforeCapacity);
        Set("After_Capacity", afterCapacity);
        Set("Currency_Type", isDiamond ? "diamond" : "coin");
        Set("Currency_Spent", price);
    }
};

/// Every mail event ends with the player's progress and creature power.
template <typename Event>
struct MailAppEvent : AppEvent<Event, false> {
    template <typename... Args>
    void Fill(Args&&... args) {
        static_cast<Event&>(*this).FillOwn(std::forward<Args>(args)...);
        this->SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        this->SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        this->Set("PLAYER_TOTAL_CREATURE_POWER", CampEngine::Mod_CreatureMgr().Totalpower());
    }
};

struct MailClickMailButton : MailAppEvent<MailClickMailButton> {
    static constexpr char APPEVENT_NAME[] = "Tap_post_button";

    void FillOwn() {}
};

/// One mail, by its id and English title.
template <typename Event>
struct MailPostEvent : MailAppEvent<Event> {
    void FillOwn(int mailId, std::string_view title) {
        this->Set("Post_ID", mailId);
        this->Set("Post_title", title);
    }
};

struct MailReadMail : MailPostEvent<MailReadMail> {
    static constexpr char APPEVENT_NAME[] = "Read_post";
};

struct MailPostReward : MailPostEvent<MailPostReward> {
    static constexpr char APPEVENT_NAME[] = "Get_post_reward";
};

struct MailReceiveMail : MailPostEvent<MailReceiveMail> {
    static constexpr char APPEVENT_NAME[] = "Receive_post";
};

struct MailFailReceivePostReward : MailPostEvent<MailFailReceivePostReward> {
    static constexpr char APPEVENT_NAME[] = "Fail_receive_post_reward";
};

struct MailTrigger : MailAppEvent<MailTrigger> {
    static constexpr char APPEVENT_NAME[] = "Event_Mail_Trigger";

    void FillOwn(bool isSuccess, MailTriggerType type) {
        Set("trigger_success", isSuccess);
        Set("type", static_cast<int>(type));
    }
};

struct MailTriggerOpen : MailAppEvent<MailTriggerOpen> {
    static constexpr char APPEVENT_NAME[] = "Event_Mail_Open";

    void FillOwn(const SerializeMailData& mail) {
        Set("mail_id", mail.MailID);
        for (const auto& filter : mail.FilterData) {
            Set(fmt::format("filter_data_{}", filter.rule_type), filter.rule_value);
        }
    }
};

}  // namespace

void AppEventManager::SendAttendanceCanClaimReward(int day) {
    SendFresh<AttendanceCanClaimReward>(day);
}

void AppEventManager::SendInventoryStore(float capacity, int objectID) {
    SendFresh<InventoryStore>(capacity, objectID);
}

void AppEventManager::SendInventoryRetrieve(int count, int objectID) {
    SendFresh<InventoryRetrieve>(count, objectID);
}

void AppEventManager::SendInventoryExpand(int beforeCapacity, int afterCapacity, bool isDiamond, int price) {
    SendFresh<InventoryExpand>(beforeCapacity, afterCapacity, isDiamond, price);
}

void AppEventManager::SendMailClickMailButton() {
    SendFresh<MailClickMailButton>();
}

void AppEventManager::SendMailReadMail(int mailId, std::string_view title) {
    SendFresh<MailReadMail>(mailId, title);
}

void AppEventManager::SendMailPostReward(int mailId, std::string_view title) {
    SendFresh<MailPostReward>(mailId, title);
}

void AppEventManager::SendMailReceived(int mailId, std::string_view title) {
    SendFresh<MailReceiveMail>(mailId, title);
}

void AppEventManager::SendMailFailReceivePostReward(int mailId, std::string_view title) {
    SendFresh<MailFailReceivePostReward>(mailId, title);
}

void AppEventManager::SendMailTriggerSuccess(bool isSuccess, MailTriggerType type) {
    SendFresh<MailTrigger>(isSuccess, type);
}

void AppEventManager::SendMailTriggerOpen(const SerializeMailData& mail) {
    SendFresh<MailTriggerOpen>(mail);
}
