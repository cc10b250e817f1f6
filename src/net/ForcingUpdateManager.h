#pragma once

#include <span>

#include "base/Callback.h"
#include "base/EnumNames.h"
#include "core/ModuleBase.h"

struct Version;

/// `OOPS`: this version may not be played for now. `STORE`: it must be updated. `UPDATED`: it has been, and the player
/// is still to be thanked.
NAMED_ENUM(ForcingUpdateState, NONE, OOPS, STORE, UPDATED);

class ForcingUpdateManagerMono : public ModuleMonoBase {};

/// Holds back a version of the game that the server no longer accepts. It asks again whenever the game comes back to
/// the foreground, and a preference remembers a pending update from one run to the next.
class ForcingUpdateManager : public GlobalModuleBase<ForcingUpdateManagerMono> {
public:
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override { OnAppFocus(!paused); }

    /// Takes the server's list of barred versions. If this one is among them, a running game goes back to the loader.
    void ApplyVersions(std::span<const Version> barred);

    ForcingUpdateState State() const { return _state; }
    void SetForcingUpdateState(ForcingUpdateState state);
    bool IsForcingUpdateStateNone() const { return _state == ForcingUpdateState::NONE; }
    /// The player may not enter the lobby, or stay in it.
    bool IsGoLoader() const { return _state == ForcingUpdateState::OOPS || _state == ForcingUpdateState::STORE; }
    /// An update was demanded, in this run or an earlier one, and the player has not yet been thanked for it.
    static bool IsUpdatePending();
    /// Turns a pending update that is no longer demanded into `UPDATED`.
    void CheckForcingUpdatedReward();

    /// Shows the notice of the current state, and calls back when it closes. With `NONE` it does neither.
    void CheckForcingUpdate(Callback<> onClose = {});
    void ShowOopsPopup(Callback<> onClose);
    void ShowStorePopup(Callback<> onClose);
    void ShowUpdatePopup(Callback<> onClose);

private:
    ForcingUpdateState _state = ForcingUpdateState::NONE;
};
