// halverin-compose: shows what Halverin would type for text keyed without it.
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "charset/charset.h"
#include "charset/typed_form.h"
#include "screen_session.h"
#include "engine/utf8.h"

namespace {

// Reads options, builds a ScreenSession, and plays standard input through it as keys, then writes
// what the screen holds. `parse` fills `Options` and may end the run early with a status. `main`
// then sets each option on the session before any key is typed, and loads the shorthand table if
// one is named. Input is decoded from UTF-8 in chunks, and each UTF-16 code unit is typed as one
// key. After `finish`, the screen is turned into the code table's typed form and written as UTF-8.
// The exit status is 0 for `--help` or success, 2 for a bad option, input that is not UTF-8 or an
// unusable shorthand file, and 1 when output cannot be written.
constexpr const char* usage =
    "Usage: halverin-compose [--method telex|vni] [--tone classic|modern] [--restore on|off]\n"
    "\n"
    "Reads text typed with Telex or VNI keys (UTF-8) on standard input and writes, as UTF-8,\n"
    "what Halverin shows once every character has been typed as one key, in order, with\n"
    "Vietnamese typing on. The character U+0008 stands for Backspace, U+001B for Esc.\n"
    "\n"
    "  --method telex|vni      input method (default telex)\n"
    "  --tone classic|modern   tone placement: hòa, khỏe, thủy or hoà, khoẻ, thuỷ\n"
    "                          (default classic)\n"
    "  --restore on|off        show words that cannot be Vietnamese exactly as typed\n"
    "                          (default on)\n"
    "  --shorthand FILE        expand the abbreviations of a shorthand file (UTF-8, one\n"
    "                          \"abbreviation<TAB>expansion\" or \"abbreviation:expansion\" a "
    "line)\n"
    "  --english on|off        keep common English words as typed (default off)\n"
    "  --code-table NAME       type in a code table: unicode (default), unicode-nfd, cp1258,\n"
    "                          tcvn3, vni, viscii or viqr; for tcvn3, vni and viscii each\n"
    "                          byte is written as its Windows-1252 character, as an\n"
    "                          application using the table's font shows it\n"
    "  --esc on|off            Esc shows the word being typed as its keys (default off)\n"
    "  --quick-telex on|off    cc, gg, kk, nn, pp, qq, tt at a word's start type ch, gi,\n"
    "                          kh, ng, ph, qu, th (default off)\n"
    "  --quick-start on|off    f, j, w at a word's start type ph, gi, qu (default off)\n"
    "  --quick-end on|off      g, h, k at a word's end type ng, nh, ch (default off)\n"
    "  --capitals on|off       a sentence's first letter typed as a capital (default off)\n"
    "  --help                  show this text\n"
    "\n"
    "Exit status: 0 on success, 2 on a bad option, input that is not UTF-8 or a shorthand\n"
    "file that cannot be used.\n";

// Filled by `parse`, which starts from these defaults; they match the defaults the usage text
// names.
struct Options {
    hv::InputMethod method = hv::InputMethod::Telex;
    bool modern_tone = false;
    bool auto_restore = true;
    bool keep_english = false;
    bool esc_restores = false;
    bool quick_telex = false;
    bool quick_start = false;
    bool quick_end = false;
    bool capitals = false;
    std::string shorthand_file;
    hv::charset::Charset code_table = hv::charset::Charset::Unicode;
};

// The typing options, each switched by "on" or "off"; nullptr for any other name.
bool* switch_flag(std::string_view name, Options& options) {
    // Returning a pointer into `options` lets `parse` check and set all five on/off switches with
    // one branch, and lets `is_switch` ask only whether a name is one of them.
    if (name == "--esc") {
        return &options.esc_restores;
    }
    if (name == "--quick-telex") {
        return &options.quick_telex;
    }
    if (name == "--quick-start") {
        return &options.quick_start;
    }
    if (name == "--quick-end") {
        return &options.quick_end;
    }
    if (name == "--capitals") {
        return &options.capitals;
    }
    return nullptr;
}

bool is_switch(std::string_view name) {
    // This throwaway `Options` exists only so `switch_flag` has something to point into; the
    // pointer is compared with null and dropped, so nothing is set.
    Options options;
    return switch_flag(name, options) != nullptr;
}

int bad_usage(const std::string& message) {
    // The 2 returned here is the bad-option status, and `parse` hands it straight back to `main`.
    std::fprintf(stderr, "halverin-compose: %s\nTry 'halverin-compose --help'.\n", message.c_str());
    return 2;
}

// Returns -1 to go on, otherwise the exit status.
int parse(int argc, char** argv, Options& options) {
    // Arguments are handled in order, so a later `--method` overrides an earlier one. `--help`
    // prints the usage and stops with 0 wherever it appears, even after options that were never
    // checked.
    for (int i = 1; i < argc; ++i) {
        std::string_view name = argv[i];
        std::string_view value;
        if (name == "--help" || name == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        // Only names that begin with "--" are split at the first '='. For example, "--tone=modern"
        // becomes name "--tone" with value "modern". An unknown name such as "--foo=1" is split
        // here too and is then refused by the last else below.
        if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != name.npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        } else if (name == "--method" || name == "--tone" || name == "--restore" ||
                   name == "--shorthand" || name == "--english" || name == "--code-table" ||
                   is_switch(name)) {
            // A value-taking option given as the last argument has nothing after it to take.
            if (i + 1 >= argc) {
                return bad_usage("option " + std::string(name) + " needs a value");
            }
            // The next argument is taken whatever it looks like. So "--method --tone" fails as an
            // invalid value '--tone' for --method, not as a missing value.
            value = argv[++i];
        } else {
            return bad_usage("unknown option '" + std::string(name) + "'");
        }
        // The lambda captures by reference, so its message shows the name after any '=' split, not
        // the raw argument.
        const auto bad_value = [&] {
            return bad_usage("invalid value '" + std::string(value) + "' for " + std::string(name));
        };
        if (name == "--method") {
            if (value != "telex" && value != "vni") {
                return bad_value();
            }
            options.method = value == "vni" ? hv::InputMethod::VNI : hv::InputMethod::Telex;
        } else if (name == "--tone") {
            if (value != "classic" && value != "modern") {
                return bad_value();
            }
            options.modern_tone = value == "modern";
        } else if (name == "--restore") {
            if (value != "on" && value != "off") {
                return bad_value();
            }
            options.auto_restore = value == "on";
        } else if (name == "--english") {
            if (value != "on" && value != "off") {
                return bad_value();
            }
            options.keep_english = value == "on";
        } else if (bool* flag = switch_flag(name, options)) {
            if (value != "on" && value != "off") {
                return bad_value();
            }
            *flag = value == "on";
        } else if (name == "--code-table") {
            // An unknown table name comes back empty and is refused as an invalid value.
            const std::optional<hv::charset::Charset> table = hv::charset::charset_named(value);
            if (!table) {
                return bad_value();
            }
            options.code_table = *table;
        } else if (name == "--shorthand") {
            // "--shorthand=" gives an empty value, which must be refused, because `main` reads an
            // empty `shorthand_file` as "no file given".
            if (value.empty()) {
                return bad_value();
            }
            options.shorthand_file = value;
        } else {
            return bad_usage("unknown option '" + std::string(name) + "'");
        }
    }
    // -1 is the only value `main` takes as "go on"; 0 and 2 end the run at once.
    return -1;
}

// The table of a shorthand file, or nothing after saying why there is none.
std::shared_ptr<const hv::engine::ShorthandTable> read_shorthand(const std::string& path) {
    // Binary mode keeps the bytes exactly as stored, so line ends and any byte reach
    // `parse_shorthand` unchanged on Windows.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "halverin-compose: cannot read the shorthand file '%s'\n",
                     path.c_str());
        return nullptr;
    }
    std::string bytes;
    char chunk[1 << 14];
    std::size_t got;
    // One byte past the limit is enough to know the file is too large.
    while (bytes.size() <= hv::engine::max_shorthand_file_bytes &&
           (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        // Reading stops as soon as `bytes` passes the limit. At most one 16 KiB chunk beyond the
        // limit is held, and `parse_shorthand` is left to judge the size.
        bytes.append(chunk, got);
    }
    // The file is closed before parsing. A read error shows up only as fewer bytes, and those
    // bytes are parsed as they are.
    std::fclose(file);
    const hv::engine::ShorthandParse parse = hv::engine::parse_shorthand(bytes);
    using hv::engine::ShorthandRefusal;
    // Every refusal prints its own reason and yields nullptr, which `main` turns into status 2;
    // only `None` falls through to use the table.
    switch (parse.refusal) {
        case ShorthandRefusal::None:
            break;
        case ShorthandRefusal::FileTooLarge:
            std::fprintf(stderr, "halverin-compose: the shorthand file is larger than 1 MB\n");
            return nullptr;
        case ShorthandRefusal::NotUtf8:
            std::fprintf(stderr, "halverin-compose: the shorthand file is not UTF-8\n");
            return nullptr;
        case ShorthandRefusal::AbbreviationTooLong:
            std::fprintf(stderr,
                         "halverin-compose: line %zu of the shorthand file: an abbreviation is "
                         "longer than %zu characters\n",
                         parse.refused_line, hv::engine::max_abbreviation_length);
            return nullptr;
        case ShorthandRefusal::ExpansionTooLong:
            std::fprintf(stderr,
                         "halverin-compose: line %zu of the shorthand file: an expansion is longer "
                         "than %zu characters\n",
                         parse.refused_line, hv::engine::max_expansion_length);
            return nullptr;
        case ShorthandRefusal::ControlCharacter:
            std::fprintf(stderr,
                         "halverin-compose: line %zu of the shorthand file: an expansion holds a "
                         "control character\n",
                         parse.refused_line);
            return nullptr;
    }
    // Skipped lines are only reported; the table built from the other lines is still used.
    if (parse.skipped_lines > 0) {
        std::fprintf(stderr, "halverin-compose: %zu line(s) of the shorthand file skipped\n",
                     parse.skipped_lines);
    }
    return parse.table;
}

