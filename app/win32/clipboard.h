#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "charset/charset.h"

namespace hv::app {

// Converts the clipboard's text, Rich Text Format and HTML Format in place, with `owner` as the
// clipboard's new owner; returns the message that tells the outcome, and whether it converted.
struct ClipboardOutcome {
    bool converted = false;
    int exit_code = 1;
    std::u16string message;
};
ClipboardOutcome convert_clipboard(HWND owner, std::optional<charset::Charset> from);

// "--convert-clipboard [--from NAME]": prints the outcome; 0 converted, 1 nothing to convert,
// 2 a wrong argument, 3 the conversion failed or the clipboard could not be used.
int run_convert_clipboard();

}  // namespace hv::app
