// The events of faults that the game met and mended or worked around. Most also reach the crash reporter.

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/FeatureAppEvents.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "analytics/sources/StoreProductLookup.h"
#include "base/Ambient.h"
#include "base/EnumNames.h"
#include "core/ServiceSlot.h"
#include "core/utils/DataFiles.h"
#include "platform/Device.h"
#include "platform/services/StoreProduct.h"

namespace {

/// What most faults carry: the player's progress, and afterwards whether this is their first session. Most also reach
/// the crash reporter.
template <typename Event>
struct ErrorEvent : AppEvent<Event> {
    // The default for the faults derived from this template. An event opts out by declaring its
    // own ReportsCrash, which hides this one. Nothing is virtual here, so the flag has to be read
    // through the concrete event type.
    static constexpr bool ReportsCrash = true;

    // Sets three keys about the player but not the progress itself; the Fill methods that use it
    // call SharedKeys::SetProgress on their own. The this-> is required, since the base depends on
    // the template parameter and its members are not found by plain name.
    void FillPlayer() {
        this->Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        this->Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        this->SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", AppEventManager::Instance().IsShowRewardAd());
    }
};

struct ErrorNoAdsAvailableAppEvent : ErrorEvent<ErrorNoAdsAvailableAppEvent> {
    static constexpr char APPEVENT_NAME[] = "ERROR_NO_ADS_AVAILABLE_10";

    // Does not use FillPlayer, which would add IS_FIRST_SESSION. It sets the other two keys of
    // that method itself and adds what the player has paid.
    void Fill(std::string_view place) {
        SetParam(AppEvtParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR);
        SetParam(AppEvtParamType::PLAYER_TOTAL_PURCHASE_COUNT);
        SharedKeys::SetProgress(*this);
        Set("PLACEMENT", place);
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", AppEventManager::Instance().IsShowRewardAd());
    }
};

struct ErrorInfiniteCoolDown : ErrorEvent<ErrorInfiniteCoolDown> {
    static constexpr char APPEVENT_NAME[] = "ERROR_INFINITE_COOLDOWN_3";

    // The count goes out twice, as a key and as the value to sum. Two reports of 3 and 5 stuck
    // spawners thus add up to 8 spawners, not to 2 reports.
    void Fill(int invalidSpawnerCount) {
        SharedKeys::SetProgress(*this);
        Set("COUNT_OF_INFINITE_OBJECTS_SPAWN", invalidSpawnerCount);
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        SetValueToSum(static_cast<float>(invalidSpawnerCount));
    }
};

struct ErrorLoadAutoMission : ErrorEvent<ErrorLoadAutoMission> {
    static constexpr char APPEVENT_NAME[] = "ERROR_LOAD_AUTO_MISSION_1";

    // The error code is the one detail specific to this fault; the rest describes the player.
    void Fill(eLoadAutoMission errorCode) {
        SharedKeys::SetProgress(*this);
        Set("REASON_OF_FAIL", errorCode);
        FillPlayer();
    }
};

struct ErrorRequireHealLand : ErrorEvent<ErrorRequireHealLand> {
    static constexpr char APPEVENT_NAME[] = "ERROR_REQUIRE_HEAL_LAND_1";

    // Five of the six arguments are ints, so a swapped pair compiles and is sent under the wrong
    // keys. The order here is also that of SendRequreHealLand.
    void Fill(int missionLevel, bool isBonus, int posX, int posY, int objectID, int originID) {
        SharedKeys::SetProgress(*this);
        Set("MISSION_LEVEL", missionLevel);
        SetYesNo("IS_BONUS", isBonus);
        Set("POS_X", posX);
        Set("POS_Y", posY);
        Set("OBJECT_ID", objectID);
        Set("ORIGIN_ID", originID);
        FillPlayer();
    }
};

/// A save file that would not load: which one, and why.
template <typename Event>
struct SaveFileLoadError : ErrorEvent<Event> {
    // Leaves out the player keys on purpose of its two users: ErrorLoadSaveFile adds the full set
    // through FillPlayer, ErrorLoadSaveBackupFile just the first-session key. Adding FillPlayer
    // here would change what the backup event carries.
    void FillFile(std::string_view fileName, eFileLoadCode errorCode) {
        SharedKeys::SetProgress(*this);
        this->Set("FILE_NAME", fileName);
        this->Set("REASON_OF_FAIL", errorCode);
    }
};

struct ErrorLoadSaveFile : SaveFileLoadError<ErrorLoadSaveFile> {
    static constexpr char APPEVENT_NAME[] = "ERROR_WHILE_LOADING_SAVE_FILE_1";

    void Fill(std::string_view fileName, eFileLoadCode errorCode) {
        FillFile(fileName, errorCode);
        FillPlayer();
    }
};

struct ErrorLoadSaveBackupFile : SaveFileLoadError<ErrorLoadSaveBackupFile> {
    static constexpr char APPEVENT_NAME[] = "ERROR_WHILE_LOADING_SAVE_BACKUP_FILE_1";

