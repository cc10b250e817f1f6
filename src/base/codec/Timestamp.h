#pragma once

#include <string>
#include <string_view>

class DateTime;

/// The stored forms of a date. A DateTime does not know its zone, so whoever stores one keeps it in UTC.
namespace Codec {

class PackReader;
class PackWriter;

/// The MessagePack timestamp extension, in the shortest of its three sizes.
void WriteTimestamp(PackWriter& out, DateTime time);
DateTime ReadTimestamp(PackReader& in);

/// ISO 8601.
std::string FormatTimestamp(DateTime time);
DateTime ParseTimestamp(std::string_view text);

}  // namespace Codec
