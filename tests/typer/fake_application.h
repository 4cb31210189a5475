#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/utf8.h"
#include "fake_decision_system.h"
#include "key_names.h"
#include "keyboard_layouts.h"
#include "typer/injection_sender.h"
#include "typer/key_codes.h"
#include "typer/modifier_sides.h"

namespace hv::typer::testing {

// The focused text box as the system feeds it: the keys the hook passes and what the worker
// sends arrive here in one stream, with the modifiers that stream holds. It edits like a
// Windows editor (Ctrl+Backspace deletes a word, Ctrl+Home and Ctrl+End jump to the ends, a
// shortcut types nothing) and logs every event by name. A correction (Backspace or text sent by
// the worker) that meets Ctrl, Alt or Win is a fault: the user never typed that combination.
class FakeApplication {
  public:
    std::u16string text;
    std::size_t caret = 0;
    ModifierSides held = 0;  // the modifiers the system holds
    std::vector<std::string> events;
    std::vector<std::string> faults;
    const bool* caps_lock = nullptr;
    const KeyboardLayout* layout = &layouts::us;
    // Whether a Backspace erases a letter together with the combining marks after it (a
    // grapheme), as some applications do; otherwise it erases one character, marks one by one.
    bool backspace_takes_marks = false;

    // A key event reaching the application, from the keyboard or replayed.
    void key(std::uint8_t vk, bool down) {
        if (const ModifierSides bit = side_bit(vk); bit != 0) {
            held = down ? held | bit : held & static_cast<ModifierSides>(~bit);
            events.push_back(stroke_name({vk, down ? KeyAction::Press : KeyAction::Release}));
            return;
        }
        if (!down) {
            return;
        }
        events.push_back(key_name(vk));
        act(vk);
    }

    // A mouse button, from the mouse or replayed. The text is laid out as a grid: a left click
    // puts the caret in line `point.y` (from 0) before character `point.x` of it, or at the end
    // of the line or of the text when the point is beyond them.
    void mouse(MouseStroke stroke) {
        events.push_back(stroke.down ? "click" : "release");
        if (stroke.button != MouseButton::Left || !stroke.down) {
            return;
        }
        std::size_t line_start = 0;
        for (std::int32_t line = 0; line < stroke.point.y; ++line) {
            const std::size_t newline = text.find(u'\n', line_start);
            if (newline == std::u16string::npos) {
                caret = text.size();
                return;
            }
            line_start = newline + 1;
        }
        const std::size_t line_end = std::min(text.find(u'\n', line_start), text.size());
        caret = std::min(line_start + static_cast<std::size_t>(stroke.point.x), line_end);
    }

    // A correction from the worker.
    void correction_backspace() {
        check_correction("Backspace");
        events.push_back("Backspace");
        act(vk::back);
    }
    void correction_text(std::u16string_view typed) {
        check_correction("text");
        std::string shown("'");
        shown += engine::to_utf8(typed);
        shown += "'";
        events.push_back(shown);
        if ((held & (sides::ctrl | sides::alt | sides::win)) == 0) {
            insert(typed);
        }
    }

    bool shortcut_held() const { return (held & (sides::ctrl | sides::alt | sides::win)) != 0; }

  private:
    char16_t dead_key_ = 0;  // the dead key typed last, waiting for the next key
    static bool is_combining_mark(char16_t ch) { return ch >= 0x0300 && ch < 0x0370; }

    void check_correction(const char* what) {
        if (shortcut_held()) {
            std::string fault(what);
            fault += " with a modifier held, after event ";
            fault += std::to_string(events.size());
            faults.push_back(fault);
        }
    }

