// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi/radicals.h"

#include <vector>

namespace tavi {

namespace {

struct Key {
    char letter;
    std::vector<std::string_view> radicals; // UTF-8, or two GBK bytes of the user-defined area
    std::string_view rhyme;                 // UTF-8
};

// Radicals of the user-defined area, given by their GBK bytes.
constexpr std::string_view kFE50 = "\xFE\x50", kFE51 = "\xFE\x51", kFE58 = "\xFE\x58", kFE5D = "\xFE\x5D",
                           kFE5E = "\xFE\x5E", kFE61 = "\xFE\x61", kFE66 = "\xFE\x66", kFE67 = "\xFE\x67",
                           kFE6D = "\xFE\x6D";

bool isUserDefined(std::string_view radical)
{
    return radical.size() == 2 && static_cast<unsigned char>(radical[0]) == 0xFE;
}

const std::vector<Key> &keys()
{
    // The rhymes stand exactly as they are taught, irregular stops and brackets included.
    static const std::vector<Key> table{
        {'q', {"金", "钅", "儿", "勹", "乂", "夕"}, "金勺缺点无尾鱼，犬旁留叉儿一点夕，氏无七（妻）。"},
        {'w', {"人", "亻", "八", "癶"}, "人和八，三四里"},
        {'e', {"月", "乑", "用", "彡", "爫", "乃"}, "月彡(衫)乃用家衣底。"},
        {'r', {"白", "手", kFE61, "扌", kFE50, "斤"}, "白手看头三二斤。"},
        {'t', {"禾", "竹", "丿", "攵", "夂", "彳"}, "禾竹一撇双人立 。"},
        {'y', {"言", "讠", "文", "方", "丶", "亠", "广"}, "言文方广在四一，高头一捺谁人去。"},
        {'u', {"立", "六", "辛", "冫", "丬", "丷", "疒", "门"}, "立辛两点六门疒。"},
        {'i', {"水", "氺", kFE6D, "氵", kFE5D, "小"}, "水旁兴头小倒立。"},
        {'o', {"火", "灬", "米"}, "火业头，四点米。"},
        {'p', {"之", "辶", "廴", "宀"}, "之字军盖建道底，摘礻(示)衤(衣)。"},
        {'a', {"工", "匚", "廾", "艹", "廿", kFE67, "七", "弋", "戈"}, "工戈草头右框七。"},
        {'s', {"木", "丁", "西"}, "木丁西。"},
        {'d', {"大", "犬", "古", "石", "三", "厂", kFE51}, "大犬三羊古石厂。"},
        {'f', {"土", "士", "干", "二", "十", "雨", "寸"}, "土士二干十寸雨。"},
        {'g', {"王", kFE66, "一", "五", "戋"}, " 王旁青头戋（兼）五一 。"},
        {'h', {"目", "丨", "卜", "上", "止"}, "目具上止卜虎皮"},
        {'j', {"日", "曰", "早", "刂", "虫"}, "日早两竖与虫依。"},
        {'k', {"口", "川"}, "口与川，字根稀。"},
        {'l', {"田", "甲", "囗", "四", "罒", "皿", "车", "力"}, "田甲方框四车力。"},
        {'x', {"纟", "幺", "弓", "匕"}, "慈母无心弓和匕，幼无力。"},
        {'c', {"又", "マ", "厶", "巴", "马", "厶"}, "又巴马，丢矢矣。"},
        {'v', {"女", "刀", "九", "巛", "彐", "臼"}, "女刀九臼山朝西。"},
        {'b', {"子", "孑", "了", "巜", "也", "耳", "阝", "卩", "凵"}, "子耳了也框向上。"},
        {'n', {kFE58, "已", "巳", "己", "乙", "尸", "心", "忄", "羽", kFE5E}, "已半巳满不出己，左框折尸心和羽。"},
        {'m', {"山", "由", "贝", "冂", "冎", "几"}, "山由贝，下框几。"},
    };
    return table;
}

} // namespace

RadicalTable::RadicalTable()
{
    for (const Key &key : keys()) {
        const GbkString rhyme = utf8ToGbk(key.rhyme);
        for (const std::string_view radical : key.radicals)
            entries_.push_back({isUserDefined(radical) ? GbkString(radical) : utf8ToGbk(radical), key.letter, rhyme});
    }
}

const Radical *RadicalTable::find(std::string_view radical) const
{
    for (const Radical &entry : entries_)
        if (entry.radical == radical)
            return &entry;
    return nullptr;
}

std::map<char, GbkString> RadicalTable::byKey() const
{
    std::map<char, GbkString> onKeys;
    for (const Radical &entry : entries_) {
        GbkString &radicals = onKeys[entry.key];
        bool seen = false;
        for (std::size_t at = 0; at + 1 < radicals.size() && !seen; at += 2)
            seen = radicals.compare(at, 2, entry.radical) == 0;
        if (!seen)
            radicals += entry.radical;
    }
    return onKeys;
}

} // namespace tavi
