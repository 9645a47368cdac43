// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text from outside (the clipboard, a file) practised in segments: read in whatever
// encoding it came in, made typable in the double-byte rows, cut into segments (as
// written, or its characters shuffled), and each segment judged against the learner's
// targets.

#include "exercise/typingfigures.h"
#include "history/loadedtextrecord.h"
#include "text/gbk.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavi {

// ---- Reading.

enum class TextEncoding { Utf8, Utf8WithBom, Utf16Le, Utf16Be, Gb18030, Big5 };
enum class TextProblem { None, TooLarge, Binary, Empty };
inline constexpr std::size_t kLargestText = 10 * 1024 * 1024;

struct DecodedText {
    std::string utf8;
    TextEncoding encoding = TextEncoding::Utf8;
    TextProblem problem = TextProblem::None;
    // Read as GB18030, it gave characters outside GB2312 or bytes that are no character:
    // it may be in another encoding (Big5, Latin-1), for the learner to choose.
    bool mayBeAnother = false;
};
// A file's bytes as UTF-8: UTF-16 with its byte-order mark (as Windows Notepad saves
// "Unicode"), UTF-8 with or without its mark, else GB18030 (which holds GBK), or Big5 when
// `encoding` says so. A file over kLargestText, or with NUL bytes or many control bytes
// (UTF-16 aside), is no text.
DecodedText decodeText(std::string_view bytes, std::optional<TextEncoding> encoding = std::nullopt);

// ---- Making it typable.

struct TypableText {
    GbkString text;
    bool stopped = false;             // the learner stopped it: nothing of it is to be used
    std::vector<std::string> leftOut; // characters GBK cannot hold, UTF-8, each once in order
    int leftOutCount = 0;             // every time one came
};
// White space and line breaks go: a row takes no space. Half-width punctuation becomes
// the mark the input method types for its key (, → ，  . → 。  " → “ and ” in turn), other
// half-width letters, digits and signs their full-width forms, as a row takes them. A
// character GBK cannot hold is left out.
// `going(bytes done)`, where given, is told how far it has come every kTextPiece bytes, and
// stops it by answering false.
using TextProgress = std::function<bool(std::size_t)>;
inline constexpr std::size_t kTextPiece = 64 * 1024;
TypableText typableText(std::string_view utf8, const TextProgress &going = {});

// Whether a text is English: letters of the Latin alphabet and no Chinese character.
bool looksEnglish(std::string_view utf8);
// An English text made typable on the English rows: printable ASCII, each run of white
// space one blank, full-width letters and signs their ASCII forms, curly quotes straight,
// dashes a hyphen; anything else left out.
TypableText typableEnglish(std::string_view utf8, const TextProgress &going = {});

// The title a text is listed by: its first line, shortened, or `fallback` (a file's name)
// where it has none.
std::string textTitle(std::string_view utf8, const std::string &fallback);

// ---- Segments.

// The words of an English text in a random order, no word following itself where that can
// be helped.
GbkString shuffleWords(std::string_view text, const std::function<int(int)> &below);

// The characters of `text` in a random order (`below(n)` draws from 0 to n - 1) in which
// no character follows itself wherever that can be.
GbkString shuffleCharacters(std::string_view text, const std::function<int(int)> &below);

// ---- Targets.

struct SegmentResult {
    double speed = 0; // 速度: characters a minute from the first key
    int right = 0;
    int wrong = 0;
    long long seconds = 0;
    TypingFigures keys;
};

// The names of the targets the result missed (速度, 正确率, 错字, 击键, 码长, 键准), in
// that order; none: the segment passed.
std::vector<std::string> missedTargets(const SegmentTargets &targets, const SegmentResult &result);

// A segment's figures in the order the result line gives them: 第n段, 速度, 击键, 码长,
// 回改, 错字, 键准, 用时 (UTF-8).
std::vector<std::string> resultFigures(int segment, const SegmentResult &result);

// The one-line result the follow-typing trainers paste: title, segment, 速度, 击键, 码长,
// 回改, 错字, 键准, time (UTF-8).
std::string resultLine(const std::string &title, int segment, const SegmentResult &result);

// Where the practice of a text stands, and what comes after each segment.
class SegmentedText {
  public:
    explicit SegmentedText(LoadedTextRecord record);
    // A text to begin: its first round (shuffled if the plan says so), at its first segment.
    static LoadedTextRecord begin(std::string title, GbkString source, const PracticePlan &plan,
                                  const std::function<int(int)> &below, std::int64_t now);

    const LoadedTextRecord &record() const { return record_; }
    void keptAs(std::int64_t id) { record_.id = id; } // the history has taken it
    // The segment to type now, and its number from 1. A segment holds the plan's number of
    // characters (0: the whole text in one); the last one takes what is left. An English
    // segment ends with its last word whole, and the next begins with the word after it.
    const GbkString &segment() const { return segment_; }
    int segmentNumber() const { return record_.nextSegment + 1; }

    // The segment typed: passed, the next one (the next round after the last, reshuffled
    // if the plan shuffles); missed, the same again (reshuffled if the plan says so).
    void typed(bool passed, const std::function<int(int)> &below, std::int64_t now);

  private:
    void cutSegment();

    LoadedTextRecord record_;
    GbkString segment_;
};

} // namespace tavi
