#pragma once

#include "base/Ambient.h"
#include "platform/AppFolders.h"
#include "platform/PreferenceStore.h"
#include "platform/Settings.h"
#include "platform/ads/StandInAdMediation.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/LoggedServices.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/TrackingPermission.h"
#include "platform/services/WebView.h"

/// The services that need nothing but the installed files and clock, and so are the same in the game and in tests.
/// They are installed while this lives.
struct LocalServices {
    explicit LocalServices(const AppFolders& folders);

    Installed<Settings> settings;
    Installed<PreferenceStore> preferences;
    Installed<CrashReporter, LoggedCrashReporter> crashReporter;
    Installed<AnalyticsService, LoggedAnalytics> analytics;
    Installed<AttributionService, LoggedAttribution> attribution;
    Installed<SocialService, LoggedSocial> social;
    Installed<MarketingService, LoggedService<MarketingService>> marketing;
    Installed<RemoteConfig, SettingsRemoteConfig> remoteConfig;
    Installed<LocalNotifications, SilentNotifications> notifications;
    Installed<WebView, NoWebView> webView;
    Installed<TrackingPermission, NoTrackingPermission> trackingPermission;
    Installed<AdMediation, StandInAdMediation> ads;
};
