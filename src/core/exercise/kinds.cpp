// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/kinds.h"

namespace tavi {

const std::array<ExerciseKindFacts, 8> &exerciseKinds()
{
    using K = ExerciseKind;
    static constexpr std::array<ExerciseKindFacts, 8> kKinds{{
        {K::ChineseDrill, "chinese", "中文练习", "字", "字", "错字：", FigureSet::Chinese, "chinese"},
        {K::ChineseTest, "test", "中文测试", "字", "字", "错字：", FigureSet::Chinese, "chinese"},
        {K::WeakCharacters, "weak", "易错字练习", "字", "字", "错字：", FigureSet::Chinese, "chinese"},
        {K::Radicals, "radicals", "字根练习", "个", "字根", "错字根：", FigureSet::Keys, "radicals"},
        {K::English, "english", "英文练习", "键", "键", "错键：", FigureSet::English, "english"},
        {K::Words, "words", "背单词", "词", "单词", "错词：", FigureSet::Keys, ""},
        {K::LoadedText, "loaded", "载文练习", "字", "字", "错字：", FigureSet::Chinese, "chinese"},
        {K::LoadedEnglish, "loadedenglish", "英文载文", "键", "键", "错键：", FigureSet::English, "english"},
    }};
    return kKinds;
}

const ExerciseKindFacts &factsOf(ExerciseKind kind)
{
    for (const ExerciseKindFacts &facts : exerciseKinds())
        if (facts.kind == kind)
            return facts;
    return exerciseKinds().front(); // every kind is in the table
}

const ExerciseKindFacts *kindWithId(std::string_view id)
{
    for (const ExerciseKindFacts &facts : exerciseKinds())
        if (facts.id == id)
            return &facts;
    return nullptr;
}

std::vector<std::string> chineseKindIds()
{
    std::vector<std::string> ids;
    for (const ExerciseKindFacts &facts : exerciseKinds())
        if (facts.chinese())
            ids.emplace_back(facts.id);
    return ids;
}

} // namespace tavi
