/*
 * Reports whether a process with either of two executable names is running, by walking a snapshot
 * of all processes.
 */
#include <windows.h>

#include <tlhelp32.h>

#include "app/win32/unikey.h"
#include "win32/owned_handles.h"

namespace hv::app {

bool is_unikey_running() {
    const HANDLE raw = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (raw == INVALID_HANDLE_VALUE) {
        return false;
    }
    const OwnedHandle snapshot(raw);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    // Names compare case-insensitively; the first match returns true, and the owner closes the
    // snapshot on every return.
    for (BOOL more = Process32FirstW(raw, &entry); more; more = Process32NextW(raw, &entry)) {
        if (_wcsicmp(entry.szExeFile, L"UniKeyNT.exe") == 0 ||
            _wcsicmp(entry.szExeFile, L"UniKey.exe") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace hv::app
