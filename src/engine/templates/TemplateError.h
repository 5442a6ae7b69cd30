#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Why a template was refused: the file, the JSON pointer of the offending field ("/root/children/2/
// rect/size") and the reason. Thrown inside the loader only; callers get it as text.
class TemplateError : public std::runtime_error {
public:
    TemplateError(std::string file, std::string pointer, std::string reason)
        : std::runtime_error("Template " + file + ": " + pointer + ": " + reason),
          File(std::move(file)),
          Pointer(std::move(pointer)),
          Reason(std::move(reason)) {}

    std::string File;
    std::string Pointer;
    std::string Reason;
};

}  // namespace engine
