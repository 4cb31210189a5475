// Which way of sending each focused control gets, automatically or as the user chose.
#include <gtest/gtest.h>

#include <string>

#include "typer/send_way.h"

namespace hv::typer {
namespace {

// One row of the table: a label printed when the row fails, the focused control's window class,
// the executable of the app that owns it, and the way expected for them.
struct ControlCase {
    const char* what;
    std::u16string_view control_class;
    std::u16string_view app;
    SendWay way;
};

// Both the class and the app name are matched without regard to case (EDIT, Notepad.exe,
// MSRDC.EXE), and the class weighs first: an Edit inside mstsc.exe stays Fast, while a class that
// only begins like one (EditPlus) or an empty one falls to Standard with a 12 pause.
TEST(AutomaticSendWay, EachKindOfControlGetsTheWayItTakes) {
    const ControlCase cases[] = {
        {"Win32 edit control (Notepad's text, a dialog's field)",
         u"Edit",
         u"notepad.exe",
         {SendMode::Fast, 0}},
        {"edit control, class in capitals", u"EDIT", u"app.exe", {SendMode::Fast, 0}},
        {"rich edit 2.0 ANSI", u"RichEdit20A", u"app.exe", {SendMode::Fast, 0}},
        {"rich edit 2.0", u"RichEdit20W", u"wordpad.exe", {SendMode::Fast, 0}},
        {"rich edit 4.1 and later", u"RICHEDIT50W", u"app.exe", {SendMode::Fast, 0}},
        {"Windows 11 Notepad", u"RichEditD2DPT", u"Notepad.exe", {SendMode::Paced, 20}},
        {"remote desktop client", u"IHWindowClass", u"mstsc.exe", {SendMode::Paced, 50}},
        {"remote desktop app", u"RAIL_WINDOW", u"MSRDC.EXE", {SendMode::Paced, 50}},
        {"an edit control in the remote desktop client's own dialog",
         u"Edit",
         u"mstsc.exe",
         {SendMode::Fast, 0}},
        {"a browser", u"Chrome_RenderWidgetHostHWND", u"chrome.exe", {SendMode::Standard, 12}},
        {"a control of a class like an edit's", u"EditPlus", u"app.exe", {SendMode::Standard, 12}},
        {"no class known", u"", u"", {SendMode::Standard, 12}},
    };
    for (const ControlCase& c : cases) {
        EXPECT_EQ(automatic_send_way(c.control_class, c.app), c.way) << c.what;
    }
}

// The user's list is matched by app name without regard to case, so notepad.exe catches
// Notepad.exe and turns its Edit from Fast to Standard.
TEST(ChosenSendWay, TheUsersChoiceForTheAppComesBeforeTheTable) {
    const std::vector<AppSendMode> chosen = {{u"notepad.exe", SendMode::Standard},
                                             {u"zalo.exe", SendMode::Select},
                                             {u"mstsc.exe", SendMode::Paced}};
    EXPECT_EQ(chosen_send_way(chosen, u"Edit", u"Notepad.exe"), send_way(SendMode::Standard));
    EXPECT_EQ(chosen_send_way(chosen, u"Chrome_WidgetWin_1", u"zalo.exe"),
              send_way(SendMode::Select));
    // The user's paced is the way's own pause, not the table's for the app.
    EXPECT_EQ(chosen_send_way(chosen, u"IHWindowClass", u"mstsc.exe"),
              (SendWay{SendMode::Paced, 20}));
    // An app missing from the list falls back to the automatic table, here RichEdit20W giving Fast
    // with no pause.
    EXPECT_EQ(chosen_send_way(chosen, u"RichEdit20W", u"wordpad.exe"),
              (SendWay{SendMode::Fast, 0}));
}

}  // namespace
}  // namespace hv::typer
