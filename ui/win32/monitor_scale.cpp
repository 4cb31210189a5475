/*
 * Finds a monitor's DPI and turns it, with the monitor's work area, into device pixels per layout
 * unit.
 */
#include "ui/win32/monitor_scale.h"

#include "ui/layout.h"
#include "ui/win32/system_libraries.h"

namespace hv::ui {

UINT monitor_dpi(HMONITOR monitor) {
    const GetDpiForMonitorFn get_dpi = system_libraries().get_dpi_for_monitor;
    UINT x = 0;
    UINT y = 0;
    // A zero DPI is treated like a failure and gives 96.
    if (get_dpi && SUCCEEDED(get_dpi(monitor, MDT_EFFECTIVE_DPI, &x, &y)) && x > 0) {
        return x;
    }
    return 96;
}

float scale_for_monitor(HMONITOR monitor, UINT dpi) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(monitor, &info)) {
        // Without the work area the scale is the DPI alone: 144 DPI gives 1.5.
        return static_cast<float>(dpi) / 96.0f;
    }
    const RECT& work = info.rcWork;
    return scale_for_work_area(dpi, work.right - work.left, work.bottom - work.top);
}

}  // namespace hv::ui
