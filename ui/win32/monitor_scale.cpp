#include "ui/win32/monitor_scale.h"

#include <shellscalingapi.h>

#include "ui/layout.h"
#include "ui/win32/settings_window.h"

namespace hv::ui {

UINT monitor_dpi(HMONITOR monitor) {
    // Only the system folder's copy: a DLL of that name beside the executable must not load.
    HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!shcore) {
        return 96;
    }
    UINT dpi = 96;
    using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);
    const auto get_dpi = reinterpret_cast<GetDpiForMonitorFn>(
        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    UINT x = 0;
    UINT y = 0;
    if (get_dpi && SUCCEEDED(get_dpi(monitor, MDT_EFFECTIVE_DPI, &x, &y)) && x > 0) {
        dpi = x;
    }
    FreeLibrary(shcore);
    return dpi;
}

float scale_for_monitor(HMONITOR monitor, UINT dpi) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(monitor, &info)) {
        return static_cast<float>(dpi) / 96.0f;
    }
    const RECT& work = info.rcWork;
    return scale_for_work_area(dpi, work.right - work.left, work.bottom - work.top);
}

}  // namespace hv::ui
