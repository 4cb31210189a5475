// Stands in for Windows' input.dll: InstallLayoutOrTip notes its call in the environment
// variable HV_TEST_INSTALL_LAYOUT_OR_TIP of the loading process as
// "<path of this library>|<profile>|<flags>", so a test sees which copy was called and how.

#include <windows.h>

#include <string>

extern "C" __declspec(dllexport) BOOL WINAPI InstallLayoutOrTip(LPCWSTR profile, DWORD flags) {
    HMODULE self = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&InstallLayoutOrTip), &self);
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(self, path, MAX_PATH);
    const std::wstring call = std::wstring(path) + L"|" + profile + L"|" + std::to_wstring(flags);
    SetEnvironmentVariableW(L"HV_TEST_INSTALL_LAYOUT_OR_TIP", call.c_str());
    return TRUE;
}
