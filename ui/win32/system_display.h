#pragma once

// What Windows says about how the settings window should look: high contrast with its system
// colours, and whether animations are shown. The window asks at its creation and again whenever
// Windows announces a change; a test can answer in Windows' place where it cannot switch the
// setting itself (Wine never reports high contrast on).

#include "ui/palette.h"

namespace hv::ui {

class SystemDisplay {
  public:
    virtual ~SystemDisplay() = default;
    // Whether high-contrast mode is on. Main thread; false when Windows cannot tell.
    virtual bool high_contrast() = 0;
    // The system colours as they are now. Main thread.
    virtual SystemColours colours() = 0;
    // Whether Windows shows animations in windows. Main thread; true, Windows' default, when
    // Windows cannot tell.
    virtual bool animations_shown() = 0;
};

// Windows' own answers.
SystemDisplay& windows_display();

}  // namespace hv::ui
