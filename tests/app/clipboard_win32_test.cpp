// Writing a converted clipboard back under Wine's real clipboard: the conversion runs with the
// clipboard closed, so another program may copy something in the meantime.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/win32/clipboard.h"
#include "win32/clipboard_data.h"

namespace hv::app {
namespace {

// "Việt Nam" in VNI-Windows' bytes, read as Windows-1252 characters as the Unicode text holds them.
constexpr std::u16string_view vni_viet_nam = u"Vie\u00e4t Nam";

class ClipboardOwner {
  public:
    ClipboardOwner()
        : window_(CreateWindowExW(0, L"STATIC", L"clipboard test", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, nullptr, nullptr)) {}
    ~ClipboardOwner() { DestroyWindow(window_); }
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;
    HWND get() const { return window_; }

  private:
    HWND window_;
};

bool put_text(HWND owner, std::u16string_view text) {
    if (!OpenClipboard(owner)) {
        return false;
    }
    EmptyClipboard();
    const std::u16string terminated(text);
    const bool put = put_clipboard_memory(CF_UNICODETEXT, terminated.c_str(),
                                          (terminated.size() + 1) * sizeof(char16_t));
    CloseClipboard();
    return put;
}

std::optional<std::u16string> clipboard_text(HWND owner) {
    if (!OpenClipboard(owner)) {
        return std::nullopt;
    }
    std::optional<std::u16string> text;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* data = static_cast<const char16_t*>(GlobalLock(memory))) {
            text = std::u16string(data);
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

// VNI text on the clipboard, read and converted as the running program does, its result not yet
// written back.
class ClipboardWriteBack : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(put_text(owner.get(), vni_viet_nam));
        snapshot = read_clipboard(owner.get());
        ASSERT_TRUE(snapshot);
        result = convert_clipboard_contents(snapshot->contents, charset::Charset::Vni);
        ASSERT_EQ(result.status, ClipboardStatus::Converted);
    }

    const ClipboardOwner owner;
    std::optional<ClipboardSnapshot> snapshot;
    ClipboardResult result;
};

TEST_F(ClipboardWriteBack, ConvertsWhenNothingWasCopiedMeanwhile) {
    const ClipboardOutcome outcome = write_clipboard(owner.get(), *snapshot, result);
    EXPECT_TRUE(outcome.converted);
    EXPECT_EQ(clipboard_text(owner.get()), std::u16string(u"Việt Nam"));
}

// The user copied something newer while the old copy was being converted: writing the older
// copy back would lose the newer one.
TEST_F(ClipboardWriteBack, LeavesACopyMadeWhileConvertingAlone) {
    ASSERT_TRUE(put_text(owner.get(), u"copied meanwhile"));
    const ClipboardOutcome outcome = write_clipboard(owner.get(), *snapshot, result);
    EXPECT_FALSE(outcome.converted);
    EXPECT_NE(outcome.exit_code, 0);
    EXPECT_FALSE(outcome.message.empty());
    EXPECT_EQ(clipboard_text(owner.get()), std::u16string(u"copied meanwhile"));
}

}  // namespace
}  // namespace hv::app
