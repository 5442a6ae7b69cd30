#pragma once

#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;
class RectTransform;

enum class DrivenTransformProperties : unsigned {
    None = 0,
    AnchoredPosition = 1u << 0,
    AnchorMin = 1u << 1,
    AnchorMax = 1u << 2,
    Pivot = 1u << 3,
    SizeDelta = 1u << 4,
    Rotation = 1u << 5,
    Scale = 1u << 6,
    Anchors = AnchorMin | AnchorMax,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// The record of which rect-transform properties a layout drives (and so owns): layouts clear it
// before each pass and add what they set, so tools can tell hand-set values from driven ones.
class DrivenRectTransformTracker {
public:
    struct Entry {
        const Component* driver;
        RectTransform* target;
        DrivenTransformProperties properties;
    };

    void Add(const Component* driver, RectTransform& target, DrivenTransformProperties properties) {
        _entries.push_back(Entry{driver, &target, properties});
    }
    void Clear() { _entries.clear(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Drives(const RectTransform& target, DrivenTransformProperties property) const {
        for (const Entry& e : _entries) {
            if (e.target == &target && (static_cast<unsigned>(e.properties) & static_cast<unsigned>(property)) != 0) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
