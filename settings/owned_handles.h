#pragma once

// Owners of Win32 handles, shared by every Windows library of the program (this is the lowest of
// them): each closes its handle with the matching call when it goes away. A null handle is not
// owned; handles whose failure value is INVALID_HANDLE_VALUE must be checked before they are.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace hv {

template <auto Release>
struct HandleReleaser {
    template <typename Handle>
    void operator()(Handle handle) const {
        Release(handle);
    }
};

template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, HandleReleaser<Release>>;

using OwnedHandle = Owned<HANDLE, &CloseHandle>;
using OwnedKey = Owned<HKEY, &RegCloseKey>;
using OwnedFind = Owned<HANDLE, &FindClose>;
using OwnedLibrary = Owned<HMODULE, &FreeLibrary>;
using OwnedHook = Owned<HHOOK, &UnhookWindowsHookEx>;
using OwnedChangeNotification = Owned<HANDLE, &FindCloseChangeNotification>;

}  // namespace hv
