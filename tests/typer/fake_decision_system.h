#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "typer/decision_system.h"
#include "typer/key_codes.h"
#include "typer/modifier_sides.h"
#include "typer/pipeline_notices.h"
#include "fake_window_tree.h"
#include "keyboard_layouts.h"

namespace hv::typer::testing {

// One notice of the pipeline: the switch key's new state, a state remembered for an application
// coming back, or a captured key combination.
struct Notice {
    enum class Kind { SwitchToggled, TypingRestored, KeyCaptured, AppChanged };
    Kind kind;
    std::uint32_t mods_or_enabled;  // the ModifierMask captured, or 1/0 for on/off
    std::uint32_t vk;               // the key captured; 0 for a switch or a cancelled capture
    std::u16string app = {};        // the application a switch was made in
    bool operator==(const Notice&) const = default;
};

// A desktop held in plain fields: tests set what the system would answer and read back what
// the decision asked it to do and told the program.
class FakeDecisionSystem : public DecisionSystem, public PipelineNotices {
  public:
    // Answers.
    std::map<std::uint8_t, bool> async_down;  // keys the system reports down
    // The modifier sides the system holds, when a model of the system is attached: on Windows
    // the hook's GetAsyncKeyState and the worker's are one call, so the model answers for both.
    std::function<ModifierSides()> system_holds;
    bool caps_lock = false;
    std::uint64_t now = 1'000'000;
    WindowId foreground = 0x100;
    WindowId window_at_pointer = 0x100;  // the window wherever the user clicks
    std::map<WindowId, std::uint32_t> window_process = {{0x100, 42}};
    std::map<std::uint32_t, std::u16string> process_names = {{42, u"notepad.exe"}};
    std::map<WindowId, std::u16string> window_classes;
    FakeWindowTree child_windows;
    std::uint32_t own_process = 7;
    std::map<std::uint32_t, bool> process_elevated;
    bool elevated = false;
    bool east_asian_layout = false;
    const KeyboardLayout* layout = &layouts::us;
    bool log_is_open = false;

    // Requests.
    int guard_keys = 0;
    int wakes = 0;
    int process_queries = 0;
    std::function<bool()> field_start;  // the focused field's answer; none: no text field
    int field_start_questions = 0;
    std::vector<Notice> posted;
    std::vector<std::string> log_lines;

    bool async_key_down(std::uint8_t vk) override {
        if (const ModifierSides side = side_bit(vk); side != 0 && system_holds) {
            return (system_holds() & side) != 0;
        }
        auto it = async_down.find(vk);
        return it != async_down.end() && it->second;
    }
    bool caps_lock_on() override { return caps_lock; }
    std::uint64_t tick_count() override { return now; }
    WindowId foreground_window() override { return foreground; }
    WindowId window_at(ScreenPoint) override { return window_at_pointer; }
    std::uint32_t window_process_id(WindowId window) override {
        auto it = window_process.find(window);
        return it == window_process.end() ? 0 : it->second;
    }
    std::u16string window_class_name(WindowId window) override {
        auto it = window_classes.find(window);
        return it == window_classes.end() ? u"" : it->second;
    }
    WindowId find_child_window(WindowId parent, WindowId after,
                               std::u16string_view class_name) override {
        return child_windows.find(parent, after, class_name, window_classes);
    }
    std::uint32_t own_process_id() override { return own_process; }
    bool program_elevated() override { return elevated; }
    bool is_process_elevated(std::uint32_t process_id) override {
        ++process_queries;
        return process_elevated[process_id];
    }
    std::u16string process_file_name(std::uint32_t process_id) override {
        ++process_queries;
        return process_names[process_id];
    }
    bool foreground_uses_east_asian_layout() override { return east_asian_layout; }
    bool caret_at_field_start() override {
        ++field_start_questions;
        return field_start && field_start();
    }
    LayoutCharacter layout_character(std::uint8_t vk, bool shift, bool caps) override {
        const LayoutCharacter typed = layout->character(vk, shift, caps);
        // As ToUnicodeEx is read: control characters are no characters a word is typed with.
        return typed.character < u' ' ? LayoutCharacter{0, typed.dead_key} : typed;
    }
    void send_guard_key() override { ++guard_keys; }
    void switch_toggled(bool enabled, std::u16string_view app) override {
        posted.push_back({Notice::Kind::SwitchToggled, enabled ? 1u : 0u, 0, std::u16string(app)});
    }
    void typing_restored(bool enabled) override {
        posted.push_back({Notice::Kind::TypingRestored, enabled ? 1u : 0u, 0});
    }
    void key_captured(std::uint32_t mods, std::uint32_t vk) override {
        posted.push_back({Notice::Kind::KeyCaptured, mods, vk});
    }
    void app_changed() override { posted.push_back({Notice::Kind::AppChanged, 0, 0}); }
    void wake_watcher() override { ++wakes; }
    bool log_open() override { return log_is_open; }
    void write_log(std::string_view line) override { log_lines.emplace_back(line); }
};

}  // namespace hv::typer::testing
