// The pieces of the typing path one at a time, with nothing else around them, so that the soak
// can tell whose memory grows: ours or the system's. Prints "round N" after every round of keys
// and then rests for a second, while the caller reads the process's memory.
//
//   halverin-input-soak sendinput ROUNDS KEYS   SendInput alone, from a thread of its own, with a
//                                               low-level keyboard hook in the process as
//                                               Halverin has one
//   halverin-input-soak queue ROUNDS KEYS       the injection queue and worker with a sender that
//                                               sends nothing: our own allocations, no input
//   halverin-input-soak backlog ROUNDS KEYS     the same, with every round's jobs queued at once
//                                               while the worker pauses after Backspaces
//   halverin-input-soak sendkey ROUNDS KEYS     replayed keys
//   halverin-input-soak guard ROUNDS KEYS       the guard key sent from inside the hook, for
//                                               every key the hook sees
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <future>
#include <string>
#include <thread>

#include "win32/owned_handles.h"
#include "typer/injection_worker.h"
#include "typer/win32/win32_injection_sender.h"

namespace {

using hv::typer::InjectionJob;

// Jobs of the sizes typing queues: one letter changed, a tone placed, a word corrected at its
// end, a replayed key.
InjectionJob job_for(int key) {
    switch (key % 4) {
        case 0:
            return InjectionJob::edit(1, u"ê");
        case 1:
            return InjectionJob::edit(2, u"ệt");
        case 2:
            return InjectionJob::edit(5, u"người");
        default:
            return InjectionJob::tap(VK_SPACE);
    }
}

// Counts Backspaces and letters instead of sending them. With `pause_ms` it pauses after each
// Backspace as the real sender does (shorter), so that keys typed fast pile up in the queue.
class NullSender : public hv::typer::InjectionSender {
  public:
    explicit NullSender(int pause_ms) : pause_ms_(pause_ms) {}
    void send_backspace() override { ++events; }
    void send_text(std::u16string_view text) override { events += text.size(); }
    void send_key(hv::typer::KeyStroke) override { ++events; }
    void send_mouse(hv::typer::MouseStroke) override { ++events; }
    hv::typer::ModifierSides held_sides() override { return 0; }
    hv::typer::FieldSelection focused_selection() override {
        return hv::typer::FieldSelection::Unknown;
    }
    bool focused_field_settled() override { return false; }
    std::uint64_t user_input_passed() override { return 0; }
    void send_text_erased(char16_t) override { events += 2; }
    hv::typer::SendWay focused_send_way() override {
        return hv::typer::send_way(hv::SendMode::Standard);
    }
    void send_erase_and_text(std::int32_t backspaces, std::u16string_view text) override {
        events += static_cast<std::size_t>(backspaces) + text.size();
    }
    void send_select_left(std::int32_t characters) override {
        events += static_cast<std::size_t>(characters);
    }
    void send_paste(std::u16string_view) override { ++events; }
    void pause(int) override {
        if (pause_ms_ > 0) {
            Sleep(pause_ms_);
        }
    }
    std::size_t events = 0;

  private:
    int pause_ms_;
};

LRESULT CALLBACK pass_everything(int code, WPARAM message, LPARAM data) {
    return CallNextHookEx(nullptr, code, message, data);
}

// As the decision does for a swallowed key typed with Shift.
LRESULT CALLBACK guard_every_key(int code, WPARAM message, LPARAM data) {
    const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    if (code == HC_ACTION && info->dwExtraInfo != hv::typer::injection_marker &&
        message == WM_KEYDOWN) {
        hv::typer::send_guard_key();
    }
    return CallNextHookEx(nullptr, code, message, data);
}

// A thread that holds a low-level keyboard hook, as Halverin's hook thread does, until WM_QUIT.
class HookThread {
  public:
    explicit HookThread(HOOKPROC procedure = pass_everything) {
        std::promise<DWORD> started;
        std::future<DWORD> id = started.get_future();
        thread_ = std::thread([&started, procedure] {
            const hv::OwnedHook hook(
                SetWindowsHookExW(WH_KEYBOARD_LL, procedure, GetModuleHandleW(nullptr), 0));
            MSG message;
            PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
            started.set_value(hook ? GetCurrentThreadId() : 0);
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                DispatchMessageW(&message);
            }
        });
        thread_id_ = id.get();
    }
    ~HookThread() {
        PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
        thread_.join();
    }
    bool installed() const { return thread_id_ != 0; }

