#include "base/time/DateTime.h"
#include "core/Global.h"
#include "driver/Gallery.h"
#include "events/temple_gacha/gacha/popups/PopupGachaBaseNotice.h"
#include "save/DataManager.h"
#include "ui/popups/PopupManager.h"

namespace {

const Register<GalleryPages> Gacha("gacha", {[] {
                                       return GalleryPageMap{
                                           {"PopupGachaNewYearNotice", Gallery::Staged([] {
                                                // The board gives the gacha's clock, which the countdown reads.
                                                Gallery::StageBoard();
                                                Global::DataMgr().SetServerTime(DateTime::UtcNow().ToUnixSeconds());
                                                const auto popup =
                                                    PopupManager::Instance().Show<PopupGachaNewYearNotice>(
                                                        E_Resource::PopupGachaNewYearNotice);
                                                popup->SetStartTime(DateTime::UtcNow().AddDays(2).AddHours(3));
                                            })},
                                       };
                                   }});

}  // namespace
