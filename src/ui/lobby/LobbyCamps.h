#pragma once

#include <optional>

#include "board/engine/CampInitParam.h"
#include "core/board/CampType.h"

/// The camp that the lobby shows, the change to another one, and the music that goes with it.
class LobbyCamps {
public:
    virtual ~LobbyCamps() = default;

    /// Releases the board and builds the other camp. A request while a change is under way is ignored.
    virtual void ChangeCamp(eCampType target, std::optional<CampInitParam> param = std::nullopt) = 0;
    /// The fever time's music.
    virtual void ShowFeverTime() = 0;
    /// The banner of a cleared event over the event camp.
    virtual void ShowEventClear() = 0;
    /// The music of the camp on the board, once a fever's is over.
    virtual void ChangeBGM() = 0;
    /// The gacha popups' music, until `ChangeBGM`.
    virtual void GachaPopupBGM() = 0;
};
