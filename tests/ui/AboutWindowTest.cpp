// The About box: how it is laid out, what it says, and that the menu bar's
// About command opens it modally over the editor.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "AboutText.h"
#include "AboutWindow.h"
#include "BuildSettings.h"
#include "EditorWindow.h"
#include "FindChild.h"
#include "Language.h"
#include "UnderLanguage.h"
#include "MenuClick.h"
#include "Modal.h"
#include "ProgramArt.h"
#include "WindowFonts.h"

namespace quiltmere {
namespace {

using test::AnswerModal;
using test::Find;

// Both sides are converted to one pixel format because QImage equality also compares formats, so
// equal pictures stored differently would otherwise count as different. Two null pixmaps compare
// equal, which is why the picture test rules out a null one before calling this.
bool SameImage(const QPixmap& a, const QPixmap& b) {
    return a.toImage().convertToFormat(QImage::Format_ARGB32) == b.toImage().convertToFormat(QImage::Format_ARGB32);
}

// --- The box on its own, shown without blocking.

class AboutLayout : public testing::Test {
protected:
    void SetUp() override {
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    }

    // The order of these two members matters. The box takes the editor as its parent, and members
    // are destroyed in reverse, so the box goes first and detaches itself. Declared the other way
    // round, the editor's destructor would delete a child that is not on the heap.
    EditorWindow editor;
    AboutWindow about{&editor};
};

TEST_F(AboutLayout, FixedBlackBoxWithoutMaximize) {
    EXPECT_EQ(about.objectName(), "frmAbout");
    EXPECT_EQ(about.windowTitle(), "About Quiltmere");
    EXPECT_EQ(about.size(), QSize(351, 168));
    EXPECT_EQ(about.minimumSize(), QSize(351, 168));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    EXPECT_EQ(about.maximumSize(), QSize(351, 168));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(about.autoFillBackground());
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(about.parentWidget(), &editor);
    // show() does not make a window modal, so this value has to come from the box itself.
    EXPECT_EQ(about.windowModality(), Qt::ApplicationModal);
    // No buttons of its own: the title bar closes it.
    EXPECT_TRUE(about.findChildren<QAbstractButton*>().isEmpty());
}

TEST_F(AboutLayout, ControlsSitWhereTheLayoutPutsThem) {
    // Each rectangle is x, y, width, height within the box. txtAbout covers rows 16 to 215, while
    // the box's last row is 167.
    const std::pair<const char*, QRect> cases[] = {
        {"txtAbout", {8, 16, 297, 200}},
        {"imgAbout", {312, 8, 32, 32}},
    };
    for (const auto& [name, rect] : cases) {
        if (QWidget* w = Find<QWidget>(about, name)) {
            EXPECT_EQ(w->geometry(), rect) << name;
        }
    }
    // The text box reaches past the box's bottom edge and is cut off there.
    EXPECT_GT(Find<QWidget>(about, "txtAbout")->geometry().bottom(), about.rect().bottom());
}

TEST_F(AboutLayout, TextBoxIsReadOnlyWhiteBoldCourierOnBlack) {
    auto* text = Find<QPlainTextEdit>(about, "txtAbout");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_FALSE(text->textInteractionFlags().testFlag(Qt::TextEditable));
    EXPECT_EQ(text->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(text->font().family(), fonts::FixedFont(8.25).family());
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 8.25);
    EXPECT_TRUE(text->font().bold());
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(text->palette().color(QPalette::Text), QColor(Qt::white));

    // Typing changes nothing, selecting all works.
    const QString before = text->toPlainText();
    text->setFocus();
    QTest::keyClicks(text, "xyz");
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_EQ(text->toPlainText(), before);
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(text->textCursor().selectedText().size(), before.size());
}

TEST_F(AboutLayout, TextBoxShowsTheAboutLinesOneALine) {
    auto* text = Find<QPlainTextEdit>(about, "txtAbout");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText().split(QChar::LineFeed), AboutLines());
    // toPlainText() also turns soft line breaks into line feeds, so the split above would pass for
    // a single paragraph. The block count requires a paragraph for each line.
    EXPECT_EQ(text->blockCount(), AboutLines().size());
}

TEST_F(AboutLayout, PictureAndIconAreTheProgramsOwn) {
    auto* picture = Find<QLabel>(about, "imgAbout");
    ASSERT_NE(picture, nullptr);
    const QPixmap shown = picture->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(32, 32));
    EXPECT_TRUE(SameImage(shown, AboutPicture()));
    EXPECT_TRUE(SameImage(about.windowIcon().pixmap(32, 32), ProgramIcon().pixmap(32, 32)));
}

