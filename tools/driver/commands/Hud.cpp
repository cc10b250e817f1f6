#include <cmath>

#include "core/toasts/ToastEffect.h"
#include "core/toasts/ToastMessage.h"
#include "driver/Driver.h"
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

}  // namespace
