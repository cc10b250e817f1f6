/*
 * Turns the server's list of barred versions into a state and shows the notice that belongs to it.
 * Regaining focus sends a version request, ApplyVersions sets the state, and CheckForcingUpdate
 * acts on it. The state lasts only as long as the manager, while the pending flag is kept in the
 * preferences, which is how a later run knows that an update had been demanded.
 */
#include "net/ForcingUpdateManager.h"

#include <algorithm>
#include <stdexcept>

#include "base/Ambient.h"
#include "core/GameRestart.h"
#include "core/LobbySession.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConfig.h"
#include "core/popups/SystemNotices.h"
#include "core/utils/Versions.h"
#include "net/auth/AccessToken.h"
#include "net/packets/VersionPackets.h"
#include "platform/PreferenceStore.h"

namespace {

// A malformed range counts as no match, so one bad entry does not stop the search through the
// others.
bool HoldsThisVersion(const Version& range) {
    try {
        return Utils::CheckVersion(range.min_ver, range.max_ver, GameConfig::DEV_VERSION());
    } catch (const std::invalid_argument& error) {
        SRLog::LogErrorFormat("Skipping a malformed range of versions: {}", error.what());
        return false;
    }
}

void SetUpdatePending(bool isPending) {
    Ambient<PreferenceStore>::Get().SetInt(PlayerPrefsManager::NEED_FORCING_UPDATE, isPending ? 1 : 0);
}

}  // namespace

void ForcingUpdateManager::OnAppFocus(bool focused) {
    if (focused && !AccessToken::Instance().IsExpire()) NetworkManager::Instance().VersionRequest();
}

void ForcingUpdateManager::ApplyVersions(std::span<const Version> barred) {
    // The first matching range decides. With no match the state stays as it was.
    if (const auto range = std::ranges::find_if(barred, HoldsThisVersion); range != barred.end()) {
        SetForcingUpdateState(range->updated != 0 ? ForcingUpdateState::STORE : ForcingUpdateState::OOPS);
    }
    // This must follow the search: a match has already set a state other than NONE, so only an
    // unbarred version can become UPDATED here.
    CheckForcingUpdatedReward();

    const LobbySession* const lobby = ServiceSlot<LobbySession>::Get();
    if (!lobby || !lobby->SceneCheck()) return;
    if (IsGoLoader()) {
        if (GameRestart* const restart = ServiceSlot<GameRestart>::Get()) restart->Reconnect();
    }
    CheckForcingUpdate();
}

void ForcingUpdateManager::SetForcingUpdateState(ForcingUpdateState state) {
    _state = state;
    // Setting NONE does not clear the flag; that takes a separate SetUpdatePending(false).
    if (!IsForcingUpdateStateNone()) SetUpdatePending(true);
}

bool ForcingUpdateManager::IsUpdatePending() {
    return Ambient<PreferenceStore>::Get().GetInt(PlayerPrefsManager::NEED_FORCING_UPDATE) == 1;
}

void ForcingUpdateManager::CheckForcingUpdatedReward() {
    if (IsUpdatePending() && IsForcingUpdateStateNone()) SetForcingUpdateState(ForcingUpdateState::UPDATED);
}

void ForcingUpdateManager::CheckForcingUpdate(Callback<> onClose) {
    switch (_state) {
        case ForcingUpdateState::NONE: return;
        case ForcingUpdateState::OOPS: return ShowOopsPopup(std::move(onClose));
        case ForcingUpdateState::STORE: return ShowStorePopup(std::move(onClose));
        case ForcingUpdateState::UPDATED:
            ShowUpdatePopup(std::move(onClose));
            // If the flag stayed set, the next CheckForcingUpdatedReward would turn NONE back into
            // UPDATED and the notice would appear again. OOPS and STORE keep their state, so their
            // notices can repeat.
            SetUpdatePending(false);
            SetForcingUpdateState(ForcingUpdateState::NONE);
    }
}

void ForcingUpdateManager::ShowOopsPopup(Callback<> onClose) {
    // Without the notices service nothing opens, and `onClose` is not called.
    if (SystemNotices* notices = ServiceSlot<SystemNotices>::Get())
        notices->Open(E_SYSTEMNOTICE_TYPE::Oops, std::move(onClose));
}

void ForcingUpdateManager::ShowStorePopup(Callback<> onClose) {
    if (SystemNotices* notices = ServiceSlot<SystemNotices>::Get())
        notices->Open(E_SYSTEMNOTICE_TYPE::Store, std::move(onClose));
}

void ForcingUpdateManager::ShowUpdatePopup(Callback<> onClose) {
    if (SystemNotices* notices = ServiceSlot<SystemNotices>::Get())
        notices->Open(E_SYSTEMNOTICE_TYPE::Update, std::move(onClose));
}
