#pragma once

#include <string>
#include <vector>

#include "platform/ILinkOpener.h"

namespace test {

// Records every link the game hands to the OS instead of opening it: "store:<id>" and "url:<url>".
class RecordingLinkOpener : public platform::ILinkOpener {
public:
    explicit RecordingLinkOpener(std::vector<std::string>& opened) : _opened(opened) {}
    bool OpenUrl(const std::string& url) override {
        _opened.push_back("url:" + url);
        return true;
    }
    bool OpenStorePage(const std::string& packageId) override {
        _opened.push_back("store:" + packageId);
        return true;
    }

private:
    std::vector<std::string>& _opened;
};

}  // namespace test
