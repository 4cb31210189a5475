#pragma once

// The Windows clipboard for pasting. The text is offered by delayed rendering, which needs its
// owner window to answer WM_RENDERFORMAT whenever an application reads it: the window lives on
// a thread of its own that does nothing but answer, so the worker can wait for the answer and
// the hook thread never waits at all.
//
// Kept byte for byte: every memory format (text of every kind, RTF, HTML, DIB and DIBV5, file
// lists, the locale, applications' registered formats) and the enhanced metafile. Not read, as
// Windows makes them again from a kept format: the bitmap and its palette (from the DIB), the
// old metafile picture (from the enhanced metafile). Not kept, as they are handles only their
// owner understands: owner-display formats, the private and GDI-object ranges, and the display
// formats of pictures.

#include <windows.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "typer/clipboard_paste.h"

namespace hv::typer {

class Win32PasteClipboard : public PasteClipboard {
  public:
    // Starts the owner window's thread and waits until the window exists.
    Win32PasteClipboard();
    // Ends the thread; its window goes with it.
    ~Win32PasteClipboard() override;
    Win32PasteClipboard(const Win32PasteClipboard&) = delete;
    Win32PasteClipboard& operator=(const Win32PasteClipboard&) = delete;

    // Whether the owner window could be made: without it nothing can be offered.
    bool ready() const { return window_ != nullptr; }

    bool keep() override;
    bool offer(std::u16string_view text) override;
    bool wait_read(int limit_ms) override;
    RestoreOutcome restore_if_ours() override;

  private:
    struct KeptFormat {
        UINT format = 0;
        std::string bytes;  // a memory block's bytes, an enhanced metafile's bits
    };

    static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam);
    void run_window(std::promise<HWND>& made);
    // With the clipboard open: copies out every format that can be kept.
    void read_open_clipboard();
    // On the owner window's thread, with the clipboard opened by the reader: the offered text
    // put there.
    void render();

    std::thread thread_;
    HWND window_ = nullptr;  // made and destroyed on thread_
    std::vector<KeptFormat> kept_;
    DWORD kept_sequence_ = 0;  // the clipboard's sequence number when kept_ was read

    std::mutex lock_;  // guards what follows, shared with the owner window's thread
    std::condition_variable read_;
    std::u16string offered_;
    bool offering_ = false;        // the text is on offer, not yet rendered
    bool rendered_ = false;        // an application asked for it
    DWORD offer_sequence_ = 0;     // the clipboard's sequence number after the offer
    DWORD rendered_sequence_ = 0;  // and after the text was rendered
};

}  // namespace hv::typer
