#pragma once

#include <functional>
#include <string_view>

#include "base/Log.h"

namespace Log {

/// Hears every line besides the sink, from whichever thread wrote it, for as long as it lives. What a listener writes
/// to the log itself reaches the sink only.
class Subscription {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    explicit Subscription(Listener listener);
    ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    Listener _listener;
};

}  // namespace Log
