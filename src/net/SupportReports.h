#pragma once

#include <string>

#include "base/Callback.h"
#include "base/EnumNames.h"
#include "base/codec/Json.h"

struct AuthReq;
enum class ServerError;
struct AuthRes;

/// Why the save files go to customer support. The server gets the name.
NAMED_ENUM(eTransferSaveToServerReason, cs, save, load, backupload, specialuser, loaderror, clouddata);

namespace Utils {

/// Sends an archive of every save file, and waits for no answer. False when no archive could be made.
bool TrySendSaveFilesToServer(const std::string& reason, const std::string& strReason);
bool TrySendSaveFilesToServer(eTransferSaveToServerReason reason, const std::string& strReason);
/// As above, and told how the sending ended: `onSent` once the server has kept the archive, `onFail` otherwise.
bool TrySendSaveFilesToServer(eTransferSaveToServerReason reason, const std::string& strReason, Callback<> onSent,
                              Callback<ServerError> onFail);

/// The player's ids, the version and the device, a line each.
std::string GetDeviceInfoString();

/// A developer's report to the team's chat. This build has no such chat, so nothing is sent.
void SendToJandiToQuessa(const std::string& title, const std::string& defaultlog, const Json& presetparam);
/// The fields of a login request and of its answer, gathered as parameters of a report that is never sent.
Json SendAuthReq(const AuthReq& request);
Json SendAuthRes(const AuthRes& answer);

}  // namespace Utils
