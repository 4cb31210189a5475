// A long day of typing through the key decision, the queue and the worker: whatever the keys,
// the memory held between two words stays where it was after the first few thousand words.
// Every allocation of this executable is counted (operator new and delete below), so a string
// that keeps growing, a job never taken out of the queue or a buffer never released shows up
// as a rising count of live allocations or bytes at the word ends.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string_view>
#include <thread>

#include "fake_decision_system.h"
#include "typer/injection_worker.h"
#include "typer/key_codes.h"
#include "typer/key_decision.h"

namespace {

std::atomic<std::int64_t> live_allocations{0};
std::atomic<std::int64_t> live_bytes{0};

void* counted_allocation(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    live_allocations.fetch_add(1, std::memory_order_relaxed);
    live_bytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block)),
                         std::memory_order_relaxed);
    return block;
}

void counted_release(void* block) noexcept {
    if (block == nullptr) {
        return;
    }
    live_allocations.fetch_sub(1, std::memory_order_relaxed);
    live_bytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)),
                         std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
    return counted_allocation(size);
}
void* operator new[](std::size_t size) {
    return counted_allocation(size);
}
void operator delete(void* block) noexcept {
    counted_release(block);
}
void operator delete[](void* block) noexcept {
    counted_release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    counted_release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    counted_release(block);
}

namespace hv::typer::testing {
namespace {

struct Usage {
    std::int64_t allocations;
    std::int64_t bytes;
};

Usage usage() {
    return {live_allocations.load(), live_bytes.load()};
}

constexpr WindowId editor_window = 0x100;    // notepad.exe, typing works
constexpr WindowId excluded_window = 0x200;  // game.exe, in some of the exclusion lists
constexpr WindowId elevated_window = 0x300;  // runs elevated: keys pass untouched

// The fake desktop, without the records the other tests read back: those would grow with every
// switch toggle and hide the decision's own memory. Its key state follows the modifier events
// that pass the hook and those the worker sends, as the system's does.
class QuietSystem : public FakeDecisionSystem {
  public:
    QuietSystem() {
        window_process = {{editor_window, 42}, {excluded_window, 43}, {elevated_window, 44}};
        process_names = {{42, u"notepad.exe"}, {43, u"game.exe"}, {44, u"admin.exe"}};
        system_holds = [this] { return held.load(); };
    }
    // A key event that reached the system.
    void key(std::uint8_t vk, bool down) {
        const ModifierSides side = side_bit(vk);
        if (down) {
            held.fetch_or(side);
        } else {
            held.fetch_and(static_cast<ModifierSides>(~side));
        }
    }
    std::atomic<ModifierSides> held{0};
    bool is_process_elevated(std::uint32_t process_id) override { return process_id == 44; }
    std::u16string process_file_name(std::uint32_t process_id) override {
        return process_names.at(process_id);
    }
    void switch_toggled(bool, std::u16string_view) override { ++posts; }
    void typing_restored(bool) override { ++posts; }
    void key_captured(std::uint32_t, std::uint32_t) override { ++posts; }
    int posts = 0;
};

// Counts what the worker sends; sends nothing but modifiers to the system, and never pauses.
class CountingSender : public InjectionSender {
  public:
    explicit CountingSender(QuietSystem& system) : system_(system) {}
    void send_backspace() override { ++backspaces; }
    void send_text(std::u16string_view text) override { units += text.size(); }
    void send_key(KeyStroke stroke) override {
        ++keys;
        if (stroke.action != KeyAction::Tap) {
            system_.key(stroke.vk, stroke.action == KeyAction::Press);
        }
    }
    void send_mouse(MouseStroke) override { ++keys; }
    void pause(int) override {}
    ModifierSides held_sides() override { return system_.held; }
    FieldSelection focused_selection() override { return FieldSelection::Unknown; }
    bool focused_field_settled() override { return false; }
    std::uint64_t user_input_passed() override { return 0; }
    void send_text_erased(char16_t) override {
        ++units;
        ++backspaces;
    }
    SendWay focused_send_way() override { return send_way(SendMode::Standard); }
    void send_erase_and_text(std::int32_t count, std::u16string_view text) override {
        backspaces += count;
        units += static_cast<std::int64_t>(text.size());
    }
    void send_select_left(std::int32_t count) override { keys += count; }
    void send_paste(std::u16string_view text) override {
        units += static_cast<std::int64_t>(text.size());
    }
    std::int64_t backspaces = 0;
    std::int64_t units = 0;
    std::int64_t keys = 0;

