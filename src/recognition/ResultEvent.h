#pragma once

#include <memory>

#include "engine/Event.h"
#include "recognition/RecognitionResult.h"

// The drawing surface's "recognised" event: listeners bound in the scene set-up receive one
// result each time, in the order they were added. It is the engine's listener event, so a
// listener that throws is logged and the rest still run: one faulty listener must not leave the
// surface that raised it stuck between strokes.
using ResultEvent = engine::Event<const std::shared_ptr<const RecognitionResult>&>;
