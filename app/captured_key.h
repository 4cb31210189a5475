#pragma once

#include <cstdint>

#include "settings/settings.h"

namespace hv::app {

// What a recorded key combination did to the settings.
enum class CaptureOutcome {
    Cancelled,  // the recording was cancelled (no modifiers, no key): nothing changes
    Stored,     // a valid combination: it is now the custom switch key
    Refused,    // not acceptable as a switch key (Shift alone, a modifier as the key...): tell
                // the user, change nothing
};

// Takes the combination the pipeline reports (its message's wParam and lParam) into the live
// settings when it is acceptable. Values out of the modifier and key ranges are refused.
CaptureOutcome take_captured_key(Settings& settings, std::uint64_t mods, std::uint64_t vk);

}  // namespace hv::app
