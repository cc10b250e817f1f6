#pragma once

#include <stdexcept>

namespace Codec {

/// Input that is damaged, too large, or not of the shape asked for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How deeply any input may nest.
inline constexpr int MaxDepth = 64;

}  // namespace Codec
