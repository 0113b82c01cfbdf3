#include "AboutWindow.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

#include "AboutText.h"
#include "ProgramArt.h"
#include "Twips.h"
#include "WindowFonts.h"

namespace quiltmere {

namespace {

// The room below the text's last line when the box is made taller for it.
constexpr int kBelowTheText = 90;

QPlainTextEdit* AddText(QWidget* parent) {
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName("txtAbout");
    text->setAccessibleName(parent->windowTitle());
    // Taller than the box on purpose: what does not fit is cut off at the
    // box's bottom edge.
    text->setGeometry(TwipsRect(120, 240, 4455, 3000));
    text->setFrameShape(QFrame::NoFrame);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = fonts::FixedFont(8.25);
    font.setBold(true);
    text->setFont(font);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    text->setPalette(palette);
    // Each CR LF ends a line of the box.
    text->setPlainText(AboutText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    text->setReadOnly(true);
    // Comes after setReadOnly(), which sets these flags itself and would drop the selection by
    // keyboard.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return text;
}

// Where the text's last line, the web address, ends in the box. A language
// whose script comes from a font of taller lines (Japanese) ends lower.
int TextBottom(const QPlainTextEdit* text) {
    qreal height = 2 * text->document()->documentMargin();
    for (const QString& line : text->toPlainText().split(QChar::LineFeed)) {
        QTextLayout layout(line.isEmpty() ? QStringLiteral(" ") : line, text->font());
        layout.beginLayout();
        QTextLine drawn = layout.createLine();
        drawn.setLeadingIncluded(true);  // as the text box lays its lines out
        layout.endLayout();
        height += drawn.height();
    }
    return text->y() + qCeil(height);
}

QLabel* AddPicture(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setObjectName("imgAbout");
    picture->setAccessibleName(QStringLiteral("Quiltmere"));
    picture->setGeometry(TwipsRect(4680, 120, 480, 480));
    picture->setPixmap(AboutPicture(picture->devicePixelRatioF()));
    return picture;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* owner) : QDialog(owner) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About Quiltmere"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(Px(5265), Px(2520));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    // The box is as tall as its layout makes it, or taller by as much as
    // its text's last line would otherwise be cut off.
    const QPlainTextEdit* text = AddText(this);
    setFixedSize(width(), std::max(height(), TextBottom(text) + Px(kBelowTheText)));
    picture_ = AddPicture(this);
}

bool AboutWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // A window shown on, or moved to, a screen of another pixel ratio.
    const bool newPixels = event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                           || event->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    // The constructor drew the picture for the ratio known before the window was shown, which may
    // not be that of the screen it opens on.
    if (newPixels) picture_->setPixmap(AboutPicture(devicePixelRatioF()));
    return handled;
}

}  // namespace quiltmere
