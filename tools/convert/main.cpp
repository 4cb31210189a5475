// halverin-convert: converts Vietnamese text between Unicode and the code tables used before it,
// and tells which table a text is in.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "charset/codec.h"
#include "charset/detect.h"

namespace {

using hv::charset::Charset;

// Converts text between Unicode and the older Vietnamese code tables, or names the table a text is
// in. `parse` fills `Options`; `main` then opens each input in turn as an `Input` and hands it to
// one `Converter`. `convert` builds a `Decoder` for the named table or the detected one. It
// streams the input in chunks through that decoder into UTF-16, then through the shared `Encoder`
// to standard output. `finish` is called once after all inputs to flush the encoder, except in
// detect mode. The first failure stops the run, and output already written stays.
constexpr const char* usage =
    "Usage: halverin-convert --from NAME --to NAME [--replace] [FILE...]\n"
    "       halverin-convert --from auto --detect [FILE...]\n"
    "\n"
    "Converts Vietnamese text from one code table to another. Reads each FILE in turn, or\n"
    "standard input when there is none (or for '-'), and writes standard output.\n"
    "\n"
    "  --from NAME    the table the text is in, or auto to tell it from the text\n"
    "  --to NAME      the table to write (default unicode)\n"
    "  --replace      write U+FFFD for bytes that mean nothing in the source and '?' for\n"
    "                 characters the target cannot write, instead of stopping there\n"
    "  --detect       with --from auto: print the table found and convert nothing\n"
    "  --help         show this text\n"
    "\n"
    "Names: unicode (UTF-8, precomposed), unicode-nfd (UTF-8, decomposed), cp1258\n"
    "(Windows-1258), tcvn3 (TCVN 5712:1993 VN3, the .Vn fonts), vni (VNI-Windows, the\n"
    "VNI fonts), viscii, viqr (RFC 1456).\n"
    "TCVN3 has no capitals with a tone: they are written with their lower-case codes, as\n"
    "the capital fonts of that family expect, and read back in lower case.\n"
    "\n"
    "auto reads the start of each input in every table, and as UTF-8 text of the\n"
    "Windows-1252 characters that a program showing a .Vn or VNI font gives, and keeps\n"
    "the reading whose words are Vietnamese syllables; it refuses text that reads as\n"
    "Vietnamese in none.\n"
    "\n"
    "Exit status: 0 on success, 1 when the input cannot be converted (bad bytes, a\n"
    "character the target cannot write, a table auto cannot tell), 2 on a bad option or\n"
    "a file that cannot be read.\n";

// How much of an input auto reads before it decides; the rest streams.
constexpr std::size_t detection_sample = 256 * 1024;
// After the detection sample, the rest of an input is read 64 KiB at a time.
constexpr std::size_t chunk_size = 64 * 1024;

// Both "no --from" and "--from auto" leave `from` empty; `from_given` tells them apart, so a
// missing --from can be refused.
struct Options {
    std::optional<Charset> from;  // empty: auto
    bool from_given = false;
    Charset to = Charset::Unicode;
    hv::charset::OnBad on_bad = hv::charset::OnBad::Stop;
    bool detect_only = false;
    std::vector<std::string> files;
};

int bad_usage(const std::string& message) {
    std::fprintf(stderr, "halverin-convert: %s\nTry 'halverin-convert --help'.\n", message.c_str());
    return 2;
}

int parse(int argc, char** argv, Options& options) {
    // Set by "--", after which every argument, even one starting with '-', is a file name.
    bool only_files = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // "-" names standard input; anything not starting with '-' is a file.
        if (only_files || arg == "-" || !arg.starts_with("-")) {
            options.files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            only_files = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (arg == "--replace") {
            options.on_bad = hv::charset::OnBad::Replace;
            continue;
        }
        if (arg == "--detect") {
            options.detect_only = true;
            continue;
        }
        std::string_view value;
        // Any option with '=' is split here. For example, "--replace=x" is not the exact
        // "--replace" matched above, so it splits into "--replace" and "x" and is refused at the
        // final else.
        if (const std::size_t eq = arg.find('='); eq != arg.npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        } else if (arg == "--from" || arg == "--to") {
            if (i + 1 >= argc) {
                return bad_usage("option " + std::string(arg) + " needs a value");
            }
            value = argv[++i];
        } else {
            return bad_usage("unknown option '" + std::string(arg) + "'");
        }
        // `named` is looked up before the option is known, because it is used by both `--from` and
        // `--to`.
        const std::optional<Charset> named = hv::charset::charset_named(value);
        if (arg == "--from") {
            if (!named && value != "auto") {
                return bad_usage("unknown table '" + std::string(value) + "' for --from");
            }
            // An empty `named` gets here only through "auto", so `from` stays empty and `convert`
            // detects the table.
            options.from = named;
            options.from_given = true;
        } else if (arg == "--to") {
            if (!named) {
                return bad_usage("unknown table '" + std::string(value) + "' for --to");
            }
            options.to = *named;
        } else {
            return bad_usage("unknown option '" + std::string(arg) + "'");
        }
    }
    // --from has no default, because a wrong guess of the source table would silently garble the
    // text.
    if (!options.from_given) {
        return bad_usage("--from is needed (a table name, or auto)");
    }
    // `from` holds a value only when a table was named, which leaves nothing to detect.
    if (options.detect_only && options.from) {
        return bad_usage("--detect goes with --from auto");
    }
    return -1;
}

std::string describe(const hv::charset::Detection& found) {
    std::string text(hv::charset::charset_name(found.charset));
    if (found.shown_as_cp1252) {
        text += " (as Windows-1252 characters in UTF-8)";
    }
    return text;
}

// Wraps either standard input or a file it opened; it closes only the file it opened.
class Input {
  public:
    explicit Input(const std::string& name) : name_(name) {
        if (name == "-") {
            file_ = stdin;
        } else {
            file_ = std::fopen(name.c_str(), "rb");
            // `owned_` is set only when `fopen` succeeded, so the destructor never closes null or
            // standard input.
            owned_ = file_ != nullptr;
        }
    }
    ~Input() {
        if (owned_) {
            std::fclose(file_);
        }
    }
    // Copying is deleted so that two copies cannot both close the same `FILE`.
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    bool open() const { return file_ != nullptr; }
    // Up to `size` bytes; fewer only at the end.
    std::size_t read(std::string& buffer, std::size_t size) {
        buffer.resize(size);
        std::size_t got = 0;
        // `fread` may return fewer bytes than asked, for example from a pipe. Reading repeats
        // until `size` bytes are in or `fread` gives 0, at end of input or on an error.
        while (got < size) {
            const std::size_t n = std::fread(buffer.data() + got, 1, size - got, file_);
            if (n == 0) {
                break;
            }
            got += n;
        }
        buffer.resize(got);
        return got;
    }
    // `read` returns 0 both at the end and on an error; this is how callers tell them apart.
    bool failed() const { return std::ferror(file_) != 0; }
    std::string label() const { return name_ == "-" ? "standard input" : name_; }

