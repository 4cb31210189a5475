#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "typer/key_stroke.h"

namespace hv::typer::testing {

// A virtual key as a person would name it, for test output and event logs.
inline std::string key_name(std::uint16_t vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        return std::string(1, static_cast<char>(vk));
    }
    static constexpr std::pair<std::uint16_t, const char*> names[] = {
        {0, "none"},     {8, "Backspace"},   {9, "Tab"},       {13, "Enter"},   {16, "Shift"},
        {17, "Ctrl"},    {18, "Alt"},        {20, "CapsLock"}, {27, "Esc"},     {32, "Space"},
        {33, "PageUp"},  {34, "PageDown"},   {35, "End"},      {36, "Home"},    {37, "Left"},
        {38, "Up"},      {39, "Right"},      {40, "Down"},     {45, "Insert"},  {46, "Delete"},
        {91, "LWin"},    {92, "RWin"},       {93, "Apps"},     {111, "Divide"}, {144, "NumLock"},
        {160, "LShift"}, {161, "RShift"},    {162, "LCtrl"},   {163, "RCtrl"},  {164, "LAlt"},
        {165, "RAlt"},   {186, "Semicolon"}, {188, "Comma"},   {190, "Period"}, {191, "Slash"},
        {232, "Guard"},
    };
    for (const auto& [code, name] : names) {
        if (code == vk) {
            return name;
        }
    }
    return "vk" + std::to_string(vk);
}

// "LCtrl" for a tap, "+LCtrl" for a press alone, "-LCtrl" for a release alone.
inline std::string stroke_name(KeyStroke stroke) {
    const char* prefix = stroke.action == KeyAction::Press     ? "+"
                         : stroke.action == KeyAction::Release ? "-"
                                                               : "";
    std::string name(prefix);
    name += key_name(stroke.vk);
    return name;
}

}  // namespace hv::typer::testing
