#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/codec/Json.h"

/// The local text file of the day in which the game notes how long each stretch of play lasted. Nothing reads it
/// back. The file is the one of the day of the first line of the process, in the folder "Playlog" of the data folder.
namespace Playlog {

inline constexpr int MAX_LOG_LINE = 5;

void Log(std::string_view message);
void WriteLog(std::string_view lastMsg);
/// Each context is set out after the message, a record as a block of its fields.
void WriteLog(std::string_view lastMsg, const std::vector<Json>& contexts);
/// Whether `Log` writes.
void SetWrite(bool isOn);
/// The newest lines, oldest first.
const std::deque<std::string>& logList();

}  // namespace Playlog
