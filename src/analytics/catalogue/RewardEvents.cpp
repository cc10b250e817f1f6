// The events of the daily attendance, the inventory island and the mailbox. They report whether or not the social
// platform is ready, and each send starts from an empty event.

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "core/events/Events.h"
#include "save/features/UserMailData.h"

namespace {

// Sends the day as decimal text, not as a number: day 7 arrives as "7" under "progress".
struct AttendanceAppEvent : AppEvent<AttendanceAppEvent, false> {
    static constexpr char APPEVENT_NAME[] = "DAILY_Reward";

    void Fill(int day) {
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        Set("progress", std::to_string(day));
    }
};

/// The inventory's events; most tell the object that goes in or comes out.
template <typename Event>
struct InventoryAppEvent : AppEvent<Event, false> {
    // Store and Retrieve call this after their own key. The chain keys are derived from the same
    // id as OBJECT_ID, so the two always describe one object; Expand concerns no object and skips
    // it.
    void FillObject(int objectID) {
        this->Set("OBJECT_ID", objectID);
        SharedKeys::SetObjectChain(*this, objectID);
    }
};

struct Store : InventoryAppEvent<Store> {
    static constexpr char APPEVENT_NAME[] = "Inventory_Store";

    void Fill(float capacity, int objectID) {
        Set("Capacity_status", capacity);
        FillObject(objectID);
    }
};

struct Retrieve : InventoryAppEvent<Retrieve> {
    static constexpr char APPEVENT_NAME[] = "Inventory_Retrieve";

    void Fill(int count, int objectID) {
        Set("Count", count);
        FillObject(objectID);
    }
};

struct Expand : InventoryAppEvent<Expand> {
    static constexpr char APPEVENT_NAME[] = "Inventory_Expand";

    void Fill(int beforeCapacity, int afterCapacity, bool isDiamond, int price) {
        Set("Before_Capacity", beforeCapacity);
        Set("After_Capacity", afterCapacity);
        // Currency_Spent uses one key for both currencies, so the amount has a meaning only
        // together with this text.
        Set("Currency_Type", isDiamond ? "diamond" : "coin");
        Set("Currency_Spent", price);
    }
};

/// Every mail event ends with the player's progress and creature power.
template <typename Event>
struct MailAppEvent : AppEvent<Event, false> {
    // Calls the derived event's FillOwn through a static cast, without virtual functions, and then
    // appends the shared keys. This relies on each event naming itself as the template argument.
    // An event that declared its own Fill would hide this one and lose the shared keys.
    template <typename... Args>
    void Fill(Args&&... args) {
        static_cast<Event&>(*this).FillOwn(std::forward<Args>(args)...);
        SharedKeys::SetProgress(*this);
        this->Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
    }
};

struct ClickMailButton : MailAppEvent<ClickMailButton> {
    static constexpr char APPEVENT_NAME[] = "Tap_post_button";

    // Has no keys of its own, but must exist: Fill calls FillOwn with the arguments of the send,
    // here none, and would not compile without a match.
    void FillOwn() {}
};

/// One mail, by its id and English title.
template <typename Event>
struct MailPostEvent : MailAppEvent<Event> {
    // The four events below inherit this, and the cast in MailAppEvent::Fill finds it through
    // them. They carry the same keys and differ only in APPEVENT_NAME.
    void FillOwn(int mailId, std::string_view title) {
        this->Set("Post_ID", mailId);
        this->Set("Post_title", title);
    }
};

struct ReadMail : MailPostEvent<ReadMail> {
    static constexpr char APPEVENT_NAME[] = "Read_post";
};

struct PostReward : MailPostEvent<PostReward> {
    static constexpr char APPEVENT_NAME[] = "Get_post_reward";
};

struct Receive : MailPostEvent<Receive> {
    static constexpr char APPEVENT_NAME[] = "Receive_post";
};

struct FailReceivePostReward : MailPostEvent<FailReceivePostReward> {
    static constexpr char APPEVENT_NAME[] = "Fail_receive_post_reward";
};

struct SendTriggerMail : MailAppEvent<SendTriggerMail> {
    static constexpr char APPEVENT_NAME[] = "Event_Mail_Trigger";

    void FillOwn(bool isSuccess, MailTriggerType type) {
        Set("trigger_success", isSuccess);
        // The numeric value of the enum is what gets reported, so reordering or renumbering its
        // values changes the meaning of this key.
        Set("type", static_cast<int>(type));
    }
};

struct TriggerMailOpen : MailAppEvent<TriggerMailOpen> {
    static constexpr char APPEVENT_NAME[] = "Event_Mail_Open";

    void FillOwn(const SerializeMailData& mail) {
        Set("mail_id", mail.MailID);
        // Each filter gets a key named after its rule: one with rule_type 3 and rule_value 10
        // becomes "filter_data_3" with 10. Two filters of the same rule_type therefore address the
        // same key. With no filters, mail_id is the only key added before the shared ones.
        for (const auto& filter : mail.FilterData) {
            Set(fmt::format("filter_data_{}", filter.rule_type), filter.rule_value);
        }
    }
};

}  // namespace

void AppEventManager::SendAttendanceCanClaimReward(int day) {
    SendFresh<AttendanceAppEvent>(day);
}

void AppEventManager::SendInventoryStore(float capacity, int objectID) {
    SendFresh<Store>(capacity, objectID);
}

void AppEventManager::SendInventoryRetrieve(int count, int objectID) {
    SendFresh<Retrieve>(count, objectID);
}

void AppEventManager::SendInventoryExpand(int beforeCapacity, int afterCapacity, bool isDiamond, int price) {
    SendFresh<Expand>(beforeCapacity, afterCapacity, isDiamond, price);
}

void AppEventManager::SendMailClickMailButton() {
    SendFresh<ClickMailButton>();
}

void AppEventManager::SendMailReadMail(int mailId, std::string_view title) {
    SendFresh<ReadMail>(mailId, title);
}

void AppEventManager::SendMailPostReward(int mailId, std::string_view title) {
    SendFresh<PostReward>(mailId, title);
}

void AppEventManager::SendMailReceived(int mailId, std::string_view title) {
    SendFresh<Receive>(mailId, title);
}

void AppEventManager::SendMailFailReceivePostReward(int mailId, std::string_view title) {
    SendFresh<FailReceivePostReward>(mailId, title);
}

void AppEventManager::SendMailTriggerSuccess(bool isSuccess, MailTriggerType type) {
    SendFresh<SendTriggerMail>(isSuccess, type);
}

void AppEventManager::SendMailTriggerOpen(const SerializeMailData& mail) {
    SendFresh<TriggerMailOpen>(mail);
}
