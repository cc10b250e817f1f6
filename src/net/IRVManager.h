/*
 * Puts one verifier behind a global manager and offers its status in two ways: queries read it on
 * demand, while observers and the refresh stream hear of changes. Code that knows only
 * NetReachability can ask through the service slot.
 */
#pragma once

#include "core/ModuleBase.h"
#include "core/ServiceSlot.h"
#include "core/services/NetReachability.h"
#include "engine/streams/Subject.h"
#include "net/ReachabilityVerifier.h"

class IRVManagerMono : public ModuleMonoBase {};

/// Watches whether the internet can really be reached.
class IRVManager : public GlobalModuleBase<IRVManagerMono>, public NetReachability {
public:
    void OnAppAwake() override;
    void OnAppStart() override;
    void OnAppDestroy() override;

    /// Only `NetVerified` counts as online.
    NetStatus CurrentNetStatus() const { return _verifier ? _verifier->Status() : NetStatus::Offline; }
    // Dereferences the handle unchecked, so it needs OnAppAwake to have run. CurrentNetStatus
    // reports Offline until then.
    ReachabilityVerifier& Verifier() const { return *_verifier; }
    bool IsNetOffline() const override { return CurrentNetStatus() == NetStatus::Offline; }
    // This is not the opposite of IsNetOffline: with the status Error, both are false.
    bool IsNetVerified() const override { return CurrentNetStatus() == NetStatus::NetVerified; }

    void AddNetworkStatusChangeObserver(Callback<NetStatus> handler) { _observers.Add(std::move(handler)); }
    /// Fires after the observers have heard of a change.
    const Stream<>& RefreshSubject() const { return _refreshSubject; }

private:
    void OnNetStatusChanged(NetStatus status);

    Handle<ReachabilityVerifier> _verifier;
    Signal<NetStatus> _observers;
    Subject<> _refreshSubject;
    ServiceSlot<NetReachability>::Binding _netReachabilityBinding{*this};
};
