/*
 * Tests `save_shortcut` against a hand-built COM object that takes the place of a shell link and
 * records every value handed to it. `QueryInterface` gives out the property store and persist-file
 * views only while their flags are set, so a test can withhold either one and see how
 * `save_shortcut` carries on without it. After the call, each test reads the fields back: target,
 * working folder and description from the `IShellLinkW` setters, the identifier from `SetValue`
 * and `Commit`, and the destination from `Save`.
 */
#include "setup/win32/shortcut.h"

#include <gtest/gtest.h>
#include <propsys.h>

#include <optional>
#include <string>

namespace hv::setup {
namespace {

// A shell link object that records what it is given. Wine's own link object has no property
// store, so the identifier is checked here; the saved file itself is read back in the install
// test. Either of the two optional interfaces can be withheld.
class RecordingShellLink : public IShellLinkW, public IPropertyStore, public IPersistFile {
  public:
    // When false, `QueryInterface` refuses the property store or persist-file view with
    // `E_NOINTERFACE`; the shell link view is always given.
    bool offer_properties = true;
    bool offer_file = true;

    // The last strings given to `SetPath`, `SetWorkingDirectory` and `SetDescription`; they stay
    // empty if a setter is never called.
    std::wstring path, folder, description;
    std::optional<std::wstring> app_id;
    // Kept for any value type the accepted key arrives with, while `app_id` is filled only for
    // `VT_LPWSTR`, so a test can tell a missing identifier from one of the wrong type.
    VARTYPE app_id_type = VT_EMPTY;
    // True only when `Commit` runs after a string identifier was stored.
    bool committed = false;
    std::optional<std::wstring> saved_to;
    // The `BOOL` passed to `Save`, turned into a plain bool.
    bool remember = false;

    // IUnknown: the object lives on the test's stack.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        // `IUnknown` is answered with the `IShellLinkW` base, so every query for it yields the
        // same pointer.
        if (id == IID_IUnknown || id == IID_IShellLinkW) {
            *object = static_cast<IShellLinkW*>(this);
        } else if (id == IID_IPropertyStore && offer_properties) {
            *object = static_cast<IPropertyStore*>(this);
        } else if ((id == IID_IPersistFile || id == IID_IPersist) && offer_file) {
            *object = static_cast<IPersistFile*>(this);
        }
        // `*object` was cleared first, so a refused query also leaves the caller a null pointer.
        return *object != nullptr ? S_OK : E_NOINTERFACE;
    }
    // The counts are fixed and nothing is ever deleted, because the object lives on the test's
    // stack and must outlive every reference `save_shortcut` takes.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // IShellLinkW
    HRESULT STDMETHODCALLTYPE SetPath(LPCWSTR value) override { return keep(path, value); }
    HRESULT STDMETHODCALLTYPE SetWorkingDirectory(LPCWSTR value) override {
        return keep(folder, value);
    }
    HRESULT STDMETHODCALLTYPE SetDescription(LPCWSTR value) override {
        return keep(description, value);
    }
    HRESULT STDMETHODCALLTYPE GetPath(LPWSTR, int, WIN32_FIND_DATAW*, DWORD) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDList(PIDLIST_ABSOLUTE*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetIDList(PCIDLIST_ABSOLUTE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDescription(LPWSTR, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetWorkingDirectory(LPWSTR, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetArguments(LPWSTR, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetArguments(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetHotkey(WORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetHotkey(WORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetShowCmd(int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetShowCmd(int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIconLocation(LPWSTR, int, int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetIconLocation(LPCWSTR, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetRelativePath(LPCWSTR, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Resolve(HWND, DWORD) override { return E_NOTIMPL; }

    // IPropertyStore
    HRESULT STDMETHODCALLTYPE SetValue(REFPROPERTYKEY key, REFPROPVARIANT value) override {
        // Only the key named `app_user_model_id` is accepted; it is matched on both format id and
        // property id, and any other key gets `E_INVALIDARG`.
        const PROPERTYKEY app_user_model_id{
            {0x9F4C2855, 0x9F79, 0x4B39, {0xA8, 0xD0, 0xE1, 0xD4, 0x2D, 0xE1, 0xD5, 0xF3}}, 5};
        if (key.fmtid != app_user_model_id.fmtid || key.pid != app_user_model_id.pid) {
            return E_INVALIDARG;
        }
        app_id_type = value.vt;
        if (value.vt == VT_LPWSTR) {
            app_id = value.pwszVal;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Commit() override {
        // This is an assignment, so a `Commit` made with no string identifier stored reports
        // false.
        committed = app_id.has_value();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCount(DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAt(DWORD, PROPERTYKEY*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetValue(REFPROPERTYKEY, PROPVARIANT*) override { return E_NOTIMPL; }

    // IPersistFile
    HRESULT STDMETHODCALLTYPE Save(LPCOLESTR file, BOOL remember_file) override {
        saved_to = file;
        remember = remember_file != FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE IsDirty() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Load(LPCOLESTR, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SaveCompleted(LPCOLESTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }

  private:
    static HRESULT keep(std::wstring& field, LPCWSTR value) {
        field = value;
        return S_OK;
    }
};

// The target and shortcut paths are shared by all three tests.
constexpr wchar_t target[] = L"C:\\Program Files\\Halverin\\Halverin.exe";
constexpr wchar_t shortcut[] =
    L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Halverin.lnk";

TEST(StartMenuShortcut, CarriesTargetFolderDescriptionAndAppIdAndIsSaved) {
    RecordingShellLink link;
    save_shortcut(link, target, shortcut);
    EXPECT_EQ(link.path, target);
    // The expected folder is the target with its last component removed: `C:\Program
    // Files\Halverin\Halverin.exe` gives `C:\Program Files\Halverin`.
    EXPECT_EQ(link.folder, L"C:\\Program Files\\Halverin");
    EXPECT_EQ(link.description, L"Halverin - Vietnamese typing (Telex, VNI)");
    EXPECT_EQ(link.app_id_type, VT_LPWSTR);
    EXPECT_EQ(link.app_id, L"Edrinvale.Halverin");
    EXPECT_TRUE(link.committed);
    EXPECT_EQ(link.saved_to, shortcut);
    EXPECT_TRUE(link.remember);
}

// With the property store withheld, the shortcut must still be saved, just without any identifier.
TEST(StartMenuShortcut, WithoutAPropertyStoreItIsSavedWithoutTheIdentifier) {
    RecordingShellLink link;
    link.offer_properties = false;
    save_shortcut(link, target, shortcut);
    EXPECT_FALSE(link.app_id);
    EXPECT_EQ(link.saved_to, shortcut);
}

// With `IPersistFile` withheld, the identifier is still set on the store but nothing is written,
// so `saved_to` stays empty.
TEST(StartMenuShortcut, WithoutIPersistFileNothingIsSaved) {
    RecordingShellLink link;
    link.offer_file = false;
    save_shortcut(link, target, shortcut);
    EXPECT_EQ(link.app_id, L"Edrinvale.Halverin");
    EXPECT_FALSE(link.saved_to);
}

}  // namespace
}  // namespace hv::setup
