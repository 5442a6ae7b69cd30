#pragma once

#include <string>

namespace platform {

// Why a load or a presentation failed, with the codes mobile ad SDKs use.
struct AdError {
    enum Code { INTERNAL_ERROR = 0, INVALID_REQUEST = 1, NETWORK_ERROR = 2, NO_FILL = 3, AD_NOT_READY = 4 };
    int code = INTERNAL_ERROR;
    std::string message;

    std::string ToString() const { return "Code " + std::to_string(code) + ": " + message; }
};

}  // namespace platform
