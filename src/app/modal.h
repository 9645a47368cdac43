// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every modal window of the program runs through here, so that a test can answer it in
// the user's place without a running event loop of its own.

#include <QDialog>
#include <functional>

namespace tavi::modal {

// Given the dialog as it would be shown, returns the dialog's result. Empty: the user answers.
using Answer = std::function<int(QDialog &dialog)>;
void answerForTests(Answer answer);

// The dialog's exec(), or the test's answer.
int run(QDialog &dialog);

// A warning with an OK button.
void warn(QWidget *parent, const QString &text);
// A piece of news with an OK button.
void inform(QWidget *parent, const QString &text);
// A question with Yes and No; whether the answer was Yes.
bool ask(QWidget *parent, const QString &text);

} // namespace tavi::modal
