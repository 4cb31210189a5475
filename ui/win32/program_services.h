#pragma once

// What the settings window needs from the resident program that opens it. Every call is made on
// the main thread.

#include <windows.h>

#include <string>

#include "settings/settings.h"

namespace hv::ui {

class ProgramServices {
  public:
    virtual ~ProgramServices() = default;

    // The live settings record, for reading and editing in place; save_settings after an edit.
    virtual Settings& live_settings() = 0;
    // Stores the live record; the registry watch then brings everything up to date.
    virtual void save_settings() = 0;

    virtual bool is_capturing_key() = 0;
    // Starts recording a new custom switch key; the result arrives through the program.
    virtual void begin_key_capture() = 0;
    // Stops a recording in progress; does nothing when none is in progress.
    virtual void cancel_key_capture() = 0;

    // Rebuilds the tray icon's tooltip and picture from the live settings and the language.
    virtual void refresh_tray_icon() = 0;
    // The program's icon at the system's small-icon size, or at the default size.
    virtual HICON app_icon(bool small_size) = 0;
    // True while the other maker's Vietnamese typing program runs on this machine.
    virtual bool is_unikey_running() = 0;
    // What the user must be told about the shorthand file read last; empty when nothing.
    virtual std::u16string shorthand_notice_text() = 0;
};

}  // namespace hv::ui
