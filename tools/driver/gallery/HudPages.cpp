#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/time/TimeSpan.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/language/LocalizationText.h"
#include "core/utils/Times.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/eventcamp/collection/popups/CollectionButton.h"
#include "events/eventcamp/hud/LiveEventButtons.h"
#include "ui/hud/UICurrencyBar.h"
#include "ui/hud/UIEventToggle.h"
#include "ui/hud/UIQuestButton.h"
#include "ui/popups/PopupCC.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr int QuestStatue = 1102001;
constexpr int EmberkitLevel3 = 2500203;
constexpr int YoungTree = 1100103;
constexpr int BlossomTree = 1100105;
/// What the gacha and the event camp write over their times.
constexpr int TimeLeftTitle = 510216;

/// A quest statue on the open land of a board, for the quest button to count as it does in the lobby.
void StageQuest(SceneObject& hud) {
    Gallery::StageBoard();
    CampEngine::Mod_CampMgr().OpenCampArea(1, 0);
    const CellList open = CampEngine::GetCamp()->FindAllEmptyCells();
    if (!open.empty()) {
        CampEngine::TrySpawnAndForceSetObjectToTargetCellBubblingGuranteed(open.front(), QuestStatue,
                                                                           eAttachType::TEST);
    }
    hud.FindDescendant("questButton")->GetComponent<UIQuestButton>()->Init();
}

/// The lobby's HUD: every button that some player may see is shown, with real amounts.
SceneObject& StageHud(std::string_view panel) {
    SceneObject& hud = Template::Get("LobbyHUD").Instantiate();
    for (const char* name : {"mainPanel", "eventPanel", "creatureCampPanel"}) {
        hud.FindDescendant(name)->SetActive(name == panel);
    }
    for (const auto& bar : hud.GetComponentsInChildren<UICurrencyBar>(Search::All)) bar->Init();
    StageQuest(hud);
    return hud;
}

void Show(SceneObject& hud, std::initializer_list<const char*> parts) {
    for (const char* part : parts) hud.FindDescendant(part)->SetActive(true);
}

/// The lobby some missions in, with a tree picked: the bar at the bottom names it and offers what may be done with it.
std::string Selection(int tree) {
    return fmt::format(
        "lobby\nskip-lessons\nmission 6\nopen-area 1\nwait 1\nput 15 17 {}\nlook-at-cell 15 17 750\n"
        "wait 0.5\ntap-cell 15 17",
        tree);
}

/// Close over the camp's first area once its clouds have gone: a seal with its timer, a locked chest, and the gauges
/// over the areas still locked.
constexpr char WorldWidgets[] =
    "lobby\nskip-lessons\nopen-area 1\nwait 3\nput-seal 12 17 1100103\nput 15 17 1320201\nlook-at-cell 14 17 600";

