// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/rtf.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tavi {

namespace {

// Destinations whose text is not part of the document.
constexpr std::array<std::string_view, 22> kSkippedDestinations{"fonttbl",
                                                                "colortbl",
                                                                "stylesheet",
                                                                "info",
                                                                "pict",
                                                                "header",
                                                                "footer",
                                                                "headerl",
                                                                "headerr",
                                                                "footerl",
                                                                "footerr",
                                                                "listtable",
                                                                "listoverridetable",
                                                                "rsidtbl",
                                                                "generator",
                                                                "xmlnstbl",
                                                                "themedata",
                                                                "colorschememapping",
                                                                "latentstyles",
                                                                "datastore",
                                                                "filetbl",
                                                                "revtbl"};

// Opening a brace copies this state and closing it drops the copy, so a change made inside a group
// ends with the group.
struct GroupState {
    bool skip = false;
    int unicodeSkip = 1; // \ucN: characters standing in for each \uN
};

bool isSkipped(std::string_view word)
{
    return std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) != kSkippedDestinations.end();
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One pass over the input: paragraphs() tells braces, control words and text apart, the control
// methods change the group state, and put() and endParagraph() build the result. An object is good
// for one call, because `at_` and `done_` are not reset, and the input must outlive it, since
// `in_` is only a view.
class Reader {
  public:
    explicit Reader(std::string_view rtf) : in_(rtf) {}

    std::vector<GbkString> paragraphs()
    {
        // A bottom entry outside all braces, so groups_.back() is valid even for input with no
        // '{'.
        groups_.push_back({});
        while (at_ < in_.size()) {
            const char c = in_[at_++];
            if (c == '{') {
                // The inner group inherits `skip`, so groups nested in a font table stay left out
                // too.
                groups_.push_back(groups_.back());
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                // A surplus '}' leaves the bottom entry in place.
                if (groups_.size() > 1)
                    groups_.pop_back();
                groupStart_ = false;
                continue;
            }
            if (c == '\\') {
                // Runs before the flag is cleared, because a destination word counts only when it
                // directly follows '{'.
                controlWord();
                groupStart_ = false;
                continue;
            }
            groupStart_ = false;
            if (c == '\r' || c == '\n')
                continue;
            put(std::string_view(&c, 1));
        }
        // Text after the last \par still makes a paragraph; an empty rest does not.
        if (!paragraph_.empty())
            done_.push_back(paragraph_);
        return done_;
    }

  private:
    void put(std::string_view bytes)
    {
        // Counted before the skip test. Each call uses up one replacement, be it a plain character
        // or one \'hh byte.
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (!groups_.back().skip)
            paragraph_ += bytes;
    }

    void endParagraph()
    {
        // A \par inside a skipped group must not split the paragraph around it.
        if (groups_.back().skip)
            return;
        done_.push_back(paragraph_);
        paragraph_.clear();
    }

    void controlWord()
    {
        if (at_ >= in_.size())
            return;
        const char first = in_[at_];
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++at_;
            controlSymbol(first);
            return;
        }
        const std::size_t wordStart = at_;
        // After 32 letters the word is cut, and letters left over are read as text.
        while (at_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[at_])) && at_ - wordStart < 32)
            ++at_;
        const std::string_view word = in_.substr(wordStart, at_ - wordStart);
        bool hasParameter = false;
        long parameter = 0;
        bool negative = false;
        if (at_ < in_.size() && in_[at_] == '-') {
            negative = true;
            ++at_;
        }
        // Digits after the ninth are passed over but not added, which keeps the value below
        // 1,000,000,000 and within a 32-bit long.
        for (int digits = 0; at_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[at_])); ++at_, ++digits)
            if (digits < 9) {
                parameter = parameter * 10 + (in_[at_] - '0');
                hasParameter = true;
            }
        if (negative)
            parameter = -parameter;
        // One blank after a control word is its delimiter; a second one is text.
        if (at_ < in_.size() && in_[at_] == ' ')
            ++at_;

        const bool destinationStart = groupStart_;
        if (word == "par" || word == "line") {
            pendingSkip_ = 0;
            endParagraph();
        } else if (word == "tab") {
            put("\t");
        } else if (word == "uc" && hasParameter) {
            // The range keeps a wild parameter from swallowing a long stretch of text as
            // replacements.
            groups_.back().unicodeSkip = static_cast<int>(std::clamp(parameter, 0L, 16L));
        } else if (word == "u" && hasParameter) {
            const char32_t unit = static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter) & 0xFFFF;
            pendingSkip_ = 0;
            put(utf8ToGbk(utf8Of(unit)));
            pendingSkip_ = groups_.back().unicodeSkip;
        } else if (destinationStart && isSkipped(word)) {
            groups_.back().skip = true;
        }
    }

    void controlSymbol(char symbol)
    {
        switch (symbol) {
        case '\\':
        case '{':
        case '}':
            put(std::string_view(&symbol, 1));
            break;
        case '\'': {
            const int high = at_ < in_.size() ? hexValue(in_[at_]) : -1;
            const int low = at_ + 1 < in_.size() ? hexValue(in_[at_ + 1]) : -1;
            // Only the backslash and the quote have been consumed here, so what follows is read as
            // ordinary text.
            if (high < 0 || low < 0)
                break;
            at_ += 2;
            // \'cb gives 12 * 16 + 11 = 203, the byte 0xCB. A character written as two escapes is
            // joined by two put() calls.
            const char byte = static_cast<char>(high * 16 + low);
            put(std::string_view(&byte, 1));
            break;
        }
        case '*':
            if (groupStart_ || groups_.back().skip)
                groups_.back().skip = true; // an optional destination: its text is not ours
            break;
        case '~':
            put(" ");
            break;
        case '\r':
        case '\n':
            // Of a CR LF pair only the CR is taken here; the main loop drops the LF, so one
            // paragraph ends, not two.
            endParagraph(); // a backslash before a line break is \par
            break;
        default:
            break; // \- \_ \| \: and the like draw nothing here
        }
    }

    std::string_view in_;
    std::size_t at_ = 0;
    std::vector<GroupState> groups_;
    bool groupStart_ = false;
    int pendingSkip_ = 0;
    GbkString paragraph_;
    std::vector<GbkString> done_;
};

} // namespace

bool looksLikeRtf(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && text.substr(start).starts_with("{\\rtf");
}

std::vector<GbkString> rtfParagraphs(std::string_view rtf)
{
    return Reader(rtf).paragraphs();
}

std::string rtfDocument(const std::vector<GbkString> &lines)
{
    static const char *kHex = "0123456789abcdef";
    // The blank after \fs18 ends that word, so a first line starting with a digit does not run
    // into its number.
    std::string out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
                      "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
                      "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";
    for (const GbkString &line : lines) {
        for (const char c : line) {
            const auto b = static_cast<unsigned char>(c);
            // The second byte of a GBK character can equal one of these three. Escaping it on its
            // own works, since the reader gives the same byte back.
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
                out += c;
            } else if (b >= 0x80 || b < 0x20) {
                // Control bytes go this way too, so a CR or LF inside a line is not lost as
                // layout. The byte 0xC4 becomes \'c4.
                out += "\\'";
                out += kHex[b >> 4];
                out += kHex[b & 0xF];
            } else {
                out += c;
            }
        }
        // The line break also ends the word \par, so letters starting the next line do not join
        // it.
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

} // namespace tavi