    void act(std::uint8_t vk) {
        const bool ctrl = (held & sides::ctrl) != 0;
        switch (vk) {
            case vk::back:
                if (ctrl) {  // the word before the caret, and the spaces after it
                    std::size_t from = caret;
                    while (from > 0 && text[from - 1] == u' ') {
                        --from;
                    }
                    while (from > 0 && text[from - 1] != u' ' && text[from - 1] != u'\n') {
                        --from;
                    }
                    text.erase(from, caret - from);
                    caret = from;
                } else if (!shortcut_held() && caret > 0) {
                    // Like a rich edit control or a browser: an emoji goes with one Backspace.
                    const bool pair = caret > 1 && text[caret - 1] >= 0xDC00 &&
                                      text[caret - 1] <= 0xDFFF && text[caret - 2] >= 0xD800 &&
                                      text[caret - 2] <= 0xDBFF;
                    std::size_t erased = pair ? 2 : 1;
                    while (backspace_takes_marks && caret > erased &&
                           is_combining_mark(text[caret - erased])) {
                        ++erased;
                    }
                    caret -= erased;
                    text.erase(caret, erased);
                }
                return;
            case vk::home:
                caret = ctrl ? 0 : line_start();
                return;
            case vk::end:
                caret = ctrl ? text.size() : line_end();
                return;
            case vk::left:
                caret -= caret > 0 ? 1 : 0;
                return;
            case vk::right:
                caret += caret < text.size() ? 1 : 0;
                return;
            case vk::enter:
                if (!shortcut_held()) {
                    insert(u"\n");
                }
                return;
            default:
                break;
        }
        if (shortcut_held()) {
            return;
        }
        const bool shift = (held & sides::shift) != 0;
        const LayoutCharacter typed = layout->character(vk, shift, caps_lock && *caps_lock);
        if (typed.dead_key) {
            dead_key_ = typed.character;
        } else if (typed.character >= u' ') {
            insert(after_dead_key(typed.character));
        }
    }

    // What a character makes with the dead key before it, as Windows' translation of keys
    // gives it: the accented vowel, the accent alone before a blank, or both when they do not
    // combine.
    std::u16string after_dead_key(char16_t character) {
        const char16_t dead = std::exchange(dead_key_, 0);
        if (dead == 0) {
            return std::u16string(1, character);
        }
        if (character == u' ') {
            return std::u16string(1, dead);
        }
        constexpr std::u16string_view vowels = u"aeiou";
        constexpr std::pair<char16_t, std::u16string_view> accented[] = {
            {u'^', u"âêîôû"}, {u'\u00B4', u"áéíóú"}, {u'`', u"àèìòù"}};
        const std::size_t vowel = vowels.find(character);
        for (const auto& [accent, letters] : accented) {
            if (accent == dead && vowel != std::u16string_view::npos) {
                return std::u16string(1, letters[vowel]);
            }
        }
        return std::u16string{dead, character};
    }

    void insert(std::u16string_view typed) {
        text.insert(caret, typed);
        caret += typed.size();
    }
    std::size_t line_start() const {
        const std::size_t newline =
            caret == 0 ? std::u16string::npos : text.rfind(u'\n', caret - 1);
        return newline == std::u16string::npos ? 0 : newline + 1;
    }
    std::size_t line_end() const {
        const std::size_t newline = text.find(u'\n', caret);
        return newline == std::u16string::npos ? text.size() : newline;
    }
};

// The worker's sender, delivering straight into the application.
class ApplicationSender : public InjectionSender {
  public:
    explicit ApplicationSender(FakeApplication& app) : app_(app) {}

    void send_backspace() override { app_.correction_backspace(); }
    void send_text(std::u16string_view text) override { app_.correction_text(text); }
    void send_key(KeyStroke stroke) override {
        if (stroke.action != KeyAction::Release) {
            app_.key(stroke.vk, true);
        }
        if (stroke.action != KeyAction::Press) {
            app_.key(stroke.vk, false);
        }
    }
    void send_mouse(MouseStroke stroke) override { app_.mouse(stroke); }
    void pause(int) override {}
    ModifierSides held_sides() override { return app_.held; }
    // A text box that tells its selection, which it never has while typing goes on, and that
    // handles every event as it comes.
    FieldSelection focused_selection() override { return FieldSelection::Caret; }
    bool focused_field_settled() override { return true; }
    std::uint64_t user_input_passed() override { return 0; }
    void send_text_erased(char16_t unit) override {
        app_.correction_text(std::u16string(1, unit));
        app_.correction_backspace();
    }
    // A text box of the standard kind: it takes what is sent in order, so a batch is its events
    // one after the other; it is never sent a selection or a paste.
    SendWay focused_send_way() override { return send_way(SendMode::Standard); }
    void send_erase_and_text(std::int32_t backspaces, std::u16string_view text) override {
        for (std::int32_t i = 0; i < backspaces; ++i) {
            app_.correction_backspace();
        }
        app_.correction_text(text);
    }
    void send_select_left(std::int32_t) override {
        app_.faults.push_back("a selection sent to a text box of the standard way");
    }
    void send_paste(std::u16string_view) override {
        app_.faults.push_back("a paste sent to a text box of the standard way");
    }

  private:
    FakeApplication& app_;
};

}  // namespace hv::typer::testing