GalleryPageMap HudPages() {
    GalleryPageMap pages;
    pages["Hud-Selection"] = Gallery::Played(Selection(YoungTree));
    // The longest words of a tree: what two harvests give, and that it drops seeds.
    pages["Hud-Selection-blossom"] = Gallery::Played(Selection(BlossomTree));
    pages["World-Widgets"] = Gallery::Played(WorldWidgets);
    pages["Hud-Main"] = Gallery::Staged([] {
        SceneObject& hud = StageHud("mainPanel");
        Show(hud, {"btnCloudData", "btnCreatureInfo", "btnCreatureCamp", "btnDiscovery", "btnVip", "btnDownload",
                   "eventToggle", "containerAlert", "effectGo", "btnMail", "btnMail/redDot"});
        hud.FindDescendant("btnMail/redDot/count")->GetComponent<Label>()->SetText("3");
        hud.FindDescendant("magnet/btnOn")->SetActive(true);
        hud.FindDescendant("magnet/btnOff")->SetActive(false);
    });
    pages["Hud-Main-locked"] = Gallery::Staged([] {
        SceneObject& hud = StageHud("mainPanel");
        Show(hud, {"btnCloudData", "goDataSave", "lockOverlay", "btnLocked", "eventToggle"});
        hud.FindDescendant("goDataSaveUse")->SetActive(false);
        hud.FindDescendant("btnUnlocked")->SetActive(false);
        hud.FindDescendant("eventToggle")
            ->GetComponent<UIEventToggle>()
            ->ShowSpeechBubble(UIEventToggle::SpeechBubbleKey_NoEvent, 0);
    });
    // Every button that the event menu holds, open, with the longest times that an event runs.
    pages["Hud-EventMenu"] = Gallery::Staged([] {
        SceneObject& hud = StageHud("mainPanel");
        Show(hud, {"eventToggle", "btnAncientTemple", "btnGacha", "btnGacha/btnSelf/icons/halloween", "btnChestEvent",
                   "btnAttendance", "btnJoinEvent", "collectionButton"});
        // These two write their times each frame from events that the stage does not run.
        hud.FindDescendant("btnJoinEvent")->GetComponent<UIJoinEventButton>()->SetEnabled(false);
        hud.FindDescendant("collectionButton")->GetComponent<CollectionButton>()->SetEnabled(false);
        for (const char* title : {"btnGacha/title", "btnJoinEvent/title"}) {
            hud.FindDescendant(title)->GetComponent<LocalizationText>()->SetStringID(TimeLeftTitle);
        }
        for (const char* button :
             {"btnAncientTemple", "btnGacha", "btnChestEvent", "btnJoinEvent", "collectionButton"}) {
            hud.FindDescendant(button)->FindDescendant("time")->FindDescendant("time")->GetComponent<Label>()->SetText(
                Utils::GetStringTimeLeft(TimeSpan(27 * 24 + 23, 0, 0)));
        }
        hud.FindDescendant("eventToggle")->GetComponent<UIEventToggle>()->SetIsOn(true, false);
    });
    pages["Hud-CreatureCamp"] = Gallery::Staged([] {
        SceneObject& hud = StageHud("creatureCampPanel");
        Show(hud, {"goBubbling"});
        hud.FindDescendant("bubbling/btnOn")->SetActive(true);
        hud.FindDescendant("bubbling/btnOff")->SetActive(false);
    });
    return pages;
}

GalleryPageMap CreatureCampPopupPages() {
    GalleryPageMap pages;
    for (const bool isIcon : {true, false}) {
        pages[isIcon ? "CC-Invitation" : "CC-Invitation-statue"] = Gallery::Staged([=] {
            PopupManager::Instance().Show<Popup_GOCreaturesCamp>(E_Resource::Popup_GOCreaturesCamp)->SetObject(isIcon);
        });
    }
    pages["CC-ComingSoon"] = Gallery::Staged([] { PopupManager::Instance().Show(E_Resource::PopupCC_Commingsoon); });
    pages["CC-Donation"] = Gallery::Staged(
        [] { PopupManager::Instance().Show<PopupCC_Donation>(E_Resource::PopupCC_Donation)->SetCallback({}); });
    pages["CC-UnlockArea"] = Gallery::Staged([] { PopupManager::Instance().Show(E_Resource::PopupCC_UnlockArea); });
    // The picture is filled by hand: the stage has no creatures to draw it from.
    pages["CC-UnlockCreature"] = Gallery::Staged([] {
        Gallery::StageBoard();
        const auto popup = PopupManager::Instance().Show<PopupCC_UnlockCreature>(E_Resource::PopupCC_UnlockCreature);
        popup->SetInfo(EmberkitLevel3, {});
        popup->Object()
            .FindDescendant("imgCreatureIcon")
            ->GetComponent<Image>()
            ->SetSprite(Ambient<SpriteLibrary>::Get().Get("Emberkit_3"));
    });
    return pages;
}

const Register<GalleryPages> Hud("hud", {HudPages});
const Register<GalleryPages> CreatureCampPopups("creature camp popups", {CreatureCampPopupPages});

}  // namespace
