// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's practice while it goes on: which part of the plan is next, and what each says.

#include "practice/todayplan.h"

#include <string>

namespace tavi {

class TodaySession {
  public:
    explicit TodaySession(TodayPlan plan) : plan_(std::move(plan)) {}

    const TodayPlan &plan() const { return plan_; }
    bool done() const { return next_ >= plan_.parts.size(); }
    // The part to practise now; only while not done.
    const PlanPart &current() const { return plan_.parts.at(next_); }
    void partDone() { next_ += done() ? 0 : 1; }
    // "今日练习 2/5：复习（1/2），20 个" (UTF-8), of the current part.
    std::string status() const;
    // The question after a part: "下一项：错字，8 个。接着练吗？" (UTF-8).
    std::string nextQuestion() const;

  private:
    TodayPlan plan_;
    std::size_t next_ = 0;
};

} // namespace tavi
