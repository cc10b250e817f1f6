/*
 * Leaves the verdict on a web response to the response itself.
 */
#pragma once

#include "platform/http/HttpMessage.h"

namespace Velmora::WebRequestUtil {

inline bool IsWebRequestSuccess(const HttpResponse& response) {
    return response.IsSuccess();
}

}  // namespace Velmora::WebRequestUtil
