/*
 * Builds the gallery pages that show the popups for waking a creature and for opening the next
 * island. A page is a lambda handed to Gallery::Staged, so the popup is made when the page is
 * shown and not when the table is built. The wake and booster pages stage a board first, then
 * write the saved state that sets their variants apart, and show the popup last. The variants come
 * from the flags passed to WakePage and BoosterPage, and the table at the end ties them to page
 * names.
 */
#include "board/engine/CampUtility.h"
#include "board/engine/lessons/TutorialType.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "driver/Gallery.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRoruzeAwake.h"
#include "ui/popups/boosters/PopupMissionBooster.h"

namespace {

constexpr int SampleCreature = 1;
constexpr int Emberkit = 2500201;
constexpr int SamplePearls = 25;
constexpr int SampleWakePrice = 11;
// Comes to 1475, worked out in whole numbers before it becomes a double.
constexpr double SampleIslandWait = 24 * 60 + 35;

GalleryPage WakePage(bool freeWakeUsed, bool offersAd) {
    // The flags are captured by value because the lambda outlives this call.
    return Gallery::Staged([=] {
        Gallery::StageBoard();
        // Written before the popup is shown, so the free wake already counts as used when it
        // opens. With the flag false the key stays as the staged board left it.
        if (freeWakeUsed) Global::DataMgr().KeyValuePair()->SetValue(EnumName(eTutorialType::TUTO_19_FREE), "99");
        const auto popup = PopupManager::Instance().Show<PopupRoruzeAwake>(E_Resource::PopupRoruzeAwake);
        popup->SetInfo(SampleCreature, offersAd);
        // The stage has no creatures; the picture and the price are the ones a sleeping Emberkit would give.
        auto& picture = *popup->Object().FindDescendant("imgRoruze")->GetComponent<Image>();
        // Picture and prices are set after SetInfo, so that nothing it writes can replace them.
        IconManager::Instance().SetIconIntoImage(picture, Emberkit);
        // Mirrors the picture left to right and keeps its size: a scale of 0.8 by 0.8 becomes -0.8
        // by 0.8.
        picture.Object().SetLocalScale(Vec2(-1, 1) * picture.Object().LocalScale());
        // The price goes to the label under both parents, so the same code serves either value of
        // offersAd. Both paths have to match the popup's layout.
        for (const char* price : {"adObject/btnDiamond/row/price", "diamondObject/btnDiamondOnly/row/price"}) {
            popup->Object().FindDescendant(price)->GetComponent<Label>()->SetText(std::to_string(SampleWakePrice));
        }
    });
}

/// The next island a while away; the first call is free, later ones cost a video or pearls.
GalleryPage BoosterPage(bool freeCallUsed) {
    return Gallery::Staged([=] {
        Gallery::StageBoard();
        CampUtility::SetNextMissionOpenTime(SampleIslandWait);
        // Assigned in both variants, so the page does not depend on what the staged user data
        // held.
        Global::DataMgr().CurUserData()->HasUsedFreeIslandUnlock = freeCallUsed;
        PopupManager::Instance()
            .Show<PopupMissionBooster>(E_Resource::Popup_Ads_IslandUnlock)
            ->SetInfo({}, {}, SamplePearls);
    });
}

const Register<GalleryPages> Boosters("boosters", {[] {
                                          return GalleryPageMap{
                                              {"PopupRoruzeAwake", WakePage(false, false)},
                                              {"PopupRoruzeAwake_Diamond", WakePage(true, false)},
                                              {"PopupMissionBooster", BoosterPage(false)},
                                              {"PopupMissionBooster_Paid", BoosterPage(true)},
                                              {"PopupIslandUnlock", Gallery::Staged([] {
                                                   // Shows its popup without staging a board of its
                                                   // own, unlike the pages above.
                                                   PopupManager::Instance()
                                                       .Show<PopupIslandUnlock>(E_Resource::PopupIslandUnlock)
                                                       ->SetInfo({}, SamplePearls);
                                               })},
                                          };
                                      }});

}  // namespace
