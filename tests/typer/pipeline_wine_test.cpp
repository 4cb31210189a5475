// The real pipeline under Windows (Wine in CI): keys sent with SendInput, like another
// program's or the keyboard's, are typed into a real EDIT control, which is read back.
#include <windows.h>
#include <tlhelp32.h>
#include <wtsapi32.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/composer.h"
#include "typer/win32/pipeline_test_seam.h"
#include "typer/win32/typer.h"
#include "typer/win32/process_queries.h"
#include "win32/owned_handles.h"

namespace hv::typer {
namespace {

struct Received {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    bool operator==(const Received&) const = default;
};

constexpr UINT switch_toggled_message = WM_APP + 1;
constexpr UINT key_captured_message = WM_APP + 4;

// The pipeline's notices, posted from the hook thread to the test window as a program would.
class WindowNotices final : public PipelineNotices {
  public:
    HWND window = nullptr;
    void switch_toggled(bool enabled, std::u16string_view) override {
        PostMessageW(window, switch_toggled_message, enabled ? 1 : 0, 0);
    }
    void typing_restored(bool) override {}
    void key_captured(std::uint32_t mods, std::uint32_t vk) override {
        PostMessageW(window, key_captured_message, mods, vk);
    }
    void app_changed() override {}
};

WindowNotices notices;

// The notices the test window received.
std::vector<Received> received;

LRESULT CALLBACK test_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == switch_toggled_message || message == key_captured_message) {
        received.push_back({message, wparam, lparam});
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

int own_thread_count() {
    const OwnedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more;
         more = Thread32Next(snapshot.get(), &entry)) {
        count += entry.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    }
    return count;
}

INPUT key(WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// The key presses that type ASCII letters, digits and spaces on a US keyboard.
std::vector<INPUT> presses(const std::string& text) {
    std::vector<INPUT> inputs;
    for (char c : text) {
        const bool capital = c >= 'A' && c <= 'Z';
        const WORD vk = (c >= 'a' && c <= 'z') ? WORD(c - 32) : WORD(c);
        if (capital) {
            inputs.push_back(key(VK_LSHIFT, false));
        }
        inputs.push_back(key(vk, false));
        inputs.push_back(key(vk, true));
        if (capital) {
            inputs.push_back(key(VK_LSHIFT, true));
        }
    }
    return inputs;
}

// What the engine shows for Telex words typed one after another, each ended by a space.
std::u16string predicted(const std::vector<std::string>& words) {
    engine::Composer composer;
    const Settings defaults;
    composer.auto_restore = defaults.auto_restore;
    std::u16string shown;
    for (const std::string& word : words) {
        composer.reset();
        for (char c : word) {
            composer.push_key(static_cast<char16_t>(c));
        }
        shown += composer.final_text() + u" ";
    }
    return shown;
}

class PipelineTest : public ::testing::Test {
  protected:
    // One window for all the tests: without a window manager, Wine takes seconds to destroy a
    // window that had the focus.
    static inline HWND window = nullptr;
    static inline HWND edit = nullptr;

    static void SetUpTestSuite() {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = test_window_proc;
        window_class.hInstance = instance;
        window_class.lpszClassName = L"HalverinPipelineTest";
        RegisterClassW(&window_class);
        window = CreateWindowExW(0, L"HalverinPipelineTest", L"Pipeline test",
                                 WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 900, 200, nullptr,
                                 nullptr, instance, nullptr);
        edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                               10, 10, 860, 30, window, nullptr, instance, nullptr);
        SendMessageW(edit, EM_SETLIMITTEXT, 100000, 0);
    }

    static void TearDownTestSuite() { DestroyWindow(window); }

    void SetUp() override {
        ASSERT_NE(window, nullptr);
        ASSERT_NE(edit, nullptr);
        SetWindowTextW(edit, L"");
        SetForegroundWindow(window);
        SetFocus(edit);
        pump(100);
        received.clear();
    }

    void TearDown() override { stop(); }

    void start_typing(InputMethod method) {
        Settings settings;
        settings.method = method;
        notices.window = window;
        ASSERT_TRUE(start(notices, settings));
    }

    // Starts typing Telex with the pipeline's log in a new temporary file of this name, and
    // returns the file's path.
    std::wstring start_typing_with_log(const wchar_t* file_name) {
        wchar_t directory[MAX_PATH];
        GetTempPathW(MAX_PATH, directory);
        const std::wstring path = std::wstring(directory) + file_name;
        DeleteFileW(path.c_str());
        SetEnvironmentVariableW(L"HALVERIN_TYPER_LOG", path.c_str());
        start_typing(InputMethod::Telex);
        SetEnvironmentVariableW(L"HALVERIN_TYPER_LOG", nullptr);
        return path;
    }

    // Dispatches the window's messages for a while.
    static void pump(DWORD milliseconds) {
        const ULONGLONG end = GetTickCount64() + milliseconds;
        while (GetTickCount64() < end) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            Sleep(5);
        }
    }

