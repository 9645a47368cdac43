// The steps every typing row takes, on the Chinese page (six rows, characters of two
// bytes) and on the English one (two rows, one byte a unit): judging as keys come, handing
// on when a row is full, counting a row as it is left.

#include "form1.h"

#include "reportform.h"

namespace tavi {

std::span<RowEdit *const> TForm1::rowsOf(int unitBytes) const
{
    if (unitBytes == kChineseUnit)
        return text_;
    return entext_;
}

void TForm1::rowEntered(int row)
{
    modelline = put(row)->caption();
    activeRow_ = row;
}

void TForm1::rowLeft(int unitBytes, int row)
{
    RowEdit *box = rowsOf(unitBytes)[static_cast<std::size_t>(row - 1)];
    typedline = box->gbkText();
    const GbkString &model = put(row)->caption();
    if (byteLength(typedline) > byteLength(model))
        box->setGbkText(substring(typedline, 1, byteLength(model)));
    activeRow_ = row;
    countActiveRow(unitBytes);
}

void TForm1::rowKeyDown(int unitBytes, int row, int key)
{
    typedline = rowsOf(unitBytes)[static_cast<std::size_t>(row - 1)]->gbkText();
    if (key != Qt::Key_Escape)
        return;
    if (unitBytes == kChineseUnit)
        esckeydo();
    else
        enesckeydo();
}

void TForm1::rowTaken(int unitBytes, int row)
{
    const std::span<RowEdit *const> rows = rowsOf(unitBytes);
    RowEdit *box = rows[static_cast<std::size_t>(row - 1)];
    if (!rowIsFull(row, box))
        return;
    // On at once, before the next code starts composing in this row.
    judgeRow(row, box, unitBytes);
    box->setReadOnly(true);
    if (static_cast<std::size_t>(row) < rows.size()) {
        rows[static_cast<std::size_t>(row)]->setEnabled(true);
        rows[static_cast<std::size_t>(row)]->setFocus(); // runs this row's exit, then the next row's entry
        return;
    }
    rowLeft(unitBytes, row);
    if (unitBytes == kChineseUnit) {
        textputstring();
        textEnter(1);
    } else {
        entextputstring();
        rowEntered(1);
    }
    rows[0]->setFocus();
}

void TForm1::rowKeyUp(int unitBytes, int row)
{
    RowEdit *box = rowsOf(unitBytes)[static_cast<std::size_t>(row - 1)];
    if (box->isVisible())
        judgeRow(row, box, unitBytes);
}

void TForm1::judgeRow(int row, const RowEdit *box, int unitBytes)
{
    pd(row)->setCaption(judgedOverlay(pd(row)->caption(), box->gbkText(), put(row)->caption(), unitBytes));
}

bool TForm1::rowIsFull(int row, const RowEdit *box) const
{
    return byteLength(box->gbkText()) >= byteLength(put(row)->caption());
}

void TForm1::countActiveRow(int unitBytes)
{
    const Counts change = rowTally_.recount(activeRow_, countRow(typedline, modelline, unitBytes));
    rightnum += change.right;
    wrongnum += change.wrong;
}

void TForm1::sampleFocusedRow(int unitBytes)
{
    for (RowEdit *box : rowsOf(unitBytes))
        if (focusWidget() == box)
            typedline = box->gbkText();
}

} // namespace tavi
