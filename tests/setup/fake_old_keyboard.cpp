// Stands in for the old keyboard library HalverinTip.dll: its unregistration only notes that it
// was called, in the environment variable HV_TEST_UNREGISTERED (the loading process's own
// environment), as the path of the library that was called.

#include <windows.h>

extern "C" __declspec(dllexport) HRESULT DllUnregisterServer() {
    HMODULE self = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&DllUnregisterServer), &self);
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(self, path, MAX_PATH);
    SetEnvironmentVariableW(L"HV_TEST_UNREGISTERED", path);
    return S_OK;
}
