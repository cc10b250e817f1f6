#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/ModuleBlackHoleManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/toasts/ToastEffect.h"
#include "core/toasts/ToastMessage.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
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
std::optional<Rect> FloatingThingPointedAt(Vec2 point) {
    std::optional<Rect> pointedAt;
    for (const Handle<FloatingObj>& floating : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
        const std::optional<Rect> picture = floating ? floating->PictureBounds() : std::nullopt;
        if (!picture || point.x < picture->min.x || point.x > picture->max.x || picture->min.y > point.y) continue;
        if (!pointedAt || picture->max.y > pointedAt->max.y) pointedAt = picture;
    }
    return pointedAt;
}

Json ToastOverWhatItPointsAt(Driver&) {
    const std::optional<Rect> toast = ShownToast();
    const std::optional<Vec2> point = toast ? ToastMessage::Instance()->PointOnTheBoard() : std::nullopt;
    if (!CampEngine::IsInited() || !point) return {};
    const std::optional<Rect> pointedAt = FloatingThingPointedAt(*point);
    return pointedAt ? Json(IsOver(*toast, *pointedAt)) : Json();
}

/// Whether the tail of the toast that shows points at the floating thing that it speaks of: the tail shows, beyond
/// the plate's edge towards that thing, and the thing's picture reaches over the tail's middle from side to side.
Json ToastTailAtWhatItPointsAt(Driver&) {
    const std::optional<Rect> toast = ShownToast();
    const std::optional<Vec2> point = toast ? ToastMessage::Instance()->PointOnTheBoard() : std::nullopt;
    if (!CampEngine::IsInited() || !point) return {};
    const std::optional<Rect> pointedAt = FloatingThingPointedAt(*point);
    if (!pointedAt) return {};
    const auto effect = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    const std::optional<Rect> tail = effect ? effect->TailRect() : std::nullopt;
    if (!tail) return false;
    const Rect picture = CampEngine::WorldCamera().WorldToScreenMapping().Bounds(*pointedAt);
    const float middle = tail->Centre().x;
    const bool isTowards = picture.max.y <= toast->min.y ? tail->min.y < toast->min.y : tail->max.y > toast->max.y;
    return isTowards && middle >= picture.min.x && middle <= picture.max.x;
}

/// The pictures in the world of what a notice may speak of: the chest island and its chest, every floating bubble,
/// or every object of an id on the board.
std::vector<Rect> PicturesOf(const std::string& what, Arguments& arguments) {
    std::vector<Rect> pictures;
    const auto add = [&](std::optional<Rect> picture) {
        if (picture) pictures.push_back(*picture);
    };
    if (what == "chest-island") {
        add(ChestIslandManager::Instance().IslandArea());
        add(ChestIslandManager::Instance().ChestArea());
    } else if (what == "bubbles") {
        for (const Handle<FloatingObj>& floating : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
            if (floating) add(floating->PictureBounds());
        }
    } else if (what == "object") {
        const int objectID = arguments.Integer();
        const CampBase* camp = CurrentCamp();
        if (!camp) throw DriveError("no camp is shown");
        for (const CampCell* cell : camp->Cells()) {
            const Handle<CampObjectBase>& object = cell->Campobject();
            if (!object || object->ObjectID() != objectID || object->Campcell() != cell) continue;
            const auto sprite = object->NewSkin() ? object->NewSkin()->GetSpriteRenderer() : nullptr;
            if (sprite) add(sprite->Bounds());
        }
    } else {
        throw DriveError(fmt::format("nothing called {} is known: chest-island, bubbles or object ID", what));
    }
    if (pictures.empty()) throw DriveError(fmt::format("no {} stands on the board", what));
    return pictures;
}

