// SPDX-License-Identifier: GPL-3.0-or-later
#include "smf.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace tavi::data {

namespace {

constexpr int kTicksPerQuarter = 480;

int pitchOf(const std::string &name)
{
    static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("not a note: " + name);
    int pitch = kSteps[name[0] - 'A'];
    std::size_t at = 1;
    for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at)
        pitch += name[at] == '#' ? 1 : -1;
    const std::string octave = name.substr(at);
    if (octave.empty() || octave.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("not a note: " + name);
    return pitch + 12 * (std::stoi(octave) + 1);
}

Chord chordOf(const std::string &token)
{
    Chord chord;
    const std::size_t colon = token.find(':');
    const std::string notes = token.substr(0, colon);
    if (colon != std::string::npos) {
        chord.beats = std::stod(token.substr(colon + 1));
        if (!(chord.beats > 0))
            throw std::invalid_argument("not a length: " + token);
    }
    if (notes == "R")
        return chord;
    std::stringstream parts(notes);
    std::string note;
    while (std::getline(parts, note, '+'))
        chord.pitches.push_back(pitchOf(note));
    return chord;
}

void putBig(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void putVarLength(std::string &out, std::uint32_t value)
{
    char bytes[5];
    int n = 0;
    bytes[n++] = static_cast<char>(value & 0x7F);
    while (value >>= 7)
        bytes[n++] = static_cast<char>(0x80 | (value & 0x7F));
    while (n > 0)
        out += bytes[--n];
}

std::string chunk(const char *type, const std::string &body)
{
    std::string out(type, 4);
    putBig(out, static_cast<std::uint32_t>(body.size()), 4);
    return out + body;
}

std::string endOfTrack(std::uint32_t delta)
{
    std::string out;
    putVarLength(out, delta);
    return out + std::string("\xFF\x2F\x00", 3);
}

std::string voiceTrack(const Voice &voice, int channel, int repeat)
{
    std::string events;
    putVarLength(events, 0);
    events += static_cast<char>(0xC0 | channel);
    events += static_cast<char>(voice.program);
    std::uint32_t pending = 0; // ticks since the last event
    for (int round = 0; round < repeat; ++round) {
        for (const Chord &chord : voice.chords) {
            const auto ticks = static_cast<std::uint32_t>(std::lround(chord.beats * kTicksPerQuarter));
            if (chord.pitches.empty()) {
                pending += ticks;
                continue;
            }
            // Notes sound slightly shorter than written, so repeated notes are heard apart.
            const std::uint32_t sounding = ticks - ticks / 10;
            for (std::size_t i = 0; i < chord.pitches.size(); ++i) {
                putVarLength(events, i == 0 ? pending : 0);
                events += static_cast<char>(0x90 | channel);
                events += static_cast<char>(chord.pitches[i]);
                events += static_cast<char>(voice.velocity);
            }
            for (std::size_t i = 0; i < chord.pitches.size(); ++i) {
                putVarLength(events, i == 0 ? sounding : 0);
                events += static_cast<char>(0x80 | channel);
                events += static_cast<char>(chord.pitches[i]);
                events += static_cast<char>(0);
            }
            pending = ticks - sounding;
        }
    }
    return chunk("MTrk", events + endOfTrack(pending));
}

} // namespace

Tune parseTune(const std::string &notation)
{
    Tune tune;
    std::stringstream lines(notation);
    std::string line;
    while (std::getline(lines, line)) {
        std::stringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#')
            continue;
        if (word == "tempo") {
            words >> tune.tempo;
        } else if (word == "repeat") {
            words >> tune.repeat;
        } else if (word == "voice") {
            Voice voice;
            words >> voice.program >> voice.velocity;
            tune.voices.push_back(voice);
        } else {
            if (tune.voices.empty())
                throw std::invalid_argument("notes before the first voice: " + line);
            do {
                if (word[0] == '#')
                    break;
                if (word != "|")
                    tune.voices.back().chords.push_back(chordOf(word));
            } while (words >> word);
        }
    }
    if (tune.voices.empty() || tune.tempo <= 0 || tune.repeat <= 0 || tune.voices.size() > 15)
        throw std::invalid_argument("a tune needs a tempo, a repeat count and one to fifteen voices");
    return tune;
}

std::string standardMidiFile(const Tune &tune)
{
    std::string header;
    putBig(header, 1, 2); // format 1: a tempo track, then one track a voice
    putBig(header, static_cast<std::uint32_t>(tune.voices.size() + 1), 2);
    putBig(header, kTicksPerQuarter, 2);
    std::string file = chunk("MThd", header);

    std::string tempo;
    putVarLength(tempo, 0);
    tempo += std::string("\xFF\x51\x03", 3);
    putBig(tempo, static_cast<std::uint32_t>(60'000'000 / tune.tempo), 3);
    file += chunk("MTrk", tempo + endOfTrack(0));

    for (std::size_t i = 0; i < tune.voices.size(); ++i) {
        const int channel = static_cast<int>(i) >= 9 ? static_cast<int>(i) + 1 : static_cast<int>(i); // 9 is drums
        file += voiceTrack(tune.voices[i], channel, tune.repeat);
    }
    return file;
}

} // namespace tavi::data
