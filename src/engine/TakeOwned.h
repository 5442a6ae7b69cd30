#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

// Takes `item` out of a list of owned objects (children, roots, components) and hands over its
// ownership; null when the list does not hold it. The caller decides whether it lives on
// (re-parented, detached) or dies as the returned pointer goes out of scope.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    auto found = std::find_if(list.begin(), list.end(), [item](const auto& owned) { return owned.get() == item; });
    if (found == list.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

}  // namespace engine
