/*
 * Logs an error naming the service that was asked without a frame loop.
 */
#include "platform/AnswerOn.h"

#include <string>

#include "engine/Log.h"

namespace platform {

void LogNoFrameThread(const char* service) {
    engine::Log::Error(std::string(service) + ": asked with no frame loop to answer on; the answer is dropped");
}

}  // namespace platform
