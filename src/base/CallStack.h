#pragma once

#include <string>

/// The calls that led here, innermost first, one a line; for crash reports. Empty when they cannot be had.
std::string CallStackText();
