#include "fixture.h"

#include "logeform.h"
#include "placement.h"

#include <QScreen>

namespace tavi::testing {
namespace {

using DialogTest = ProgramTest;

struct Answer {
    const char *way;
    std::function<void(Tmessage &)> act;
    bool confirmed;
};

TEST_F(DialogTest, TheMessageBoxSaysYesOnlyForItsConfirmButton)
{
    const GbkString question = gbk("这样退出将没有成绩，你确定吗？");
    const std::vector<Answer> answers{
        {"确定", [](Tmessage &m) { QTest::mouseClick(m.a, Qt::LeftButton); }, true},
        {"取消", [](Tmessage &m) { QTest::mouseClick(m.b, Qt::LeftButton); }, false},
        {"close button", [](Tmessage &m) { QTest::mouseClick(m.clo, Qt::LeftButton); }, false},
        {"Escape", [](Tmessage &m) { QTest::keyClick(&m, Qt::Key_Escape); }, false},
    };
    Tmessage &box = *windows().message;
    for (const Answer &answer : answers) {
        ModalAnswers user([&](QDialog &) {
            box.show();
            EXPECT_EQ(box.Label2->caption(), question);
            answer.act(box);
            EXPECT_FALSE(box.isVisible()) << answer.way;
            return box.result();
        });
        EXPECT_EQ(box.ask(question), answer.confirmed) << answer.way;
    }
}

TEST_F(DialogTest, TheMessageBoxLaysItselfOutOverTheMainWindow)
{
    Tmessage &box = *windows().message;
    ModalAnswers user([&box](QDialog &) {
        box.show();
        return int(QDialog::Rejected);
    });
    box.ask(gbk("你确定吗？"));
    EXPECT_EQ(box.size(), QSize(393, 131));
    const QRect owner = form().geometry();
    const Point origin = centredOver({owner.x(), owner.y(), owner.width(), owner.height()}, {393, 131});
    EXPECT_EQ(box.pos(), QPoint(origin.x, origin.y));
    EXPECT_EQ(box.Label1->caption(), gbk("你确定吗？"));
    EXPECT_EQ(box.Label2->caption(), gbk("你确定吗？"));
    EXPECT_FALSE(box.Label1->isEnabled()); // the lower copy gives the embossed look
    EXPECT_TRUE(box.Label2->isEnabled());
    EXPECT_EQ(box.Label1->pos(), QPoint(77, 18));
    EXPECT_EQ(box.Label2->pos(), QPoint(77, 18));
    EXPECT_EQ(box.a->geometry(), QRect(140, 50, 65, 22));
    EXPECT_EQ(box.b->geometry(), QRect(244, 50, 65, 22));
    EXPECT_EQ(box.clo->geometry(), QRect(355, 2, 17, 14));
    EXPECT_EQ(box.Image2->pos(), QPoint(27, 11));
    box.hide();
}

TEST_F(DialogTest, ALongMessageStaysOnOneLineAndIsCutAtTheRightEdge)
{
    Tmessage &box = *windows().message;
    GbkString longText;
    for (int i = 0; i < 40; ++i)
        longText += gbk("长");
    ModalAnswers user([&box](QDialog &) {
        box.show();
        return int(QDialog::Rejected);
    });
    box.ask(longText);
    EXPECT_EQ(box.size(), QSize(393, 131));
    EXPECT_GT(box.Label2->geometry().right(), box.Panel1->width());
    EXPECT_EQ(box.Label2->height(), box.Label2->fontMetrics().height());
    EXPECT_EQ(box.Label2->caption(), longText);
    box.hide();
}

TEST_F(DialogTest, TheAboutBoxClosesOnAClickOnItsPictureOrItsCloseButton)
{
    Tabout &about = *windows().about;
    for (const bool viaPicture : {true, false}) {
        bool closed = false;
        ModalAnswers user([&](QDialog &) {
            about.show();
            if (viaPicture)
                QTest::mouseClick(about.Image2, Qt::LeftButton, Qt::NoModifier, QPoint(300, 60));
            else
                QTest::mouseClick(about.clo, Qt::LeftButton);
            closed = !about.isVisible();
            return about.result();
        });
        chooseMenu(6, "Label2");
        EXPECT_TRUE(closed);
        EXPECT_TRUE(find("Panel6")->isHidden());
    }
    EXPECT_EQ(about.size(), QSize(416, 255));
    EXPECT_EQ(about.clo->geometry(), QRect(389, 3, 17, 14));
}

TEST(Splash, SizesToItsPictureAboveTheScreensCentre)
{
    Tloge loge;
    loge.show();
    EXPECT_EQ(loge.size(), loge.Image1->size());
    const QRect screen = loge.screen()->geometry();
    const Point origin = splashOrigin({screen.width(), screen.height()}, {loge.width(), loge.height()});
    EXPECT_EQ(loge.pos(), QPoint(screen.x() + origin.x, screen.y() + origin.y));
}

} // namespace
} // namespace tavi::testing