TEST_F(AboutLayout, EscapeClosesIt) {
    // From its text, where the focus is, as from the box itself.
    auto* text = Find<QPlainTextEdit>(about, "txtAbout");
    ASSERT_NE(text, nullptr);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Rejected);
}

// --- What the box says.

TEST(AboutText, LinesInOrderWithTheBuildSettingsInPlace) {
    const auto setting = [](const char* value) { return QString::fromUtf8(value); };
    const QStringList want = {
        "Quiltmere",
        "",
        "Programming: " + setting(settings::kProgrammingCredit),
        "Offsets & Lists: " + setting(settings::kOffsetsCredit),
        "",
        "Any bugs, comments, questions or whatever:",
        setting(settings::kContactAddress),
        "",
        setting(settings::kClosingLine),
        setting(settings::kWebAddress),
    };
    EXPECT_EQ(AboutLines(), want);
    EXPECT_EQ(WebAddress(), setting(settings::kWebAddress));
    // The comparison above reads the same settings on both sides, so it would hold even if one
    // were blank. This loop catches that.
    for (const char* value : {settings::kProgrammingCredit, settings::kOffsetsCredit, settings::kContactAddress,
                              settings::kClosingLine, settings::kWebAddress}) {
        EXPECT_FALSE(setting(value).trimmed().isEmpty());
    }
}

TEST(AboutText, LinesEndInCrLfAndTheAddressEndsTheText) {
    const QString text = AboutText();
    EXPECT_EQ(text.split(QStringLiteral("\r\n")), AboutLines());
    // Breaks stand between lines and not after the last: ten lines give nine.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), AboutLines().size() - 1);
    // Every CR LF pair holds one of each character, so equal counts mean that neither occurs
    // alone.
    EXPECT_EQ(text.count('\n'), text.count(QStringLiteral("\r\n"))) << "a line feed without its carriage return";
    EXPECT_EQ(text.count('\r'), text.count(QStringLiteral("\r\n"))) << "a carriage return without its line feed";
    EXPECT_TRUE(text.endsWith(WebAddress()));
    // Strict mode rejects a malformed address, where the default tolerant mode would try to repair
    // it.
    EXPECT_TRUE(QUrl(WebAddress(), QUrl::StrictMode).isValid());
}

// --- Opening it from the editor's menu bar.

struct OpenRoute {
    const char* name;
    std::function<void(EditorWindow&)> open;
};

// GoogleTest finds this by argument-dependent lookup and prints the route's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const OpenRoute& route, std::ostream* os) { *os << route.name; }

class AboutFromMenu : public testing::TestWithParam<OpenRoute> {
protected:
    void SetUp() override {
        // Off the screen's centre, so that a box centred on the screen
        // rather than over the editor shows.
        editor.move(0, 0);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        money = Find<QLineEdit>(editor, "txtMoney");
        ASSERT_NE(money, nullptr);
        // With the focus here, a digit that gets through to the editor shows up in this box, where
        // the test can see it.
        money->setFocus();
    }

    EditorWindow editor;
    QLineEdit* money = nullptr;
};

