#pragma once

/// Where the player went into the event camp from.
enum class E_EVENTENTER_FROM { EVENT_ICON, SESSON_START_POPUP, EVENT_NOTICE, EVENT_BALLOON, ETC };
