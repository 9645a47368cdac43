// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadtextdialog.h"

#include "modal.h"
#include "widgets/colours.h"
#include "widgets/groupbox.h"
#include "widgets/placing.h"
#include "widgets/qtgbk.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMessageBox>

namespace tavi {

namespace {

constexpr QSize kSize(560, 452);
constexpr int kTitleHeight = 34;
constexpr std::array<int, 7> kSegmentLengths{10, 20, 50, 100, 200, 500, 0};
// A text up to this long is made typable at once; a longer one off the window's thread.
constexpr std::size_t kLoadedOnTheSpot = 16 * kTextPiece;

// A caption and its control side by side at (x, y); the control is `width` wide.
template <class Control> Control *labelled(const QString &caption, Control *control, int x, int y, int width)
{
    auto *label = new QLabel(caption, control->parentWidget());
    const int wide = label->fontMetrics().horizontalAdvance(caption) + 4;
    label->setGeometry(x, y, wide, 24);
    label->setBuddy(control);
    control->setGeometry(x + wide, y, width, 24);
    return control;
}

QSpinBox *spinBox(QWidget *parent, const char *name, int lowest, int highest, const QString &suffix)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(lowest, highest);
    box->setSuffix(suffix);
    box->setSpecialValueText(QStringLiteral("不限")); // the lowest: no target
    return box;
}

QDoubleSpinBox *decimalBox(QWidget *parent, const char *name)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, 20);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setSpecialValueText(QStringLiteral("不限"));
    return box;
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf8WithBom:
        return QStringLiteral("UTF-8（带 BOM）");
    case TextEncoding::Utf16Le:
        return QStringLiteral("UTF-16 LE（Unicode）");
    case TextEncoding::Utf16Be:
        return QStringLiteral("UTF-16 BE");
    case TextEncoding::Gb18030:
        return QStringLiteral("GB18030/GBK");
    case TextEncoding::Big5:
        return QStringLiteral("Big5");
    }
    return {};
}

// The start of a reading, to recognise it by: its first characters on one line.
QString opening(const std::string &utf8)
{
    QString text = QString::fromStdString(utf8).simplified();
    return text.size() > 24 ? text.left(24) + QStringLiteral("…") : text;
}

// Asks which reading of a file that may be in another encoding is right; none: cancelled.
std::optional<TextEncoding> chooseEncoding(QWidget *parent, const QString &named, const std::string &asGbk,
                                           const std::string &asBig5)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("TaviType"),
                    QStringLiteral("%1也许不是 GB18030/GBK 编码：按它读出的字里有 GB2312 以外的字或无法识别的字节。"
                                   "请选择读法：\n\nGB18030/GBK：%2\nBig5（繁体）：%3")
                        .arg(named, opening(asGbk), opening(asBig5)),
                    QMessageBox::Cancel, parent);
    QPushButton *gbk = box.addButton(QStringLiteral("按 GB18030/GBK"), QMessageBox::AcceptRole);
    gbk->setObjectName(QStringLiteral("readAsGb18030"));
    QPushButton *big5 = box.addButton(QStringLiteral("按 Big5"), QMessageBox::AcceptRole);
    big5->setObjectName(QStringLiteral("readAsBig5"));
    box.setDefaultButton(gbk);
    modal::run(box);
    if (box.clickedButton() == gbk)
        return TextEncoding::Gb18030;
    if (box.clickedButton() == big5)
        return TextEncoding::Big5;
    return std::nullopt;
}

} // namespace