  private:
    std::string name_;
    std::FILE* file_ = nullptr;
    bool owned_ = false;
};

// The conversion of all inputs; one Encoder, so the output is one text.
class Converter {
  public:
    // One encoder serves every input, so the files join into one output text. `options_` is a
    // reference, so the `Options` must outlive the converter, as it does in `main`.
    explicit Converter(const Options& options)
        : options_(options), encoder_(options.to, options.on_bad) {}

    // 0, or the exit status.
    int convert(Input& input) {
        std::string buffer;
        std::optional<hv::charset::Decoder> decoder;
        // With a named table, `buffer` starts empty. The first pass of the loop below feeds
        // nothing, and reading starts in the loop's condition.
        if (options_.from) {
            decoder.emplace(*options_.from, options_.on_bad);
        } else {
            input.read(buffer, detection_sample);
            if (input.failed()) {
                return unreadable(input);
            }
            // Fewer bytes than the sample means the input ended inside it. For example, a 10 KiB
            // file is whole, while one of exactly 256 KiB is not.
            const bool whole = buffer.size() < detection_sample;
            const std::optional<hv::charset::Detection> found = hv::charset::detect(buffer, whole);
            if (!found) {
                std::fprintf(stderr,
                             "halverin-convert: %s: cannot tell the table: the text reads as "
                             "Vietnamese in none of them (name it with --from)\n",
                             input.label().c_str());
                return 1;
            }
            // Detect mode returns before decoding anything. `main` then skips `finish`, so nothing
            // but the table's name is written.
            if (options_.detect_only) {
                std::printf("%s\n", describe(*found).c_str());
                return 0;
            }
            // `shown_as_cp1252` makes the decoder read the UTF-8 of Windows-1252 characters, not
            // raw table bytes.
            decoder.emplace(found->charset, options_.on_bad, found->shown_as_cp1252);
        }
        std::u16string text;
        std::string bytes;
        // A do-while, so the detection sample already in `buffer` is converted before more is
        // read.
        do {
            text.clear();
            bytes.clear();
            if (!decoder->feed(buffer, text)) {
                return undecodable(input, *decoder);
            }
            if (!encoder_.feed(text, bytes)) {
                return unwritable(input);
            }
            if (!write(bytes)) {
                return 2;
            }
        } while (input.read(buffer, chunk_size) > 0);
        if (input.failed()) {
            return unreadable(input);
        }
        text.clear();
        bytes.clear();
        // `finish` gives the decoder a chance to report bytes left over at the input's end as an
        // error.
        if (!decoder->finish(text)) {
            return undecodable(input, *decoder);
        }
        if (!encoder_.feed(text, bytes)) {
            return unwritable(input);
        }
        return write(bytes) ? 0 : 2;
    }

