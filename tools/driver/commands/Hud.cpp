#include <cmath>

#include "driver/Driver.h"
#include "engine/widgets/Canvas.h"
#include "scenes/Lobby.h"
#include "ui/popups/PopupManager.h"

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

}  // namespace
