#pragma once

// Rich Text Format as word processors put it on the clipboard. Each run of text is converted by
// its font's table (.VnTime is TCVN3, VNI-Times is VNI); the legacy families are renamed in the
// font table to the Unicode families they copied; everything else is kept byte for byte.

#include <optional>
#include <string_view>

#include "charset/charset.h"
#include "charset/shown_text.h"

namespace hv::charset {

// `from`: the table of text in other fonts, or nothing to convert that text only when detection
// finds a legacy table in it.
DocumentConversion convert_rtf(std::string_view rtf, std::optional<Charset> from);

}  // namespace hv::charset
