#pragma once

#include <stdexcept>

#include "net/packets/ServerError.h"

/// Thrown by a route to answer with an error code. What the request has changed so far is undone.
struct Refusal : std::runtime_error {
    explicit Refusal(ServerError reason) : runtime_error(EnumName(reason)), error(reason) {}

    ServerError error;
};
