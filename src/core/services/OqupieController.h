#pragma once

/// Opens the customer-support portal in the browser.
class OqupieController {
public:
    /// The link carries a snapshot of the player's account.
    static void OnClickFAQ() {}  // TODO(ui)
};