LoadTextDialog::LoadTextDialog(QWidget &owner) : TaviDialog(owner, QStringLiteral("载文练习"))
{
    setObjectName(QStringLiteral("loadTextDialog"));
    setModal(true);
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, kTitleHeight, kSize.width(), kSize.height() - kTitleHeight - kFootBarHeight);

    QGroupBox *source = groupBox(QStringLiteral("载文："), QRect(8, 4, 544, 104), panel);
    auto *clipboard = new QPushButton(QStringLiteral("从剪贴板载入"), source);
    clipboard->setObjectName(QStringLiteral("fromClipboard"));
    clipboard->setGeometry(16, 24, 130, 26);
    auto *file = new QPushButton(QStringLiteral("打开文件…"), source);
    file->setObjectName(QStringLiteral("fromFile"));
    file->setGeometry(156, 24, 110, 26);
    found_ = new QLabel(QStringLiteral("还没有载入文章。"), source);
    found_->setObjectName(QStringLiteral("found"));
    found_->setWordWrap(true);
    found_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    found_->setGeometry(16, 54, 520, 46);
    connect(clipboard, &QPushButton::clicked, this, &LoadTextDialog::fromClipboard);
    connect(file, &QPushButton::clicked, this, &LoadTextDialog::fromFile);
    progress_ = new QProgressBar(source);
    progress_->setObjectName(QStringLiteral("loadProgress"));
    progress_->setGeometry(276, 26, 160, 22);
    progress_->setRange(0, 1000);
    progress_->hide();
    stopLoading_ = new QPushButton(QStringLiteral("停止载入"), source);
    stopLoading_->setObjectName(QStringLiteral("stopLoading"));
    stopLoading_->setGeometry(446, 24, 90, 26);
    stopLoading_->hide();
    connect(stopLoading_, &QPushButton::clicked, this, &LoadTextDialog::stopLoading);
    lookIn_ = new QTimer(this);
    lookIn_->setInterval(40);
    connect(lookIn_, &QTimer::timeout, this, &LoadTextDialog::lookInOnLoading);

    QGroupBox *serving = groupBox(QStringLiteral("发文："), QRect(8, 112, 544, 58), panel);
    segment_ = labelled(QStringLiteral("每段"), new QComboBox(serving), 16, 24, 80);
    segment_->setObjectName(QStringLiteral("segmentLength"));
    for (const int length : kSegmentLengths)
        segment_->addItem(length > 0 ? QStringLiteral("%1 字").arg(length) : QStringLiteral("全文"));
    segment_->setCurrentIndex(2);
    order_ = labelled(QStringLiteral("顺序"), new QComboBox(serving), 170, 24, 100);
    order_->setObjectName(QStringLiteral("order"));
    order_->addItems({QStringLiteral("按原文"), QStringLiteral("打乱字序")});
    retry_ = labelled(QStringLiteral("没达标时"), new QComboBox(serving), 340, 24, 100);
    retry_->setObjectName(QStringLiteral("retry"));
    retry_->addItems({QStringLiteral("原样重打"), QStringLiteral("打乱重打")});

    QGroupBox *targets = groupBox(QStringLiteral("每段达标才发下一段："), QRect(8, 174, 544, 90), panel);
    speed_ = labelled(QStringLiteral("速度 ≥"), spinBox(targets, "targetSpeed", 0, 500, QStringLiteral(" 字/分")), 16,
                      24, 96);
    accuracy_ = labelled(QStringLiteral("正确率 ≥"), spinBox(targets, "targetAccuracy", 0, 100, QStringLiteral("%")),
                         190, 24, 70);
    mostWrong_ = labelled(QStringLiteral("错字 ≤"), spinBox(targets, "targetWrong", -1, 500, QString()), 360, 24, 70);
    keysPerSecond_ = labelled(QStringLiteral("击键 ≥"), decimalBox(targets, "targetKeysPerSecond"), 16, 56, 70);
    keysPerCharacter_ = labelled(QStringLiteral("码长 ≤"), decimalBox(targets, "targetKeysPerCharacter"), 190, 56, 70);
    keyAccuracy_ = labelled(QStringLiteral("键准 ≥"),
                            spinBox(targets, "targetKeyAccuracy", 0, 100, QStringLiteral("%")), 360, 56, 70);

    QGroupBox *earlier = groupBox(QStringLiteral("接着练以前的文章："), QRect(8, 268, 544, 116), panel);
    texts_ = new QListWidget(earlier);
    texts_->setObjectName(QStringLiteral("texts"));
    texts_->setGeometry(16, 22, 420, 86);
    auto *continued = new QPushButton(QStringLiteral("继续"), earlier);
    continued->setObjectName(QStringLiteral("continueText"));
    continued->setGeometry(446, 22, 86, 26);
    connect(continued, &QPushButton::clicked, this, &LoadTextDialog::continueChosen);
    connect(texts_, &QListWidget::itemDoubleClicked, this, &LoadTextDialog::continueChosen);

    keepControlsPlain({source, serving, targets, earlier}, colours::windowText());

    const std::vector<GlyphButton *> buttons =
        addFootBar(kSize,
                   {{QStringLiteral("开始练习"), pictures::Glyph::Confirm, "startText"},
                    {QStringLiteral("取消"), pictures::Glyph::Cancel, "cancel"}},
                   120, 200, 120);
    connect(buttons[0], &QAbstractButton::clicked, this, &LoadTextDialog::start);
    connect(buttons[1], &QAbstractButton::clicked, this, &QDialog::close);
}

