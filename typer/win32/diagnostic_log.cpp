#include "typer/win32/diagnostic_log.h"

#include <windows.h>

#include <cwchar>
#include <vector>

namespace hv::typer {

void DiagnosticLog::open_from_environment() {
    const wchar_t* name = L"HALVERIN_TYPER_LOG";
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) {
        return;
    }
    std::vector<wchar_t> path(size);
    if (GetEnvironmentVariableW(name, path.data(), size) + 1 != size || path[0] == L'\0') {
        return;
    }
    file_.reset(_wfopen(path.data(), L"a"));
}

void DiagnosticLog::write(std::string_view line) {
    if (!file_) {
        return;
    }
    std::lock_guard guard(lock_);
    std::fwrite(line.data(), 1, line.size(), file_.get());
    std::fflush(file_.get());
}

}  // namespace hv::typer
