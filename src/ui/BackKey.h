#pragma once

/// When the back key has gone down in this frame, gives it to the top popup, or else asks whether to quit.
void HandleBackKey();