void LoadTextDialog::layOut()
{
    setFixedSize(kSize);
    move(centredOverOwner(size()));
    titleStrip()->setGeometry(0, 0, width(), kTitleHeight);
    closeButton()->setGeometry(width() - 32, 5, 17, 14);
}

std::optional<LoadTextDialog::Choice> LoadTextDialog::choose(const std::vector<LoadedTextRecord> &before)
{
    choice_.reset();
    before_ = before;
    texts_->clear();
    for (const LoadedTextRecord &text : before) {
        const QString where = QStringLiteral("%1　（第 %2 轮，下一段：%3/%4）")
                                  .arg(QString::fromStdString(text.title))
                                  .arg(text.round)
                                  .arg(text.nextSegment + 1)
                                  .arg(text.segments);
        texts_->addItem(where);
    }
    if (!before.empty())
        texts_->setCurrentRow(0);
    modal::run(*this);
    stopLoading(); // closed while a text was loading: it is not wanted
    return choice_;
}

void LoadTextDialog::fromClipboard()
{
    std::string text = QGuiApplication::clipboard()->text().toStdString();
    const std::string title = textTitle(text, "剪贴板");
    take(std::move(text), title, QStringLiteral("剪贴板"));
}

void LoadTextDialog::fromFile()
{
    QFileDialog chooser(this, QStringLiteral("打开文章"), lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_,
                        QStringLiteral("文本文件 (*.txt);;所有文件 (*)"));
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    if (modal::run(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString path = chooser.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(path).absolutePath(); // the next file is likely beside it
    const QString named = QStringLiteral("文件“%1”").arg(path);
    if (QFileInfo(path).size() > static_cast<qint64>(kLargestText)) {
        modal::warn(this, QStringLiteral("%1太大（超过 10 MB），不能载入。").arg(named));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        modal::warn(this, QStringLiteral("无法打开%1：%2").arg(named, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    const std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    DecodedText decoded = decodeText(raw);
    if (decoded.problem == TextProblem::None && decoded.mayBeAnother) {
        const std::optional<TextEncoding> chosen =
            chooseEncoding(this, named, decoded.utf8, decodeText(raw, TextEncoding::Big5).utf8);
        if (!chosen)
            return;
        decoded = decodeText(raw, *chosen);
    }
    switch (decoded.problem) {
    case TextProblem::TooLarge:
        modal::warn(this, QStringLiteral("%1太大（超过 10 MB），不能载入。").arg(named));
        return;
    case TextProblem::Binary:
        modal::warn(this, QStringLiteral("%1不是文本文件，不能载入。").arg(named));
        return;
    case TextProblem::Empty:
    case TextProblem::None:
        break;
    }
    const std::string title = textTitle(decoded.utf8, QFileInfo(path).completeBaseName().toStdString());
    take(std::move(decoded.utf8), title, named + QStringLiteral("（%1 编码）").arg(encodingName(decoded.encoding)));
}

void LoadTextDialog::take(std::string utf8, const std::string &title, const QString &from)
{
    stopLoading(); // a text still loading gives way to this one
    const bool english = looksEnglish(utf8);
    if (utf8.size() <= kLoadedOnTheSpot) { // done before the learner could see a bar
        taken(english ? typableEnglish(utf8) : typableText(utf8), english, title, from);
        return;
    }
    loading_ = std::make_unique<Loading>();
    Loading &job = *loading_;
    job.bytes = utf8.size();
    job.english = english;
    job.title = title;
    job.from = from;
    job.typable = std::async(std::launch::async, [&job, text = std::move(utf8)] {
        const TextProgress going = [&job](std::size_t done) {
            job.done = done;
            return !job.stop;
        };
        return job.english ? typableEnglish(text, going) : typableText(text, going);
    });
    found_->setText(QStringLiteral("正在从%1载入《%2》……").arg(from, QString::fromStdString(title)));
    progress_->setValue(0);
    progress_->show();
    stopLoading_->show();
    lookIn_->start();
}

void LoadTextDialog::lookInOnLoading()
{
    if (!loading_)
        return lookIn_->stop();
    Loading &job = *loading_;
    progress_->setValue(static_cast<int>(1000.0 * static_cast<double>(job.done) / static_cast<double>(job.bytes)));
    if (job.typable.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    lookIn_->stop();
    progress_->hide();
    stopLoading_->hide();
    const std::unique_ptr<Loading> done = std::move(loading_);
    TypableText typable = done->typable.get();
    if (typable.stopped)
        found_->setText(QStringLiteral("已停止载入。"));
    else
        taken(std::move(typable), done->english, done->title, done->from);
}

void LoadTextDialog::stopLoading()
{
    if (!loading_)
        return;
    loading_->stop = true;
    loading_->typable.wait(); // at the next piece, a moment away
    lookInOnLoading();
}

void LoadTextDialog::taken(TypableText typable, bool english, const std::string &title, const QString &from)
{
    if (typable.text.empty()) {
        modal::warn(this, QStringLiteral("%1里没有可以练习的汉字或符号，没有载入。").arg(from));
        return;
    }
    QString said = english ? QStringLiteral("已从%1载入英文《%2》，共 %3 个字母和符号，在英文行上练。")
                                 .arg(from, QString::fromStdString(title))
                                 .arg(typable.text.size())
                           : QStringLiteral("已从%1载入《%2》，共 %3 字。")
                                 .arg(from, QString::fromStdString(title))
                                 .arg(characterCount(typable.text));
    if (typable.leftOutCount > 0) {
        QStringList which;
        for (const std::string &character : typable.leftOut)
            which << QString::fromStdString(character);
        said += (english ? QStringLiteral("有 %1 个字符英文键盘上打不出，已略去：%2")
                         : QStringLiteral("有 %1 个字符 GBK 里没有，已略去：%2"))
                    .arg(typable.leftOutCount)
                    .arg(which.join(u' '));
    }
    found_->setText(said);
    loaded_ = Choice{0, title, std::move(typable.text), {}};
    loaded_->plan.english = english;
}

PracticePlan LoadTextDialog::chosenPlan() const
{
    PracticePlan plan;
    plan.segmentCharacters = kSegmentLengths[static_cast<std::size_t>(segment_->currentIndex())];
    plan.shuffled = order_->currentIndex() == 1;
    plan.retryShuffled = retry_->currentIndex() == 1;
    plan.targets = {speed_->value(),         accuracy_->value(),         mostWrong_->value(),
                    keysPerSecond_->value(), keysPerCharacter_->value(), keyAccuracy_->value()};
    return plan;
}

void LoadTextDialog::start()
{
    if (loading_) {
        modal::warn(this, QStringLiteral("文章还在载入，请稍等，或者按“停止载入”。"));
        return;
    }
    if (!loaded_) {
        modal::warn(this, QStringLiteral("请先从剪贴板或文件载入文章，或选一篇以前的文章继续。"));
        return;
    }
    // The text goes to its practice, not kept here too: a long one is megabytes.
    choice_ = std::move(*loaded_);
    loaded_.reset();
    const bool english = choice_->plan.english;
    choice_->plan = chosenPlan();
    choice_->plan.english = english;
    found_->setText(QStringLiteral("还没有载入文章。"));
    accept();
}

void LoadTextDialog::continueChosen()
{
    const int row = texts_->currentRow();
    if (row < 0 || row >= static_cast<int>(before_.size()))
        return;
    choice_ = Choice{before_[static_cast<std::size_t>(row)].id, {}, {}, {}};
    accept();
}

} // namespace tavi