  private:
    QuietSystem& system_;
};

// Words of both methods, English words that cannot be Vietnamese, long words and numbers.
constexpr std::string_view words[] = {
    "tieengs",  "vieetj",       "nguwowif",
    "ddaay",    "khoong",       "dduwowcj",
    "hoaf",     "thuyr",        "quaan",
    "nuwowcs",  "truwowngf",    "nghieeng",
    "ruwowuj",  "tie6ng1",      "vie6t5",
    "ngu7o7i2", "d9u7o7ng2",    "windows",
    "keyboard", "string",       "hello",
    "2026",     "qwrtyp",       "ngoafi",
    "xyz",      "aaaaaaaaaaaa", "ddddddddddwwwwwwwwzzzz",
};

// Setting records handed over now and then, as the settings window or the registry would.
Settings settings_variant(int n) {
    Settings settings;
    settings.method = n % 2 == 0 ? InputMethod::Telex : InputMethod::VNI;
    settings.modern_tone = n % 3 == 0;
    settings.auto_restore = n % 4 != 1;
    switch (n % 4) {
        case 0:
            break;
        case 1:
            settings.excluded_apps = {u"game.exe"};
            break;
        case 2:
            settings.excluded_apps = {u"word.exe", u"game.exe", u"a-rather-long-program-name.exe"};
            settings.switch_key = SwitchKeyChoice::AltZ;
            break;
        default:
            settings.excluded_apps = {u"notepad-but-not-quite.exe"};
            settings.switch_key = SwitchKeyChoice::Custom;
            settings.custom_key_mods = ModCtrl | ModAlt;
            settings.custom_key_vk = 'K';
            break;
    }
    return settings;
}

// Drives the decision with key events, the way the hook thread is driven, and sends the queued
// jobs either on this thread (the worker's loop body, step by step) or on a real worker thread.
class Typist {
  public:
    Typist(QuietSystem& system, PipelineShared& shared, bool own_worker_thread)
        : system_(system),
          shared_(shared),
          decision_(system, shared, Settings{}, system),
          threaded_(own_worker_thread) {
        if (threaded_) {
            worker_ = std::thread([this] { worker_body_.run(shared_.queue); });
        }
    }
    ~Typist() {
        shared_.queue.stop();
        if (worker_.joinable()) {
            worker_.join();
        }
    }

    void down(std::uint8_t key) { event(key, true); }
    void up(std::uint8_t key) { event(key, false); }
    void press(std::uint8_t key) {
        down(key);
        up(key);
    }
    void chord(std::uint8_t modifier, std::uint8_t key) {
        down(modifier);
        press(key);
        up(modifier);
    }

    // Waits until every queued job was sent.
    void drain() {
        if (!threaded_) {
            bool after_idle = true;
            while (shared_.queue.pending_jobs() > 0) {
                const std::optional<InjectionJob> job = shared_.queue.wait_next();
                step_worker_.send(*job, after_idle);
                after_idle = false;
                shared_.queue.job_done();
            }
            return;
        }
        wait_until_sent();
        // The worker frees a job after counting it done; an empty job behind it is taken only
        // once that happened, and holds nothing itself.
        shared_.queue.push(InjectionJob{});
        wait_until_sent();
    }

    std::int64_t key_presses() const { return key_presses_; }
    const KeyDecision& decision() const { return decision_; }
    const CountingSender& sender() const { return sender_; }

  private:
    void wait_until_sent() {
        while (shared_.queue.pending_jobs() > 0) {
            std::this_thread::yield();
        }
    }

    void event(std::uint8_t key, bool is_down) {
        system_.now += 5;
        key_presses_ += is_down ? 1 : 0;
        if (decision_.on_key({key, is_down, false, 0}) == Verdict::Pass) {
            system_.key(key, is_down);
        }
        if (!threaded_) {
            drain();
        }
    }

    QuietSystem& system_;
    PipelineShared& shared_;
    KeyDecision decision_;
    CountingSender sender_{system_};
    InjectionWorker worker_body_{sender_};  // the worker thread's, when there is one
    InjectionWorker step_worker_{sender_};  // sends on this thread otherwise
    bool threaded_;
    std::thread worker_;
    std::int64_t key_presses_ = 0;
};

// One word and what ends it, chosen from a fixed seed: capitals, Backspaces inside the word
// and after it, switch key toggles, Ctrl shortcuts, mouse clicks, changes of application and
// settings. Returns after the word has ended.
class DayOfTyping {
  public:
    explicit DayOfTyping(std::uint32_t seed) : random_(seed) {}

