// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/loadedtextrecord.h"

#include <sstream>

namespace tavi {

std::string planText(const PracticePlan &p)
{
    std::ostringstream out;
    out << "segment=" << p.segmentCharacters << " shuffled=" << p.shuffled << " retryShuffled=" << p.retryShuffled
        << " speed=" << p.targets.speed << " accuracy=" << p.targets.accuracy << " mostWrong=" << p.targets.mostWrong
        << " keysPerSecond=" << p.targets.keysPerSecond << " keysPerCharacter=" << p.targets.keysPerCharacter
        << " keyAccuracy=" << p.targets.keyAccuracy;
    if (p.english) // only where it is, so that a Chinese text's line reads as it always has
        out << " english=1";
    return out.str();
}

PracticePlan planFromText(std::string_view text)
{
    PracticePlan p;
    std::istringstream in{std::string(text)};
    std::string item;
    while (in >> item) {
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string name = item.substr(0, equals);
        std::istringstream value(item.substr(equals + 1));
        if (name == "segment")
            value >> p.segmentCharacters;
        else if (name == "shuffled")
            value >> p.shuffled;
        else if (name == "retryShuffled")
            value >> p.retryShuffled;
        else if (name == "speed")
            value >> p.targets.speed;
        else if (name == "accuracy")
            value >> p.targets.accuracy;
        else if (name == "mostWrong")
            value >> p.targets.mostWrong;
        else if (name == "keysPerSecond")
            value >> p.targets.keysPerSecond;
        else if (name == "keysPerCharacter")
            value >> p.targets.keysPerCharacter;
        else if (name == "keyAccuracy")
            value >> p.targets.keyAccuracy;
        else if (name == "english")
            value >> p.english;
    }
    // A line kept by hand or damaged keeps each figure where the dialog can set it.
    const auto within = [](auto &value, auto lowest, auto highest) {
        value = !(value >= lowest) ? lowest : value > highest ? highest : value; // NaN: the lowest
    };
    within(p.segmentCharacters, 0, kMostSegmentCharacters);
    within(p.targets.speed, 0, kMostTargetSpeed);
    within(p.targets.accuracy, 0, 100);
    within(p.targets.mostWrong, -1, kMostTargetWrong);
    within(p.targets.keysPerSecond, 0.0, kMostTargetKeys);
    within(p.targets.keysPerCharacter, 0.0, kMostTargetKeys);
    within(p.targets.keyAccuracy, 0, 100);
    return p;
}

} // namespace tavi
