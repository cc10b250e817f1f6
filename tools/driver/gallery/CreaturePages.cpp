#include "board/creatures/ModuleRelic.h"
#include "board/engine/CampEngine.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "ui/creatures/PopupCreatureInfo.h"
#include "ui/creatures/PopupFeverTime.h"
#include "ui/creatures/PopupRelicInfo.h"
#include "ui/popups/PopupManager.h"

// The creature popups need the board behind them, so their pages start the game and play into the lobby first.

namespace {

/// A board of eggs around the first house, and a few creatures of the first chains.
constexpr const char* Collection = R"(lobby
wait 1
)";

/// The lobby, and then whatever the page puts up.
GalleryPage InLobby(std::string script, std::function<void()> show) {
    return {[script = std::move(script), show = std::move(show)](Driver& driver) {
        driver.App().Start();
        driver.Run(script);
        show();
    }};
}

PopupManager& Popups() {
    return PopupManager::Instance();
}

void ShowRelics() {
    ModuleRelic& relics = CampEngine::Mod_Relic();
    relics.AddRelic(1490001);
    Popups().ForceShow<PopupRelicInfo>(E_Resource::PopupRelicInfo)->SetChain(5310);
}

void ShowFeverTime() {
    Popups().Show<PopupFeverTime>(E_Resource::Popup_Ads_FeverTime)->SetInfo({});
}

void ShowFeverSale() {
    Popups().Show<PopupFeverTimeSale>(E_Resource::Popup_Ads_FeverTime_Sale)->SetInfo({});
}

void ShowFeverBoost() {
    Popups().Show<PopupFeverBoost>(E_Resource::Popup_Ads_FeverBoost)->SetInfo(1, {});
}

void ShowCollection() {
    Popups().Show<PopupCreatureInfo>(E_Resource::PopupCreatureInfo)->ShowCreatureTab(1500201);
}

const Register<GalleryPage> Relics("PopupRelicInfo", InLobby(Collection, ShowRelics));
const Register<GalleryPage> FeverTime("Popup_Ads_FeverTime", InLobby(Collection, ShowFeverTime));
const Register<GalleryPage> FeverSale("Popup_Ads_FeverTime_Sale", InLobby(Collection, ShowFeverSale));
const Register<GalleryPage> FeverBoost("Popup_Ads_FeverBoost", InLobby(Collection, ShowFeverBoost));
const Register<GalleryPage> Creatures("PopupCreatureInfo", InLobby(Collection, ShowCollection));

}  // namespace
