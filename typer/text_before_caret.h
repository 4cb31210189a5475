#pragma once

// The text before the caret, as far as the hook knows it: what it typed or passed since the
// caret last moved where it cannot follow (a click, a shortcut, an arrow, a key whose character
// is not known), in Unicode. A Backspace over it erases one letter whole in a code table that
// shows a letter as several characters, however many words back; beyond it, or once it is
// forgotten, the application's own Backspace goes.

#include <cstddef>
#include <string>
#include <string_view>

namespace hv::typer {

class TextBeforeCaret {
  public:
    // At most this many code units are kept; older text is dropped half of it at a time, so
    // that a key costs the same however long the user types.
    static constexpr std::size_t kept_units = 1024;

    // The room for all of it is taken at once: typing costs no allocation however it goes.
    TextBeforeCaret() { text_.reserve(kept_units); }

    // `text` was typed at the caret.
    void append(std::u16string_view text);
    // The text before the caret ended with `before`, which an edit made `after`; when it did
    // not end so, only `after` is known.
    void replace_end(std::u16string_view before, std::u16string_view after);
    // `text`, which the text before the caret ends with, is no longer before the caret (a word
    // re-opened for editing); when it does not end so, nothing is known any more.
    void drop_end(std::u16string_view text);
    // The last character goes (a surrogate pair whole): the code units it took, 0 when nothing
    // is known.
    std::size_t erase_last_character();
    void forget() { text_.clear(); }

    bool empty() const { return text_.empty(); }
    // The last `count` code units at most: the characters a code table's form of the last one
    // depends on.
    std::u16string_view last(std::size_t count) const;

  private:
    std::u16string text_;
};

}  // namespace hv::typer
