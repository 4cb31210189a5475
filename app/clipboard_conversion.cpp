#include "app/clipboard_conversion.h"

#include <algorithm>
#include <vector>

#include "charset/html.h"
#include "charset/rtf.h"
#include "charset/shown_text.h"
#include "ui/ui_text.h"

namespace hv::app {

namespace {

std::u16string widened(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string with_slot(TextId id, std::u16string_view value) {
    std::u16string text = ui_text(id);
    const auto slot = text.find(u"%s");
    if (slot != std::u16string::npos) {
        text.replace(slot, 2, value);
    }
    return text;
}

void note_tables(const std::vector<charset::Charset>& tables, std::vector<charset::Charset>& all) {
    for (charset::Charset table : tables) {
        if (std::find(all.begin(), all.end(), table) == all.end()) {
            all.push_back(table);
        }
    }
}

}  // namespace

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
    if (!contents.text && !contents.rtf && !contents.html) {
        result.status = ClipboardStatus::NoText;
        return result;
    }
    result.contents = contents;
    std::vector<charset::Charset> tables;
    bool changed = false;
    const auto failed = [&result](std::string_view format, const std::string& error) {
        result.status = ClipboardStatus::Failed;
        result.contents = {};
        result.error = widened(format) + u": " + widened(error);
        return result;
    };
    if (contents.text) {
        const std::optional<charset::ShownTable> table =
            from ? std::optional<charset::ShownTable>(charset::named_table(*from))
                 : charset::detect_shown(*contents.text);
        if (table) {
            charset::ShownConversion converted = charset::convert_shown(*contents.text, *table);
            if (!converted.ok) {
                return failed("text", converted.error);
            }
            if (converted.text != *contents.text) {
                changed = true;
                note_tables({table->charset}, tables);
                result.contents.text = std::move(converted.text);
            }
        }
    }
    if (contents.rtf) {
        charset::DocumentConversion converted = charset::convert_rtf(*contents.rtf, from);
        if (!converted.ok) {
            return failed("Rich Text Format", converted.error);
        }
        if (converted.changed) {
            changed = true;
            note_tables(converted.tables, tables);
            result.contents.rtf = std::move(converted.document);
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
        }
    }
    if (!changed) {
        result.status = ClipboardStatus::NothingLegacy;
        result.contents = {};
        return result;
    }
    result.status = ClipboardStatus::Converted;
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
        case ClipboardStatus::Converted:
            return with_slot(TextId::ClipboardConverted,
                             result.tables.empty() ? u"fonts" : result.tables);
        case ClipboardStatus::NoText:
            return ui_text(TextId::ClipboardNoText);
        case ClipboardStatus::NothingLegacy:
            return ui_text(TextId::ClipboardNothingLegacy);
        case ClipboardStatus::Failed:
            break;
    }
    return with_slot(TextId::ClipboardConversionFailed, result.error);
}

}  // namespace hv::app