    std::u16string shown() const {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), int(text.size()))));
        return std::u16string(text.begin(), text.end());
    }

    static void send(std::vector<INPUT> inputs) {
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    }

    // Types the keys as fast as SendInput takes them, then waits until the box shows the
    // expected text or stays unchanged for a second.
    std::u16string type(const std::string& keys, const std::u16string& expected) {
        send(presses(keys));
        std::u16string last;
        ULONGLONG changed = GetTickCount64();
        while (GetTickCount64() - changed < 1000) {
            pump(20);
            const std::u16string now = shown();
            if (now == expected) {
                return now;
            }
            if (now != last) {
                last = now;
                changed = GetTickCount64();
            }
        }
        return last;
    }
};

TEST_F(PipelineTest, TelexWordIsTypedInVietnamese) {
    start_typing(InputMethod::Telex);
    EXPECT_EQ(type("vieetj ", u"việt "), u"việt ");
}

TEST_F(PipelineTest, VniWordWithCapitalIsTypedInVietnamese) {
    start_typing(InputMethod::VNI);
    EXPECT_EQ(type("Vie6t5 ", u"Việt "), u"Việt ");
}

TEST_F(PipelineTest, WordThatIsNotVietnameseIsShownAsTyped) {
    start_typing(InputMethod::Telex);
    EXPECT_EQ(type("tesst ", u"test "), u"test ");
}

TEST_F(PipelineTest, LongFastTextLosesDuplicatesAndReordersNothing) {
    const std::vector<std::string> vocabulary = {
        "vieetj", "nam",      "tooi",    "ddi",   "hocj",   "tieengs", "chaof",
        "banj",   "nguwowif", "khoong",  "test",  "ddeeps", "quas",    "thuowr",
        "hoaf",   "xin",      "muwowif", "tesst", "trowif", "ddaau"};
    std::vector<std::string> words;
    std::string keys;
    for (std::size_t i = 0; keys.size() < 2000; ++i) {
        words.push_back(vocabulary[(i * 7) % vocabulary.size()]);
        keys += words.back() + " ";
    }
    start_typing(InputMethod::Telex);
    const std::u16string expected = predicted(words);
    EXPECT_EQ(type(keys, expected), expected);
}

TEST_F(PipelineTest, StopEndsTheThreeThreads) {
    const int before = own_thread_count();
    start_typing(InputMethod::Telex);
    EXPECT_EQ(own_thread_count(), before + 3);
    stop();
    EXPECT_EQ(own_thread_count(), before);
}

TEST_F(PipelineTest, SettingsHandedOverApplyFromTheNextKey) {
    start_typing(InputMethod::Telex);
    Settings vni;
    vni.method = InputMethod::VNI;
    apply_settings(vni);
    EXPECT_EQ(type("a1 ", u"á "), u"á ");
}

TEST_F(PipelineTest, CtrlShiftReportsTheSwitchToTheMainWindow) {
    start_typing(InputMethod::Telex);
    send({key(VK_LCONTROL, false), key(VK_LSHIFT, false), key(VK_LCONTROL, true),
          key(VK_LSHIFT, true)});
    pump(300);
    const std::vector<Received> expected = {{switch_toggled_message, 0, 0}};
    EXPECT_EQ(received, expected);
    EXPECT_EQ(type("vieetj ", u"vieetj "), u"vieetj ");  // typing is off now
}

TEST_F(PipelineTest, CapturedCombinationIsReportedAndNeverTyped) {
    start_typing(InputMethod::Telex);
    begin_key_capture();
    send({key(VK_LCONTROL, false), key(VK_LMENU, false), key('V', false), key('V', true),
          key(VK_LMENU, true), key(VK_LCONTROL, true)});
    pump(300);
    const std::vector<Received> expected = {{key_captured_message, ModCtrl | ModAlt, 'V'}};
    EXPECT_EQ(received, expected);
    EXPECT_EQ(type("as", u"á"), u"á");
}

