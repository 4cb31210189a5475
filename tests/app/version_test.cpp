#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "resources/version.h"
#include "setup/product.h"

namespace hv {
namespace {

// The version resource and the setup program (dialog title, Uninstall entry) show one version.
TEST(ProductVersion, ResourceAndSetupAgree) {
    EXPECT_EQ(std::u16string_view(u"" HV_VERSION_TEXT), setup::product_version);
    // The numbers of the binary version fields spell the same text.
    const std::string numbers = std::to_string(HV_VERSION_MAJOR) + "." +
                                std::to_string(HV_VERSION_MINOR) + "." +
                                std::to_string(HV_VERSION_PATCH);
    EXPECT_EQ(numbers, HV_VERSION_TEXT);
}

}  // namespace
}  // namespace hv
