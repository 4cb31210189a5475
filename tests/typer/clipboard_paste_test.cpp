// Pasting through the clipboard against a clipboard that behaves as Windows' does: one owner,
// a sequence number that every change raises, a text offered by delayed rendering that exists
// only once an application reads it, and an application (and other programs) acting on their
// own clock while the paste waits.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "typer/clipboard_paste.h"

namespace hv::typer {
namespace {

using Formats = std::map<std::string, std::string>;  // format name: its bytes

const Formats users_copy = {{"text", "user text"},
                            {"Rich Text Format", "{\\rtf1 user}"},
                            {"DIB", std::string("\x28\0\0\0bitmap", 10)},
                            {"Spreadsheet Cells", "A1"}};
const Formats their_copy = {{"text", "their text"}};
const Formats exclusions = {{"ExcludeClipboardContentFromMonitorProcessing", ""},
                            {"CanIncludeInClipboardHistory", std::string(4, '\0')},
                            {"CanUploadToCloudClipboard", std::string(4, '\0')}};

enum class Owner { User, Us, Them };

// The clipboard, the application in front and another program, on a clock in milliseconds
// that starts when Ctrl+V is pressed and moves while the paste waits.
class ClipboardSystem : public PasteClipboard {
  public:
    // What the scenario sets.
    bool opens_at_keep = true;
    bool offer_fails_after_emptying = false;
    int busy_restores = 0;              // restores that find the clipboard open elsewhere
    std::optional<int> app_reads_at;    // the application handles Ctrl+V then
    std::optional<int> others_copy_at;  // another program copies then
    int runs_until = 5000;              // the clock after the paste, for what comes late

    // What happened.
    Formats held = users_copy;
    Owner owner = Owner::User;
    int sequence = 1;
    std::optional<std::string> pasted;  // what the application pasted
    bool ctrl_v_pressed = false;
    int waited_ms = 0;
    Formats offered;  // the formats of the offer, the delayed text as "text" = "(delayed)"

    bool keep() override {
        if (!opens_at_keep) {
            return false;
        }
        kept_ = held;
        return true;
    }

    bool offer(std::u16string_view text) override {
        held.clear();
        owner = Owner::Us;
        offer_sequence_ = ++sequence;
        if (offer_fails_after_emptying) {
            return false;
        }
        held = exclusions;
        held["text"] = "(delayed)";
        offered = held;
        text_ = std::string(text.begin(), text.end());
        return true;
    }

    bool wait_read(int limit_ms) override {
        const bool read = run_until(limit_ms);
        waited_ms = now_;
        return read;
    }

    RestoreOutcome restore_if_ours() override {
        if (busy_restores > 0) {
            --busy_restores;
            return RestoreOutcome::Busy;
        }
        if (owner != Owner::Us || sequence != offer_sequence_) {
            kept_.clear();
            return RestoreOutcome::LeftTheirs;
        }
        held = kept_;
        ++sequence;
        kept_.clear();
        return RestoreOutcome::Restored;
    }

    // What comes after the paste returned.
    void finish() { run_until(runs_until); }

  private:
    // Moves the clock to `until` or to the application's reading of the delayed text, which it
    // tells. Windows renders a delayed format when it is read; a render changes nothing else.
    bool run_until(int until) {
        for (; now_ < until; ++now_) {
            if (others_copy_at == now_) {
                held = their_copy;
                owner = Owner::Them;
                ++sequence;
            }
            if (ctrl_v_pressed && app_reads_at == now_) {
                const auto text = held.find("text");
                pasted = text == held.end() ? "" : text->second;
                if (pasted == "(delayed)") {
                    pasted = text_;
                    held["text"] = text_;
                    ++now_;
                    return true;
                }
            }
        }
        return false;
    }

    Formats kept_;
    std::string text_;
    int offer_sequence_ = 0;
    int now_ = 0;
};

struct PasteCase {
    const char* what;
    std::optional<int> app_reads_at;
    std::optional<int> others_copy_at;
    PasteOutcome outcome;
    std::optional<std::string> pasted;
    Formats after;  // the clipboard once everything has happened
    int waited_ms;
};

TEST(ClipboardPaste, TheTextIsPastedAndTheClipboardIsTheUsersOrAnotherProgramsCopy) {
    const PasteCase cases[] = {
        {"the application reads at once: the text pasted, the user's clipboard back", 5,
         std::nullopt, PasteOutcome::Pasted, "viet", users_copy, 6},
        {"a lagging application within the limit: waited for, not guessed", 900, std::nullopt,
         PasteOutcome::Pasted, "viet", users_copy, 901},
        {"never read: the user's clipboard back at the limit", std::nullopt, std::nullopt,
         PasteOutcome::NotRead, std::nullopt, users_copy, paste_read_limit_ms},
        {"read after the limit: the application finds the user's clipboard, never ours", 1500,
         std::nullopt, PasteOutcome::NotRead, "user text", users_copy, paste_read_limit_ms},
        {"another program copies before the application reads: theirs stays", 300, 100,
         PasteOutcome::NotRead, "their text", their_copy, paste_read_limit_ms},
        {"another program copies after the paste: theirs stays", 5, 2000, PasteOutcome::Pasted,
         "viet", their_copy, 6},
    };
    for (const PasteCase& c : cases) {
        ClipboardSystem system;
        system.app_reads_at = c.app_reads_at;
        system.others_copy_at = c.others_copy_at;
        const PasteOutcome outcome =
            paste_through_clipboard(system, u"viet", [&system] { system.ctrl_v_pressed = true; });
        EXPECT_EQ(system.waited_ms, c.waited_ms) << c.what;
        system.finish();
        EXPECT_EQ(outcome, c.outcome) << c.what;
        EXPECT_EQ(system.pasted, c.pasted) << c.what;
        EXPECT_EQ(system.held, c.after) << c.what;
    }
}

TEST(ClipboardPaste, TheTextIsOfferedWithTheFormatsThatKeepItOutOfHistoryAndTheCloud) {
    ClipboardSystem system;
    system.app_reads_at = 5;
    paste_through_clipboard(system, u"viet", [&system] { system.ctrl_v_pressed = true; });
    Formats expected = exclusions;
    expected["text"] = "(delayed)";
    EXPECT_EQ(system.offered, expected);
}

TEST(ClipboardPaste, AClipboardThatCannotBeUsedIsLeftAsItWasAndNothingIsPressed) {
    ClipboardSystem closed;
    closed.opens_at_keep = false;
    EXPECT_EQ(paste_through_clipboard(closed, u"viet", [&closed] { closed.ctrl_v_pressed = true; }),
              PasteOutcome::NotOffered);
    EXPECT_FALSE(closed.ctrl_v_pressed);
    EXPECT_EQ(closed.held, users_copy);

    ClipboardSystem failing;
    failing.offer_fails_after_emptying = true;
    EXPECT_EQ(
        paste_through_clipboard(failing, u"viet", [&failing] { failing.ctrl_v_pressed = true; }),
        PasteOutcome::NotOffered);
    EXPECT_FALSE(failing.ctrl_v_pressed);
    EXPECT_EQ(failing.held, users_copy) << "emptied by the failed offer, and put back";
}

TEST(ClipboardPaste, AClipboardHeldOpenElsewhereIsTriedAgainBeforeGivingUp) {
    ClipboardSystem system;
    system.app_reads_at = 5;
    system.busy_restores = restore_attempts - 1;
    paste_through_clipboard(system, u"viet", [&system] { system.ctrl_v_pressed = true; });
    EXPECT_EQ(system.held, users_copy);
}

}  // namespace
}  // namespace hv::typer
