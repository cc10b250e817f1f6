#include "driver/Driver.h"
#include "scenes/Lobby.h"

namespace {

/// Diamonds fly into the top bar, as when a reward hands some out.
void ThrowDiamonds(Driver&, Arguments& arguments) {
    const int count = arguments.Integer();
    const auto lobby = Lobby::Registered();
    if (!lobby) throw DriveError("there is no lobby");
    lobby->ThrowDiamond(count);
}

const Register<Command> ThrowDiamondsCommand("throw-diamonds", {"N", "fly N diamonds into the top bar", ThrowDiamonds});

}  // namespace
