#include "win32/owned_handles.h"
#include "setup/install_layout.h"
#include "setup/win32/setup.h"
#include "win32/wide_text.h"

namespace hv::setup {

void close_running_instance() {
    const HWND window = FindWindowW(wide(main_window_class).c_str(), nullptr);
    if (window == nullptr) {
        return;
    }
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    if (process_id == 0) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        return;
    }
    const OwnedHandle process(OpenProcess(SYNCHRONIZE, FALSE, process_id));
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (process) {
        // A copy still running afterwards is set aside when its file is replaced.
        WaitForSingleObject(process.get(), 5000);
    }
}

}  // namespace hv::setup
