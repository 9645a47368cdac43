// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "desktop/placement.h"
#include "splashwindow.h"

#include <QFrame>
#include <QScreen>

namespace tavi::testing {
namespace {

class DialogTest : public ProgramTest {
  protected:
    // A question over the main window, as the program asks one.
    QuestionDialog &box()
    {
        if (!box_)
            box_ = std::make_unique<QuestionDialog>(form());
        return *box_;
    }
    template <class T = QWidget> T *part(QWidget &in, const char *name)
    {
        T *found = in.findChild<T *>(QLatin1String(name));
        if (!found)
            ADD_FAILURE() << "no " << name;
        return found;
    }

  private:
    std::unique_ptr<QuestionDialog> box_;
};

struct Answer {
    const char *way;
    const char *clicked; // the part clicked, or none for Escape
    bool confirmed;
};

TEST_F(DialogTest, TheMessageBoxSaysYesOnlyForItsConfirmButton)
{
    const GbkString question = gbk("这样退出将没有成绩，你确定吗？");
    const std::vector<Answer> answers{
        {"确定", "yes", true},
        {"取消", "no", false},
        {"close button", "close", false},
        {"Escape", nullptr, false},
    };
    for (const Answer &answer : answers) {
        ModalAnswers user([&](QDialog &) {
            box().show();
            EXPECT_EQ(part<GbkLabel>(box(), "question")->caption(), question);
            if (answer.clicked)
                QTest::mouseClick(part(box(), answer.clicked), Qt::LeftButton);
            else
                QTest::keyClick(&box(), Qt::Key_Escape);
            EXPECT_FALSE(box().isVisible()) << answer.way;
            return box().result();
        });
        EXPECT_EQ(box().ask(question), answer.confirmed) << answer.way;
    }
}

// A long question widens the box: nothing of it is cut off, the buttons stay in the middle.
TEST_F(DialogTest, TheMessageBoxIsAsWideAsItsQuestion)
{
    for (const char *question :
         {"你确定吗？", "这一段没有达到目标（速度、正确率、错字、击键、码长、键准）。再打一次吗？",
          "长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长"}) {
        ModalAnswers user([this](QDialog &) {
            box().show();
            return int(QDialog::Rejected);
        });
        box().ask(gbk(question));
        const QRect text = part<GbkLabel>(box(), "question")->geometry();
        EXPECT_EQ(text.width(), part<GbkLabel>(box(), "question")->sizeHint().width()) << question;
        EXPECT_LT(text.right(), box().width() - 10) << question;
        EXPECT_GE(box().width(), 393) << question;
        // The buttons keep their place under the question, as in the narrowest box.
        EXPECT_EQ(part(box(), "yes")->x() - 140, (box().width() - 393) / 2) << question;
        EXPECT_EQ(part(box(), "no")->x() - part(box(), "yes")->x(), 104) << question;
        EXPECT_EQ(text.height(), part<GbkLabel>(box(), "question")->fontMetrics().height()) << question; // one line
        EXPECT_LT(part(box(), "close")->geometry().right(), box().width()) << question;
    }
}

TEST_F(DialogTest, TheMessageBoxLaysItselfOutOverTheMainWindow)
{
    ModalAnswers user([this](QDialog &) {
        box().show();
        return int(QDialog::Rejected);
    });
    box().ask(gbk("你确定吗？"));
    EXPECT_EQ(box().size(), QSize(393, 131));
    const QRect owner = form().geometry();
    const Point origin = centredOver({owner.x(), owner.y(), owner.width(), owner.height()}, {393, 131});
    EXPECT_EQ(box().pos(), QPoint(origin.x, origin.y));
    auto *shadow = part<GbkLabel>(box(), "questionShadow");
    auto *text = part<GbkLabel>(box(), "question");
    EXPECT_EQ(shadow->caption(), gbk("你确定吗？"));
    EXPECT_EQ(text->caption(), gbk("你确定吗？"));
    EXPECT_FALSE(shadow->isEnabled()); // the lower copy gives the embossed look
    EXPECT_TRUE(text->isEnabled());
    EXPECT_EQ(shadow->pos(), QPoint(77, 18));
    EXPECT_EQ(text->pos(), QPoint(77, 18));
    EXPECT_EQ(part(box(), "yes")->geometry(), QRect(140, 50, 65, 22));
    EXPECT_EQ(part(box(), "no")->geometry(), QRect(244, 50, 65, 22));
    EXPECT_EQ(part(box(), "close")->geometry(), QRect(355, 2, 17, 14));
    EXPECT_EQ(part(box(), "icon")->pos(), QPoint(27, 11));
    box().hide();
}

TEST_F(DialogTest, TheAboutBoxClosesOnAClickOnItsPictureOrItsCloseButton)
{
    AboutDialog *shownAbout = nullptr;
    for (const bool viaPicture : {true, false}) {
        bool closed = false;
        ModalAnswers user([&](QDialog &about) {
            shownAbout = qobject_cast<AboutDialog *>(&about);
            about.show();
            if (viaPicture)
                QTest::mouseClick(part(about, "picture"), Qt::LeftButton, Qt::NoModifier, QPoint(300, 60));
            else
                QTest::mouseClick(part(about, "close"), Qt::LeftButton);
            closed = !about.isVisible();
            return about.result();
        });
        chooseMenu(6, "aboutEntry");
        EXPECT_TRUE(closed);
        EXPECT_TRUE(find("menu6")->isHidden());
    }
    ASSERT_NE(shownAbout, nullptr);
    EXPECT_EQ(shownAbout->size(), QSize(416, 255));
    EXPECT_EQ(part(*shownAbout, "close")->geometry(), QRect(389, 3, 17, 14));
    // The version the package has, as the build sets it.
    EXPECT_EQ(part(*shownAbout, "picture")->accessibleDescription(),
              QStringLiteral("版本 %1（Linux）").arg(QStringLiteral(TAVI_VERSION)));
}

TEST(Splash, SizesToItsPictureAboveTheScreensCentre)
{
    SplashWindow splash;
    splash.show();
    EXPECT_EQ(splash.size(), splash.findChild<QWidget *>("picture")->size());
    const QRect screen = splash.screen()->geometry();
    const Point origin = splashOrigin({screen.width(), screen.height()}, {splash.width(), splash.height()});
    EXPECT_EQ(splash.pos(), QPoint(screen.x() + origin.x, screen.y() + origin.y));
}

} // namespace
} // namespace tavi::testing
