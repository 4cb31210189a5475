#include "typer/clipboard_paste.h"

namespace hv::typer {

namespace {

void put_back(PasteClipboard& clipboard) {
    for (int attempt = 0; attempt < restore_attempts; ++attempt) {
        if (clipboard.restore_if_ours() != RestoreOutcome::Busy) {
            return;
        }
    }
}

}  // namespace

PasteOutcome paste_through_clipboard(PasteClipboard& clipboard, std::u16string_view text,
                                     const std::function<void()>& press_paste) {
    if (!clipboard.keep()) {
        return PasteOutcome::NotOffered;
    }
    if (!clipboard.offer(text)) {
        // Emptied perhaps, and part of the offer written: the user's clipboard goes back first.
        put_back(clipboard);
        return PasteOutcome::NotOffered;
    }
    press_paste();
    const bool read = clipboard.wait_read(paste_read_limit_ms);
    put_back(clipboard);
    return read ? PasteOutcome::Pasted : PasteOutcome::NotRead;
}

}  // namespace hv::typer
