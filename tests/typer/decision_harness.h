#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/key_script.h"
#include "fake_application.h"
#include "fake_decision_system.h"
#include "key_names.h"
#include "typer/injection_worker.h"
#include "typer/key_codes.h"
#include "typer/key_decision.h"

namespace hv::typer {

inline void PrintTo(Verdict verdict, std::ostream* os) {
    *os << (verdict == Verdict::Pass ? "Pass" : "Swallow");
}

inline void PrintTo(const InjectionJob& job, std::ostream* os) {
    *os << "{backspaces " << job.backspaces << ", text "
        << ::testing::PrintToString(job.insert_text) << ", key "
        << testing::stroke_name({job.key, job.action}) << ", held " << int(job.held) << "}";
}

}  // namespace hv::typer

namespace hv::typer::testing {

inline constexpr std::uint8_t lshift = vk::left_shift;
inline constexpr std::uint8_t lctrl = vk::left_control;
inline constexpr std::uint8_t lalt = vk::left_menu;
inline constexpr std::uint8_t lwin = vk::left_win;

// Runs the real decision against a fake desktop and a model of the focused application: a
// key that passes reaches the application at once, queued jobs reach it when the real worker
// code sends them. With fast_worker the worker sends every job at once; without it the jobs
// wait until run_worker, as they do while the real worker sleeps after a Backspace.
class DecisionTest : public ::testing::Test {
  protected:
    FakeDecisionSystem system;
    PipelineShared shared;
    std::unique_ptr<KeyDecision> decision;
    FakeApplication app;
    const std::u16string& screen = app.text;
    bool fast_worker = true;
    bool keys_injected = false;           // the keys come from another program (LLKHF_INJECTED)
    std::vector<InjectionJob> sent_jobs;  // every job the worker sent, in order

    void SetUp() override {
        app.caps_lock = &system.caps_lock;
        start(first_settings());
    }

    // The defaults, but every edit one job: clearing an autocomplete before edits which erase has
    // tests of its own.
    static Settings first_settings() {
        Settings settings;
        settings.autocomplete = false;
        return settings;
    }

    void start(const Settings& settings) {
        system.system_holds = [this] { return app.held; };
        decision = std::make_unique<KeyDecision>(system, shared, settings, system);
    }

    // Starts from the settings, types the key script, and sends what it queued with a worker
    // that keeps up (fast) or falls behind.
    void type_with(const Settings& settings, std::u16string_view script, bool worker_is_fast) {
        start(settings);
        fast_worker = worker_is_fast;
        type(script);
        run_worker();
    }

    Verdict down(std::uint8_t key, bool alt_flag = false, std::uintptr_t extra = 0) {
        return event(key, true, alt_flag, extra);
    }

    Verdict up(std::uint8_t key, std::uintptr_t extra = 0) {
        return event(key, false, false, extra);
    }

    // Down and up; the two verdicts.
    std::pair<Verdict, Verdict> press(std::uint8_t key) {
        const Verdict first = down(key);
        return {first, up(key)};
    }

    // The system releases a key, or presses one, and the hook never hears of it: the release
    // happened on the secure desktop (Win+L, Ctrl+Alt+Del, a UAC prompt), another program's
    // hook swallowed it, or Windows had removed our hook. The system's key state follows it.
    void released_unseen(std::uint8_t key) { app.key(key, false); }
    void pressed_unseen(std::uint8_t key) { app.key(key, true); }

    // The left button pressed and released at a point of the text box (FakeApplication::mouse
    // lays it out); what passes reaches the application at once. The two verdicts.
    std::pair<Verdict, Verdict> click(ScreenPoint point) {
        const Verdict pressed = mouse_event({MouseEvent::ButtonDown, MouseButton::Left, point});
        return {pressed, mouse_event({MouseEvent::ButtonUp, MouseButton::Left, point})};
    }
    // Past the last line: a click there puts the caret at the end of the text.
    static constexpr ScreenPoint end_of_text{0, 1'000'000};

