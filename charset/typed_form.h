#pragma once

#include <string>
#include <string_view>

#include "charset/charset.h"

namespace hv::charset {

// The characters `text` shows as once typed in `charset`: each letter's shown_letter(), one
// after the other (in unicode-nfd a dot below after the circumflex or breve), and in VIQR the
// escapes the converter writes, so that it reads the text back.
// A character the table cannot write stays as it is, so that text typed in a table still
// reaches the screen whole, if not in the table's font.
std::u16string typed_form(Charset charset, std::u16string_view text);

// Whether turning `old_form` on screen into `new_form` erases a combining mark. A letter shown
// with combining marks is one character to some applications, whose Backspace erases it with its
// marks, and several to others, whose Backspace erases one mark: no count of Backspaces erases
// the same in both, and the wrong count loses a letter or leaves one.
bool erases_a_combining_mark(std::u16string_view old_form, std::u16string_view new_form);

}  // namespace hv::charset
