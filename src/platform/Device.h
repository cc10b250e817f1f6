#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "base/files/FileSystem.h"

/// A language and where it is spoken.
struct Locale {
    /// ISO 639-1, in lower case.
    std::string language = "en";
    /// ISO 3166, in upper case; empty when unknown.
    std::string country = "US";

    /// Reads "de", "pt-BR", "ja_JP.UTF-8" or "zh-Hant". Chinese with a script and no country gets "CN" or "TW".
    static std::optional<Locale> TryParse(std::string_view code);
    /// "en-US", or the language alone.
    std::string Tag() const { return country.empty() ? language : language + "-" + country; }
};

/// Which way up the screen is held; in landscape, the side on which the notch is.
enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };

/// What is known about the machine that the game runs on; installed through `Ambient`.
struct Device {
    /// The same in every run. The game server knows a player by it.
    std::string id;
    std::string name;
    std::string model;
    std::string operatingSystem;
    int memoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
    Locale locale;
    /// The locale was asked for when the game was started, as a player's choice is, rather than found on the machine.
    bool isLocaleChosen = false;

    /// All zeros on a device that has none.
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";
    bool isAdTrackingEnabled = false;

    /// Pixels lost to notches and rounded corners at the left and bottom, and at the right and top.
    Vec2 insetMin{0};
    Vec2 insetMax{0};
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    /// The screen's density; a desktop monitor's usual one unless the display says otherwise.
    float dotsPerInch = 96;

    /// Describes this computer. The id is made on the first run and kept in a file of its own, so that it outlives
    /// the preferences. A language code, when given, replaces the user's; a bad one throws `std::invalid_argument`.
    static Device Desktop(const Path& idFile, std::string_view language = {});

    Rect SafeArea(Vec2 screenSize) const { return {insetMin, screenSize - insetMax}; }
};
