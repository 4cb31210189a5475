// Behaves as a program open to planted DLLs: it imports dwmapi.dll at load time and loads
// dwrite.dll at run time by name alone. Started beside the planted copies it must load both;
// otherwise the planting test could not see a load either and would prove nothing.
#include <windows.h>

#include <dwmapi.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    DwmSetWindowAttribute(nullptr, 0, nullptr, 0);
    LoadLibraryW(L"dwrite.dll");
    return 0;
}
