/*
 * Answers the settings window's questions about the display from Windows itself. A single
 * process-wide WindowsDisplay, reached through windows_display(), reads the high-contrast and
 * animation flags with SystemParametersInfoW and six system colours with GetSysColor, each passed
 * through from_colour_ref.
 */
#include "ui/win32/system_display.h"

#include <windows.h>

#include "ui/win32/colour_ref.h"

namespace hv::ui {

namespace {

std::uint32_t system_rgb(int index) {
    return from_colour_ref(GetSysColor(index));
}

class WindowsDisplay final : public SystemDisplay {
  public:
    bool high_contrast() override {
        HIGHCONTRASTW contrast{};
        contrast.cbSize = sizeof(contrast);
        return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
               (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    }
    SystemColours colours() override {
        return {system_rgb(COLOR_WINDOW),    system_rgb(COLOR_WINDOWTEXT),
                system_rgb(COLOR_HIGHLIGHT), system_rgb(COLOR_HIGHLIGHTTEXT),
                system_rgb(COLOR_HOTLIGHT),  system_rgb(COLOR_GRAYTEXT)};
    }
    bool animations_shown() override {
        BOOL shown = TRUE;
        // A failed query counts as shown, keeping Windows' default when it cannot tell; otherwise
        // the flag read decides.
        return !SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &shown, 0) || shown;
    }
};

}  // namespace

SystemDisplay& windows_display() {
    static WindowsDisplay display;
    return display;
}

}  // namespace hv::ui
