/*
 * Looks up the present value of a shared parameter and stores it under the enumerator's own name.
 * ValueOf picks the source for each type, mostly a call into AppEventUtil, and SetParam writes the
 * result into the caller's dictionary. Nothing is cached here, so a later call asks the source
 * again.
 */
#include "analytics/dispatch/AppEvtParameters.h"

#include "analytics/AppEventUtil.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

namespace {

// Weekday indexes this by the number of DayOfWeek, so the order must follow that enumeration.
constexpr const char* WeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string Weekday(DateTime date) {
    return WeekdayNames[static_cast<int>(date.DayOfWeek())];
}

AppEventValue ValueOf(AppEvtParamType type) {
    using enum AppEvtParamType;
    switch (type) {
        case PLAYER_QX_ID: return AppEventUtil::GetQXUID();
        case DEVICE_PLATFORM: return AppEventUtil::GetDevicePlatform();
        case TIME_STAMP_DAY: return Weekday(DateTime::Now());
        case PLAYER_DAYS_SINCE_INSTALL: return AppEventUtil::GetDaysSinceInstall();
        case PLAYER_LAST_MISSION_CLEARED: {
            // Missionlevel 8 gives 7 as the last mission cleared; without a user record the result
            // is 0.
            const auto user = AppEventUtil::FindUserData();
            return user ? user->Missionlevel - 1 : 0;
        }
        case MISSION_NUMBER: return AppEventUtil::GetIntCurrentMissionLevel();
        case PLAYER_TOTAL_SPENT_IN_DOLLAR: return AppEventUtil::GetTotalSpentDollar();
        case DID_PLAYER_EVER_PAY: return AppEventUtil::DidPlayerEverPay();
        case IS_FIRST_TIME_PURCHASE: return AppEventUtil::IsFirstTimePurchase();
        case PLAYER_TOTAL_PURCHASE_COUNT: return AppEventUtil::GetPurchaseCount();
        case PLAYER_DAYS_SINCE_LAST_PURCHASE: return AppEventUtil::GetDaysSinceLastPurchase();
        case PLAYER_DATE_OF_INSTALL: return AppEventUtil::GetSinceDate();
    }
    // Reached only by a number that matches no enumerator; the empty variant tells SetParam to log
    // it.
    return {};
}

}  // namespace

void AppEvtParameters::SetParam(AppEventBase::Parameters& dicParam, AppEvtParamType type) {
    AppEventValue value = ValueOf(type);
    if (std::holds_alternative<std::monostate>(value)) {
        // Returns before the dictionary is touched, so an earlier value under this name stays.
        return SRLog::LogErrorFormat("Appevent not handled!! {}", type);
    }
    dicParam[std::string(EnumName(type))] = std::move(value);
}
