#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/clipboard_conversion.h"
#include "charset/charset.h"

// Converting the real clipboard. The clipboard is held open only to copy its formats out and to
// write the result back: other programs cannot copy or paste while it is open, and a large
// document takes a while to convert. The result is written back only when nothing was copied
// meanwhile, or the user's newer copy would be overwritten with the older one converted.
namespace hv::app {

// A format put back as it was read.
struct KeptFormat {
    UINT format = 0;
    std::string bytes;  // a memory format's bytes; an enhanced metafile's bits
};

// What was read, with the clipboard closed again.
struct ClipboardSnapshot {
    DWORD sequence = 0;  // GetClipboardSequenceNumber while it was read
    ClipboardContents contents;
    std::vector<KeptFormat> kept;  // in the clipboard's order
};

struct ClipboardOutcome {
    bool converted = false;
    int exit_code = 1;
    std::u16string message;
};

// Copies the clipboard out; nothing when it could not be opened.
std::optional<ClipboardSnapshot> read_clipboard(HWND owner);
// Writes `result` and the kept formats back with `owner` as the clipboard's new owner, unless
// the clipboard changed since `snapshot` was read; returns the outcome and its message.
ClipboardOutcome write_clipboard(HWND owner, const ClipboardSnapshot& snapshot,
                                 const ClipboardResult& result);

// Converts the clipboard for the running program, the work on a thread of its own. Main
// thread only.
class ClipboardConverter {
  public:
    // `window` receives `done_message` when a conversion has finished; finish() then writes it.
    ClipboardConverter(HWND window, UINT done_message);
    // Waits for a conversion under way: it takes time linear in the clipboard's size.
    ~ClipboardConverter();
    ClipboardConverter(const ClipboardConverter&) = delete;
    ClipboardConverter& operator=(const ClipboardConverter&) = delete;

    // Reads the clipboard and starts converting it; returns the message to show at once (the
    // clipboard busy), or nothing while the conversion runs. A request while one runs is
    // ignored: the one under way converts the same clipboard.
    std::optional<std::u16string> start();
    // On done_message: writes the result back; returns the message to show.
    std::u16string finish();

  private:
    HWND window_;
    UINT done_message_;
    std::thread worker_;
    ClipboardSnapshot snapshot_;
    ClipboardResult result_;  // the worker's, read after joining it
};

// "--convert-clipboard [--from NAME]": prints the outcome; 0 converted, 1 nothing to convert,
// 2 a wrong argument, 3 the conversion failed or the clipboard could not be used (or changed
// while it was converted).
int run_convert_clipboard();

}  // namespace hv::app
