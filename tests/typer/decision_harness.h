#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fake_decision_system.h"
#include "typer/key_codes.h"
#include "typer/key_decision.h"

namespace hv::typer {

inline void PrintTo(Verdict verdict, std::ostream* os) {
    *os << (verdict == Verdict::Pass ? "Pass" : "Swallow");
}

inline void PrintTo(const InjectionJob& job, std::ostream* os) {
    *os << "{backspaces " << job.backspaces << ", text "
        << ::testing::PrintToString(job.insert_text) << ", key " << job.key << ", modifiers "
        << int(job.modifiers) << "}";
}

}  // namespace hv::typer

namespace hv::typer::testing {

inline constexpr WindowId main_window = 0x77;
inline constexpr std::uint8_t lshift = vk::left_shift;
inline constexpr std::uint8_t lctrl = vk::left_control;
inline constexpr std::uint8_t lalt = vk::left_menu;
inline constexpr std::uint8_t lwin = vk::left_win;

// Runs the real decision against a fake desktop and keeps a model of the focused text box: a
// key that passes is typed by the "application", queued jobs are typed by the "worker". With
// fast_worker the worker sends every job at once; without it the jobs wait until run_worker,
// as they do while the real worker sleeps after a Backspace.
class DecisionTest : public ::testing::Test {
  protected:
    FakeDecisionSystem system;
    PipelineShared shared;
    std::unique_ptr<KeyDecision> decision;
    std::u16string screen;
    bool fast_worker = true;
    std::vector<InjectionJob> sent_jobs;  // every job the worker sent, in order

    void SetUp() override { start(first_settings()); }

    // The defaults, but every edit one job: the placeholder that precedes edits which erase has
    // tests of its own.
    static Settings first_settings() {
        Settings settings;
        settings.clear_selection = false;
        return settings;
    }

    void start(const Settings& settings) {
        decision = std::make_unique<KeyDecision>(system, shared, settings, main_window);
    }

    Verdict down(std::uint8_t key, bool alt_flag = false, std::uintptr_t extra = 0) {
        system.now += 7;
        const Verdict verdict = decision->on_key({key, true, alt_flag, extra});
        if (is_shift_key(key)) {
            shift_held_ = true;
        }
        if (verdict == Verdict::Pass && extra == 0) {
            type_on_screen(key, shift_held_);
        }
        if (fast_worker) {
            run_worker();
        }
        return verdict;
    }

    Verdict up(std::uint8_t key, std::uintptr_t extra = 0) {
        system.now += 7;
        const Verdict verdict = decision->on_key({key, false, false, extra});
        if (is_shift_key(key)) {
            shift_held_ = false;
        }
        return verdict;
    }

    // Down and up; the two verdicts.
    std::pair<Verdict, Verdict> press(std::uint8_t key) {
        const Verdict first = down(key);
        return {first, up(key)};
    }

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

    // Types text as key presses: letters (capitals with Shift), digits, space, '\b' for
    // Backspace, '\n' for Enter, '<' for the left arrow.
    void type(std::u16string_view text) {
        for (char16_t c : text) {
            if (c >= u'A' && c <= u'Z') {
                down(lshift);
                press(static_cast<std::uint8_t>(c));
                up(lshift);
            } else {
                press(key_of(c));
            }
        }
    }

    static std::uint8_t key_of(char16_t c) {
        if (c >= u'a' && c <= u'z') {
            return static_cast<std::uint8_t>(c - 32);
        }
        switch (c) {
            case u'\b':
                return vk::back;
            case u'\n':
                return vk::enter;
            case u'<':
                return 37;
            case u'.':
                return 190;
            case u',':
                return 188;
            default:
                return static_cast<std::uint8_t>(c);  // digits and space
        }
    }

    // Sends every queued job, as the worker would.
    std::vector<InjectionJob> run_worker() {
        std::vector<InjectionJob> jobs;
        for (std::int32_t n = shared.queue.pending_jobs(); n > 0; --n) {
            InjectionJob job = *shared.queue.wait_next();
            screen.resize(screen.size() - std::min<std::size_t>(screen.size(), job.backspaces));
            screen += job.insert_text;
            if (job.key != 0) {
                // Replayed with the modifiers held when it was typed, whatever is held now.
                type_on_screen(static_cast<std::uint8_t>(job.key), (job.modifiers & ModShift) != 0);
            }
            shared.queue.job_done();
            jobs.push_back(job);
            sent_jobs.push_back(job);
        }
        return jobs;
    }

    // The jobs waiting, without sending them.
    std::int32_t pending() const { return shared.queue.pending_jobs(); }

    void apply(const Settings& settings) { shared.pending_settings.put(settings); }

  private:
    void type_on_screen(std::uint8_t key, bool shift) {
        if (key == vk::back) {
            if (!screen.empty()) {
                screen.pop_back();
            }
        } else if (key == vk::enter) {
            screen += u'\n';
        } else if (const char16_t c =
                       FakeDecisionSystem::us_character(key, shift, system.caps_lock);
                   c >= u' ') {
            screen += c;
        }
    }

    bool shift_held_ = false;
};

}  // namespace hv::typer::testing
