/*
 * Shows the creature popups, and live pictures of board objects, over a game that is really
 * running. Each page is registered by itself and pairs the Collection script with a function; the
 * script plays first, so the camp and user data exist when the function runs. The popup functions
 * call FillCollection before they show anything, so that the popup opens on a filled collection.
 * ShowSkinDisplays skips that step and builds a small canvas of its own.
 */
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/ModuleRelic.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "core/Global.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "save/DataManager.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "ui/creatures/PopupCreatureInfo.h"
#include "ui/creatures/PopupFeverTime.h"
#include "ui/creatures/PopupRelicInfo.h"
#include "ui/icons/UIObjectSkinDisplay.h"
#include "ui/popups/PopupManager.h"

// The creature popups need the board behind them, so their pages start the game and play into the lobby first.

namespace {

/// A new player's island is full; the first area of the camp gives the eggs room.
constexpr const char* Collection = "lobby\nopen-area 1\nwait 1";

/// A player some way in: eggs of two kinds, creatures of a few chains, and what they have discovered.
void FillCollection() {
    SUserData& user = *Global::DataMgr().CurUserData();
    user.Missionlevel = 12;
    user.SetCoin(1840);
    user.SetDiamond(65);
    MPUserExperienceData& seen = *Global::DataMgr().UserExperienceData();
    // Covers every egg and creature placed below, and four more IDs that are discovered but not
    // placed here.
    for (const int id :
         {1500201, 1500202, 2500201, 2500202, 2500203, 2500204, 1500101, 2500101, 2500102, 1531001, 2531001, 1500301}) {
        seen.AddNewDiscovered(id);
    }
    // Taken once, before the first egg is placed, so each egg is matched with a cell by its
    // position in this list.
    const std::vector<CampCell*> open = CampEngine::GetCamp()->FindAllEmptyCells();
    const std::vector eggs{1500201, 1500201, 1500201, 1500201, 1500202, 1500202, 1500202, 1500202, 1500202};
    // Stops at the shorter list. With six cells open, four eggs of the first kind and two of the
    // second are placed and the last three are left out.
    for (std::size_t i = 0; i < eggs.size() && i < open.size(); ++i) {
        CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(open[i], eggs[i], eAttachType::TEST);
    }
    // Repeated IDs are deliberate: they give three creatures of 2500201 and two of 2500203 beside
    // single ones.
    for (const int creature : {2500201, 2500201, 2500201, 2500202, 2500203, 2500203, 2500204, 2500101, 2500102}) {
        // A creature that could not be made is passed over and the rest still appear.
        if (const auto made = CampEngine::Mod_CreatureMgr().MakeCreatureByID(creature)) {
            // Starts the new creature's state machine, at the hatching state.
            made->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
        }
    }
}

void ShowRelics() {
    FillCollection();
    ModuleRelic& relics = CampEngine::Mod_Relic();
    // The relic is added before the popup opens, so that it is already owned when the chain is
    // shown.
    relics.AddRelic(1490001);
    PopupManager::Instance().ForceShow<PopupRelicInfo>(E_Resource::PopupRelicInfo)->SetChain(5310);
}

void ShowFeverTime() {
    FillCollection();
    PopupManager::Instance().Show<PopupFeverTime>(E_Resource::Popup_Ads_FeverTime)->SetInfo({});
}

void ShowFeverSale() {
    FillCollection();
    PopupManager::Instance().Show<PopupFeverTimeSale>(E_Resource::Popup_Ads_FeverTime_Sale)->SetInfo({});
}

void ShowFeverBoost() {
    FillCollection();
    PopupManager::Instance().Show<PopupFeverBoost>(E_Resource::Popup_Ads_FeverBoost)->SetInfo(3, {});
}

void ShowCollection() {
    FillCollection();
    // Opens at 1500201, one of the egg kinds that FillCollection has both placed and marked as
    // discovered.
    PopupManager::Instance().Show<PopupCreatureInfo>(E_Resource::PopupCreatureInfo)->ShowCreatureTab(1500201);
}

/// Live pictures of a generator, a creature and a locked chest, side by side on paper.
void ShowSkinDisplays() {
    constexpr Vec2 Slot{300, 300};
    constexpr Color Paper{0.98f, 0.93f, 0.82f};
    SceneObject& stage = SceneObject::Create("SkinDisplays");
    stage.AddComponent<Canvas>().SetOwnOrder(100);
    SceneObject& paper = stage.CreateChild("paper");
    paper.AddComponent<Image>().SetPlainColor(Paper);
    // Three slots of 300 with two gaps of 20 take 940 of the 1000 across, which leaves 30 at
    // either end; the height leaves 40 above and below.
    Widget::Of(paper).SetSize({1000, 380});
    const int shown[] = {1100109, 2500203, 1320201};
    for (int i = 0; i < 3; ++i) {
        SceneObject& slot = paper.CreateChild("display");
        slot.AddComponent<Image>().SetKeepsAspect(true);
        Widget::Of(slot).SetSize(Slot);
        // Centres the row on the paper: the slots sit at -320, 0 and 320. A different number of
        // slots would need another offset than 1, as well as a new paper width.
        slot.SetLocalPosition(Vec3((i - 1) * (Slot.x + 20), 0, 0));
        // Comes last, when the slot already has its image, size and place.
        slot.AddComponent<UIObjectSkinDisplay>().TrySetObject(shown[i]);
    }
}

// Registration hands over the script and the function without calling the function, so no board is
// needed at this point.
const Register<GalleryPage> Relics("PopupRelicInfo", Gallery::Played(Collection, ShowRelics));
const Register<GalleryPage> FeverTime("Popup_Ads_FeverTime", Gallery::Played(Collection, ShowFeverTime));
const Register<GalleryPage> FeverSale("Popup_Ads_FeverTime_Sale", Gallery::Played(Collection, ShowFeverSale));
const Register<GalleryPage> FeverBoost("Popup_Ads_FeverBoost", Gallery::Played(Collection, ShowFeverBoost));
const Register<GalleryPage> Creatures("PopupCreatureInfo", Gallery::Played(Collection, ShowCollection));
const Register<GalleryPage> SkinDisplays("UIObjectSkinDisplay", Gallery::Played(Collection, ShowSkinDisplays));

}  // namespace