    // Called once after the last input, so the encoder's pending output is written only after the
    // whole text has passed through it.
    int finish() {
        std::string bytes;
        encoder_.finish(bytes);
        return write(bytes) && std::fflush(stdout) == 0 ? 0 : 2;
    }

  private:
    static bool write(const std::string& bytes) {
        return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    }
    static int unreadable(const Input& input) {
        std::fprintf(stderr, "halverin-convert: %s: cannot be read\n", input.label().c_str());
        return 2;
    }
    static int undecodable(const Input& input, const hv::charset::Decoder& decoder) {
        // Standard output is flushed before the message, so converted text comes out ahead of the
        // error when both streams go to the same place.
        std::fflush(stdout);
        std::fprintf(stderr, "halverin-convert: %s: byte offset %zu: %s\n", input.label().c_str(),
                     decoder.error_offset(), decoder.error().c_str());
        return 1;
    }
    int unwritable(const Input& input) const {
        std::fflush(stdout);
        std::fprintf(stderr, "halverin-convert: %s: line %zu, column %zu: %s\n",
                     input.label().c_str(), encoder_.bad_line(), encoder_.bad_column(),
                     encoder_.error().c_str());
        return 1;
    }

    const Options& options_;
    hv::charset::Encoder encoder_;
};

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    Options options;
    if (const int status = parse(argc, argv, options); status >= 0) {
        return status;
    }
    // With no file named, standard input is read, just as an explicit "-" would be.
    if (options.files.empty()) {
        options.files.emplace_back("-");
    }
    Converter converter(options);
    for (const std::string& name : options.files) {
        Input input(name);
        if (!input.open()) {
            std::fprintf(stderr, "halverin-convert: %s: cannot be opened\n", name.c_str());
            return 2;
        }
        // The first non-zero status ends the run; later files are never opened.
        if (const int status = converter.convert(input); status != 0) {
            return status;
        }
    }
    // In detect mode only names were printed and the encoder never fed, so there is nothing to
    // finish.
    return options.detect_only ? 0 : converter.finish();
}
