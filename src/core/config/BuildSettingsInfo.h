#pragma once

#include <string>

#include "base/codec/Fields.h"

/// What this build of the game is. The game reads the two versions and the store; the rest is for packaging.
struct BuildSettingsInfo {
    static constexpr char BuildSettingsInfoFileName[] = "BuildSettingsInfo";
    static constexpr char BuildSettingsInfoDir[] = "Assets/EditorTools/Builder/";
    static constexpr char BuildSettingsInfoResDir[] = "Assets/EditorTools/Builder/Resources/";

    /// The shipped record, read on first use. One that cannot be read is logged and gives the defaults.
    static BuildSettingsInfo& Instance();
    /// Makes the next use read it again.
    static void Unload();

    // The passwords never ship: they are the settings "build.keystorePass" and "build.keyaliasPass".
    static std::string KeystorePass();
    static std::string KeyaliasPass();

    /// Back to the defaults, but for the log and symbol switches and the attribution id.
    void Reset();

    std::string packageName = "INPUT_YOUR_PACKAGE_NAME";
    std::string packageNameAmazon = "INPUT_YOUR_PACKAGE_NAME";
    std::string buildName = "INPUT_YOUR_FILE_NAME";
    std::string buildVersion = "1.0.0";
    int bundleVersion = 1000;
    std::string keystoreName = "FIX_ME.keystore";
    std::string keyaliasName;
    bool isAmazonBuild = false;
    bool isAppBundle = false;
    bool isDevBuild = true;
    bool isShowLog = true;
    bool isShowLogWarning = true;
    bool isAndroidCreateSymbolZip = true;
    bool isTestServer = true;
    std::string iOSAfAppid = "INPUT_YOUR_IOS_AF_APP_ID";
    std::string aosAppID;

    CODEC_FIELDS(packageName, packageNameAmazon, buildName, buildVersion, bundleVersion, keystoreName, keyaliasName,
                 isAmazonBuild, isAppBundle, isDevBuild, isShowLog, isShowLogWarning, isAndroidCreateSymbolZip,
                 isTestServer, iOSAfAppid, Codec::Named("_aosAppID", aosAppID))
};
