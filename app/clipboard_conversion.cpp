/*
 * Sorts the clipboard's formats, reads the arguments after --convert-clipboard, converts the plain
 * text, Rich Text Format and HTML Format a caller has read, and words the outcome. format_fate
 * decides what becomes of each format, and format_display_name names the dropped ones for the
 * message. convert_clipboard_contents converts the three text formats, with one named table or by
 * detection, and collects the tables it used. clipboard_message turns the resulting
 * ClipboardResult into interface text. Nothing here touches the clipboard itself.
 */
#include "app/clipboard_conversion.h"

#include <algorithm>
#include <array>
#include <vector>

#include "charset/html.h"
#include "charset/rtf.h"
#include "charset/shown_text.h"
#include "ui/ui_text.h"

namespace hv::app {

namespace {

// Each char becomes one char16_t of the same value, so ASCII comes out unchanged; it widens format
// names, table names and error text for the messages.
std::u16string widened(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// Appends each table not yet in `all`, in the order first met, so a table used by several formats
// is named once: noting {vni}, then {vni, tcvn3}, gives vni, tcvn3.
void note_tables(const std::vector<charset::Charset>& tables, std::vector<charset::Charset>& all) {
    for (charset::Charset table : tables) {
        if (std::find(all.begin(), all.end(), table) == all.end()) {
            all.push_back(table);
        }
    }
}

namespace format = clipboard_format;

// Registered formats known to hold no text: pictures, file lists, how the files are to be moved.
constexpr std::array<std::u16string_view, 12> textless_registered = {u"PNG",
                                                                     u"image/png",
                                                                     u"JFIF",
                                                                     u"image/jpeg",
                                                                     u"GIF",
                                                                     u"image/gif",
                                                                     u"image/bmp",
                                                                     u"FileName",
                                                                     u"FileNameW",
                                                                     u"Shell IDList Array",
                                                                     u"Preferred DropEffect",
                                                                     u"DropDescription"};

// The object linking of the program that copied: after the clipboard is emptied it would offer
// that program's data, old characters included, and it names nothing the user copied.
constexpr std::array<std::u16string_view, 2> ole_bookkeeping = {u"DataObject", u"Ole Private Data"};

// An exact, case-sensitive comparison of the whole name.
bool listed(std::span<const std::u16string_view> names, std::u16string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Registered formats are judged by name, because Windows gives out their numbers at run time;
// standard formats are judged by number. A registered name is checked against the two convertible
// documents first, then the textless list, then the OLE bookkeeping, and any other name is
// dropped.
FormatFate format_fate(unsigned id, std::u16string_view name) {
    if (id >= format::first_registered) {
        if (name == u"Rich Text Format" || name == u"HTML Format") {
            return FormatFate::Convert;
        }
        if (listed(textless_registered, name)) {
            return FormatFate::Keep;
        }
        return listed(ole_bookkeeping, name) ? FormatFate::Regenerated : FormatFate::Drop;
    }
    // A standard number not listed here, SYLK (4) and DIF (5) among them, falls to default and is
    // dropped.
    switch (id) {
        case format::unicode_text:
            return FormatFate::Convert;
        case format::text:
        case format::oem_text:
            return FormatFate::Regenerated;
        case format::bitmap:
        case format::metafile_picture:
        case format::tiff:
        case format::dib:
        case format::palette:
        case format::pen_data:
        case format::riff:
        case format::wave:
        case format::enhanced_metafile:
        case format::file_list:
        case format::locale:
        case format::dib_v5:
            return FormatFate::Keep;
        default:
            return FormatFate::Drop;
    }
}

// A registered format keeps its own name. A standard one gets SYLK or DIF, or else "#" and its
// number, so format 18 shows as #18.
std::u16string format_display_name(unsigned id, std::u16string_view name) {
    if (!name.empty()) {
        return std::u16string(name);
    }
    switch (id) {
        case format::sylk:
            return u"SYLK";
        case format::dif:
            return u"DIF";
        default:
            break;
    }
    const std::string number = std::to_string(id);
    return u"#" + widened(number);
}

// Reads pairs of --from NAME, and a later --from overrides an earlier one, so "--from vni --from
// auto" ends with detection. Any other argument, or --from as the last one, ends the reading with
// ok false and an error naming it. An empty list gives ok true and no table.
ClipboardCommand read_clipboard_command(std::span<const std::u16string> arguments) {
    ClipboardCommand command;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != u"--from") {
            return {false, std::nullopt, u"unknown argument " + arguments[i]};
        }
        if (i + 1 >= arguments.size()) {
            return {false, std::nullopt, u"--from needs a table name"};
        }
        const std::u16string& name = arguments[++i];
        if (name == u"auto") {
            command.from.reset();
            continue;
        }
        // Each unit at 0x80 or above becomes '?', so the name handed to charset_named is narrow
        // ASCII.
        std::string ascii;
        for (char16_t ch : name) {
            ascii.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
        }
        command.from = charset::charset_named(ascii);
        if (!command.from) {
            return {false, std::nullopt,
                    u"unknown table " + name +
                        u" (auto, unicode, unicode-nfd, cp1258, tcvn3, vni, viscii, viqr)"};
        }
    }
    return command;
}

ClipboardResult convert_clipboard_contents(const ClipboardContents& contents,
                                           std::optional<charset::Charset> from) {
    ClipboardResult result;
    // With none of the three text formats there is nothing to convert: NoText, with empty
    // contents.
    if (!contents.text && !contents.rtf && !contents.html) {
        result.status = ClipboardStatus::NoText;
        return result;
    }
    // Starts from a copy of everything read, so a format that does not change is put back as it
    // was.
    result.contents = contents;
    std::vector<charset::Charset> tables;
    bool changed = false;
    // One format failing ends the whole conversion: the status becomes Failed, the contents are
    // emptied so nothing is put back, and the error is prefixed with the format, as in "HTML
    // Format: ...". It returns a copy of result.
    const auto failed = [&result](std::string_view format, const std::string& error) {
        result.status = ClipboardStatus::Failed;
        result.contents = {};
        result.error = widened(format) + u": " + widened(error);
        return result;
    };
    // With a table named, the plain text is converted by that table alone, and it counts as
    // changed only when the converted text differs.
    if (contents.text && from) {
        const charset::ShownTable table = charset::named_table(*from);
        charset::ShownConversion converted = charset::convert_shown(*contents.text, table);
        if (!converted.ok) {
            return failed("text", converted.error);
        }
        if (converted.text != *contents.text) {
            changed = true;
            note_tables({table.charset}, tables);
            result.contents.text = std::move(converted.text);
        }
    } else if (contents.text) {
        // Lines copied from documents in different fonts are each detected by their own.
        charset::DetectedConversion converted = charset::convert_detected(*contents.text);
        if (!converted.ok) {
            return failed("text", converted.error);
        }
        if (converted.changed) {
            changed = true;
            note_tables(converted.tables, tables);
            result.contents.text = std::move(converted.text);
        }
    }
    std::optional<std::u16string> document_text;  // the first converted document's
    // Rich Text Format is converted before HTML, so when both change, the text put back comes from
    // the RTF.
    if (contents.rtf) {
        charset::DocumentConversion converted = charset::convert_rtf(*contents.rtf, from);
        if (!converted.ok) {
            return failed("Rich Text Format", converted.error);
        }
        if (converted.changed) {
            changed = true;
            note_tables(converted.tables, tables);
            result.contents.rtf = std::move(converted.document);
            document_text = std::move(converted.text);
        }
    }
    if (contents.html) {
        charset::DocumentConversion converted =
            charset::convert_clipboard_html(*contents.html, from);
        if (!converted.ok) {
            return failed("HTML Format", converted.error);
        }
        if (converted.changed) {
            changed = true;
            note_tables(converted.tables, tables);
            result.contents.html = std::move(converted.document);
            if (!document_text) {
                document_text = std::move(converted.text);
            }
        }
    }
    // A document's text replaces the plain text only when the clipboard held plain text; otherwise
    // no Unicode text is added.
    if (document_text && contents.text) {
        result.contents.text = std::move(*document_text);
    }
    // Nothing changed: the copy made above is cleared, so nothing is put back.
    if (!changed) {
        result.status = ClipboardStatus::NothingLegacy;
        result.contents = {};
        return result;
    }
    result.status = ClipboardStatus::Converted;
    // The dropped formats are reported only here, because they go only when converted formats are
    // put back.
    result.dropped = contents.dropped;
    // The table names are joined with ", " in the order first met.
    for (charset::Charset table : tables) {
        if (!result.tables.empty()) {
            result.tables += u", ";
        }
        result.tables += widened(charset::charset_name(table));
    }
    return result;
}

std::u16string clipboard_message(const ClipboardResult& result) {
    switch (result.status) {
        case ClipboardStatus::Converted: {
            // The word "fonts" stands in when the formats changed but no table was noted.
            std::u16string message = ui_text_with(TextId::ClipboardConverted,
                                                  result.tables.empty() ? u"fonts" : result.tables);
            // The removed formats are joined with ", " and follow the first sentence after a
            // space.
            if (!result.dropped.empty()) {
                std::u16string names;
                for (const std::u16string& name : result.dropped) {
                    names += (names.empty() ? u"" : u", ") + name;
                }
                message += u' ';
                message += ui_text_with(TextId::ClipboardFormatsRemoved, names);
            }
            return message;
        }
        case ClipboardStatus::NoText:
            return ui_text(TextId::ClipboardNoText);
        case ClipboardStatus::NothingLegacy:
            return ui_text(TextId::ClipboardNothingLegacy);
        // Failed, and any status the switch does not return for, gets the failure text with the
        // error.
        case ClipboardStatus::Failed:
            break;
    }
    return ui_text_with(TextId::ClipboardConversionFailed, result.error);
}

}  // namespace hv::app
