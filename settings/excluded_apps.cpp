/*
 * Turns the stored excluded-apps text, or a list, into normalised entries. Every piece between ";"
 * is lower-cased, stripped of spaces at both ends and kept once, in first-seen order.
 * EntryCollector does the splitting and de-duplication for both parse and normalise. format joins
 * the normalised result, so writing a list and reading it back gives the same list.
 */
#include "settings/excluded_apps.h"

#include <unordered_set>

#include "settings/lower_case.h"

namespace hv {

namespace {

std::u16string_view strip_blanks(std::u16string_view piece) {
    while (!piece.empty() && piece.front() == u' ') {
        piece.remove_prefix(1);
    }
    // Only U+0020 is stripped, so tabs or other blanks stay part of the name.
    while (!piece.empty() && piece.back() == u' ') {
        piece.remove_suffix(1);
    }
    return piece;
}

// Collects normalised entries once each; a set keeps long lists from taking quadratic time.
class EntryCollector {
  public:
    void add_pieces(std::u16string_view text) {
        for (;;) {
            const std::size_t end = text.find(u';');
            // A text with no ";" is one piece. "a;;b" gives an empty middle piece, which add
            // drops.
            add(text.substr(0, end));
            if (end == std::u16string_view::npos) {
                return;
            }
            text.remove_prefix(end + 1);
        }
    }

    // Moves the collected entries out, once all pieces have been added.
    std::vector<std::u16string> take() { return std::move(entries_); }

  private:
    void add(std::u16string_view piece) {
        // Lower-casing before stripping and comparing makes "Notepad.exe " and "notepad.exe" one
        // entry.
        std::u16string entry(strip_blanks(lower_case(piece)));
        // insert().second is false for a repeat, so only the first occurrence keeps its place.
        if (!entry.empty() && seen_.insert(entry).second) {
            entries_.push_back(std::move(entry));
        }
    }

    std::vector<std::u16string> entries_;
    std::unordered_set<std::u16string> seen_;
};

}  // namespace

std::vector<std::u16string> parse_excluded_apps(std::u16string_view text) {
    EntryCollector collector;
    collector.add_pieces(text);
    return collector.take();
}

std::vector<std::u16string> normalise_excluded_apps(const std::vector<std::u16string>& apps) {
    EntryCollector collector;
    for (const std::u16string& app : apps) {
        collector.add_pieces(app);
    }
    return collector.take();
}

std::u16string format_excluded_apps(const std::vector<std::u16string>& apps) {
    std::u16string text;
    for (const std::u16string& entry : normalise_excluded_apps(apps)) {
        if (!text.empty()) {
            text += u';';
        }
        text += entry;
    }
    return text;
}

}  // namespace hv
