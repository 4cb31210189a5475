#pragma once

// What the settings window needs from the resident program that opens it. Every call is made on
// the main thread.

#include <windows.h>

#include <string>

#include "ui/settings_actions.h"

namespace hv::ui {

// The settings the controls change, and what only a Windows program can give.
class ProgramServices : public SettingsServices {
  public:
    // The program's icon at the system's small-icon size, or at the default size.
    virtual HICON app_icon(bool small_size) = 0;
    // True while the other maker's Vietnamese typing program runs on this machine.
    virtual bool is_unikey_running() = 0;
    // What the user must be told about the shorthand file read last; empty when nothing.
    virtual std::u16string shorthand_notice_text() = 0;
};

}  // namespace hv::ui
