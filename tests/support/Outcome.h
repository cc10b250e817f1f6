#pragma once

#include <string>

#include "base/Callback.h"
#include "base/EnumNames.h"
#include "net/packets/ServerError.h"

/// Gives a request its callbacks, and notes each call of them: "ok", or the name of the error.
struct Outcome : Owner {
    Callback<> OnSuccess() {
        return {this, [this] { calls += "ok"; }};
    }
    Callback<ServerError> OnFail() {
        return {this, [this](ServerError error) { calls += EnumName(error); }};
    }

    std::string calls;
};
