#include "ui/BackKey.h"

void HandleBackKey() {
    // TODO(ui)
}
