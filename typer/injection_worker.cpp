#include "typer/injection_worker.h"

namespace hv::typer {

void send_job(const InjectionJob& job, InjectionSender& sender) {
    for (std::int32_t i = 0; i < job.backspaces; ++i) {
        sender.send_backspace();
        sender.pause(pause_after_backspace_ms);
    }
    if (!job.insert_text.empty()) {
        sender.send_text(job.insert_text);
    }
    if (job.key != 0) {
        sender.send_key(job.key, job.modifiers);
    }
}

void injection_worker(InjectionQueue& queue, InjectionSender& sender) {
    while (auto job = queue.wait_next()) {
        send_job(*job, sender);
        queue.job_done();
    }
}

}  // namespace hv::typer
