// The test box's accessible object as a reader in our own process gets it: Windows' object for an
// EDIT, one COM object whatever interface it is reached through, named after the page's heading
// and following the page when the name changes.

#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <gtest/gtest.h>

#include <string>

#include "ui/layout.h"
#include "ui/win32/accessible_window.h"
#include "ui/win32/system_libraries.h"
#include "ui/win32/test_box.h"

namespace hv::ui {
namespace {

using Microsoft::WRL::ComPtr;

// A page showing only the test box, under a name the test chooses.
class BoxPage final : public AccessibleWindowSource {
  public:
    explicit BoxPage(HWND parent) : parent_(parent) {}

    AccessibleTree current_tree() override {
        AccessibleItem box;
        box.part = TestBox;
        box.role = AccessibleRole::EditableText;
        box.name = name;
        box.focusable = true;
        AccessibleTree tree;
        tree.items.push_back(box);
        tree.window_children = 1;
        return tree;
    }
    HWND window() override { return parent_; }
    HWND test_box() override { return box; }
    float scale() override { return 1.0f; }
    void click(int) override {}
    void focus(int) override {}

    std::u16string name = u"Try typing here";
    HWND box = nullptr;

  private:
    HWND parent_;
};

class TestBoxObject : public testing::Test {
  protected:
    void SetUp() override {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        parent_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 960, 700, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(parent_, nullptr);
        edit_.create(parent_, 1.0f);
        page_ = std::make_unique<BoxPage>(parent_);
        page_->box = edit_.handle();
        readers_ = std::make_unique<AccessibleWindow>(*page_);
        readers_->name_test_box(edit_.handle());
    }
    void TearDown() override {
        readers_.reset();
        DestroyWindow(parent_);
        edit_.destroyed();
        CoUninitialize();
    }

    ComPtr<IAccessible> box_object() {
        ComPtr<IAccessible> object;
        const auto from_window = system_libraries().accessible_object_from_window;
        EXPECT_NE(from_window, nullptr);
        if (from_window) {
            EXPECT_HRESULT_SUCCEEDED(from_window(edit_.handle(), static_cast<DWORD>(OBJID_CLIENT),
                                                 __uuidof(IAccessible), &object));
        }
        return object;
    }

    static std::wstring name_of(IAccessible* object) {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        object->get_accName(self, &name);
        std::wstring text = name ? std::wstring(name, SysStringLen(name)) : std::wstring();
        SysFreeString(name);
        return text;
    }

    HWND parent_ = nullptr;
    TestBoxEdit edit_;
    std::unique_ptr<BoxPage> page_;
    std::unique_ptr<AccessibleWindow> readers_;
};

// COM's rule of identity: every interface of an object answers IUnknown with the same pointer, and
// asking any of them for IAccessible reaches the same, named, object. Marshaling to a reader's
// process asks through these paths.
TEST_F(TestBoxObject, IsOneObjectThroughEveryInterface) {
    const ComPtr<IAccessible> object = box_object();
    ASSERT_TRUE(object);
    ComPtr<IUnknown> identity;
    ASSERT_HRESULT_SUCCEEDED(object.As(&identity));

    const struct {
        const char* name;
        IID iid;
        bool required;
    } interfaces[] = {
        {"IUnknown", __uuidof(IUnknown), true},
        {"IDispatch", __uuidof(IDispatch), true},
        {"IAccessible", __uuidof(IAccessible), true},
        // Windows' and Wine's standard objects both offer the window they stand for.
        {"IOleWindow", __uuidof(IOleWindow), true},
        {"IEnumVARIANT", __uuidof(IEnumVARIANT), false},
    };
    for (const auto& i : interfaces) {
        SCOPED_TRACE(i.name);
        ComPtr<IUnknown> through;
        const HRESULT got = object->QueryInterface(i.iid, &through);
        if (!i.required && got == E_NOINTERFACE) {
            continue;
        }
        ASSERT_HRESULT_SUCCEEDED(got);
        ComPtr<IUnknown> back;
        ASSERT_HRESULT_SUCCEEDED(through.As(&back));
        EXPECT_EQ(back.Get(), identity.Get());
        ComPtr<IAccessible> accessible;
        ASSERT_HRESULT_SUCCEEDED(through.As(&accessible));
        EXPECT_EQ(name_of(accessible.Get()), L"Try typing here");
    }
}

// The name follows the page's heading, in whatever language the page is shown.
TEST_F(TestBoxObject, TakesItsNameFromThePage) {
    EXPECT_EQ(name_of(box_object().Get()), L"Try typing here");
    page_->name = u"Gõ thử ở đây";
    readers_->announce_changes();
    EXPECT_EQ(name_of(box_object().Get()), L"Gõ thử ở đây");
    page_->name = u"ここで入力を試す";
    readers_->announce_changes();
    EXPECT_EQ(name_of(box_object().Get()), L"ここで入力を試す");
}

}  // namespace
}  // namespace hv::ui
