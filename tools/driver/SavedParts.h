#pragma once

#include <functional>

#include "base/codec/Json.h"

class DataManager;

/// One named part of the saved state, as the game holds it: what a save would write of it now, or what a load has
/// just read. Two saves of the same game are the same save when all their parts are equal, so each part gives the
/// whole of what it names, in an order that the game keeps. Add one with
///
///     const Register<SavedPart> Coins("coins", {[](const DataManager& data) -> Json { return ...; }});
struct SavedPart {
    std::function<Json(const DataManager&)> read;
};

/// Every part, by name; null when the saved state is not loaded.
Json SavedParts();
