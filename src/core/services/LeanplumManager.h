#pragma once

#include <string_view>

#include "core/ModuleBase.h"

class LeanplumManagerMono : public ModuleMonoBase {};

/// The place of the marketing service, and the gate of the countries in which it may be used. The service is switched
/// off: its start hooks do nothing.
class LeanplumManager : public GlobalModuleBase<LeanplumManagerMono> {
public:
    void InitializeLeanplum() {}
    void checkAbleLeanplum() {}
    /// Whether the service has been started.
    bool Initialize() const { return false; }

    /// Whether the player's saved country is one of those where the service may be used.
    bool AbleLeanplum() const;
    /// Looks up the country of the player's address, and saves it with the profile. A failure changes nothing.
    void GetCountry();
    /// Takes the lookup's reply; false when it names no country.
    bool GeoRev(std::string_view text);
};
