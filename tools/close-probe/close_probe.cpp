// Times the closing of a bare window with the settings window's frame under Wine, to tell what
// of the settings window's closing time is the window system's own: a popup window shown and
// activated, then destroyed. It prints how long DestroyWindow took and, within it, how long
// the hiding step (from WM_WINDOWPOSCHANGING to WM_WINDOWPOSCHANGED) took.
//
// usage: close-probe.exe [app|plain]
//   app    the settings window's styles: WS_EX_APPWINDOW, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX
//   plain  the same without WS_EX_APPWINDOW

#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

constexpr UINT_PTR close_timer = 1;
constexpr UINT settle_ms = 1500;

ULONGLONG hide_started = 0;
ULONGLONG hide_ended = 0;
bool closing = false;

LRESULT CALLBACK probe_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_WINDOWPOSCHANGING:
            if (closing && hide_started == 0) {
                hide_started = GetTickCount64();
            }
            break;
        case WM_WINDOWPOSCHANGED:
            if (closing && hide_ended == 0) {
                hide_ended = GetTickCount64();
            }
            break;
        case WM_TIMER: {
            KillTimer(window, close_timer);
            closing = true;
            const ULONGLONG start = GetTickCount64();
            DestroyWindow(window);
            const ULONGLONG end = GetTickCount64();
            std::printf("DestroyWindow: %llu ms, of which hiding: %llu ms\n", end - start,
                        hide_ended - hide_started);
            std::fflush(stdout);
            return 0;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(window, &ps);
            FillRect(ps.hdc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            EndPaint(window, &ps);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const bool app_window = argc < 2 || std::wcscmp(argv[1], L"plain") != 0;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = probe_proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"HalverinCloseProbe";
    RegisterClassExW(&wc);
    const HWND window =
        CreateWindowExW(app_window ? WS_EX_APPWINDOW : 0, wc.lpszClassName, L"Halverin close probe",
                        WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, 100, 100, 960,
                        836, nullptr, nullptr, wc.hInstance, nullptr);
    if (!window) {
        return 1;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    SetFocus(window);
    SetTimer(window, close_timer, settle_ms, nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