// What the log holds so far.
std::string read_log(const std::wstring& path) {
    std::ifstream file{std::filesystem::path(path)};
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// The lines of the log without their tick counts.
std::vector<std::string> log_lines(const std::wstring& path) {
    std::vector<std::string> lines;
    std::istringstream log(read_log(path));
    for (std::string line; std::getline(log, line);) {
        lines.push_back(line.substr(line.find(' ') + 1));
    }
    return lines;
}

bool has_line_starting(const std::vector<std::string>& lines, std::string_view start) {
    for (const std::string& line : lines) {
        if (line.rfind(start, 0) == 0) {
            return true;
        }
    }
    return false;
}

TEST_F(PipelineTest, LogRecordsKeysWithModifiersWhenAsked) {
    const std::wstring path = start_typing_with_log(L"halverin-typer-test.log");
    type("ab", u"ab");
    send({key(VK_LCONTROL, false), key('C', false), key('C', true), key(VK_LCONTROL, true)});
    pump(300);
    stop();

    const std::string log = read_log(path);
    ASSERT_NE(log.find(' '), std::string::npos) << log;
    EXPECT_EQ(log.substr(log.find(' ')), " down vk=43 mods=1 switch=0 enabled=1\n");
    DeleteFileW(path.c_str());
}

TEST_F(PipelineTest, HooksThatWindowsRemovedAreInstalledAgainWithoutSendingAKey) {
    const std::wstring path = start_typing_with_log(L"halverin-hooks-test.log");
    EXPECT_EQ(type("ddaay ", u"đây "), u"đây ");

    testing::remove_hooks();
    pump(100);
    SetWindowTextW(edit, L"");
    // No hook sees this key: it reaches the box as it is, and tells the watcher.
    EXPECT_EQ(type("dd", u"dd"), u"dd");
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (read_log(path).find("HOOKS") == std::string::npos && GetTickCount64() < deadline) {
        pump(50);
    }
    EXPECT_EQ(shown(), u"dd");  // the program sent nothing to find out
    SetWindowTextW(edit, L"");
    EXPECT_EQ(type("ddaay ", u"đây "), u"đây ");
    stop();

    // Why, then what: the watcher's finding, the hook thread's reinstall, once.
    const std::vector<std::string> lines = log_lines(path);
    ASSERT_GE(lines.size(), 2u) << read_log(path);
    EXPECT_EQ(lines[0].rfind("HOOKS lost: input unseen for ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" ms, installing them again"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "HOOKS reinstalled keyboard=1 mouse=1");
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], "HOOKS see input again");
    }
    DeleteFileW(path.c_str());
}

// Wine has no lock screen: the test hands the hook thread's session window the notifications
// Windows sends it at Win+L and at the unlock. While the session is locked, the keys the hooks
// miss are no sign that they are gone; once it is unlocked, new keys they miss are.
TEST_F(PipelineTest, NoReinstallWhileTheSessionIsLockedOnlyAfterTheUnlock) {
    const std::wstring path = start_typing_with_log(L"halverin-session-test.log");
    const HWND session_window =
        FindWindowExW(HWND_MESSAGE, nullptr, L"HalverinSessionWatch", nullptr);
    ASSERT_NE(session_window, nullptr) << "the hook thread watches the session";

    SendMessageW(session_window, WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 0);
    testing::remove_hooks();
    pump(100);
    EXPECT_EQ(type("dd", u"dd"), u"dd");  // typed where no hook of ours can see it
    pump(2500);
    std::vector<std::string> lines = log_lines(path);
    EXPECT_FALSE(has_line_starting(lines, "HOOKS lost")) << read_log(path);
    EXPECT_TRUE(has_line_starting(lines, "HOOKS not watched while the session is locked"))
        << read_log(path);

    SendMessageW(session_window, WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 0);
    pump(1500);
    lines = log_lines(path);
    EXPECT_FALSE(has_line_starting(lines, "HOOKS lost")) << "the keys typed while locked count";
    EXPECT_TRUE(has_line_starting(lines, "SESSION unlocked: held keys forgotten"))
        << read_log(path);

    SetWindowTextW(edit, L"");
    EXPECT_EQ(type("dd", u"dd"), u"dd");
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (!has_line_starting(log_lines(path), "HOOKS reinstalled") &&
           GetTickCount64() < deadline) {
        pump(50);
    }
    SetWindowTextW(edit, L"");
    EXPECT_EQ(type("ddaay ", u"đây "), u"đây ");
    stop();
    EXPECT_TRUE(has_line_starting(log_lines(path), "HOOKS lost")) << read_log(path);
    DeleteFileW(path.c_str());
}

TEST(ProcessQueries, NameAndElevationOfProcesses) {
    EXPECT_EQ(process_file_name(GetCurrentProcessId()), u"typer_pipeline_test.exe");
    const std::uint32_t no_process = 0xFFFFFFF0;
    EXPECT_EQ(process_file_name(no_process), u"");
    EXPECT_TRUE(is_process_elevated(no_process));  // what cannot be queried is left alone
    EXPECT_EQ(window_process_id(nullptr), 0u);
}

}  // namespace
}  // namespace hv::typer
