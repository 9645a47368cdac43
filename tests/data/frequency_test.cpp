// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency.h"

#include <fstream>
#include <gtest/gtest.h>

namespace tavi::data {
namespace {

std::string g(std::string_view utf8)
{
    return utf8ToGbk(utf8);
}

std::string written(const char *name, const char *text)
{
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

// Lines as the Unihan files hold them, other fields between.
constexpr const char *kLevels = "# comment\n"
                                "U+7684\tkTGH\t2013:9\n"    // 的
                                "U+4E86\tkTGH\t2013:4\n"    // 了
                                "U+4E86\tkGB0\t3354\n"      // another field of 了
                                "U+7F51\tkTGH\t2013:2000\n" // 网: first level, few counts
                                "U+9875\tkTGH\t2013:3500\n" // 页: the last of the first level
                                "U+5E9F\tkTGH\t2013:1300\n" // 废: no count at all
                                "U+6C2A\tkTGH\t2013:1301\n" // 氪: no count, no weight
                                "U+4E28\tkTGH\t2013:3501\n" // 丨: second level
                                "U+9FA5\tkTGH\t2013:6000\n";
constexpr const char *kReadings = "U+4E86\tkHanyuPinlu\tle(30101) liǎo(654) liào(19)\n"
                                  "U+7684\tkHanyuPinlu\tde(75596) dì(157) dí(84)\n"
                                  "U+4E86\tkMandarin\tle\n"
                                  "U+7F51\tkHanyuPinlu\twǎng(120)\n"
                                  "U+9875\tkHanyuPinlu\tyè(35)\n"
                                  "U+4E28\tkHanyuPinlu\tgǔn(90000)\n";

TEST(CommonCharacters, TheFirstLevelComesByItsCountsInModernTextAndTheRestByTheDictionary)
{
    const auto levels = readTableIndices(written("levels.txt", kLevels));
    const auto counts = readFrequencyCounts(written("readings.txt", kReadings));
    EXPECT_EQ(counts.at("了"), 30101 + 654 + 19);
    EXPECT_EQ(levels.at("页"), 3500);
    // The dictionary weighs 页 and 废 heavily, as web text would; only 废 has no count.
    const std::vector<GbkString> byWeight{g("页"), g("废"), g("的")};
    EXPECT_EQ(commonCharacters(levels, counts, byWeight),
              (std::vector<GbkString>{g("的"), g("了"), g("网"), g("页"), g("废"), g("氪")}));
}

TEST(CommonCharacters, TheBuiltOrderStartsWithTheCommonestWordsOfModernText)
{
    std::ifstream in(TAVI_APPDIR "/cyz.tav", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(text.size(), 3500u * 2);
    EXPECT_EQ(text.substr(0, 8), g("的一了是"));
    EXPECT_EQ(characterCount(text.substr(0, text.find('\r'))), kFirstLevelSize);
    // Web pages' words no longer lead.
    EXPECT_GT(text.find(g("网")), 400u * 2);
}

} // namespace
} // namespace tavi::data
