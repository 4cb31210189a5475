#pragma once

#include <windows.h>

// Thread messages the hook thread's loop acts on (posted with PostThreadMessageW).
namespace hv::typer::hook_thread_messages {

// Install both hooks again: Windows removed them, or may have. Anyone may post it; doing it
// once too often costs nothing.
inline constexpr UINT reinstall_hooks = WM_APP + 0x40;

#ifdef HV_TYPER_TEST_SEAM
// Only in the test build of the pipeline: removes both hooks, as Windows does to a hook that
// answers too late.
inline constexpr UINT remove_hooks_for_test = WM_APP + 0x41;
#endif

}  // namespace hv::typer::hook_thread_messages
