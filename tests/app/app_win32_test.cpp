// The shell's Windows side under Wine: the drawn tray icons, the executable's resources and the
// detection of the other typing program.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "resources/app_icon_picture.h"
#include "app/win32/unikey.h"
#include "app/win32/tray_icon.h"
#include "resources/tray_picture.h"
#include "win32/owned_handles.h"
#include "setup/product.h"

// Two levels make the build's HV_HALVERIN_EXE and HV_PROBE_EXE macros expand to their string
// literals before L is pasted on; with one level, L would be pasted onto the macro name itself.
#define HV_WIDE2(text) L##text
#define HV_WIDE(text) HV_WIDE2(text)

namespace hv::app {
namespace {

// Paths of the built executable and of the probe helper, which the build gives as narrow string
// literals.
const wchar_t* const halverin_exe = HV_WIDE(HV_HALVERIN_EXE);
const wchar_t* const probe_exe = HV_WIDE(HV_PROBE_EXE);

// The icon's colour pixels as blue, green, red, alpha, top row first.
std::vector<std::uint8_t> icon_pixels(HICON icon, int& size) {
    ICONINFO info{};
    // On failure the result is empty and size keeps whatever the caller set.
    if (!GetIconInfo(icon, &info)) {
        return {};
    }
    // GetIconInfo hands both bitmaps to the caller to delete; the mask is wrapped only so that it
    // gets freed.
    const OwnedBitmap colour(info.hbmColor);
    const OwnedBitmap mask(info.hbmMask);
    BITMAP bitmap{};
    GetObjectW(colour.get(), sizeof(bitmap), &bitmap);
    // The icon is taken as square: its width serves as both dimensions.
    size = bitmap.bmWidth;
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = size;
    // A negative height asks for a top-down bitmap, so row 0 of the buffer is the top row.
    header.bmiHeader.biHeight = -size;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    // Four bytes per pixel: a 16-pixel icon needs 1024 bytes.
    std::vector<std::uint8_t> pixels(std::size_t(size) * size * 4);
    const ScreenDc screen;
    // With 32 bits and BI_RGB, GetDIBits writes blue, green, red and alpha for each pixel; the
    // screen DC supplies the device context the call needs.
    GetDIBits(screen.get(), colour.get(), 0, size, pixels.data(), &header, DIB_RGB_COLORS);
    return pixels;
}

struct TrayIconCase {
    bool vietnamese;
    int size;
};

// Names a case in failure output, for example "V at 16 pixels".
void PrintTo(const TrayIconCase& c, std::ostream* os) {
    *os << (c.vietnamese ? "V" : "E") << " at " << c.size << " pixels";
}

class DrawnTrayIcon : public ::testing::TestWithParam<TrayIconCase> {};

TEST_P(DrawnTrayIcon, HasCutCornersTheStateColourAndADarkLetter) {
    const auto [vietnamese, s] = GetParam();
    const OwnedIcon icon(draw_tray_icon(vietnamese, s));
    ASSERT_TRUE(icon);
    int size = 0;
    const auto pixels = icon_pixels(icon.get(), size);
    ASSERT_EQ(size, s);
    const auto at = [&](int x, int y) { return &pixels[(std::size_t(y) * s + x) * 4]; };

    // from_corner counts the steps to the nearer of the top-left and bottom-right corners. At 16
    // pixels cut is 4: sums up to 2 must be transparent, sums from 4 on must be opaque, and 3, the
    // rim of the cut, is not checked.
    const int cut = s / 4;
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x) {
            const int from_corner = std::min(x + y, (s - 1 - x) + (s - 1 - y));
            if (from_corner <= cut - 2) {
                EXPECT_EQ(at(x, y)[3], 0) << x << "," << y;
            } else if (from_corner >= cut) {
                EXPECT_EQ(at(x, y)[3], 255) << x << "," << y;
            }
        }
    }
    // The background is checked at the other two corners and at edge midpoints, where no cut
    // reaches: at 16 pixels these are (15,0), (0,15), (8,0), (0,8) and (15,8).
    const icons::Rgb background =
        vietnamese ? icons::vietnamese_background : icons::english_background;
    // Along the uncut corners and edges the tag shows its background.
    for (const auto& [x, y] : {std::pair{s - 1, 0}, std::pair{0, s - 1}, std::pair{s / 2, 0},
                               std::pair{0, s / 2}, std::pair{s - 1, s / 2}}) {
        EXPECT_EQ(at(x, y)[0], background.blue) << x << "," << y;
        EXPECT_EQ(at(x, y)[1], background.green) << x << "," << y;
        EXPECT_EQ(at(x, y)[2], background.red) << x << "," << y;
    }
    // Wherever the font draws its strokes whole, the pixel has the letter colour; a bold
    // letter has such pixels at these sizes.
    int letter_pixels = 0;
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x) {
            const std::uint8_t* p = at(x, y);
            if (p[0] == icons::letter_colour.blue && p[1] == icons::letter_colour.green &&
                p[2] == icons::letter_colour.red) {
                ++letter_pixels;
                // Letter pixels must leave two columns clear on each side: at 16 pixels x runs
                // from 2 to 13.
                EXPECT_GT(x, 1);
                EXPECT_LT(x, s - 2);
            }
        }
    }
    EXPECT_GE(letter_pixels, 3);
}

