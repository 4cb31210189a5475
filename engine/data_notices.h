#pragma once

// The notices that the licences of the word lists built into the program ask to go with every
// copy of it. Generated at build time from the copyright files of the Debian packages the lists
// come from (tools/word_data/notices.py).

#include <string_view>

namespace hv::engine {

// The whole text as a Windows text file holds it: lines end in CR LF, none after the last line.
std::u16string_view data_notices();

}  // namespace hv::engine
