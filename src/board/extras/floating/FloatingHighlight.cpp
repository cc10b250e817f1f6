#include "board/extras/floating/FloatingHighlight.h"

// TODO(board/extras)
void FloatingHighlight::Bind() {}
void FloatingHighlight::LateUpdate() {}
