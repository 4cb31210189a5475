#pragma once

#include <windows.h>

namespace hv::ui {

// The monitor's effective DPI from shcore when the system has it, else 96.
UINT monitor_dpi(HMONITOR monitor);

}  // namespace hv::ui
