#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace hv::typer {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
struct HookRemover {
    void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
};

// A kernel object handle closed when it goes out of scope (null when the open failed).
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;
// An installed hook removed when it goes out of scope.
using UniqueHook = std::unique_ptr<std::remove_pointer_t<HHOOK>, HookRemover>;

}  // namespace hv::typer
