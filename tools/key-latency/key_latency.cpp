// Measures key-to-screen time in Notepad: presses each key of a script with SendInput (unmarked,
// so Halverin decides it as a typed key), then reads Notepad's edit box until it shows the text
// expected after that key, and records the time from the press to that moment. Keys whose text
// erases something (a correction) and keys that only add are counted apart; the figures are
// printed per kind. It asserts nothing: tools/measure-key-latency runs it.
//
// usage: halverin-key-latency SCRIPT ROUNDS [PACE_MS] [burst]
// SCRIPT: UTF-8 lines "KEY<TAB>TEXT", KEY one ASCII character, TEXT what Notepad holds after it,
// starting from an empty Notepad. Every round empties Notepad and types the whole script, with
// PACE_MS (80 unless given) between keys. With "burst" the keys go one after the other without
// waiting for the screen, and what is timed is the last key to the whole text shown.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Step {
    char key = 0;
    std::wstring text;
    bool erases = false;
};

std::wstring wide(const std::string& utf8) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

bool read_script(const wchar_t* path, std::vector<Step>& steps) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    std::wstring before;
    while (std::getline(file, line)) {
        if (line.size() < 2 || line[1] != '\t') {
            return false;
        }
        Step step;
        step.key = line[0];
        step.text = wide(line.substr(2));
        step.erases = step.text.compare(0, before.size(), before) != 0;
        before = step.text;
        steps.push_back(step);
    }
    return !steps.empty();
}

bool read_text(HWND edit, std::wstring& text) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
        return false;
    }
    text.assign(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 2000, &copied)) {
        return false;
    }
    text.resize(copied);
    return true;
}

void press(char key) {
    const SHORT vk = VkKeyScanW(static_cast<wchar_t>(key));
    const auto code = static_cast<WORD>(vk & 0xFF);
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC));
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto rank =
        static_cast<std::size_t>(p / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

void print(const char* kind, const std::vector<double>& ms) {
    if (ms.empty()) {
        std::printf("%-24s none\n", kind);
        return;
    }
    std::printf("%-24s %5zu keys  p50 %6.1f ms  p90 %6.1f ms  p99 %6.1f ms  max %6.1f ms\n", kind,
                ms.size(), percentile(ms, 50), percentile(ms, 90), percentile(ms, 99),
                percentile(ms, 100));
}

}  // namespace

double elapsed_ms(const LARGE_INTEGER& from, const LARGE_INTEGER& frequency) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

// Presses every key of the script at the pace, then waits for Notepad to show the script's last
// text; prints the time the keys took and the time from the last key to that text.
int time_burst(HWND edit, const std::vector<Step>& steps, int rounds, int pace_ms) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::wstring text;
    for (int round = 0; round < rounds; ++round) {
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        Sleep(500);
        LARGE_INTEGER first;
        QueryPerformanceCounter(&first);
        for (const Step& step : steps) {
            press(step.key);
            if (pace_ms > 0) {
                Sleep(static_cast<DWORD>(pace_ms));
            }
        }
        const double typing = elapsed_ms(first, frequency);
        LARGE_INTEGER last;
        QueryPerformanceCounter(&last);
        while (!(read_text(edit, text) && text == steps.back().text)) {
            if (elapsed_ms(last, frequency) > 120000) {
                std::fprintf(stderr, "burst %d: Notepad shows [%s], not [%s]\n", round + 1,
                             utf8(text).c_str(), utf8(steps.back().text).c_str());
                return 1;
            }
            Sleep(5);
        }
        const double shown = elapsed_ms(last, frequency);
        std::printf(
            "burst of %zu keys typed in %.2f s, fully shown %.2f s after the last key "
            "(%.0f keys/s from the first key)\n",
            steps.size(), typing / 1000.0, shown / 1000.0,
            1000.0 * static_cast<double>(steps.size()) / (typing + shown));
    }
    return 0;
}

int wmain(int argc, wchar_t** argv) {
    std::vector<Step> steps;
    if (argc < 3 || argc > 5 || !read_script(argv[1], steps)) {
        std::fputs("usage: halverin-key-latency SCRIPT ROUNDS [PACE_MS] [burst]\n", stderr);
        return 2;
    }
    const int rounds = _wtoi(argv[2]);
    const int pace_ms = argc >= 4 ? _wtoi(argv[3]) : 80;
    const bool burst = argc == 5 && std::wstring(argv[4]) == L"burst";
    const HWND notepad = FindWindowW(L"Notepad", nullptr);
    const HWND edit = notepad ? FindWindowExW(notepad, nullptr, L"Edit", nullptr) : nullptr;
    if (edit == nullptr) {
        std::fputs("no Notepad\n", stderr);
        return 1;
    }
    if (burst) {
        return time_burst(edit, steps, rounds, pace_ms);
    }
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> erasing;
    std::vector<double> adding;
    std::wstring text;
    for (int round = 0; round < rounds; ++round) {
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        for (const Step& step : steps) {
            // A person's pace: the worker is idle again before the next key.
            Sleep(static_cast<DWORD>(pace_ms));
            LARGE_INTEGER start;
            QueryPerformanceCounter(&start);
            press(step.key);
            for (;;) {
                if (read_text(edit, text) && text == step.text) {
                    break;
                }
                LARGE_INTEGER now;
                QueryPerformanceCounter(&now);
                if (now.QuadPart - start.QuadPart > frequency.QuadPart * 3) {
                    std::fprintf(stderr, "key '%c' in round %d: Notepad shows [%s], not [%s]\n",
                                 step.key, round + 1, utf8(text).c_str(), utf8(step.text).c_str());
                    return 1;
                }
                Sleep(1);
            }
            LARGE_INTEGER end;
            QueryPerformanceCounter(&end);
            const double ms = 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                              static_cast<double>(frequency.QuadPart);
            (step.erases ? erasing : adding).push_back(ms);
        }
    }
    print("keys that correct:", erasing);
    print("keys that only add:", adding);
    return 0;
}
