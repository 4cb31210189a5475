// A DLL as an attacker would leave it beside a downloaded program, under the name of a library
// the program might look for. Whatever process loads it appends that process's path to a file
// named like the DLL plus ".loaded", beside the DLL, so the test sees every load and who did it.
#include <windows.h>

#include <cwchar>

namespace {

void note_loading_process(HINSTANCE self) {
    wchar_t marker[MAX_PATH + 16] = {};
    if (GetModuleFileNameW(self, marker, MAX_PATH) == 0) {
        return;
    }
    std::wcscat(marker, L".loaded");
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    char line[4 * MAX_PATH] = {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, program, -1, line, sizeof(line) - 1, nullptr, nullptr);
    if (length <= 0) {
        return;
    }
    line[length - 1] = '\n';
    const HANDLE file = CreateFileW(marker, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

extern "C" {

// Every export of planted_dll.def: fails without touching its arguments. On x64 the caller
// clears the arguments, so one body serves every signature.
HRESULT WINAPI planted_function() {
    return E_NOTIMPL;
}

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        note_loading_process(self);
    }
    return TRUE;
}

}  // extern "C"
