/*
 * Maps each Vietnamese letter to its parts (vowel row or đ, tone, case) and back, and builds for
 * each charset a table of the bytes every UTF-16 character takes. letter_parts reads a one-byte
 * index filled at start-up; letter_from goes back through the engine's vowel tables. forms_of
 * builds a charset's table once, on first use: one-byte tables come from the byte tables, and the
 * letters still missing are derived by rules per charset (TCVN3's lower-case codes, CP1258's base
 * plus combining tone, VNI's base plus mark byte, VIQR's ASCII spellings). encoded_letter and
 * shown_letter read those tables, and the codec reads them and the VNI byte meanings through
 * detail.
 */
#include "charset/charset.h"

#include <mutex>

#include "charset/byte_tables.h"
#include "charset/forms.h"

namespace hv::charset {

using engine::Mark;
using engine::Tone;

namespace {

// The order must match the enum Charset, since charset_name indexes this array by the enum's
// value.
constexpr std::array<std::string_view, all_charsets.size()> names = {
    "unicode", "unicode-nfd", "cp1258", "tcvn3", "vni", "viscii", "viqr"};

// Every Vietnamese letter lies below this.
constexpr char16_t letter_limit = 0x1F00;

// One byte per character: 0 for none, else 1 + ((row * tone_count + tone) * 2 + upper).
struct PartsIndex {
    // Indexed by character, so any lookup below letter_limit is one read; 0 marks a character that
    // is not a Vietnamese letter. Row 0, tone 0, lower case gives 1 and its upper case 2; every
    // code must fit a byte, so (vowel_row_count + 1) * tone_count * 2 must stay below 256.
    std::array<std::uint8_t, letter_limit> codes{};
    PartsIndex() {
        for (int row = 0; row < engine::vowel_row_count; ++row) {
            for (int tone = 0; tone < engine::tone_count; ++tone) {
                codes[engine::lower_vowels[row][tone]] = code(row, tone, false);
                codes[engine::upper_vowels[row][tone]] = code(row, tone, true);
            }
        }
        // đ and Đ take the extra stroke_row with tone index 0, so letter_parts can return them
        // like vowels.
        codes[engine::small_d_stroke] = code(stroke_row, 0, false);
        codes[engine::capital_d_stroke] = code(stroke_row, 0, true);
    }
    static std::uint8_t code(int row, int tone, bool upper) {
        return static_cast<std::uint8_t>(1 + ((row * engine::tone_count + tone) * 2 + upper));
    }
};
const PartsIndex parts_index;

// Linear search for the row holding `base` with `mark`; -1 when no row pairs them, that is, when
// the base does not take that mark.
int row_with(char16_t base, Mark mark) {
    for (int row = 0; row < engine::vowel_row_count; ++row) {
        if (engine::vowel_bases[row] == base && engine::vowel_marks[row] == mark) {
            return row;
        }
    }
    return -1;
}

// Rows hold lower-case bases, so a capital is made by ASCII upper-casing; the stroke row's base is
// a plain d.
char16_t base_letter(const LetterParts& parts) {
    const char16_t base = parts.row == stroke_row ? u'd' : engine::vowel_bases[parts.row];
    return parts.upper ? engine::ascii_upper(base) : base;
}

// VNI-Windows: the vowel marks and tones are bytes after the base letter, one byte for a mark
// with its tone; ơ, ư, đ, the i's with a tone and ỵ are one byte. Capitals take the byte 0x20
// below the lower-case one.
struct VniMarks {
    unsigned char byte;
    Mark mark;
    Tone tone;
};
constexpr VniMarks vni_marks[] = {
    {0xF9, Mark::None, Tone::Acute},       {0xF8, Mark::None, Tone::Grave},
    {0xFB, Mark::None, Tone::Hook},        {0xF5, Mark::None, Tone::Tilde},
    {0xEF, Mark::None, Tone::Dot},         {0xE2, Mark::Circumflex, Tone::None},
    {0xE1, Mark::Circumflex, Tone::Acute}, {0xE0, Mark::Circumflex, Tone::Grave},
    {0xE5, Mark::Circumflex, Tone::Hook},  {0xE3, Mark::Circumflex, Tone::Tilde},
    {0xE4, Mark::Circumflex, Tone::Dot},   {0xEA, Mark::Breve, Tone::None},
    {0xE9, Mark::Breve, Tone::Acute},      {0xE8, Mark::Breve, Tone::Grave},
    {0xFA, Mark::Breve, Tone::Hook},       {0xFC, Mark::Breve, Tone::Tilde},
    {0xEB, Mark::Breve, Tone::Dot},
};
struct VniLetter {
    unsigned char byte;
    char16_t letter;
};
// Letters VNI writes as one lower-case byte; the capital's byte is 0x20 lower, as VniTable and
// vni_form both assume.
constexpr VniLetter vni_letters[] = {
    {0xF4, u'\u01A1'}, {0xF6, u'\u01B0'}, {0xF1, u'\u0111'}, {0xED, u'\u00ED'}, {0xEC, u'\u00EC'},
    {0xE6, u'\u1EC9'}, {0xF3, u'\u0129'}, {0xF2, u'\u1ECB'}, {0xEE, u'\u1EF5'},
};
constexpr unsigned char vni_capital_offset = 0x20;

// The capital byte of a lower-case mark byte: 0x20 below, except that VNI's chart has the
// capital breve with acute and breve with grave the other way round (Ắ is A È, Ằ is A É).
constexpr unsigned char vni_capital(unsigned char lower) {
    switch (lower) {
        case 0xE9:
            return 0xC8;
        case 0xE8:
            return 0xC9;
        default:
            return static_cast<unsigned char>(lower - vni_capital_offset);
    }
}

struct VniTable {
    std::array<detail::VniByte, 256> bytes{};
    // The decoding view of VNI: each byte maps either to a whole letter or to a mark and tone to
    // fold into the vowel before it. Mark bytes are entered under both their lower-case and
    // capital codes, so a capital mark byte after a lower-case vowel still applies.
    VniTable() {
        for (const VniMarks& m : vni_marks) {
            bytes[m.byte] = {0, m.mark, m.tone, true};
            bytes[vni_capital(m.byte)] = {0, m.mark, m.tone, true};
        }
        for (const VniLetter& l : vni_letters) {
            const LetterParts lower = *letter_parts(l.letter);
            bytes[l.byte].letter = l.letter;
            // The capital letter is derived from the lower-case letter's parts with upper set;
            // each entry of vni_letters must be a letter letter_parts knows, as the dereference
            // requires.
            bytes[l.byte - vni_capital_offset].letter = letter_from({lower.row, lower.tone, true});
        }
    }
};
const VniTable vni_table;

// Packs a short byte string into a Form; callers in this file pass one to three bytes.
detail::Form form_of_bytes(std::string_view bytes) {
    detail::Form form;
    form.size = static_cast<std::uint8_t>(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        form.bytes[i] = bytes[i];
    }
    return form;
}

void add_byte_table(std::vector<detail::Form>& forms, const char16_t (&table)[256]) {
    // Downwards, so that a character a table has twice takes its first code.
    for (int byte = 255; byte >= 0; --byte) {
        const char16_t ch = table[byte];
        // Characters the table lacks, or at or above form_limit, get no form and stay unwritable.
        // If two bytes map to the same character, the higher byte is written first and the lower
        // one then replaces it.
        if (ch != byte_tables::no_character && ch < detail::form_limit) {
            forms[ch] = form_of_bytes(std::string(1, static_cast<char>(byte)));
        }
    }
}

// Single-byte letters are matched on row and tone, so ơ, ư, đ and the listed toned i's and ỵ come
// out as one byte, moved 0x20 down for a capital.
std::string vni_form(const LetterParts& parts) {
    for (const VniLetter& l : vni_letters) {
        const LetterParts one = *letter_parts(l.letter);
        if (one.row == parts.row && one.tone == parts.tone) {
            const unsigned char byte = parts.upper ? l.byte - vni_capital_offset : l.byte;
            return std::string(1, static_cast<char>(byte));
        }
    }
    // đ is one byte, so every letter left is a vowel.
    Mark written = engine::vowel_marks[parts.row];
    std::string form;
    if (written == Mark::Horn) {
        // ơ and ư are letters of their own; their tone is a byte after them.
        form = vni_form({parts.row, Tone::None, parts.upper});
        written = Mark::None;
    } else {
        form.push_back(static_cast<char>(base_letter(parts)));
    }
    if (written == Mark::None && parts.tone == Tone::None) {
        return form;
    }
    // At most one entry matches a mark and tone pair. For a capital, vni_capital swaps the two
    // breve bytes: a capital a with breve and acute becomes 'A' followed by vni_capital(0xE9),
    // which is 0xC8.
    for (const VniMarks& m : vni_marks) {
        if (m.mark == written && m.tone == parts.tone) {
            form.push_back(static_cast<char>(parts.upper ? vni_capital(m.byte) : m.byte));
        }
    }
    return form;
}

constexpr char16_t viqr_marks[] = {0, u'^', u'(', u'+'};               // by engine::Mark
constexpr char16_t viqr_tones[] = {0, u'\'', u'`', u'?', u'~', u'.'};  // by engine::Tone

// VIQR spells a letter as base, mark sign, tone sign. For a row whose base is a and whose mark is
// Circumflex, upper case with Tone::Grave gives "A^`".
std::string viqr_form(const LetterParts& parts) {
    if (parts.row == stroke_row) {
        return parts.upper ? "DD" : "dd";
    }
    std::string form(1, static_cast<char>(base_letter(parts)));
    const Mark mark = engine::vowel_marks[parts.row];
    if (mark != Mark::None) {
        form.push_back(static_cast<char>(viqr_marks[static_cast<int>(mark)]));
    }
    if (parts.tone != Tone::None) {
        form.push_back(static_cast<char>(viqr_tones[static_cast<int>(parts.tone)]));
    }
    return form;
}

std::vector<detail::Form> build_forms(Charset charset) {
    // A default Form has size 0, which later readers take to mean the charset cannot write the
    // character.
    std::vector<detail::Form> forms(detail::form_limit);
    switch (charset) {
        case Charset::Viscii:
            add_byte_table(forms, byte_tables::viscii);
            break;
        case Charset::Tcvn3:
            add_byte_table(forms, byte_tables::tcvn3);
            break;
        case Charset::Cp1258:
            add_byte_table(forms, byte_tables::cp1258);
            break;
        default:
            // VNI, VIQR and the two Unicode forms write ASCII as itself; their letters are derived
            // below.
            for (char16_t ch = 0; ch < 0x80; ++ch) {
                forms[ch] = form_of_bytes(std::string(1, static_cast<char>(ch)));
            }
            break;
    }
    // Letters already set by a byte table keep that code; only the missing letters are derived.
    for (char16_t ch = 0xC0; ch < letter_limit; ++ch) {
        const std::optional<LetterParts> parts = letter_parts(ch);
        if (!parts || forms[ch].size != 0) {
            continue;
        }
        switch (charset) {
            case Charset::Tcvn3:
                // VN3 has no capitals with a tone: the fonts of capitals show its lower-case codes
                // as capitals, so a capital is written with its lower-case code.
                forms[ch] = forms[letter_from({parts->row, parts->tone, false})];
                break;
            case Charset::Cp1258: {
                // The letter without its tone, then the tone as Windows-1258's combining mark.
                const detail::Form base =
                    forms[letter_from({parts->row, Tone::None, parts->upper})];
                const detail::Form tone = forms[combining_tone(parts->tone)];
                // The pair is written only when both the untoned letter and the tone are single
                // bytes of the table; otherwise the letter stays unwritable.
                if (base.size == 1 && tone.size == 1) {
                    forms[ch] = form_of_bytes(std::string{base.bytes[0], tone.bytes[0]});
                }
                break;
            }
            case Charset::Vni:
                forms[ch] = form_of_bytes(vni_form(*parts));
                break;
            case Charset::Viqr:
                forms[ch] = form_of_bytes(viqr_form(*parts));
                break;
            // VISCII and the Unicode forms derive nothing: a letter their table lacks stays
            // unwritable.
            default:
                break;
        }
    }
    return forms;
}

// Writes one to three UTF-8 bytes, covering values below 0x10000 only. For example, 0x1EA1 gives
// 0xE1, 0xBA, 0xA1.
void append_utf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | cp >> 6));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | cp >> 12));
        out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::string_view charset_name(Charset charset) {
    return names[static_cast<std::size_t>(charset)];
}

