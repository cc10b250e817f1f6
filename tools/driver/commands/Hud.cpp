#include <cmath>
#include <optional>

#include "board/engine/CampEngine.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/toasts/ToastEffect.h"
#include "core/toasts/ToastMessage.h"
#include "driver/Driver.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "scenes/Lobby.h"
#include "ui/popups/PopupManager.h"
#include "ui/selection/UIDescriptionBar.h"

namespace {

/// Diamonds fly into the top bar, as when a reward hands some out.
void ThrowDiamonds(Driver&, Arguments& arguments) {
    const int count = arguments.Integer();
    const auto lobby = Lobby::Registered();
    if (!lobby) throw DriveError("there is no lobby");
    lobby->ThrowDiamond(count);
}

const Register<Command> ThrowDiamondsCommand("throw-diamonds", {"N", "fly N diamonds into the top bar", ThrowDiamonds});

/// The screen canvas in whole units, and the scale of the popup that shows, in hundredths: 100 when it fits as made.
const Register<StateKey> CanvasKey("canvas", {[](Driver&) -> Json {
                                       const Vec2 size = Canvas::ScreenSize();
                                       Json canvas;
                                       canvas["width"] = static_cast<int>(std::lround(size.x));
                                       canvas["height"] = static_cast<int>(std::lround(size.y));
                                       const auto manager = PopupManager::Registered();
                                       const auto popup = manager ? manager->CurrentPopup() : nullptr;
                                       canvas["popupScale"] = popup ? Json(static_cast<int>(std::lround(
                                                                          popup->Object().LocalScale().x * 100)))
                                                                    : Json();
                                       return canvas;
                                   }});

/// The main line of the bar below, as the player reads it, and whether the main camp's magnet is switched on; null
/// without a lobby.
const Register<StateKey> BarLineKey("barLine", {[](Driver&) -> Json {
                                        const auto lobby = Lobby::Registered();
                                        const auto bar = lobby ? lobby->DescriptionBar() : nullptr;
                                        return bar ? Json(bar->MainText()) : Json();
                                    }});
const Register<StateKey> BarSubLineKey("barSubLine", {[](Driver&) -> Json {
                                           const auto lobby = Lobby::Registered();
                                           const auto bar = lobby ? lobby->DescriptionBar() : nullptr;
                                           return bar ? Json(bar->SubText()) : Json();
                                       }});
const Register<StateKey> MagnetKey("magnet", {[](Driver&) -> Json {
                                       const auto lobby = Lobby::Registered();
                                       return lobby ? Json(lobby->IsMagnetOn()) : Json();
                                   }});

/// Whether the top bar's fold-out menu is open; null without a lobby.
const Register<StateKey> MenuOpenKey("menuOpen", {[](Driver&) -> Json {
                                         const auto lobby = Lobby::Registered();
                                         return lobby ? Json(lobby->IsMenuOpen()) : Json();
                                     }});

const Register<StateKey> LockedKey("locked", {[](Driver&) -> Json {
                                       const auto lobby = Lobby::Registered();
                                       return lobby ? Json(lobby->IsNavigateLocked()) : Json();
                                   }});

/// Where the toast that shows lies, in the widgets' space; nothing when none shows.
std::optional<Rect> ShownToast() {
    const auto toasts = ToastMessage::Instance();
    const auto toast = toasts ? toasts->Object().GetComponentInChildren<ToastEffect>(Search::All) : nullptr;
    if (!toast || toast->IsDone() || !toast->Object().IsActive()) return std::nullopt;
    return Widget::Of(toast->Object()).WorldRect();
}

/// Whether the toast lies over a picture drawn in the world.
bool IsOver(const Rect& toast, const Rect& picture) {
    return toast.Overlaps(CampEngine::WorldCamera().WorldToScreenMapping().Bounds(picture));
}

/// Whether the toast that shows lies over the floating thing that it speaks of: the one drawn nearest below the point
/// of the board that the words stand on, as a gift's bubble under words that say the gift is in it.
Json ToastOverWhatItPointsAt(Driver&) {
    const std::optional<Rect> toast = ShownToast();
    const std::optional<Vec2> point = toast ? ToastMessage::Instance()->PointOnTheBoard() : std::nullopt;
    if (!CampEngine::IsInited() || !point) return {};
    std::optional<Rect> pointedAt;
    for (const Handle<FloatingObj>& floating : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
        const std::optional<Rect> picture = floating ? floating->PictureBounds() : std::nullopt;
        if (!picture || point->x < picture->min.x || point->x > picture->max.x || picture->min.y > point->y) continue;
        if (!pointedAt || picture->max.y > pointedAt->max.y) pointedAt = picture;
    }
    return pointedAt ? Json(IsOver(*toast, *pointedAt)) : Json();
}

const Register<StateKey> ToastOverWhatItPointsAtKey("toastOverWhatItPointsAt", {ToastOverWhatItPointsAt});

/// The toast that shows, as window pixels from the top left: its plate's top and bottom edges; nothing when none shows.
const Register<StateKey> ToastKey("toast", {[](Driver&) -> Json {
                                      const auto toasts = ToastMessage::Instance();
                                      const auto toast =
                                          toasts ? toasts->Object().GetComponentInChildren<ToastEffect>(Search::All)
                                                 : nullptr;
                                      if (!toast || toast->IsDone() || !toast->Object().IsActive()) return Json();
                                      const Rect plate = Widget::Of(toast->Object()).WorldRect();
                                      const float height = World::Current().ScreenSize().y;
                                      Json place;
                                      place["top"] = static_cast<int>(std::lround(height - plate.max.y));
                                      place["bottom"] = static_cast<int>(std::lround(height - plate.min.y));
                                      return place;
                                  }});

/// How many controls in reach the toast that shows lies over: a tap meant for one would seem to go through the words.
const Register<StateKey> ToastOverControlsKey("toastOverControls", {[](Driver&) -> Json {
                                                  const auto toasts = ToastMessage::Instance();
                                                  return toasts ? Json(toasts->ControlsHidden()) : Json();
                                              }});

/// How many of the words that the player sees the toast that shows lies over, as a window's title.
const Register<StateKey> ToastOverWordsKey("toastOverWords", {[](Driver&) -> Json {
                                               const auto toasts = ToastMessage::Instance();
                                               return toasts ? Json(toasts->WordsHidden()) : Json();
                                           }});

/// How many of the parts that no toast may hide, a window's title and close button and the money bars, the toast
/// that shows lies over.
const Register<StateKey> ToastOverKeptInSightKey("toastOverKeptInSight", {[](Driver&) -> Json {
                                                     const auto toasts = ToastMessage::Instance();
                                                     return toasts ? Json(toasts->KeptInSightHidden()) : Json();
                                                 }});

}  // namespace
