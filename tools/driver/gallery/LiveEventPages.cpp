/*
 * Builds the gallery pages for the chest, Easter and attendance popups. Each page calls
 * StageEvents to write today's schedule and a score into the shared save data and set up the
 * board, then ShowChest to open one popup over it. The staging has to come first, and a page that
 * needs more saved state, as Attendance does, adds it between the two calls.
 */
#include "backend/Backend.h"
#include "backend/routes/LoginParts.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "driver/Gallery.h"
#include "events/passes/attendance/ModuleAttendance.h"
#include "events/passes/chest/ModuleChestEvent.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/SUserData.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The board with the standing schedule of today taken in, and `score` points in the chest event.
void StageEvents(int score, std::int64_t startShiftDays = 0) {
    if (const auto user = Global::DataMgr().CurUserData()) user->SetMissionlevel(20);
    EventDataInfo events = StandingSchedule(UnixNow());
    // A shift of 2 starts the chest event in two days and puts its notice a day back, so that now
    // lies between them, as the notice pages need. Zero keeps the times of the standing schedule.
    if (startShiftDays != 0) {
        const auto start = DateTime::UtcNow().AddDays(static_cast<double>(startShiftDays));
        events.chest.start_time = start.ToIso(TimeSpan());
        events.chest.notice_time = DateTime::UtcNow().AddDays(-1).ToIso(TimeSpan());
    }
    Global::DataMgr().SetEventDataInfo(events);
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    // The version comes from the schedule set above, so the score lands in the record of that very
    // event. The Easter pages go through this Christmas record too.
    contents->chestEventData->GetChestEventUserData(ChestEventType::Christmas, events.chest.version, true)->Score =
        score;
    Gallery::StageBoard();
    Global::IAPMgr().Initialize({}, {}, {});
}

// Takes any popup's id, and opens the Easter and attendance popups as well as the chest's.
void ShowChest(E_Resource popup) {
    PopupManager::Instance().ForceShow(popup);
}

// Pages are keyed by name, so a name used twice would keep only the later page. The lambdas
// capture nothing: each stages all that it needs itself.
GalleryPageMap LiveEventPages() {
    GalleryPageMap pages;
    pages["ChestEvent"] = Gallery::Staged([] {
        StageEvents(37);
        ShowChest(E_Resource::Popup_ChestEvent_Christmas);
    });
    pages["ChestEvent-max"] = Gallery::Staged([] {
        StageEvents(400);
        ShowChest(E_Resource::Popup_ChestEvent_Christmas);
    });
    pages["ChestExplanation"] = Gallery::Staged([] {
        StageEvents(0);
        ShowChest(E_Resource::Popup_ChestExplanation_Christmas);
    });
    pages["ChestNotice"] = Gallery::Staged([] {
        StageEvents(0, 2);
        ShowChest(E_Resource::Popup_ChestNotice_Christmas);
    });
    pages["Easter"] = Gallery::Staged([] {
        StageEvents(37);
        ShowChest(E_Resource::Popup_Easter);
    });
    pages["EasterBM"] = Gallery::Staged([] {
        StageEvents(0);
        ShowChest(E_Resource::Popup_Easter_BM);
    });
    pages["EasterClose"] = Gallery::Staged([] {
        StageEvents(0);
        ShowChest(E_Resource::Popup_Easter_Close);
    });
    pages["EasterExplanation"] = Gallery::Staged([] {
        StageEvents(0);
        ShowChest(E_Resource::Popup_Easter_Explanation);
    });
    pages["EasterNotice"] = Gallery::Staged([] {
        StageEvents(0, 2);
        ShowChest(E_Resource::Popup_Easter_Notice);
    });
    // Three days claimed, the fourth due.
    pages["Attendance"] = Gallery::Staged([] {
        StageEvents(0);
        auto& saved = Global::DataMgr().SystemContentsUserData()->attendance->ActiveAttendanceData;
        // Replaces whatever was saved for the basic attendance, so the count is 3 whatever the
        // save held before.
        saved[AttendanceType::Basic] = std::make_shared<MPAttendanceData::ActiveAttendanceUserData>(
            MPAttendanceData::ActiveAttendanceUserData{.id = 1, .attendanceCount = 3, .lastRewardDayId = 3});
        // The module is released and set up again after the record is written, so that it starts
        // from the new record and not from what it held before.
        CampEngine::Mod_Attendance().Release();
        CampEngine::Mod_Attendance().Init();
        ShowChest(E_Resource::Popup_Attendance);
    });
    return pages;
}

const Register<GalleryPages> Pages("live-events", {LiveEventPages});

}  // namespace