std::optional<Charset> charset_named(std::string_view name) {
    for (Charset charset : all_charsets) {
        if (charset_name(charset) == name) {
            return charset;
        }
    }
    return std::nullopt;
}

bool is_font_table(Charset charset) {
    return charset == Charset::Tcvn3 || charset == Charset::Vni || charset == Charset::Viscii;
}

std::optional<LetterParts> letter_parts(char16_t ch) {
    // The inverse of PartsIndex::code: a stored 2 gives code 1, cell 0, upper set, so row 0, tone
    // 0, upper case.
    if (ch >= letter_limit || parts_index.codes[ch] == 0) {
        return std::nullopt;
    }
    const int code = parts_index.codes[ch] - 1;
    const int cell = code >> 1;
    return LetterParts{cell / engine::tone_count, static_cast<Tone>(cell % engine::tone_count),
                       (code & 1) != 0};
}

// No range check: `parts` must hold a row below vowel_row_count (or stroke_row) and a valid tone.
char16_t letter_from(const LetterParts& parts) {
    if (parts.row == stroke_row) {
        return parts.upper ? engine::capital_d_stroke : engine::small_d_stroke;
    }
    const int tone = static_cast<int>(parts.tone);
    return parts.upper ? engine::upper_vowels[parts.row][tone]
                       : engine::lower_vowels[parts.row][tone];
}

