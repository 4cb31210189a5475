/*
 * Builds the tray tooltip from the on/off state and the input method, cut to max_tooltip_length
 * code units so a long translated word cannot make it longer.
 */
#include "app/tray_tooltip.h"

#include "ui/ui_text.h"

namespace hv::app {

std::u16string tray_tooltip(const Settings& settings) {
    std::u16string tip = u"Halverin \u2014 ";
    tip += ui_text(settings.enabled ? TextId::Vietnamese : TextId::TrayTipEnglishOff);
    tip += u" \u00B7 ";
    tip += settings.method == InputMethod::Telex ? u"Telex" : u"VNI";
    if (tip.size() > max_tooltip_length) {
        tip.resize(max_tooltip_length);
    }
    return tip;
}

}  // namespace hv::app
