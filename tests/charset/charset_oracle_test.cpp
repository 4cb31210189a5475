// Every table against outside converters: glibc's iconv (VISCII, Windows-1258, TCVN 5712 for the
// letters VN3 has), GNU recode (VNI, VIQR) and Python's Unicode data (NFD). Every letter in
// both cases, both directions, and the words of a Vietnamese dictionary (hunspell-vi).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "charset_test_support.h"

namespace hv::charset::test {
namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The command's output for `input` on its standard input; fails the test when it fails.
std::string run(const std::string& command, std::string_view input) {
    char folder[] = "/tmp/hv-charset-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        ADD_FAILURE() << "no scratch folder";
        return {};
    }
    const std::string in = std::string(folder) + "/in", out = std::string(folder) + "/out";
    std::ofstream(in, std::ios::binary)
        .write(input.data(), static_cast<std::streamsize>(input.size()));
    const int status = std::system((command + " <" + in + " >" + out + " 2>/dev/null").c_str());
    std::string result = read_file(out);
    std::system(("rm -rf " + std::string(folder)).c_str());
    EXPECT_EQ(status, 0) << command;
    return result;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        found.push_back(line);
    }
    return found;
}

struct Oracle {
    Charset charset;
    std::string to;    // UTF-8 in, the table out
    std::string from;  // the table in, UTF-8 out
};

const Oracle oracles[] = {
    {Charset::Viscii, "iconv -f UTF-8 -t VISCII", "iconv -f VISCII -t UTF-8"},
    {Charset::Cp1258, "iconv -f UTF-8 -t CP1258", "iconv -f CP1258 -t UTF-8"},
    {Charset::Tcvn3, "iconv -f UTF-8 -t TCVN5712-1", "iconv -f TCVN5712-1 -t UTF-8"},
    {Charset::Vni, "recode -f UTF-8..VNI", "recode -f VNI..UTF-8"},
    {Charset::Viqr, "recode -f UTF-8..VIQR", "recode -f VIQR..UTF-8"},
    {Charset::UnicodeNfd,
     "python3 -c \"import sys,unicodedata;sys.stdout.write(unicodedata.normalize('NFD',"
     "sys.stdin.read()))\"",
     "python3 -c \"import sys,unicodedata;sys.stdout.write(unicodedata.normalize('NFC',"
     "sys.stdin.read()))\""},
};

void PrintTo(const Oracle& oracle, std::ostream* out) {
    *out << charset_name(oracle.charset);
}

class CharsetOracle : public testing::TestWithParam<Oracle> {};

std::string oracle_name(const testing::TestParamInfo<Oracle>& info) {
    std::string name(charset_name(info.param.charset));
    std::erase(name, '-');
    return name;
}

// Text for the table: TCVN3's capitals with a tone are its lower-case letters.
std::u16string as_table_has(Charset charset, std::u16string_view text) {
    return charset == Charset::Tcvn3 ? tcvn3_read_back(text) : std::u16string(text);
}

// The same as the oracle, line by line, so a failure names the letter.
void expect_same_lines(const std::string& ours, const std::string& theirs,
                       const std::u16string& text) {
    const std::vector<std::string> our_lines = lines(ours), their_lines = lines(theirs);
    const std::vector<std::string> text_lines = lines(to_utf8(text));
    ASSERT_EQ(our_lines.size(), their_lines.size());
    int shown = 0;
    for (std::size_t i = 0; i < our_lines.size() && shown < 20; ++i) {
        if (our_lines[i] != their_lines[i]) {
            ADD_FAILURE() << "'" << text_lines[i] << "': ours '" << our_lines[i] << "', oracle's '"
                          << their_lines[i] << "'";
            ++shown;
        }
    }
}

void expect_both_ways(const Oracle& oracle, const std::u16string& text) {
    const std::u16string expected = as_table_has(oracle.charset, text);
    const std::string theirs = run(oracle.to, to_utf8(expected));
    const Encoded ours = encode(oracle.charset, text);
    ASSERT_TRUE(ours.ok) << ours.error;
    {
        SCOPED_TRACE("written by us and by the oracle");
        expect_same_lines(ours.bytes, theirs, expected);
    }
    {
        SCOPED_TRACE("the oracle's bytes read by us");
        const Decoded back = decode(oracle.charset, theirs);
        ASSERT_TRUE(back.ok) << back.error << " at " << back.error_offset;
        expect_same_lines(to_utf8(back.text), to_utf8(expected), expected);
    }
    {
        SCOPED_TRACE("our bytes read by the oracle");
        expect_same_lines(run(oracle.from, ours.bytes), to_utf8(expected), expected);
    }
}

TEST_P(CharsetOracle, EveryMarkedLetterBothWays) {
    std::u16string text;
    for (char16_t letter : marked_letters()) {
        text += letter;
        text += u'\n';
    }
    expect_both_ways(GetParam(), text);
}

TEST_P(CharsetOracle, AsciiBothWays) {
    std::u16string text;
    for (char16_t ch = 0x20; ch < 0x7F; ++ch) {
        // VIQR's mnemonics after a letter are escaped by RFC 1456, which recode does not do:
        // its escapes have a test of their own.
        if (GetParam().charset == Charset::Viqr && ch != u' ' && !engine::is_ascii_letter(ch)) {
            continue;
        }
        text += ch;
        text += u'\n';
    }
    text += u"\t\r\n";
    expect_both_ways(GetParam(), text);
}

TEST_P(CharsetOracle, DictionaryWordsBothWays) {
    std::u16string text;
    std::istringstream words(read_file(HV_VIETNAMESE_WORDS));
    std::string line;
    std::getline(words, line);  // the word count
    while (std::getline(words, line)) {
        const std::string word = line.substr(0, line.find('/'));
        // A dd in a word is an abbreviation, which VIQR writes escaped and recode not.
        if (GetParam().charset == Charset::Viqr &&
            (word.find("dd") != std::string::npos || word.find("DD") != std::string::npos)) {
            continue;
        }
        text += from_utf8(word);
        text += u'\n';
    }
    ASSERT_GT(text.size(), 10000u);
    expect_both_ways(GetParam(), text);
}

INSTANTIATE_TEST_SUITE_P(Tables, CharsetOracle, testing::ValuesIn(oracles), oracle_name);

// Every byte of the one-byte tables means what iconv says it means, and nothing where iconv
// finds nothing; VN3 bytes are read as VN1 reads them.
TEST(CharsetOracleBytes, EveryByteOfTheOneByteTables) {
    const struct {
        Charset charset;
        const char* name;
    } tables[] = {
        {Charset::Viscii, "VISCII"}, {Charset::Cp1258, "CP1258"}, {Charset::Tcvn3, "TCVN5712-1"}};
    for (const auto& table : tables) {
        for (int byte = 0x20; byte < 256; ++byte) {
            if (byte == 0x7F) {
                continue;
            }
            const std::string bytes(1, static_cast<char>(byte));
            const Decoded ours = decode(table.charset, bytes);
            char command[128];
            std::snprintf(command, sizeof command, "(iconv -f %s -t UTF-8 || true)", table.name);
            const std::string theirs = run(command, bytes);
            if (!ours.ok) {
                // VN3 has only part of VN1's upper half.
                if (table.charset != Charset::Tcvn3) {
                    EXPECT_EQ(theirs, "") << table.name << " byte " << byte;
                }
                continue;
            }
            EXPECT_EQ(to_utf8(ours.text), theirs) << table.name << " byte " << byte;
        }
    }
}

}  // namespace
}  // namespace hv::charset::test
