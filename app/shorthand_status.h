#pragma once

#include <cstddef>
#include <string>

#include "engine/shorthand.h"

namespace hv::app {

// What became of the shorthand file the program read last.
struct ShorthandStatus {
    std::size_t entries = 0;        // of the table in use
    std::size_t skipped_lines = 0;  // of the file read last, when it was taken
    engine::ShorthandRefusal refusal = engine::ShorthandRefusal::None;  // of the file read last
    std::size_t refused_line = 0;

    bool operator==(const ShorthandStatus&) const = default;
};

// The status after reading a file: a refused file leaves the table in use, and its entries, as
// they were.
ShorthandStatus status_after(const ShorthandStatus& before, const engine::ShorthandParse& parse);

// What the user must be told about the file read last, in the interface language: why it was
// refused, or how many of its lines were skipped. Empty when there is nothing to tell.
std::u16string shorthand_notice(const ShorthandStatus& status);

}  // namespace hv::app
