#pragma once

// The session's lock and unlock, for the hook thread. While the session is locked the input goes
// to the secure desktop, where our hooks see nothing: a modifier let go of there stays held in
// the hook's record, and missed input there is no sign of lost hooks. Windows tells a window
// registered with WTSRegisterSessionNotification; a message-only window of the hook thread
// receives it, so the news is handled among the hook's own events. wtsapi32 is not a known DLL:
// it is loaded at run time from the system folder only, never imported.

#include <windows.h>

#include "typer/pipeline_shared.h"
#include "typer/win32/diagnostic_log.h"
#include "win32/owned_handles.h"

namespace hv::typer {

class SessionWatch {
  public:
    // On the hook thread, whose message loop then delivers the notifications. Without wtsapi32
    // or the window nothing is watched, and the foreground watcher's look at the input desktop
    // is all there is.
    SessionWatch(PipelineShared& shared, DiagnosticLog& log);
    ~SessionWatch();
    SessionWatch(const SessionWatch&) = delete;
    SessionWatch& operator=(const SessionWatch&) = delete;

  private:
    using UnregisterFn = BOOL(WINAPI*)(HWND);

    static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void session_changed(WPARAM change);

    PipelineShared& shared_;
    DiagnosticLog& log_;
    OwnedLibrary wtsapi_;
    OwnedWindow window_;
    UnregisterFn unregister_ = nullptr;  // set once registered
};

}  // namespace hv::typer