    // Of the keys in FillPlayer just the first-session one is sent, so rows of this event have no
    // area number and no reward-ad answer.
    void Fill(std::string_view fileName, eFileLoadCode errorCode) {
        FillFile(fileName, errorCode);
        Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
    }
};

// Derives from ErrorEvent directly, because SaveFileLoadError's FillFile needs a file name and an
// error code and this event has neither to give.
struct ErrorLoadSaveBackupFile_2 : ErrorEvent<ErrorLoadSaveBackupFile_2> {
    static constexpr char APPEVENT_NAME[] = "ERROR_WHILE_LOADING_SAVE_BACKUP_FILE_2";
    // Hides the true inherited from ErrorEvent, which makes this an app event without a crash
    // report.
    static constexpr bool ReportsCrash = false;

    void Fill() {
        SharedKeys::SetProgress(*this);
        Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
    }
};

struct ErrorRestoreCloudWhileLoading : ErrorEvent<ErrorRestoreCloudWhileLoading> {
    static constexpr char APPEVENT_NAME[] = "ERROR_RESTORE_CLOUD_WHILE_LOADING_1";

    // The reason comes first in the arguments although the file names are set first below. Both
    // are string views, so swapping them compiles and exchanges the two keys.
    void Fill(std::string_view reasonOfFail, std::string_view fileNames) {
        SharedKeys::SetProgress(*this);
        Set("FILE_NAME", fileNames);
        Set("REASON_OF_FAIL", reasonOfFail);
        FillPlayer();
    }
};

struct ErrorWhileSavingFile : ErrorEvent<ErrorWhileSavingFile> {
    static constexpr char APPEVENT_NAME[] = "ERROR_WHILE_SAVING_FILE_1";

    void Fill(std::string_view fileName, std::string_view requestFrom, std::string_view errorCode,
              std::string_view secondaryReason) {
        // An empty secondary reason becomes NONE, so SECONDARY_REASON has a readable value and the
        // joined key below does not end in a bare underscore.
        const std::string secondary = secondaryReason.empty() ? "NONE" : std::string(secondaryReason);
        SharedKeys::SetProgress(*this);
        Set("FILE_NAME", fileName);
        Set("REQUEST_SAVE_FROM", requestFrom);
        Set("REASON_OF_FAIL", errorCode);
        Set("SECONDARY_REASON", secondary);
        // Joins both reasons into one key, so that a pair can be counted without combining two
        // columns. An errorCode of WRITE with no secondary reason gives WRITE_NONE. The view is
        // copied into a string first because + needs one.
        Set("REASON_FAIL_SPECIFIC", std::string(errorCode) + "_" + secondary);
        FillPlayer();
        Set("SYSTEM_INFO", Ambient<Device>::Get().operatingSystem);
    }
};

/// A store purchase that went wrong: the product and what the player has paid so far.
template <typename Event>
struct PurchaseErrorEvent : ErrorEvent<Event> {
    // Price and type come from StoreProductLookup and not from the product, which supplies just
    // its id here. The lookup service therefore has to be in its slot before a purchase fault is
    // reported. The area number is left to FillArea.
    void FillProduct(const StoreProduct& product) {
        this->SetParam(AppEvtParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR);
        this->SetParam(AppEvtParamType::PLAYER_TOTAL_PURCHASE_COUNT);
        SharedKeys::SetProgress(*this);
        this->Set("PRICE_IN_DOLLAR", ServiceSlot<StoreProductLookup>::Require().ProductSpecPrice(product));
        this->Set("PRODUCT_ID_INTERNAL", product.id);
        this->Set("PRODUCT_TYPE", ServiceSlot<StoreProductLookup>::Require().ProductTypeString(product));
    }
    // Stands in for FillPlayer in the purchase faults: they carry the area number but neither the
    // first-session nor the reward-ad key.
    void FillArea() { this->Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber()); }
};

/// The store delivered a purchase that nothing in this run was waiting for.
struct ErrorPendingPurchaseExist : PurchaseErrorEvent<ErrorPendingPurchaseExist> {
    static constexpr char APPEVENT_NAME[] = "ERROR_PENDING_PURCHASE_EXIST_1";

    // The product is a reference, so the null check has to happen earlier, in the AppEventManager
    // method that sends this event.
    void Fill(const StoreProduct& product) {
        FillProduct(product);
        FillArea();
    }
};

/// A cancelled purchase is only an app event; every other failure also reaches the crash reporter.
struct ErrorIOSPurchasingResponse : PurchaseErrorEvent<ErrorIOSPurchasingResponse> {
    static constexpr char APPEVENT_NAME[] = "ERROR_IOS_PURCHASING_RESPONSE_1";

    // Decides about the crash report for each send, where the other events here have a fixed flag.
    // The comparison is exact and case-sensitive: UserCancelled matches, userCancelled does not.
    // The spelling must stay in step with the text that the callers pass. The remaining arguments
    // are those of Fill, in the same order.
    void MakeAndFlushEvent(const StoreProduct& product, bool isError, std::string_view failureReason) {
        MakeAndFlushUnreportedIf(failureReason == "UserCancelled", product, isError, failureReason);
    }

