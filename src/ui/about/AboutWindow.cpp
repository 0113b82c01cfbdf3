#include "AboutWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "AboutText.h"
#include "Language.h"
#include "ProgramArt.h"
#include "Twips.h"
#include "WindowFonts.h"

namespace quiltmere {

namespace {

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
    QFont font = ForShownLanguage(fonts::FixedFont(8.25));
    font.setBold(true);
    text->setFont(font);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    text->setPalette(palette);
    // Each CR LF ends a line of the box.
    text->setPlainText(AboutText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return text;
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

    AddText(this);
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
    if (newPixels) picture_->setPixmap(AboutPicture(devicePixelRatioF()));
    return handled;
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quiltmere
