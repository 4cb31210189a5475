/*
 * Fills a shell link object the caller created with the target, the target's folder as working
 * directory, the description and the AppUserModelID property, then saves it as a shortcut file; a
 * failed COM step only skips its own part.
 */
#include "setup/win32/shortcut.h"

#include <propsys.h>
#include <propvarutil.h>
#include <wrl/client.h>

#include "setup/install_layout.h"
#include "setup/product.h"
#include "setup/win32/setup.h"
#include "win32/wide_text.h"

using Microsoft::WRL::ComPtr;

namespace hv::setup {

namespace {

// System.AppUserModel.ID, the identifier the shortcut shares with the running program's windows.
constexpr PROPERTYKEY app_user_model_id_key{
    {0x9F4C2855, 0x9F79, 0x4B39, {0xA8, 0xD0, 0xE1, 0xD4, 0x2D, 0xE1, 0xD5, 0xF3}}, 5};

}  // namespace

void save_shortcut(IShellLinkW& link, const std::wstring& target, const std::wstring& shortcut) {
    link.SetPath(target.c_str());
    link.SetWorkingDirectory(parent_directory(target).c_str());
    link.SetDescription(wide(shortcut_description).c_str());

    ComPtr<IPropertyStore> properties;
    if (SUCCEEDED(link.QueryInterface(IID_PPV_ARGS(&properties)))) {
        PROPVARIANT id;
        // Cleared after Commit, so the string the PROPVARIANT holds is freed once the store has
        // used it.
        if (SUCCEEDED(InitPropVariantFromString(wide(app_user_model_id).c_str(), &id))) {
            properties->SetValue(app_user_model_id_key, id);
            properties->Commit();
            PropVariantClear(&id);
        }
    }
    ComPtr<IPersistFile> file;
    if (SUCCEEDED(link.QueryInterface(IID_PPV_ARGS(&file)))) {
        // TRUE makes the saved path the link's current file.
        file->Save(shortcut.c_str(), TRUE);
    }
}

}  // namespace hv::setup