// A mark is added by finding the row with the same base and that mark; a tone is set directly.
// Each refuses a letter that already has one, so a circumflexed vowel given Horn gives 0. With
// Mark::None and Tone::None a vowel comes back unchanged.
char16_t with_marks(char16_t ch, Mark mark, Tone tone) {
    std::optional<LetterParts> parts = letter_parts(ch);
    if (!parts || parts->row == stroke_row) {
        return 0;
    }
    if (mark != Mark::None) {
        if (engine::vowel_marks[parts->row] != Mark::None) {
            return 0;
        }
        parts->row = row_with(engine::vowel_bases[parts->row], mark);
        if (parts->row < 0) {
            return 0;
        }
    }
    if (tone != Tone::None) {
        if (parts->tone != Tone::None) {
            return 0;
        }
        parts->tone = tone;
    }
    return letter_from(*parts);
}

char16_t combining_tone(Tone tone) {
    constexpr char16_t tones[] = {0, 0x0301, 0x0300, 0x0309, 0x0303, 0x0323};
    return tones[static_cast<int>(tone)];
}

char16_t combining_mark(Mark mark) {
    // Indexed by Mark; the first and last entries have no combining character and give 0.
    constexpr char16_t marks[] = {0, 0x0302, 0x0306, 0x031B, 0};
    return marks[static_cast<int>(mark)];
}

