/*
 * Creates the reachability verifier on awake, listens to it from start to destroy, and passes each
 * status on to the observers and then to the refresh stream.
 */
#include "net/IRVManager.h"

#include "core/SRLog.h"
#include "engine/scene/SceneObject.h"

void IRVManager::OnAppAwake() {
    GlobalModuleBase::OnAppAwake();
    _verifier = RootObject().AddComponent<ReachabilityVerifier>();
}

void IRVManager::OnAppStart() {
    _verifier->StatusChanged.Add(this, &IRVManager::OnNetStatusChanged);
}

void IRVManager::OnAppDestroy() {
    // The handle is empty if awake never ran.
    if (_verifier) _verifier->StatusChanged.RemoveAll(this);
    GlobalModuleBase::OnAppDestroy();
}

void IRVManager::OnNetStatusChanged(NetStatus status) {
    if (status == NetStatus::Error) SRLog::LogErrorFormat("netStatusChanged() / error  = {}", _verifier->LastError());
    _observers.Emit(status);
    _refreshSubject.OnNext();
}
