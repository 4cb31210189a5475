#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "typer/pipeline_shared.h"

namespace hv::typer::testing {

// Child windows as Windows keeps them: each parent's direct children in order, found by class
// the way FindWindowExW finds them (the next one after a given child, or the first).
struct FakeWindowTree {
    std::map<WindowId, std::vector<WindowId>> children;

    WindowId find(WindowId parent, WindowId after, std::u16string_view class_name,
                  const std::map<WindowId, std::u16string>& classes) const {
        const auto found = children.find(parent);
        if (found == children.end()) {
            return 0;
        }
        bool past_after = after == 0;
        for (WindowId child : found->second) {
            if (!past_after) {
                past_after = child == after;
                continue;
            }
            const auto child_class = classes.find(child);
            if (child_class != classes.end() && child_class->second == class_name) {
                return child;
            }
        }
        return 0;
    }
};

}  // namespace hv::typer::testing
