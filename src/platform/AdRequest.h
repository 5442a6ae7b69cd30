#pragma once

#include <map>
#include <string>

namespace platform {

// One ad request: text extras that the network reads ("npa" = "1" asks for non-personalised ads).
class AdRequest {
public:
    AdRequest& AddExtra(const std::string& key, const std::string& value) {
        _extras[key] = value;
        return *this;
    }
    const std::map<std::string, std::string>& Extras() const { return _extras; }
    bool IsNonPersonalized() const {
        auto found = _extras.find("npa");
        return found != _extras.end() && found->second == "1";
    }

private:
    std::map<std::string, std::string> _extras;
};

}  // namespace platform
