/*
 * Fixed-seed random tests: folding shared-prefix key strings through KeyReplay must match a
 * from_keys rebuild, a composer grown key by key must match one fed its kept keys, a screen
 * session never shows more units than keys typed, and every table word reopens unchanged through
 * load_word.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/composer.h"
#include "engine/key_replay.h"
#include "engine_test_support.h"
#include "screen_session.h"

namespace hv::engine {
namespace {

// Keys a user can press: letters of both cases (Telex and VNI keys among them), digits,
// separators, a non-ASCII letter and Backspace.
constexpr std::u16string_view key_pool =
    u"aaeeoouuiydwwsfrxjzAEOUDWSFJbcghklmnpqtv0123456789 .,\b\b\u00E9";

// Length is uniform from 0 to max_length inclusive, so empty strings occur; keys are drawn
// uniformly from key_pool, so entries listed twice, such as Backspace, come twice as often.
std::u16string random_keys(std::mt19937& random, std::size_t max_length) {
    std::uniform_int_distribution<std::size_t> length(0, max_length);
    std::uniform_int_distribution<std::size_t> pick(0, key_pool.size() - 1);
    std::u16string keys(length(random), u' ');
    for (char16_t& key : keys) {
        key = key_pool[pick(random)];
    }
    return keys;
}

// Compares every kept field, letter by letter, then tone, spent keys, typed text and validity; an
// ASSERT here only leaves the helper, so the caller wraps it in ASSERT_NO_FATAL_FAILURE.
void expect_same_buffer(const WordBuffer& kept, const WordBuffer& rebuilt) {
    ASSERT_EQ(kept.letters.size(), rebuilt.letters.size());
    for (std::size_t i = 0; i < kept.letters.size(); ++i) {
        const Letter& a = kept.letters[i];
        const Letter& b = rebuilt.letters[i];
        ASSERT_TRUE(a.ch == b.ch && a.upper == b.upper && a.mark == b.mark && a.from_w == b.from_w)
            << "letter " << i;
    }
    ASSERT_EQ(kept.tone, rebuilt.tone);
    ASSERT_EQ(kept.spent_keys(), rebuilt.spent_keys());
    ASSERT_EQ(kept.typed(), rebuilt.typed());
    ASSERT_EQ(kept.valid(), rebuilt.valid());
}

TEST(RandomKeys, ReplayAfterAnyEarlierKeysMatchesARebuild) {
    // One replay folds key strings that share beginnings of every length with the one before,
    // words longer than a syllable among them, as the keys of a word and of Backspace do.
    std::mt19937 random(20261216);
    for (InputMethod method : {InputMethod::Telex, InputMethod::VNI}) {
        KeyReplay replay;
        std::u16string keys;
        for (int round = 0; round < 6000; ++round) {
            // Keeps a prefix of uniform length, from empty to the whole previous string, then
            // appends up to 14 keys; Backspaces are erased so neither fold nor from_keys receives
            // one.
            std::uniform_int_distribution<std::size_t> kept(0, keys.size());
            keys.resize(kept(random));
            keys += random_keys(random, 14);
            std::erase(keys, u'\b');
            // One replay lives across all 6000 rounds of a method, so each fold starts from the
            // state the previous string left.
            const WordBuffer& folded = replay.fold(keys, method);
            ASSERT_NO_FATAL_FAILURE(expect_same_buffer(folded, WordBuffer::from_keys(keys, method)))
                << testing::ascii(keys);
        }
    }
}

TEST(RandomKeys, ComposerKeptBufferMatchesARebuild) {
    // The composer extends its buffer key by key; a fresh composer rebuilds from all keys.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        const std::u16string keys = random_keys(random, 30);
        Composer kept;
        kept.method = round % 2 ? InputMethod::VNI : InputMethod::Telex;
        kept.auto_restore = round % 3 != 0;
        for (char16_t key : keys) {
            if (key == u'\b') {
                kept.backspace();
            } else if (kept.is_word_key(key)) {
                kept.push_key(key);
            } else {
                kept.reset();
            }
            Composer rebuilt;
            rebuilt.method = kept.method;
            rebuilt.auto_restore = kept.auto_restore;
            // Compared after every key, so a mismatch stops at the first key that breaks it; raw
            // states are left out.
            if (kept.raw()) {
                continue;
            }
            for (char16_t k : kept.keys()) {
                rebuilt.push_key(k);
            }
            ASSERT_EQ(kept.text(), rebuilt.text());
            ASSERT_EQ(kept.final_text(), rebuilt.final_text());
        }
    }
}

TEST(RandomKeys, ScreenSessionNeverBreaks) {
    std::mt19937 random(42);
    for (int round = 0; round < 1500; ++round) {
        const std::u16string keys = random_keys(random, 60);
        for (InputMethod method : {InputMethod::Telex, InputMethod::VNI}) {
            // Arguments are method, modern tone placement and restore; the round's parity and
            // remainder by three give all four flag combinations with both methods.
            compose::ScreenSession session(method, round % 2 == 0, round % 3 != 0);
            std::size_t typed_keys = 0;
            for (char16_t key : keys) {
                session.type(key);
                // Backspace adds no key, so the bound tightens after deletions; screen size is
                // counted in UTF-16 units.
                typed_keys += key == u'\b' ? 0 : 1;
                // A word's text never has more letters than its keys.
                ASSERT_LE(session.screen().size(), typed_keys);
            }
            session.finish();
        }
    }
}

TEST(RandomKeys, EveryTableWordReopensToItself) {
    // Words made of an initial, a vowel cluster, a final where the cluster takes one, and a tone,
    // as final_text shows them, come back unchanged from load_word: re-derived or kept raw.
    const std::u16string_view initials[] = {u"", u"b", u"ch", u"d", u"gi", u"ngh", u"qu", u"tr"};
    const std::u16string_view finals[] = {u"", u"c", u"m", u"ng", u"nh", u"t"};
    const std::u16string_view tones = u"sfrxj";
    int reopened = 0;
    int raw = 0;
    for (const VowelCluster& cluster : vowel_clusters) {
        for (std::u16string_view initial : initials) {
            for (std::u16string_view final_consonant : finals) {
                if (!final_consonant.empty() && !cluster.takes_final) {
                    continue;
                }
                // tone -1 types no tone key; 0 to 4 pick s f r x j in Telex or digits 1 to 5 in
                // VNI.
                for (int tone = -1; tone < 5; ++tone) {
                    for (InputMethod method : {InputMethod::Telex, InputMethod::VNI}) {
                        Composer composer;
                        composer.method = method;
                        composer.auto_restore = true;
                        composer.load_word(std::u16string(initial) +
                                           std::u16string(cluster.letters) +
                                           std::u16string(final_consonant));
                        // A word load_word keeps raw contributes no keys, so only the tone key is
                        // typed.
                        std::u16string keys = composer.raw() ? u"" : composer.keys();
                        if (tone >= 0) {
                            keys +=
                                method == InputMethod::Telex ? tones[tone] : char16_t(u'1' + tone);
                        }
                        Composer typist;
                        typist.method = method;
                        typist.auto_restore = true;
                        for (char16_t key : keys) {
                            typist.push_key(key);
                        }
                        const std::u16string shown = typist.final_text();
                        Composer again;
                        again.method = method;
                        again.auto_restore = true;
                        again.load_word(shown);
                        ASSERT_EQ(again.text(), shown);
                        (again.raw() ? raw : reopened)++;
                    }
                }
            }
        }
    }
    EXPECT_GT(reopened, 10 * raw) << "most words must be editable again, not raw";
}

}  // namespace
}  // namespace hv::engine
