/*
 * Lets a script spoil and restore the game's link to its backend while the game runs. The commands
 * edit the driver's NetworkFaults record, which holds one switch for the whole device and a map
 * from request path to Fault. A fault is read from words, stored under its path and stays there
 * until another replaces it or everything is mended. Expiring the token works apart from that
 * record.
 */
#include "core/Global.h"
#include "core/config/GameConfig.h"
#include "driver/Driver.h"
#include "net/IRVManager.h"
#include "net/NetworkManager.h"
#include "net/auth/AccessToken.h"

namespace {

// Every command here that changes faults gets the record through this check, so none can touch it
// while the app runs without the local backend.
NetworkFaults& FaultsOf(Driver& driver) {
    if (!driver.App().LocalBackend()) throw DriveError("only the line to the backend in this process can be changed");
    return driver.Faults();
}

/// Spares a script the wait for the game's next look at the network.
void ProbeSoon() {
    // Without a registered IRVManager there is nothing to hurry, and the call does nothing.
    if (const IRVManager* reachability = Global::Find<IRVManager>()) reachability->Verifier().ForceReverification();
}

void SwitchNetwork(Driver& driver, Arguments& arguments) {
    const bool isOn = arguments.Accept("on");
    if (!isOn && !arguments.Accept("off")) throw DriveError("say on or off");
    FaultsOf(driver).hasNetwork = isOn;
}

Fault ReadFault(Arguments& arguments) {
    const std::string kind = arguments.Word();
    // A default Fault, which overwrites whatever the path had before.
    if (kind == "none") return {};
    if (kind == "refuse") return Fault::Refuse();
    if (kind == "abort") return Fault::Abort();
    if (kind == "hang") return Fault::Hang();
    if (kind == "lose") return Fault::LoseAnswer();
    if (kind == "cut") return Fault::CutShort();
    if (kind == "empty") return Fault::Answer("");
    if (kind == "garbage") return Fault::Answer("<html>Please log in to use this network</html>");
    if (kind == "delay") return Fault::Delay(arguments.Seconds());
    if (kind == "error") return Fault::Code(arguments.Integer());
    // The body is a bare JSON object, so the status code is what differs.
    if (kind == "status") return Fault::Answer("{}", arguments.Integer());
    if (kind == "answer") return Fault::Answer(arguments.Word());
    throw DriveError(fmt::format("'{}' is no kind of fault", kind));
}

void Break(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    const Fault fault = ReadFault(arguments);
    // ReadFault must take its own words first: in "break /v1/auth delay 2 times 3" it uses up
    // "delay 2", and only then can "times 3" be seen.
    FaultsOf(driver).byPath[path] = arguments.Accept("times") ? fault.Times(arguments.Integer()) : fault;
    ProbeSoon();
}

void Mend(Driver& driver, Arguments&) {
    FaultsOf(driver) = {};
    ProbeSoon();
}

/// As when the access token runs out: the next request is held while a login renews it.
void ExpireToken(Driver&, Arguments&) {
    AccessToken::Instance().Clear();
}

const Register<Command> NetworkCommand("network", {"on|off", "connect the device, or cut it off", SwitchNetwork});
const Register<Command> BreakCommand("break",
                                     {"PATH FAULT [times N]",
                                      "spoil the requests to /v1/auth, say, or to *: refuse, abort, hang, lose, cut, "
                                      "empty, garbage, delay S, error CODE, status CODE, answer JSON, none",
                                      Break});
const Register<Command> MendCommand("mend", {"", "undo every break, and connect the device", Mend});
const Register<Command> ExpireTokenCommand("expire-token",
                                           {"", "let the access token run out, so that a login renews it",
                                            ExpireToken});

const Register<StateKey> OnlineKey("online", {[](Driver&) { return NetworkManager::Instance().IsNetworkOn(); }});
const Register<StateKey> UidKey("uid", {[](Driver&) { return GameConfig::QX_UID.Get(); }});

}  // namespace