    void word(Typist& typist, QuietSystem& system, PipelineShared& shared) {
        const std::string_view text = words[pick(std::size(words))];
        const bool capital = pick(10) == 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto key = static_cast<std::uint8_t>(
                text[i] >= 'a' ? text[i] - 'a' + 'A' : text[i]);  // letters and digits
            if (capital && i == 0) {
                typist.chord(vk::left_shift, key);
            } else {
                typist.press(key);
            }
            if (pick(40) == 0) {
                typist.press(vk::back);
            }
        }
        switch (pick(40)) {
            case 0:
                typist.chord(vk::left_shift, '1');  // "!" ends the word, then Space
                typist.press(vk::space);
                break;
            case 1:
                typist.press(vk::enter);
                break;
            case 2:
                typist.press(vk::period);
                typist.press(vk::space);
                break;
            case 3:
                // Into the word just ended and out again.
                typist.press(vk::space);
                typist.press(vk::back);
                typist.press(vk::back);
                typist.press(vk::space);
                break;
            case 4:
                typist.chord(vk::left_control, 'C');  // a shortcut in the middle of the text
                typist.press(vk::space);
                break;
            case 5:
                // The switch key in each of its forms: one of them matches the settings.
                typist.down(vk::left_control);
                typist.press(vk::left_shift);
                typist.up(vk::left_control);
                typist.down(vk::left_menu);
                typist.press('Z');
                typist.up(vk::left_menu);
                typist.down(vk::left_control);
                typist.down(vk::left_menu);
                typist.press('K');
                typist.up(vk::left_menu);
                typist.up(vk::left_control);
                typist.press(vk::space);
                break;
            case 6: {
                static constexpr WindowId windows[] = {editor_window, excluded_window,
                                                       elevated_window, editor_window};
                system.foreground = windows[pick(std::size(windows))];
                typist.press(vk::space);
                break;
            }
            case 7:
                shared.pending_settings.put(settings_variant(static_cast<int>(pick(8))));
                typist.press(vk::space);
                break;
            case 8:
                system.caps_lock = !system.caps_lock;
                typist.press(vk::space);
                break;
            default:
                typist.press(vk::space);
                break;
        }
    }

  private:
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

    std::mt19937 random_;
};

// Types until `key_presses` keys went down through the decision. After the warm-up the live
// allocations and bytes at every checked word end must not exceed the highest level the
// warm-up reached (capacities kept for the longest word, the longest exclusion list and the
// queue's first block are part of that level) by more than `slack`. Only a real worker thread
// needs slack: its timing decides how far the queue runs ahead of it, and the queue keeps the
// room it once needed.
void type_a_day(bool own_worker_thread, std::int64_t key_presses, std::int64_t warmup_presses,
                Usage slack) {
    const Usage before = usage();
    {
        QuietSystem system;
        system.foreground = editor_window;
        PipelineShared shared;
        Typist typist(system, shared, own_worker_thread);
        DayOfTyping day(20261216);

        Usage ceiling{0, 0};
        std::int64_t checked = 0;
        while (typist.key_presses() < key_presses) {
            day.word(typist, system, shared);
            typist.drain();
            ASSERT_EQ(shared.queue.pending_jobs(), 0);
            const Usage now = usage();
            if (typist.key_presses() < warmup_presses) {
                ceiling.allocations = std::max(ceiling.allocations, now.allocations);
                ceiling.bytes = std::max(ceiling.bytes, now.bytes);
                continue;
            }
            ++checked;
            ASSERT_LE(now.allocations, ceiling.allocations + slack.allocations)
                << "live allocations grew after " << typist.key_presses() << " keys";
            ASSERT_LE(now.bytes, ceiling.bytes + slack.bytes)
                << "live bytes grew after " << typist.key_presses() << " keys";
        }
        ASSERT_GT(checked, 0);
        // The day really typed: words were changed on screen and the switch key was used.
        EXPECT_GT(typist.sender().backspaces, key_presses / 20);
        EXPECT_GT(typist.sender().units, key_presses / 20);
        EXPECT_GT(typist.sender().keys, 0);
        EXPECT_GT(system.posts, 0);
    }
    // Everything the pipeline held is given back once it is gone.
    EXPECT_EQ(usage().allocations, before.allocations);
    EXPECT_EQ(usage().bytes, before.bytes);
}

// AddressSanitizer's allocator reports each block's exact size; glibc's rounds up in 16-byte steps.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool exact_block_sizes = true;
#elif defined(__has_feature)
constexpr bool exact_block_sizes = __has_feature(address_sanitizer);
#else
constexpr bool exact_block_sizes = false;
#endif

TEST(TypingEndurance, AMillionKeysHoldNoMoreMemoryBetweenWordsThanTheFirstThousands) {
    // A word end inside a token (as1x, my_var) holds the token's words at their exact length,
    // so a token a letter or two longer than any of the warm-up's is a few bytes more: inside
    // glibc's steps, one step where sizes are exact. A leak grows without bound and fails both.
    type_a_day(false, 1'000'000, 100'000, {0, exact_block_sizes ? 16 : 0});
}

TEST(TypingEndurance, TheRealWorkerThreadLeavesNothingBehind) {
    type_a_day(true, 100'000, 20'000, {8, 512});
}

}  // namespace
}  // namespace hv::typer::testing
