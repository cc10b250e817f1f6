#pragma once

#include <string>
#include <string_view>

/// Opens the customer-support portal in the browser, on the page for the device's language. The portal's host, access
/// key and page ids are the settings "support.host", "support.access_key" and "support.page.de" and so on; unset, the
/// host is the backend's, which serves a short help page of its own.
class OqupieController {
public:
    /// The link carries a snapshot of the player's account. Where no page opens, the player is told so with
    /// `notOpenedText`, whose {0} is the page's address, or with the words for any page when it is 0.
    static void OnClickFAQ(int notOpenedText = 0);
    /// The form for a request.
    static void OnClickCS();

    /// Ends in "/portal/".
    static std::string CSURL();
    static std::string AccessKey();
    static std::string EncodingBase64(std::string_view text);
    static std::string GetPlatform();
};
