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

} // namespace tavi::modal
