#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Skeleton data that does not follow the documented format (docs/skeletons.md).
class SkeletonFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A request to play an animation the skeleton does not have.
class AnimationNotFoundError : public std::runtime_error {
public:
    explicit AnimationNotFoundError(const std::string& name)
        : std::runtime_error("Animation not found: " + name), _name(name) {}
    const std::string& AnimationName() const { return _name; }

private:
    std::string _name;
};

}  // namespace engine
