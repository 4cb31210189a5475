#pragma once

#include "typer/injection_queue.h"
#include "typer/injection_sender.h"

namespace hv::typer {

// Applications drop or reorder characters when a Backspace is followed at once by more input.
inline constexpr int pause_after_backspace_ms = 12;

// Sends one job: its Backspaces, each followed by a pause, then its text, then its key.
void send_job(const InjectionJob& job, InjectionSender& sender);

// The worker thread's body: sends the queued jobs in order until the queue is stopped. A job
// already taken is finished; jobs still waiting at the stop are dropped.
void injection_worker(InjectionQueue& queue, InjectionSender& sender);

}  // namespace hv::typer