// Four instances, which the lambda names V16, E16, V24 and E24.
INSTANTIATE_TEST_SUITE_P(Sizes, DrawnTrayIcon,
                         ::testing::Values(TrayIconCase{true, 16}, TrayIconCase{false, 16},
                                           TrayIconCase{true, 24}, TrayIconCase{false, 24}),
                         [](const auto& info) {
                             std::string name = info.param.vietnamese ? "V" : "E";
                             name += std::to_string(info.param.size);
                             return name;
                         });

// Loads the built executable as a resource image only, so none of its code runs; SetUp stops each
// test when the load failed, and TearDown frees the module.
class ExecutableResources : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(module_, nullptr) << "cannot load Halverin.exe"; }
    void TearDown() override {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }
    // The raw bytes of one resource, or an empty string when the executable has none of that type
    // and name.
    std::string resource(const wchar_t* type, const wchar_t* name) const {
        const HRSRC found = FindResourceW(module_, name, type);
        if (found == nullptr) {
            return {};
        }
        const HGLOBAL loaded = LoadResource(module_, found);
        const auto* data = static_cast<const char*>(LockResource(loaded));
        return std::string(data, SizeofResource(module_, found));
    }

    // Initialised when the fixture is constructed, before SetUp checks it.
    HMODULE module_ = LoadLibraryExW(halverin_exe, nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
};

#pragma pack(push, 2)
// Two-byte packing gives the 14-byte entry of a group-icon resource; with default alignment for
// the DWORD, the struct would be rounded up to 16 bytes.
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bit_count;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST_F(ExecutableResources, IconOneHoldsTheProgramsPictureInEightPngSizes) {
    const std::string group = resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1));
    ASSERT_GE(group.size(), 6u);
    // The 6-byte header ends with the entry count at offset 4.
    const WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
    ASSERT_EQ(count, 8);
    // Header plus entries and nothing more: 6 + 8 × 14 = 118 bytes.
    ASSERT_EQ(group.size(), 6 + count * sizeof(GroupIconEntry));
    const int sizes[8] = {16, 20, 24, 32, 40, 48, 64, 256};
    for (int i = 0; i < count; ++i) {
        GroupIconEntry entry;
        std::memcpy(&entry, group.data() + 6 + i * sizeof(entry), sizeof(entry));
        // A width byte of 0 stands for 256.
        const int size = entry.width == 0 ? 256 : entry.width;
        EXPECT_EQ(size, sizes[i]);
        EXPECT_EQ(entry.bit_count, 32);
        const std::string image = resource(RT_ICON, MAKEINTRESOURCEW(entry.id));
        ASSERT_EQ(image.size(), entry.bytes);
        // Each image must be stored as PNG, checked by its 8-byte signature.
        EXPECT_EQ(image.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8)) << size;

        // Decoded by Windows, the image is exactly the picture the build drew.
        const OwnedIcon icon(CreateIconFromResourceEx(
            reinterpret_cast<BYTE*>(const_cast<char*>(image.data())), DWORD(image.size()), TRUE,
            0x00030000, size, size, LR_DEFAULTCOLOR));
        ASSERT_TRUE(icon) << size;
        int decoded_size = 0;
        const auto pixels = icon_pixels(icon.get(), decoded_size);
        ASSERT_EQ(decoded_size, size);
        const auto expected = icons::draw_app_icon_picture(size);
        int differing = 0;
        // Opaque pixels must match in all four bytes; for any other pixel only the alpha byte is
        // compared, because c then starts at 3.
        for (std::size_t p = 0; p < expected.size(); p += 4) {
            const bool opaque = expected[p + 3] == 255;
            for (std::size_t c = opaque ? 0 : 3; c < 4; ++c) {
                differing += pixels[p + c] != expected[p + c];
            }
        }
        EXPECT_EQ(differing, 0) << size;
    }
}

