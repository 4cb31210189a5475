#pragma once

#include <windows.h>

namespace hv::ui {

// The monitor's effective DPI from shcore when the system has it, else 96.
UINT monitor_dpi(HMONITOR monitor);

// Device pixels per layout unit for a window on this monitor at this DPI.
float scale_for_monitor(HMONITOR monitor, UINT dpi);

}  // namespace hv::ui
