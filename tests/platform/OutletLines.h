/*
 * Reads JSON-lines files for tests and lists the member names of an object in their stored order.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

// Every line of a JSON-lines file, parsed with member order kept.
inline std::vector<nlohmann::ordered_json> ReadJsonLines(const std::filesystem::path& path) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(path);
    // A file that cannot be opened gives an empty list, while a blank line makes parse throw.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

inline std::vector<std::string> MemberNames(const nlohmann::ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& [name, value] : object.items()) names.push_back(name);
    return names;
}

}  // namespace test
