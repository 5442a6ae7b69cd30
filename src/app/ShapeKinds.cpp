/*
 * Maps pattern names to shape kinds through fixed tables, and merges the kinds of a whole list of
 * patterns into one sorted set without duplicates. A name that a table lacks adds nothing.
 */
#include "app/ShapeKinds.h"

#include <map>

namespace app {
namespace {

const std::vector<std::string>& Lookup(const std::map<std::string, std::vector<std::string>>& table, const std::string& key) {
    // Static because the result is returned by reference and must outlive the call.
    static const std::vector<std::string> none;
    const auto found = table.find(key);
    return found != table.end() ? found->second : none;
}

}  // namespace

const std::vector<std::string>& ShapeKinds::Of(const std::string& pattern) {
    static const std::map<std::string, std::vector<std::string>> kinds{
        {"PatternCircle", {"circle"}}, {"PatternTriangle", {"triangle"}},
        {"PatternTriangleLeft", {"triangle"}}, {"PatternTriangleRight", {"triangle"}}, {"PatternRectangle", {"rectangle"}},
        {"PatternSquare", {"rectangle"}}, {"PatternStar", {"star"}},       {"PatternCheck", {"check"}},
        {"PatternCaret", {"caret"}},      {"PatternV", {"v"}},
    };
    return Lookup(kinds, pattern);
}

const std::vector<std::string>& ShapeKinds::AlikeTo(const std::string& pattern) {
    static const std::map<std::string, std::vector<std::string>> alike{};
    return Lookup(alike, pattern);
}

std::set<std::string> ShapeKinds::Own(const std::vector<std::string>& patterns) {
    std::set<std::string> own;
    // Both calls return the same static vector, so begin and end belong together; returning by
    // value would break this. PatternSquare and PatternRectangle together give just "rectangle".
    for (const auto& pattern : patterns) own.insert(Of(pattern).begin(), Of(pattern).end());
    return own;
}

std::set<std::string> ShapeKinds::Alike(const std::vector<std::string>& patterns) {
    std::set<std::string> alike;
    for (const auto& pattern : patterns) alike.insert(AlikeTo(pattern).begin(), AlikeTo(pattern).end());
    return alike;
}

}  // namespace app
