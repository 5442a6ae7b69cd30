#pragma once

namespace platform {

// Where a banner sits on screen.
enum class AdPosition { Top, Bottom };

}  // namespace platform
