#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "recognition/GesturePattern.h"

// Loads pattern assets (format in docs/patterns.md). A file that is not valid JSON, has no
// lines or has an empty line is refused here, at load time, with the file and the reason in the
// error log, so that recognition never meets a broken shape.
class PatternLoader {
public:
    // Parses a pattern; nullptr and `error` set when it is refused.
    static std::shared_ptr<GesturePattern> Parse(std::string_view text, const std::string& name, std::string& error);
    // Loads a file; the asset name is the file name without extension.
    static std::shared_ptr<GesturePattern> LoadFile(const std::filesystem::path& file);
    // Loads "patterns/<name>.json" from the asset root.
    static std::shared_ptr<GesturePattern> Load(std::string_view name);
};
