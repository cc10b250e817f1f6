#pragma once

#include "base/Callback.h"
#include "base/Handle.h"

class QuestBehaviour;

/// Offers a video that replaces the quest of the selected statue.
namespace PopupChangeQuest {

/// `onChanged` hears once the quest has been replaced.
inline void Open(Handle<QuestBehaviour> /*quest*/, Callback<> /*onChanged*/) {}  // TODO(ads)

}  // namespace PopupChangeQuest
