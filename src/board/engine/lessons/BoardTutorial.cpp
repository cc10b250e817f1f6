/*
 * Looks up the registered lessons at each call and throws when the slot is empty.
 */
#include "board/engine/lessons/BoardTutorial.h"

#include <typeinfo>

#include "core/ServiceSlot.h"

BoardTutorial& BoardTutorial::Running() {
    BoardTutorial* const lessons = ServiceSlot<BoardTutorial>::Get();
    if (!lessons) throw EmptyHandleError(typeid(BoardTutorial*));
    return *lessons;
}