    // A key pressed while modifiers are held.
    void chord(std::initializer_list<std::uint8_t> modifiers, std::uint8_t key) {
        for (std::uint8_t m : modifiers) {
            down(m);
        }
        press(key);
        for (std::uint8_t m : modifiers) {
            up(m);
        }
    }

    // Types a key script (engine/key_script.h) as key presses on the layout in front: each
    // character by the key and Shift that type it there, named keys such as {Back} by name.
    void type(std::u16string_view script) {
        const engine::KeyScript parsed = engine::parse_key_script(script);
        ASSERT_FALSE(parsed.error_at) << "bad key script";
        for (const engine::ScriptKey& key : parsed.keys) {
            if (key.named != engine::NamedKey::None) {
                press(named_key(key.named));
                continue;
            }
            const auto typing = system.layout->key_typing(key.character);
            ASSERT_TRUE(typing) << "no key types U+" << std::hex << int(key.character) << " on the "
                                << system.layout->name << " layout";
            const auto [vk, shift] = *typing;
            if (shift) {
                down(lshift);
                press(vk);
                up(lshift);
            } else {
                press(vk);
            }
        }
    }

    // The layout of the window in front, for the decision's questions and the text box alike.
    void use_layout(const KeyboardLayout& layout) {
        system.layout = &layout;
        system.east_asian_layout = layout.east_asian;
        app.layout = &layout;
    }

    // The key that types a small letter, a digit or a blank on every layout.
    static std::uint8_t key_of(char16_t character) {
        return layouts::us.key_typing(character)->first;
    }

    static std::uint8_t named_key(engine::NamedKey key) {
        switch (key) {
            case engine::NamedKey::Back:
                return vk::back;
            case engine::NamedKey::Enter:
                return vk::enter;
            case engine::NamedKey::Tab:
                return vk::tab;
            case engine::NamedKey::Escape:
                return vk::escape;
            case engine::NamedKey::Left:
                return vk::left;
            case engine::NamedKey::Right:
                return vk::right;
            case engine::NamedKey::Up:
                return vk::up;
            case engine::NamedKey::Down:
                return vk::down;
            case engine::NamedKey::Home:
                return vk::home;
            case engine::NamedKey::End:
                return vk::end;
            case engine::NamedKey::Delete:
                return vk::delete_key;
            case engine::NamedKey::None:
                break;
        }
        return 0;
    }

    // Sends every queued job with the real worker code, as the worker thread would.
    std::vector<InjectionJob> run_worker() {
        std::vector<InjectionJob> jobs;
        for (std::int32_t n = shared.queue.pending_jobs(); n > 0; --n) {
            InjectionJob job = *shared.queue.wait_next();
            worker_.send(job, after_idle_);
            after_idle_ = shared.queue.job_done() == 0;
            jobs.push_back(job);
            sent_jobs.push_back(job);
        }
        return jobs;
    }

    // The jobs waiting, without sending them.
    std::int32_t pending() const { return shared.queue.pending_jobs(); }

    void apply(const Settings& settings) { shared.pending_settings.put(settings); }

  private:
    Verdict event(std::uint8_t key, bool is_down, bool alt_flag, std::uintptr_t extra) {
        system.now += 7;
        const Verdict verdict =
            decision->on_key({key, is_down, alt_flag, extra, keys_injected || extra != 0});
        if (verdict == Verdict::Pass && extra == 0) {
            app.key(key, is_down);
        }
        if (fast_worker) {
            run_worker();
        }
        return verdict;
    }

    Verdict mouse_event(const MouseInput& input) {
        system.now += 7;
        const Verdict verdict = decision->on_mouse(input);
        if (verdict == Verdict::Pass) {
            app.mouse({input.button, input.event == MouseEvent::ButtonDown, input.point});
        }
        if (fast_worker) {
            run_worker();
        }
        return verdict;
    }

    ApplicationSender sender_{app};
    InjectionWorker worker_{sender_};
    bool after_idle_ = true;
};

}  // namespace hv::typer::testing
