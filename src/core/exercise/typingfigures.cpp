// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/typingfigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tavi {

KeyRecord keyRecord(const KeyCounts &counts, std::int64_t lastJudgedMs, int fewestKeys, int textCharacters)
{
    KeyRecord r;
    r.keys = counts.keys;
    if (counts.firstKeyMs >= 0 && lastJudgedMs > counts.firstKeyMs)
        r.keyMs = lastJudgedMs - counts.firstKeyMs;
    r.committed = counts.committed;
    r.fewestKeys = fewestKeys;
    r.textCharacters = textCharacters;
    r.imeBackspaces = counts.imeBackspaces;
    r.takenBack = counts.takenBack;
    r.reselections = counts.reselections;
    r.wordCharacters = counts.wordCharacters;
    r.wastedKeys = counts.wastedKeys;
    return r;
}

TypingFigures typingFigures(const KeyRecord &r)
{
    TypingFigures f;
    f.keys = r.keys;
    f.imeBackspaces = r.imeBackspaces;
    f.takenBack = r.takenBack;
    f.reselections = r.reselections;
    if (r.keyMs > 0)
        f.keysPerSecond = r.keys * 1000.0 / static_cast<double>(r.keyMs);
    if (r.committed > 0) {
        f.keysPerCharacter = static_cast<double>(r.keys) / r.committed;
        f.wordShare = static_cast<double>(r.wordCharacters) / r.committed;
    }
    if (r.textCharacters > 0)
        f.fewestPerCharacter = static_cast<double>(r.fewestKeys) / r.textCharacters;
    if (r.keys > 0)
        f.keyAccuracy = static_cast<double>(std::max(0, r.keys - r.wastedKeys)) / r.keys;
    return f;
}

std::string decimals(double value, int places)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

namespace {

GbkString percent(double share, int places)
{
    return decimals(share * 100, places) + "%";
}

} // namespace

std::vector<ShownFigure> shownFigures(const TypingFigures &f, FigureSet set, double speed, std::string_view unit)
{
    std::vector<ShownFigure> shown{
        {"keys", utf8ToGbk("按键"), std::to_string(f.keys), utf8ToGbk("按键：按下的键数，不算单按的 Shift、Ctrl 等")},
        {"speed", utf8ToGbk("速度"), decimals(speed, 1),
         utf8ToGbk("速度：每分钟打的" + std::string(unit) + "数，从第一键到最后一" + std::string(unit))},
        {"keysPerSecond", utf8ToGbk("击键"), decimals(f.keysPerSecond, 2),
         utf8ToGbk("击键：每秒按键数，从第一键到最后一个字")},
    };
    if (set == FigureSet::Keys)
        return shown;
    if (set == FigureSet::Chinese) {
        shown.push_back({"keysPerCharacter", utf8ToGbk("码长"), decimals(f.keysPerCharacter, 2),
                         utf8ToGbk("码长：每个上屏的字用了几个键")});
        shown.push_back({"fewestPerCharacter", utf8ToGbk("理论码长"), decimals(f.fewestPerCharacter, 2),
                         utf8ToGbk("理论码长：用简码和词组打同样的文字，每字最少几个键")});
        shown.push_back({"imeBackspaces", utf8ToGbk("退格"), std::to_string(f.imeBackspaces),
                         utf8ToGbk("退格：编码没打完时按的退格键")});
    }
    shown.push_back(
        {"takenBack", utf8ToGbk("回改"), std::to_string(f.takenBack), utf8ToGbk("回改：已上屏又删掉或替换掉的字数")});
    if (set == FigureSet::English)
        return shown;
    shown.push_back(
        {"keyAccuracy", utf8ToGbk("键准"), percent(f.keyAccuracy, 1), utf8ToGbk("键准：没有白按的键所占的比例")});
    if (f.reselections > 0)
        shown.push_back({"reselections", utf8ToGbk("选重"), std::to_string(f.reselections),
                         utf8ToGbk("选重：选了第一个以外的候选字的次数")});
    if (f.wordShare > 0)
        shown.push_back({"wordShare", utf8ToGbk("打词率"), percent(f.wordShare, 0),
                         utf8ToGbk("打词率：用词组编码（一个编码打出两个字以上）打出的字占上屏字数的比例")});
    return shown;
}

GbkString runningFigures(const TypingFigures &f, FigureSet set, double speed)
{
    GbkString text = utf8ToGbk("速度 ") + decimals(speed, 1) + utf8ToGbk("  击键 ") + decimals(f.keysPerSecond, 2);
    if (set == FigureSet::Chinese)
        text += utf8ToGbk("  码长 ") + decimals(f.keysPerCharacter, 2);
    return text;
}

} // namespace tavi