std::wstring version_string(const std::vector<char>& block, const wchar_t* name) {
    // The string block 040904B0 pairs language 0x0409 with code page 0x04B0, which is the 1200
    // that the Translation check below expects.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    // Empty when the value is absent or has zero length.
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) {
        return {};
    }
    return static_cast<const wchar_t*>(value);
}

// The version resource of the built file carries the version the setup dialog and the Uninstall
// entry show, in its texts and in its binary fields.
TEST(ExecutableVersion, NamesProductCompanyAndTheSetupsVersion) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(halverin_exe, &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(halverin_exe, 0, size, block.data()));
    const std::wstring version(setup::product_version.begin(), setup::product_version.end());
    // Pins the product version, so the resource checks below compare against a known text.
    EXPECT_EQ(version, L"0.2.0");
    EXPECT_EQ(version_string(block, L"FileDescription"), L"Halverin");
    EXPECT_EQ(version_string(block, L"ProductName"), L"Halverin");
    EXPECT_EQ(version_string(block, L"FileVersion"), version);
    EXPECT_EQ(version_string(block, L"ProductVersion"), version);
    EXPECT_EQ(version_string(block, L"CompanyName"), L"Edrinvale");

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixed_length = 0;
    ASSERT_TRUE(
        VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixed_length));
    ASSERT_GE(fixed_length, sizeof(VS_FIXEDFILEINFO));
    // Rebuilds major.minor.build from the fixed fields: for 0.2.0 the high word of MS is 0, its
    // low word is 2 and the high word of LS is 0; the fourth part must be 0.
    const auto spelled = [](DWORD high, DWORD low) {
        return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." +
               std::to_wstring(HIWORD(low));
    };
    EXPECT_EQ(spelled(fixed->dwFileVersionMS, fixed->dwFileVersionLS), version);
    EXPECT_EQ(spelled(fixed->dwProductVersionMS, fixed->dwProductVersionLS), version);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), 0);

    struct Translation {
        WORD language;
        WORD code_page;
    };
    Translation* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    ASSERT_GE(length, sizeof(Translation));
    EXPECT_EQ(translation->language, 0x0409);
    EXPECT_EQ(translation->code_page, 1200);
}

// Each fragment is searched as a substring, so only these texts are required, not their order or
// layout.
TEST_F(ExecutableResources, ManifestAsksForNoElevationCommonControlsAndPerMonitorDpi) {
    const std::string manifest = resource(RT_MANIFEST, MAKEINTRESOURCEW(1));
    for (const char* part :
         {"name=\"Halverin.App\"", "processorArchitecture=\"amd64\"",
          "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
          "level=\"asInvoker\" uiAccess=\"false\"", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
          ">true/pm<", ">PerMonitorV2<"}) {
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    }
}

// Starts a copy of the probe under another file name; it sleeps until it is ended.
class RenamedProcess {
  public:
    // A failed copy shows only as started() being false, because CreateProcessW then finds no
    // file.
    explicit RenamedProcess(const std::wstring& file_name) {
        wchar_t folder[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, folder);
        path_ = std::wstring(folder) + file_name;
        CopyFileW(probe_exe, path_.c_str(), FALSE);
        // The command line is a writable string because CreateProcessW may change its buffer.
        std::wstring line = L"\"" + path_ + L"\" sleep 60000";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        started_ = CreateProcessW(path_.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process_);
    }
    // Waits up to five seconds for the ended process, so the file is no longer in use when it is
    // deleted.
    ~RenamedProcess() {
        if (started_) {
            TerminateProcess(process_.hProcess, 0);
            WaitForSingleObject(process_.hProcess, 5000);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        DeleteFileW(path_.c_str());
    }
    bool started() const { return started_; }

  private:
    std::wstring path_;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

TEST(UnikeyDetection, MatchesEitherExecutableNameInAnyCaseButNothingLonger) {
    // The checks before and after the loop show that nothing matches while no copy runs, so each
    // case's result comes from its own process, which ends with its iteration.
    EXPECT_FALSE(is_unikey_running());
    struct Case {
        const wchar_t* name;
        bool detected;
    };
    // Only the two exact file names count, in any letter case; a suffix, an extra digit or a
    // prefix does not.
    for (const Case c :
         {Case{L"UNIKEYNT.EXE", true}, Case{L"unikey.exe", true}, Case{L"UniKeyNT.exe.bak", false},
          Case{L"UniKeyNT2.exe", false}, Case{L"MyUniKey.exe", false}}) {
        const RenamedProcess process(c.name);
        ASSERT_TRUE(process.started());
        EXPECT_EQ(is_unikey_running(), c.detected);
    }
    EXPECT_FALSE(is_unikey_running());
}

}  // namespace
}  // namespace hv::app
