#pragma once

// HTML as browsers and word processors put it on the clipboard ("HTML Format": a header of byte
// offsets, then UTF-8 HTML). Text is converted by the font its element is set in (a
// font-family in a style attribute or a <font face>), legacy families are renamed wherever they
// are named, and the header's offsets are computed again for the new lengths.

#include <optional>
#include <string_view>

#include "charset/charset.h"
#include "charset/shown_text.h"

namespace hv::charset {

// The HTML alone. `from` as convert_rtf's.
DocumentConversion convert_html(std::string_view html, std::optional<Charset> from);
// The clipboard's "HTML Format" data, header included.
DocumentConversion convert_clipboard_html(std::string_view data, std::optional<Charset> from);

}  // namespace hv::charset