    void Fill(const StoreProduct& product, bool isError, std::string_view failureReason) {
        FillProduct(product);
        Set("FAILURE_REASON", failureReason);
        FillArea();
        // Summing counts the responses flagged as errors. The flag is independent of the reason,
        // so a cancelled purchase passed with isError true still adds 1.
        SetValueToSum(isError ? 1 : 0);
    }
};

/// Reported by its name alone.
struct ErrorCompletingIOSPurchase : AppEvent<ErrorCompletingIOSPurchase> {
    static constexpr char APPEVENT_NAME[] = "ERROR_COMPLETING_IOS_PURCHASE";
    // Stated here because the base is AppEvent itself; the default of ErrorEvent does not apply to
    // this type.
    static constexpr bool ReportsCrash = true;

    void Fill() {}
};

/// The device's clock was set back behind a charge that had started.
struct ChangedDeviceTimeAppEvent : ErrorEvent<ChangedDeviceTimeAppEvent> {
    static constexpr char APPEVENT_NAME[] = " PLAYER_CHANGED_DEVICE_TIME_1";
    static constexpr bool ReportsCrash = false;

    // Tells that the clock changed but not by how much; no time goes into the event.
    void Fill() {
        SharedKeys::SetProgress(*this);
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
    }
};

}  // namespace

void AppEventManager::SendErrorNoAdsAvailableAppEvent(std::string_view place) {
    SendKept<ErrorNoAdsAvailableAppEvent>(place);
}

void AppEventManager::SendInfiniteCooldown(int invalidSpawnerCount) {
    SendKept<ErrorInfiniteCoolDown>(invalidSpawnerCount);
}

void AppEventManager::SendErrorLoadAutoMission(eLoadAutoMission errorCode) {
    SendKept<ErrorLoadAutoMission>(errorCode);
}

void AppEventManager::SendRequreHealLand(int missionLevel, bool isBonus, int posX, int posY, int objectID,
                                         int originID) {
    SendKept<ErrorRequireHealLand>(missionLevel, isBonus, posX, posY, objectID, originID);
}

// FILE_NAME receives the name of the flag as EnumName gives it, not a path on disk. The backup
// variant below does the same, so the two events can be matched by that key.
void AppEventManager::SendErrorLoadSaveFile(DataManager::ReadyFlag flag, eFileLoadCode errorCode) {
    SendKept<ErrorLoadSaveFile>(EnumName(flag), errorCode);
}

void AppEventManager::SendErrorLoadSaveBackupFile(DataManager::ReadyFlag flag, eFileLoadCode errorCode) {
    SendKept<ErrorLoadSaveBackupFile>(EnumName(flag), errorCode);
}

void AppEventManager::SendErrorLoadSaveBackupFile_2() {
    SendKept<ErrorLoadSaveBackupFile_2>();
}

void AppEventManager::SendRestoreCloudWhileLoading(std::string_view reasonOfFail, std::string_view fileNames) {
    SendKept<ErrorRestoreCloudWhileLoading>(reasonOfFail, fileNames);
}

// Three of the four arguments are plainly required texts; secondaryReason may be empty and is then
// sent as NONE.
void AppEventManager::SendErrorWhileSavingFile(std::string_view fileName, std::string_view requestFrom,
                                               std::string_view errorCode, std::string_view secondaryReason) {
    SendKept<ErrorWhileSavingFile>(fileName, requestFrom, errorCode, secondaryReason);
}

void AppEventManager::SendChangedDeviceTime() {
    SendKept<ChangedDeviceTimeAppEvent>();
}

// A null product drops the event without a trace, since Fill takes a reference. The leading :: is
// needed: inside this method the plain name finds the method itself, while
// ::ErrorPendingPurchaseExist finds the struct in the unnamed namespace.
void AppEventManager::ErrorPendingPurchaseExist(const StoreProduct* product) {
    if (!product) return;
    SendKept<::ErrorPendingPurchaseExist>(*product);
}

void AppEventManager::ErrorIOSPurchasingResponse(const StoreProduct* product, bool isError,
                                                 std::string_view failureReason) {
    // Without a product the response is not reported at all, not even its failure reason.
    if (!product) return;
    SendKept<::ErrorIOSPurchasingResponse>(*product, isError, failureReason);
}

// The product and the text are left unnamed because the event carries neither. A null product
// needs no check here, and the event still goes out.
void AppEventManager::ErrorCompletingPurchase(const StoreProduct*, std::string_view) {
    SendKept<ErrorCompletingIOSPurchase>();
}

// Defined outside the unnamed namespace, as the type is not declared in it. The key and the value
// to sum both read CURRENT_UNOPENED_BOX, so the counter has to be up to date before the event is
// filled; level comes from the caller.
void ETCUnopendBoxLeftAppEvent::Fill(int level) {
    Set("NUMBER_OF_BOX_LEFT_UNOPENED", CURRENT_UNOPENED_BOX.Get());
    Set("LEVEL_NUMBER", level);
    SetValueToSum(static_cast<float>(CURRENT_UNOPENED_BOX.Get()));
}
