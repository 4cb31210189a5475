#include "ui/win32/system_libraries.h"

namespace hv::ui {

namespace {

// Only the system folder's copy, and the libraries it depends on from there too.
HMODULE load_from_system_folder(const wchar_t* name) {
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

template <typename Function>
Function bind(HMODULE library, const char* name) {
    if (library == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// The libraries stay loaded for the process: the factories made from them live as long.
SystemLibraries load_system_libraries() {
    const HMODULE d2d1 = load_from_system_folder(L"d2d1.dll");
    const HMODULE dwrite = load_from_system_folder(L"dwrite.dll");
    const HMODULE dwmapi = load_from_system_folder(L"dwmapi.dll");
    const HMODULE shcore = load_from_system_folder(L"shcore.dll");
    const HMODULE oleacc = load_from_system_folder(L"oleacc.dll");
    SystemLibraries bound;
    bound.create_d2d_factory = bind<D2D1CreateFactoryFn>(d2d1, "D2D1CreateFactory");
    bound.make_rotate_matrix = bind<D2D1MakeRotateMatrixFn>(d2d1, "D2D1MakeRotateMatrix");
    bound.create_dwrite_factory = bind<DWriteCreateFactoryFn>(dwrite, "DWriteCreateFactory");
    bound.set_window_attribute = bind<DwmSetWindowAttributeFn>(dwmapi, "DwmSetWindowAttribute");
    bound.extend_frame_into_client_area =
        bind<DwmExtendFrameIntoClientAreaFn>(dwmapi, "DwmExtendFrameIntoClientArea");
    bound.get_dpi_for_monitor = bind<GetDpiForMonitorFn>(shcore, "GetDpiForMonitor");
    bound.lresult_from_object = bind<LresultFromObjectFn>(oleacc, "LresultFromObject");
    bound.accessible_object_from_window =
        bind<AccessibleObjectFromWindowFn>(oleacc, "AccessibleObjectFromWindow");
    return bound;
}

}  // namespace

const SystemLibraries& system_libraries() {
    // A function-local static is initialised exactly once even when threads race to it.
    static const SystemLibraries libraries = load_system_libraries();
    return libraries;
}

}  // namespace hv::ui
