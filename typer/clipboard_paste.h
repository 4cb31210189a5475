#pragma once

// Pasting a text without losing what the user holds on the clipboard. What they hold is copied
// out first; the text is offered by delayed rendering, so that the moment the application reads
// it is known instead of guessed with a fixed wait (a fixed wait pastes the user's old clipboard
// into an application that lags); then what they held goes back, but only while the clipboard
// still holds the text, so that a copy another program made meanwhile stays.

#include <functional>
#include <string_view>

namespace hv::typer {

// How long the application may take to read the text after Ctrl+V before the user's clipboard
// is put back all the same: a second is far beyond what a responsive application takes, and
// short enough that the user's own paste right after a word still finds their clipboard.
inline constexpr int paste_read_limit_ms = 1000;
// How many times putting the user's clipboard back is tried while other programs keep the
// clipboard open (each try waits about a second for it).
inline constexpr int restore_attempts = 3;

enum class RestoreOutcome {
    Restored,    // what was kept is on the clipboard again
    LeftTheirs,  // another program changed the clipboard since the offer: theirs stays
    Busy,        // the clipboard could not be opened
};

// The system clipboard as a paste uses it; called on one thread, the worker's.
class PasteClipboard {
  public:
    virtual ~PasteClipboard() = default;
    // Copies out every format the clipboard holds, with its data. False when the clipboard
    // could not be opened: it is then left as it was.
    virtual bool keep() = 0;
    // Empties the clipboard and offers `text` by delayed rendering, with the formats that keep
    // it out of clipboard history and the cloud clipboard. False when that failed part way.
    virtual bool offer(std::u16string_view text) = 0;
    // Waits until an application has read the offered text, at most `limit_ms`; whether it did.
    virtual bool wait_read(int limit_ms) = 0;
    // Puts back what keep() copied, unless another program changed the clipboard since the
    // offer; then forgets it.
    virtual RestoreOutcome restore_if_ours() = 0;
};

enum class PasteOutcome {
    Pasted,      // read by the application, and the user's clipboard put back
    NotRead,     // not read within paste_read_limit_ms; the user's clipboard put back all the same
    NotOffered,  // the clipboard could not be used: nothing was pressed, the caller types the text
};

// Keeps the clipboard, offers `text`, has `press_paste` press Ctrl+V, waits for the text to be
// read (or the limit), and puts the user's clipboard back unless another program changed it.
// Every path that changed the clipboard puts it back before returning.
PasteOutcome paste_through_clipboard(PasteClipboard& clipboard, std::u16string_view text,
                                     const std::function<void()>& press_paste);

}  // namespace hv::typer