  private:
    std::thread thread_;
    DWORD thread_id_ = 0;
};

void end_round(int round) {
    std::printf("round %d\n", round);
    std::fflush(stdout);
    Sleep(1000);
}

// Per key what the worker sends for a changed letter: a Backspace, then the letter as Unicode
// input. Nothing has the focus, so the events go through the hook and then nowhere.
int soak_sendinput(int rounds, int keys) {
    const HookThread hook;
    if (!hook.installed()) {
        std::fputs("the keyboard hook was refused\n", stderr);
        return 1;
    }
    const hv::typer::SendModesSlot no_choices;
    const std::atomic<std::uint64_t> no_input_passed{0};
    hv::typer::Win32InjectionSender sender(no_choices, no_input_passed);
    for (int round = 1; round <= rounds; ++round) {
        std::thread worker([&sender, keys] {
            for (int key = 0; key < keys; ++key) {
                sender.send_backspace();
                sender.send_text(u"ê");
            }
        });
        worker.join();
        end_round(round);
    }
    return 0;
}

// Keys replayed as the worker replays them, from the worker's thread.
int soak_sendkey(int rounds, int keys) {
    const HookThread hook;
    const hv::typer::SendModesSlot no_choices;
    const std::atomic<std::uint64_t> no_input_passed{0};
    hv::typer::Win32InjectionSender sender(no_choices, no_input_passed);
    for (int round = 1; round <= rounds; ++round) {
        std::thread worker([&sender, keys] {
            for (int key = 0; key < keys; ++key) {
                sender.send_key({VK_OEM_PERIOD, hv::typer::KeyAction::Tap});
                sender.send_backspace();
            }
        });
        worker.join();
        end_round(round);
    }
    return 0;
}

// Unmarked keys from another thread, each answered by a guard key from inside the hook.
int soak_guard(int rounds, int keys) {
    const HookThread hook(guard_every_key);
    for (int round = 1; round <= rounds; ++round) {
        std::thread typist([keys] {
            for (int key = 0; key < keys; ++key) {
                INPUT inputs[2] = {};
                for (INPUT& input : inputs) {
                    input.type = INPUT_KEYBOARD;
                    input.ki.wVk = VK_F24;
                }
                inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
                SendInput(2, inputs, sizeof(INPUT));
            }
        });
        typist.join();
        end_round(round);
    }
    return 0;
}

// The hook thread's side pushes while the worker thread sends, as in Halverin. With a backlog
// the keys of a whole round arrive faster than the worker sends them, as when a typist (or
// xdotool) outruns the pauses after the Backspaces; without, the worker keeps up.
int soak_queue(int rounds, int keys, bool backlog) {
    hv::typer::InjectionQueue queue;
    NullSender sender(backlog ? 1 : 0);
    hv::typer::InjectionWorker injection(sender);
    std::thread worker([&] { injection.run(queue); });
    for (int round = 1; round <= rounds; ++round) {
        for (int key = 0; key < keys; ++key) {
            queue.push(job_for(key));
            if (!backlog && key % 64 == 0) {
                Sleep(0);  // lets the worker catch up now and then, as typing pauses do
            }
        }
        while (queue.pending_jobs() > 0) {
            Sleep(1);
        }
        end_round(round);
    }
    queue.stop();
    worker.join();
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 4) {
        const int rounds = std::wcstol(argv[2], nullptr, 10);
        const int keys = std::wcstol(argv[3], nullptr, 10);
        if (std::wcscmp(argv[1], L"sendinput") == 0) {
            return soak_sendinput(rounds, keys);
        }
        if (std::wcscmp(argv[1], L"queue") == 0) {
            return soak_queue(rounds, keys, false);
        }
        if (std::wcscmp(argv[1], L"backlog") == 0) {
            return soak_queue(rounds, keys, true);
        }
        if (std::wcscmp(argv[1], L"sendkey") == 0) {
            return soak_sendkey(rounds, keys);
        }
        if (std::wcscmp(argv[1], L"guard") == 0) {
            return soak_guard(rounds, keys);
        }
    }
    std::fputs("usage: halverin-input-soak sendinput|queue|backlog|sendkey|guard ROUNDS KEYS\n",
               stderr);
    return 2;
}
