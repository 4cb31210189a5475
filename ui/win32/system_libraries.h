#pragma once

// The system libraries the settings window draws and measures with: Direct2D, DirectWrite, the
// Desktop Window Manager and shcore; and oleacc, through which screen readers reach it. None of
// them is on Windows' list of known DLLs, so the executable never imports them: a copy beside a
// downloaded setup file would be loaded before any of our code runs, with the rights the setup was
// given. They are bound here at run time, from the system folder only, and nowhere else.

#include <windows.h>

#include <d2d1.h>
#include <dwmapi.h>
#include <dwrite.h>
#include <shellscalingapi.h>

namespace hv::ui {

using D2D1CreateFactoryFn = HRESULT(WINAPI*)(D2D1_FACTORY_TYPE, REFIID, const D2D1_FACTORY_OPTIONS*,
                                             void**);
using D2D1MakeRotateMatrixFn = void(WINAPI*)(FLOAT, D2D1_POINT_2F, D2D1_MATRIX_3X2_F*);
using DWriteCreateFactoryFn = HRESULT(WINAPI*)(DWRITE_FACTORY_TYPE, REFIID, IUnknown**);
using DwmSetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
using DwmExtendFrameIntoClientAreaFn = HRESULT(WINAPI*)(HWND, const MARGINS*);
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);
using LresultFromObjectFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using AccessibleObjectFromWindowFn = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);

// The bound functions; a null one is missing from the system.
struct SystemLibraries {
    D2D1CreateFactoryFn create_d2d_factory = nullptr;
    // In place of D2D1::Matrix3x2F::Rotation, which calls it through an import.
    D2D1MakeRotateMatrixFn make_rotate_matrix = nullptr;
    DWriteCreateFactoryFn create_dwrite_factory = nullptr;
    DwmSetWindowAttributeFn set_window_attribute = nullptr;
    DwmExtendFrameIntoClientAreaFn extend_frame_into_client_area = nullptr;
    // Optional: Windows 8.1 and later; without it the window takes the system DPI.
    GetDpiForMonitorFn get_dpi_for_monitor = nullptr;
    // Optional: without them screen readers see the window as one blank pane.
    LresultFromObjectFn lresult_from_object = nullptr;
    AccessibleObjectFromWindowFn accessible_object_from_window = nullptr;

    // Everything the settings window cannot open without.
    bool complete() const {
        return create_d2d_factory && make_rotate_matrix && create_dwrite_factory &&
               set_window_attribute && extend_frame_into_client_area;
    }
};

// Loads and binds the libraries on the first call, from any thread, and keeps them loaded for
// the life of the process.
const SystemLibraries& system_libraries();

}  // namespace hv::ui
