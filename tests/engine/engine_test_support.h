#pragma once

#include <string>
#include <string_view>

#include "engine/word_buffer.h"

namespace hv::engine::testing {

// Letters of a buffer as readable text, each shown without tone, separated by spaces:
// "t i ê n g". Lets a table state the letters and the tone apart.
std::u16string spelled_letters(const WordBuffer& buffer);

// Keys as printable ASCII for test names and messages; anything else becomes '?'.
std::string ascii(std::u16string_view keys);

// Keys as a composer sees them, one by one, showing text() after each: "v vi vie".
std::u16string shown_after_each_key(std::u16string_view keys, InputMethod method,
                                    bool auto_restore);

}  // namespace hv::engine::testing
