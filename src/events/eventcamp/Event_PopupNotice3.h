#pragma once

/// The notice of the running event, which the event balloon brings.
namespace Event_PopupNotice3 {

inline void Open() {}  // TODO(events)

}  // namespace Event_PopupNotice3