/// The first point of the screen, from the bottom left, where the toast lies over the drawn swirl where the next
/// island rises. The swirl is round and far bigger than the view, so its box would cover the whole screen: its
/// picture is looked at point by point.
std::optional<Vec2> WhereOverTheSwirl(const Rect& toast) {
    const Handle<SceneObject> swirl = CampEngine::Mod_BlackHoleMgr().Swirl();
    const auto sprite = swirl && swirl->IsActive() ? swirl->GetComponentInChildren<SpriteRenderer>() : nullptr;
    if (!sprite) throw DriveError("no swirl stands on the board");
    const Affine toWorld = CampEngine::WorldCamera().WorldToScreenMapping().Inverse();
    constexpr float Step = 4;
    const PictureHit picture(*sprite);
    for (float y = toast.min.y; y <= toast.max.y; y += Step) {
        for (float x = toast.min.x; x <= toast.max.x; x += Step) {
            if (picture.ShowsAt(toWorld.Apply(Vec2(x, y)))) return Vec2(x, y);
        }
    }
    return std::nullopt;
}

/// Fails while the toast that shows lies over the picture of what it speaks of, where that is drawn on the screen.
void ExpectToastClearOf(Driver&, Arguments& arguments) {
    if (!CampEngine::IsInited()) throw DriveError("no camp is shown");
    const std::string what = arguments.Word();
    if (what == "widget") {
        const std::string path = arguments.Word();
        const Handle<Widget> widget = WidgetSearch::FindVisible(path);
        if (!widget) throw DriveError(fmt::format("no {} shows", path));
        const std::optional<Rect> toast = ShownToast();
        if (!toast) throw DriveError("no toast shows");
        if (toast->Overlaps(widget->WorldRect())) throw DriveError(fmt::format("the toast lies over {}", path));
        return;
    }
    const std::vector<Rect> pictures = what == "swirl" ? std::vector<Rect>() : PicturesOf(what, arguments);
    const std::optional<Rect> toast = ShownToast();
    if (!toast) throw DriveError("no toast shows");
    if (what == "swirl") {
        const std::optional<Vec2> over = WhereOverTheSwirl(*toast);
        if (over) throw DriveError(fmt::format("the toast lies over the swirl at {:.0f} {:.0f}", over->x, over->y));
        return;
    }
    if (std::ranges::any_of(pictures, [&](const Rect& picture) { return IsOver(*toast, picture); })) {
        throw DriveError("the toast lies over what it speaks of");
    }
}

/// Where a visible widget shows on the screen, in pixels, whether its canvas stands on the board or on the screen.
Rect OnTheScreen(const std::string& path) {
    const Handle<Widget> widget = WidgetSearch::FindVisible(path);
    if (!widget) throw DriveError(fmt::format("no {} shows", path));
    const Handle<Canvas> canvas = widget->Object().GetComponentInParents<Canvas>();
    const std::optional<Affine> toScreen = canvas ? canvas->ToScreenMapping() : std::nullopt;
    if (!toScreen) throw DriveError(fmt::format("{} is on no canvas", path));
    return toScreen->Bounds(widget->WorldRect());
}

/// Fails while two visible widgets cover each other on the screen, such as words on the board and the HUD's arrow.
void ExpectClearOf(Driver&, Arguments& arguments) {
    const std::string first = arguments.Word();
    const std::string second = arguments.Word();
    const Rect one = OnTheScreen(first);
    const Rect other = OnTheScreen(second);
    if (one.Intersection(other).IsEmpty()) return;
    throw DriveError(fmt::format("{} ({:.0f} {:.0f} to {:.0f} {:.0f}) lies under {} ({:.0f} {:.0f} to {:.0f} {:.0f})",
                                 first, one.min.x, one.min.y, one.max.x, one.max.y, second, other.min.x, other.min.y,
                                 other.max.x, other.max.y));
}

const Register<Command> ExpectClearOfCommand("expect-clear-of",
                                             {"PATH PATH",
                                              "assert that two visible widgets do not cover each other "
                                              "on the screen",
                                              ExpectClearOf});

const Register<Command> ExpectToastClearOfCommand("expect-toast-clear-of",
                                                  {"chest-island|bubbles|swirl|object ID|widget PATH",
                                                   "assert that the toast that shows lies over none of these pictures, "
                                                   "or over a visible widget of the screen",
                                                   ExpectToastClearOf});

const Register<StateKey> ToastOverWhatItPointsAtKey("toastOverWhatItPointsAt", {ToastOverWhatItPointsAt});
const Register<StateKey> ToastTailAtWhatItPointsAtKey("toastTailAtWhatItPointsAt", {ToastTailAtWhatItPointsAt});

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