int not_utf8(std::size_t offset) {
    // The offset comes from the decoder, counted from the first byte of standard input across all
    // chunks.
    std::fprintf(stderr, "halverin-compose: input is not valid UTF-8 at byte offset %zu\n", offset);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Without binary mode, the C runtime on Windows would turn CR LF into LF on input and LF into
    // CR LF on output. The keys typed and the bytes written would then differ from the data.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    Options options;
    // A status of 0 or more means `--help` was shown (0) or an option was bad (2); either way no
    // input is read.
    if (const int status = parse(argc, argv, options); status >= 0) {
        return status;
    }

    // Method, tone and restore go to the constructor; the other options are set right after,
    // before any key is typed.
    hv::compose::ScreenSession session(options.method, options.modern_tone, options.auto_restore);
    session.keep_english_words(options.keep_english);
    session.esc_restores_keys(options.esc_restores);
    session.quick_keys(options.quick_telex, options.quick_start, options.quick_end);
    session.sentence_capitals(options.capitals);
    // The shorthand file is read only when named. If it fails, the run exits with 2 before
    // standard input is touched, so no output is written.
    if (!options.shorthand_file.empty()) {
        std::shared_ptr<const hv::engine::ShorthandTable> table =
            read_shorthand(options.shorthand_file);
        if (!table) {
            return 2;
        }
        session.use_shorthand(std::move(table));
    }
    hv::engine::Utf8Decoder decoder;
    std::u16string keys;
    // Static, so the 64 KiB buffer does not sit on the stack.
    static char chunk[1 << 16];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
        // `feed` appends, so `keys` is emptied for each chunk. A UTF-8 sequence split across two
        // chunks waits inside the decoder and comes out with the next chunk.
        keys.clear();
        // A decoding error exits before anything is written, so malformed input gives no partial
        // output.
        if (!decoder.feed(std::string_view(chunk, got), keys)) {
            return not_utf8(decoder.error_offset());
        }
        // One UTF-16 code unit is one key, so a character outside the BMP is typed as two keys,
        // its surrogate pair.
        for (char16_t key : keys) {
            session.type(key);
        }
    }
    // This catches input that ends partway through a UTF-8 sequence, which no call to `feed` can
    // see.
    if (!decoder.finish()) {
        return not_utf8(decoder.error_offset());
    }
    // Ends the pending word as a word end without a key, so the last word gets the same word-end
    // handling as one followed by a space.
    session.finish();
    // A Backspace erases a whole letter in any table, so the table's form of the Unicode screen
    // is what the table's typing leaves.
    const std::string out =
        hv::engine::to_utf8(hv::charset::typed_form(options.code_table, session.screen()));
    // Both the write and the flush are checked, so a full disk or closed pipe is reported with
    // status 1 instead of passing silently.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "halverin-compose: cannot write the output\n");
        return 1;
    }
    return 0;
}
