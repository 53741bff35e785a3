/*
 * Splits, trims, compares, replaces and converts narrow and wide strings. Case comes in two
 * strengths: the narrow functions and the ignoreCase comparisons, wide ones included, change ASCII
 * letters only, while ToUpperWString and ToLowerWString look each character up in a table of
 * pairs. That table is expanded at compile time from compact runs; it is searched directly for
 * upper case and through a copy sorted by the other member for lower case. Case mapping goes
 * character by character, so a string keeps its length. Split and Trim are templates that serve
 * both string types.
 */
#include "core3/StringUtils.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utf8.h>
#include <utility>

namespace {

// ---- the wide case table ----

// A run of (lower, upper) pairs: lower-case code points first..last in steps of step, each paired with
// itself plus delta.
struct CaseRun {
    // The run { 0x0101, 0x012F, 2, -1 } stands for 0x0101 with 0x0100, 0x0103 with 0x0102 and so
    // on up to 0x012F with 0x012E.
    char32_t first;
    char32_t last;
    int step;
    // Signed, as the upper-case member may lie on either side: -0x20 takes 0x0061 to 0x0041, and 8
    // takes 0x1F00 to 0x1F08.
    int delta;
};

constexpr CaseRun Pair(char32_t lower, char32_t upper)
{
    // A run of length one. The members become int before the subtraction because char32_t is
    // unsigned and the difference is often negative; for 0x00FF and 0x0178 it is 0x79.
    return { lower, lower, 1, int(upper) - int(lower) };
}

// In ascending order of the lower-case member; the table is searched from its start, so where a code
// point occurs twice (U+0049 is the upper-case member of U+0069 and U+0131) the first pair wins.
constexpr CaseRun kCaseRuns[] = {
    // Basic Latin
    { 0x0061, 0x007A, 1, -0x20 },
    // Latin-1 Supplement
    { 0x00E0, 0x00F6, 1, -0x20 },
    { 0x00F8, 0x00FE, 1, -0x20 },
    Pair(0x00FF, 0x0178),
    // Latin Extended-A
    { 0x0101, 0x012F, 2, -1 },
    Pair(0x0131, 0x0049),
    { 0x0133, 0x0137, 2, -1 },
    { 0x013A, 0x0148, 2, -1 },
    { 0x014B, 0x0177, 2, -1 },
    { 0x017A, 0x017E, 2, -1 },
    // Latin Extended-B
    { 0x0183, 0x0185, 2, -1 },
    Pair(0x0188, 0x0187),
    Pair(0x018C, 0x018B),
    Pair(0x0192, 0x0191),
    Pair(0x0199, 0x0198),
    { 0x01A1, 0x01A5, 2, -1 },
    Pair(0x01A8, 0x01A7),
    Pair(0x01AD, 0x01AC),
    Pair(0x01B0, 0x01AF),
    { 0x01B4, 0x01B6, 2, -1 },
    Pair(0x01B9, 0x01B8),
    Pair(0x01BD, 0x01BC),
    Pair(0x01C6, 0x01C4),
    Pair(0x01C9, 0x01C7),
    Pair(0x01CC, 0x01CA),
    { 0x01CE, 0x01DC, 2, -1 },
    { 0x01DF, 0x01EF, 2, -1 },
    Pair(0x01F3, 0x01F1),
    Pair(0x01F5, 0x01F4),
    { 0x01FB, 0x0217, 2, -1 },
    // IPA Extensions
    Pair(0x0253, 0x0181),
    Pair(0x0254, 0x0186),
    Pair(0x0257, 0x018A),
    Pair(0x0258, 0x018E),
    Pair(0x0259, 0x018F),
    Pair(0x025B, 0x0190),
    Pair(0x0260, 0x0193),
    Pair(0x0263, 0x0194),
    Pair(0x0268, 0x0197),
    Pair(0x0269, 0x0196),
    Pair(0x026F, 0x019C),
    Pair(0x0272, 0x019D),
    Pair(0x0275, 0x019F),
    Pair(0x0283, 0x01A9),
    Pair(0x0288, 0x01AE),
    Pair(0x028A, 0x01B1),
    Pair(0x028B, 0x01B2),
    Pair(0x0292, 0x01B7),
    // Greek
    Pair(0x03AC, 0x0386),
    { 0x03AD, 0x03AF, 1, -0x25 },
    { 0x03B1, 0x03C1, 1, -0x20 },
    { 0x03C3, 0x03CB, 1, -0x20 },
    Pair(0x03CC, 0x038C),
    { 0x03CD, 0x03CE, 1, -0x3F },
    { 0x03E3, 0x03EF, 2, -1 },
    // Cyrillic
    { 0x0430, 0x044F, 1, -0x20 },
    { 0x0451, 0x045C, 1, -0x50 },
    { 0x045E, 0x045F, 1, -0x50 },
    { 0x0461, 0x0481, 2, -1 },
    { 0x0491, 0x04BF, 2, -1 },
    { 0x04C2, 0x04C4, 2, -1 },
    Pair(0x04C8, 0x04C7),
    Pair(0x04CC, 0x04CB),
    { 0x04D1, 0x04EB, 2, -1 },
    { 0x04EF, 0x04F5, 2, -1 },
    Pair(0x04F9, 0x04F8),
    // Armenian
    { 0x0561, 0x0586, 1, -0x30 },
    // Georgian
    { 0x10D0, 0x10F5, 1, -0x30 },
    // Latin Extended Additional
    { 0x1E01, 0x1E95, 2, -1 },
    { 0x1EA1, 0x1EF9, 2, -1 },
    // Greek Extended
    { 0x1F00, 0x1F07, 1, 8 },
    { 0x1F10, 0x1F15, 1, 8 },
    { 0x1F20, 0x1F27, 1, 8 },
    { 0x1F30, 0x1F37, 1, 8 },
    { 0x1F40, 0x1F45, 1, 8 },
    { 0x1F51, 0x1F57, 2, 8 },
    { 0x1F60, 0x1F67, 1, 8 },
    { 0x1F80, 0x1F87, 1, 8 },
    { 0x1F90, 0x1F97, 1, 8 },
    { 0x1FA0, 0x1FA7, 1, 8 },
    { 0x1FB0, 0x1FB1, 1, 8 },
    { 0x1FD0, 0x1FD1, 1, 8 },
    { 0x1FE0, 0x1FE1, 1, 8 },
    // Enclosed Alphanumerics
    { 0x24D0, 0x24E9, 1, -0x1A },
    // Halfwidth and Fullwidth Forms
    { 0xFF41, 0xFF5A, 1, -0x20 },
};

// The array size has to be written out here, and the assertion on CountPairs stops the build when
// a run is added or changed without adjusting it.
constexpr std::size_t kCasePairCount = 666;

struct CasePair {
    char32_t lower;
    char32_t upper;
};

using CaseTable = std::array<CasePair, kCasePairCount>;

constexpr std::size_t CountPairs()
{
    std::size_t n = 0;
    // The run from 0x0101 to 0x012F in steps of 2 counts 0x2E / 2 + 1 = 24 pairs.
    for (const CaseRun& run : kCaseRuns)
        n += (run.last - run.first) / run.step + 1;
    return n;
}

static_assert(CountPairs() == kCasePairCount);

constexpr CaseTable BuildCaseTable()
{
    CaseTable table {};
    std::size_t i = 0;
    for (const CaseRun& run : kCaseRuns) {
        // Takes the same steps that CountPairs counts, so i ends exactly at the table's size: no
        // write goes past the end and no zero pair is left over.
        for (char32_t c = run.first; c <= run.last; c += run.step)
            table[i++] = { c, static_cast<char32_t>(int(c) + run.delta) };
    }
    return table;
}

constexpr CaseTable kCaseTable = BuildCaseTable();

constexpr bool LowerMembersAscend()
{
    for (std::size_t i = 1; i < kCaseTable.size(); ++i) {
        // Equal neighbours fail as well as falling ones, so this check rules out duplicates too.
        if (kCaseTable[i - 1].lower >= kCaseTable[i].lower)
            return false;
    }
    return true;
}

// Lower-case members are unique and ascending, so a binary search finds the one pair of a code point.
static_assert(LowerMembersAscend());

// The table ordered by upper-case member; the stable sort keeps the first pair of a repeated upper-case
// member in front, as a search from the table's start would find it.
CaseTable BuildByUpper()
{
    CaseTable table = kCaseTable;
    std::stable_sort(
        table.begin(), table.end(), [](const CasePair& a, const CasePair& b) { return a.upper < b.upper; });
    return table;
}

wchar_t WideToUpper(wchar_t c)
{
    // Compared as unsigned: where wchar_t is signed, a negative value turns into a very large one
    // that matches no pair.
    const auto cp = static_cast<char32_t>(c);
    auto it = std::lower_bound(
        kCaseTable.begin(), kCaseTable.end(), cp, [](const CasePair& p, char32_t v) { return p.lower < v; });
    // lower_bound gives the first pair that is not below cp, which may belong to another
    // character, so equality has to be tested. 0x00F7 lands on the pair of 0x00F8 and is returned
    // unchanged.
    return (it != kCaseTable.end() && it->lower == cp) ? static_cast<wchar_t>(it->upper) : c;
}

wchar_t WideToLower(wchar_t c)
{
    // Sorted once, on the first call, and kept for the rest of the run; the language makes this
    // initialisation happen once even when several threads arrive together.
    static const CaseTable byUpper = BuildByUpper();
    const auto cp = static_cast<char32_t>(c);
    // Among equal upper-case members this stops at the first. Case changes therefore do not always
    // reverse: U+0131 goes up to U+0049, which comes down as U+0069.
    auto it = std::lower_bound(
        byUpper.begin(), byUpper.end(), cp, [](const CasePair& p, char32_t v) { return p.upper < v; });
    return (it != byUpper.end() && it->upper == cp) ? static_cast<wchar_t>(it->lower) : c;
}

// ---- ASCII case, as the C locale's toupper/tolower ----

template <class Char> Char AsciiUpper(Char c)
{
    // The plain range test does not depend on the locale and leaves values outside ASCII alone, so
    // the bytes of multi-byte UTF-8 characters survive.
    return (c >= Char('a') && c <= Char('z')) ? Char(c - 'a' + 'A') : c;
}

template <class Char> Char AsciiLower(Char c)
{
    return (c >= Char('A') && c <= Char('Z')) ? Char(c - 'A' + 'a') : c;
}

template <class String> String AsciiUpperCopy(const String& s)
{
    String out = s;
    for (auto& c : out)
        c = AsciiUpper(c);
    return out;
}

// ---- shared bodies of the narrow and wide twins ----

template <class String> std::vector<String> Split(const String& text, const String& separator, int maxSplits)
{
    std::vector<String> pieces;
    // 0 gives no pieces at all, not even the whole text. A negative maxSplits means no limit, and
    // a positive one allows that many cuts: "a,b,c" cut at "," with 1 gives "a" and "b,c".
    if (maxSplits == 0)
        return pieces;
    typename String::size_type start = 0;
    // An empty separator would be found at start again and again without moving on, so the loop
    // would not end; the text is returned as one piece instead.
    if (!separator.empty()) {
        for (auto i = text.find(separator, start); i != String::npos; i = text.find(separator, start)) {
            if (maxSplits == 0)
                break;
            if (maxSplits > 0)
                --maxSplits;
            pieces.push_back(text.substr(start, i - start));
            start = i + separator.size();
        }
    }
    // The rest is added even when it is empty: "a," gives "a" and an empty piece, and an empty
    // text gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

template <class String> String Trim(const String& text, const String& characters, int flags)
{
    String out = text;
    // Bit 2 of flags trims the end and bit 1 the start, so 3 trims both and 0 returns the text
    // unchanged.
    if (flags & 2) {
        const auto last = out.find_last_not_of(characters);
        // npos means that the text holds nothing but trimmed characters, so all of it goes.
        // Otherwise, for "  ab " and a space, last is 3 and the text is cut from index 4 on.
        out.erase(last == String::npos ? 0 : last + 1);
    }
    if (flags & 1) {
        const auto first = out.find_first_not_of(characters);
        out.erase(0, first == String::npos ? out.size() : first);
    }
    return out;
}

} // namespace

std::vector<std::string> SplitString(std::string text, std::string separator, int maxSplits)
{
    return Split(text, separator, maxSplits);
}

std::vector<std::wstring> SplitWString(std::wstring text, std::wstring separator, int maxSplits)
{
    return Split(text, separator, maxSplits);
}

std::string TrimString(const std::string& text, const std::string& characters, int flags)
{
    return Trim(text, characters, flags);
}

std::wstring TrimWString(const std::wstring& text, const std::wstring& characters, int flags)
{
    return Trim(text, characters, flags);
}

std::string ToUpperString(const std::string& text) { return AsciiUpperCopy(text); }

std::string ToLowerString(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        c = AsciiLower(c);
    return out;
}

std::wstring ToUpperWString(const std::wstring& text)
{
    std::wstring out = text;
    // A character without a pair stays as it is, for example U+00DF, which is not in the table.
    for (wchar_t& c : out)
        c = WideToUpper(c);
    return out;
}

std::wstring ToLowerWString(const std::wstring& text)
{
    std::wstring out = text;
    for (wchar_t& c : out)
        c = WideToLower(c);
    return out;
}

std::wstring Utf8ToWString(const std::string& text)
{
    std::wstring out;
    // Each code point becomes one wide character, so wchar_t has to be wide enough for it.
    // Malformed UTF-8 makes the library throw, and the caller then gets no partial result.
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

namespace Core {

std::string WideToUtf8(const std::wstring& text)
{
    std::string out;
    // The reverse way, reading each wide character as one whole code point; a value that is not a
    // valid code point makes the library throw.
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

} // namespace Core

bool StringEqualsIgnoreCase(const std::string& a, const std::string& b)
{
    // Changing ASCII case keeps the length, so texts of different size cannot match and are turned
    // down before any copy is made.
    return a.size() == b.size() && AsciiUpperCopy(a) == AsciiUpperCopy(b);
}

bool StartsWith(const std::string& text, const std::string& prefix, bool ignoreCase)
{
    // A prefix longer than the text cannot match; an empty one matches every text.
    if (prefix.size() > text.size())
        return false;
    if (ignoreCase)
        return AsciiUpperCopy(text).compare(0, prefix.size(), AsciiUpperCopy(prefix)) == 0;
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::wstring& text, const std::wstring& suffix, bool ignoreCase)
{
    if (text.size() < suffix.size())
        return false;
    // The size test above has to come first, as this unsigned subtraction would otherwise wrap
    // round to a huge position.
    const auto at = text.size() - suffix.size();
    // Letters outside ASCII must match exactly even here: U+00E9 and U+00C9 count as different.
    if (ignoreCase)
        return AsciiUpperCopy(text).compare(at, suffix.size(), AsciiUpperCopy(suffix)) == 0;
    return text.compare(at, suffix.size(), suffix) == 0;
}

bool EndsWithNoneOf(const std::wstring& text, const std::vector<std::wstring>& suffixes)
{
    // The comparison respects case. An empty list gives true, while an empty suffix in the list
    // ends every text and so gives false.
    for (const std::wstring& suffix : suffixes) {
        if (suffix.size() > text.size())
            continue;
        if (text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
            return false;
    }
    return true;
}

std::string ReplaceAll(const std::string& text, const std::string& search, const std::string& replacement)
{
    // An empty search text would match at start without ever moving on, so the text is returned
    // unchanged.
    if (search.empty())
        return text;
    std::string out;
    std::string::size_type start = 0;
    for (auto i = text.find(search, start); i != std::string::npos; i = text.find(search, start)) {
        // The result is built apart from the text and the replacement is not searched again, so a
        // replacement that contains the search text does not loop. Replacing "aa" by "a" in "aaa"
        // gives "aa".
        out.append(text, start, i - start);
        out += replacement;
        start = i + search.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

// "right" in any mix of ASCII case gives 2; every other name, an empty one included, gives 1.
int ParseSideName(const std::string& name) { return ToUpperString(name) == "RIGHT" ? 2 : 1; }
