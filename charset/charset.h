#pragma once

// Vietnamese text in the code tables used before Unicode, and in Unicode's two forms.
//
// Text is held as UTF-16 in precomposed form (NFC) between a Decoder (bytes of one table in)
// and an Encoder (bytes of another out); both stream, so a file of any size converts in flat
// memory. The one-byte tables come from glibc's charmaps at build time; VNI-Windows and VIQR
// follow their published definitions and are written here.
//
// Typing in a table works on the form a letter takes on the screen, which may be two or three
// characters for one letter: shown_letter() gives that form for one letter, so edits can be
// counted in it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/letters.h"

namespace hv::charset {

enum class Charset : std::uint8_t { Unicode, UnicodeNfd, Cp1258, Tcvn3, Vni, Viscii, Viqr };
inline constexpr std::array<Charset, 7> all_charsets = {
    Charset::Unicode, Charset::UnicodeNfd, Charset::Cp1258, Charset::Tcvn3,
    Charset::Vni,     Charset::Viscii,     Charset::Viqr};

// The name users give: unicode, unicode-nfd, cp1258, tcvn3, vni, viscii, viqr.
std::string_view charset_name(Charset charset);
std::optional<Charset> charset_named(std::string_view name);
// Tables whose text is shown through an 8-bit font of their own (.VnTime, VNI-Times), byte by
// byte: an application stores and shows each byte as its Windows-1252 character.
bool is_font_table(Charset charset);

// The bytes that write one character in `charset` (UTF-8 for the Unicode forms); empty when
// the table cannot write it. TCVN3 has no capitals with a tone: they take their lower-case
// codes. VIQR's escapes depend on the character before and are left to the Encoder.
std::string encoded_letter(Charset charset, char16_t letter);
// The characters one letter shows as once typed in `charset`: for the font tables each byte's
// Windows-1252 character, for cp1258 its characters (a base letter and a combining tone), for
// unicode-nfd the base and combining marks, for viqr the ASCII letters. Empty when the table
// cannot write the letter.
std::u16string shown_letter(Charset charset, char16_t letter);
// The length of shown_letter(): how many characters a Backspace must erase for the letter.
std::size_t shown_length(Charset charset, char16_t letter);

// The Vietnamese letters as parts: a row of the engine's vowel tables (or đ), a tone and a case.
struct LetterParts {
    int row;  // 0 to 11 as engine::vowel_bases, or stroke_row for đ
    engine::Tone tone;
    bool upper;
};
inline constexpr int stroke_row = engine::vowel_row_count;
std::optional<LetterParts> letter_parts(char16_t ch);
char16_t letter_from(const LetterParts& parts);
// `ch` with a vowel mark and a tone added, or 0 when it cannot take them (not a vowel, already
// marked or toned, or a mark its base does not take).
char16_t with_marks(char16_t ch, engine::Mark mark, engine::Tone tone);
// The combining character of a tone or a vowel mark, and back.
char16_t combining_tone(engine::Tone tone);
char16_t combining_mark(engine::Mark mark);
struct CombiningMeaning {
    engine::Mark mark;
    engine::Tone tone;
};
std::optional<CombiningMeaning> combining_meaning(char16_t ch);
// The canonical decomposition (NFD) of a Vietnamese letter, or the character itself.
std::u16string decomposed(char16_t ch);

}  // namespace hv::charset
