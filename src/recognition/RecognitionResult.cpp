#include "recognition/RecognitionResult.h"

const std::shared_ptr<const RecognitionResult>& RecognitionResult::Empty() {
    // Created on first use so that no other static's initialisation can see it unset.
    static const std::shared_ptr<const RecognitionResult> empty = std::make_shared<const RecognitionResult>();
    return empty;
}