// The inverse of combining_tone and combining_mark for their eight characters; any other character
// gives nullopt.
std::optional<CombiningMeaning> combining_meaning(char16_t ch) {
    switch (ch) {
        case 0x0301:
            return CombiningMeaning{Mark::None, Tone::Acute};
        case 0x0300:
            return CombiningMeaning{Mark::None, Tone::Grave};
        case 0x0309:
            return CombiningMeaning{Mark::None, Tone::Hook};
        case 0x0303:
            return CombiningMeaning{Mark::None, Tone::Tilde};
        case 0x0323:
            return CombiningMeaning{Mark::None, Tone::Dot};
        case 0x0302:
            return CombiningMeaning{Mark::Circumflex, Tone::None};
        case 0x0306:
            return CombiningMeaning{Mark::Breve, Tone::None};
        case 0x031B:
            return CombiningMeaning{Mark::Horn, Tone::None};
        default:
            return std::nullopt;
    }
}

std::u16string decomposed(char16_t ch) {
    const std::optional<LetterParts> parts = letter_parts(ch);
    // Non-letters and đ have no decomposition here and come back as themselves.
    if (!parts || parts->row == stroke_row) {
        return std::u16string(1, ch);
    }
    std::u16string text(1, base_letter(*parts));
    const Mark mark = engine::vowel_marks[parts->row];
    // Canonical order by combining class: horn (216), dot below (220), then the marks above
    // (230) in the order they were added, the vowel mark before the tone.
    if (mark == Mark::Horn) {
        text.push_back(combining_mark(mark));
    }
    if (parts->tone == Tone::Dot) {
        text.push_back(combining_tone(parts->tone));
    }
    if (mark != Mark::None && mark != Mark::Horn) {
        text.push_back(combining_mark(mark));
    }
    if (parts->tone != Tone::None && parts->tone != Tone::Dot) {
        text.push_back(combining_tone(parts->tone));
    }
    return text;
}

