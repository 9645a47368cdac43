// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal.h"

#include <QMessageBox>

namespace tavi::modal {

namespace {
Answer &testAnswer()
{
    static Answer answer;
    return answer;
}
} // namespace

void answerForTests(Answer answer)
{
    testAnswer() = std::move(answer);
}

int run(QDialog &dialog)
{
    if (testAnswer())
        return testAnswer()(dialog);
    return dialog.exec();
}

void warn(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("TaviType"), text, QMessageBox::Ok, parent);
    run(box);
}

void inform(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("TaviType"), text, QMessageBox::Ok, parent);
    run(box);
}

bool ask(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("TaviType"), text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return run(box) == QMessageBox::Yes;
}

} // namespace tavi::modal