TEST_P(AboutFromMenu, OpensModallyOverTheEditorAndClosesByTitleBar) {
    // These are copied out while the box is open, because it no longer exists when the checks run.
    QString title;
    QSize size;
    QPoint centre;
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QStringList lines;
    // Inspected from the event loop the box runs, then closed as its title
    // bar's button does: by a close request from the window system.
    const bool seen = AnswerModal<AboutWindow>([&] { GetParam().open(editor); }, [&](AboutWindow* modal) {
        title = modal->windowTitle();
        size = modal->size();
        centre = modal->frameGeometry().center();
        parent = modal->parentWidget();
        modality = modal->windowModality();
        // If the text box is missing, lines stays empty and the comparison with AboutLines() fails
        // without a null pointer being used.
        if (auto* text = modal->findChild<QPlainTextEdit*>("txtAbout")) lines = text->toPlainText().split('\n');
        // The editor takes no input while the box is open.
        QTest::keyClick(editor.windowHandle(), Qt::Key_7);
        modal->windowHandle()->close();
    });

    ASSERT_TRUE(seen) << "no About box opened";
    EXPECT_EQ(title, "About Quiltmere");
    EXPECT_EQ(size, QSize(351, 168));
    EXPECT_EQ(parent, &editor);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(lines, AboutLines());
    // The distance is the horizontal plus the vertical offset, so being one pixel off in both
    // directions still passes. That leaves room for rounding when a centre falls between pixels.
    EXPECT_LE((centre - editor.frameGeometry().center()).manhattanLength(), 2)
        << "box centre " << centre.x() << "," << centre.y();
    EXPECT_TRUE(money->text().isEmpty()) << "a key reached the editor behind the box";

    // Closed, the box is gone and the editor takes input again.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // A box that was merely hidden would still be a child of the editor and fail here.
    EXPECT_TRUE(editor.findChildren<AboutWindow*>().isEmpty());
    money->setFocus();
    // The same key by the same path now arrives, which shows that the box blocked the earlier one
    // and that it was not simply lost.
    QTest::keyClick(editor.windowHandle(), Qt::Key_7);
    EXPECT_EQ(money->text(), "7");
}

QAction* AboutAction(EditorWindow& editor) { return editor.findChild<QAction*>("mnuFileAbout"); }

const OpenRoute kRoutes[] = {
    {"ClickOnMenuBar",
     [](EditorWindow& editor) {
         test::ClickInMenuBar(editor.menuBar(), AboutAction(editor));
     }},
    {"AltA", [](EditorWindow& editor) { QTest::keyClick(editor.windowHandle(), Qt::Key_A, Qt::AltModifier); }},
};

// The route name becomes the end of the test's name, so it must be unique and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Routes, AboutFromMenu, testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The box in each language it is translated into: each line of its
// text whole on one line, down to the web address, which shows above the
// box's bottom edge. (The English lines are the build settings' and stay
// as they are; with the fonts of the Windows tests two of them are wider
// than the box and run onto a second line.)

class AboutInLanguage : public testing::TestWithParam<QString> {
protected:
    void SetUp() override {
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    }

    const Translation translation_{GetParam()};
    EditorWindow editor;
    AboutWindow about{&editor};
};

TEST_P(AboutInLanguage, EachLineIsWholeAndTheAddressShows) {
    auto* text = Find<QPlainTextEdit>(about, "txtAbout");
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 8.25);
    const QTextDocument* document = text->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        ASSERT_NE(block.layout(), nullptr);
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString() << " does not fit on one line";
    }
    QTextCursor end(document->lastBlock());
    end.movePosition(QTextCursor::EndOfBlock);
    const int bottom = text->mapTo(&about, text->cursorRect(end).bottomLeft()).y();
    EXPECT_LT(bottom, about.height()) << "the web address is cut off at the box's bottom edge: " << bottom << " of " << about.height();
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutInLanguage, testing::ValuesIn(test::OtherLanguages()),
                         [](const testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace quiltmere