std::string encoded_letter(Charset charset, char16_t letter) {
    std::string bytes;
    if (charset == Charset::Unicode || charset == Charset::UnicodeNfd) {
        // A lone surrogate half has no UTF-8 encoding, so it gives no bytes.
        if (letter >= 0xD800 && letter < 0xE000) {
            return bytes;
        }
        for (char16_t ch :
             charset == Charset::Unicode ? std::u16string(1, letter) : decomposed(letter)) {
            append_utf8(ch, bytes);
        }
        return bytes;
    }
    // Characters at or above form_limit, including each half of a pair, have no table entry and
    // give empty.
    if (letter < detail::form_limit) {
        const detail::Form& form = detail::forms_of(charset)[letter];
        bytes.assign(form.bytes, form.size);
    }
    return bytes;
}

std::u16string shown_letter(Charset charset, char16_t letter) {
    switch (charset) {
        case Charset::Unicode:
            return std::u16string(1, letter);
        case Charset::UnicodeNfd:
            return decomposed(letter);
        default:
            break;
    }
    std::u16string shown;
    // CP1258 bytes are shown as CP1258 characters and font-table bytes as Windows-1252 ones; any
    // other table's bytes, which are ASCII, are shown as themselves.
    const char16_t* shown_as = charset == Charset::Cp1258 ? byte_tables::cp1258
                               : is_font_table(charset)   ? byte_tables::cp1252
                                                          : nullptr;
    for (char byte : encoded_letter(charset, letter)) {
        const unsigned char b = static_cast<unsigned char>(byte);
        shown.push_back(shown_as ? shown_as[b] : static_cast<char16_t>(b));
    }
    return shown;
}

// Builds the full shown form only to count it.
std::size_t shown_length(Charset charset, char16_t letter) {
    return shown_letter(charset, letter).size();
}

namespace detail {

const std::vector<Form>& forms_of(Charset charset) {
    // Built on first request per charset; call_once makes a concurrent first call wait, and the
    // static storage keeps the returned reference valid for the program's life.
    static std::array<std::vector<Form>, all_charsets.size()> built;
    static std::array<std::once_flag, all_charsets.size()> once;
    const std::size_t index = static_cast<std::size_t>(charset);
    std::call_once(once[index], [&] { built[index] = build_forms(charset); });
    return built[index];
}

// Every byte has an entry; a byte with no meaning has letter 0 and marks false.
const VniByte& vni_byte(unsigned char byte) {
    return vni_table.bytes[byte];
}

std::optional<CombiningMeaning> viqr_meaning(char16_t ch) {
    // Index 0 of both arrays means none and is skipped; mark signs are tried before tone signs.
    for (int mark = 1; mark < 4; ++mark) {
        if (viqr_marks[mark] == ch) {
            return CombiningMeaning{static_cast<Mark>(mark), Tone::None};
        }
    }
    for (int tone = 1; tone < engine::tone_count; ++tone) {
        if (viqr_tones[tone] == ch) {
            return CombiningMeaning{Mark::None, static_cast<Tone>(tone)};
        }
    }
    return std::nullopt;
}

}  // namespace detail

}  // namespace hv::charset
