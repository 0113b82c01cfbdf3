// A label that shows a web address and opens it in the user's browser when
// it is clicked, through QDesktopServices: the address goes to the desktop
// as a URL, never into a command line.
#pragma once

#include <QLabel>
#include <QUrl>

namespace quiltmere {

class WebLinkLabel : public QLabel {
    Q_OBJECT

public:
    // Shows `address` as plain text, blue, in the fixed-pitch font of
    // WindowFonts.h at 9.75 point, at the size of that text.
    WebLinkLabel(const QString& address, QWidget* parent);

    // The link's colour on the window of `palette`: its own dark blue where
    // that reads (on a light window), else the scheme's link colour, else a
    // light blue, else black or white: always 4.5:1 or more.
    static QColor LinkColourIn(const QPalette& palette);

protected:
    // A new scheme (a dark one, say) may need another colour.
    void changeEvent(QEvent* event) override;
    // A click is a left-button press and release, both on the label.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowLinkColour();

    QUrl address_;
    bool pressed_ = false;
};

}  // namespace quiltmere
