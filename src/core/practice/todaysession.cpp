// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/todaysession.h"

namespace tavi {

namespace {

std::string partWords(const PlanPart &part)
{
    return part.set.name + "，" + std::to_string(part.set.items.size()) + " 个";
}

} // namespace

std::string TodaySession::status() const
{
    if (done())
        return "今日练习完成";
    return "今日练习 " + std::to_string(next_ + 1) + "/" + std::to_string(plan_.parts.size()) + "：" +
           partWords(current());
}

std::string TodaySession::nextQuestion() const
{
    return done() ? "今天的练习都完成了。" : "下一项：" + partWords(current()) + "。接着练吗？";
}

} // namespace tavi
