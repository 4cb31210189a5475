#pragma once

#include <string>
#include <string_view>

#include "charset/charset.h"

namespace hv::charset {

// The characters `text` shows as once typed in `charset`: each letter's shown_letter(), one
// after the other, and in VIQR the escapes the converter writes, so that it reads the text back.
// A character the table cannot write stays as it is, so that text typed in a table still
// reaches the screen whole, if not in the table's font.
std::u16string typed_form(Charset charset, std::u16string_view text);

}  // namespace hv::charset
