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

    // The link's colour on a background whose pixels run from `darkest` to
    // `lightest`, in the scheme of `palette`: its own dark blue where that
    // reads (on a light background), else the scheme's link colour, else a
    // light blue, else one of those blues made lighter (or darker) until it
    // reads, else black or white: 4.5:1 or more against every pixel where
    // one of them reaches it.
    static QColor LinkColourOn(const QPalette& palette, const QColor& darkest, const QColor& lightest);

protected:
    // Takes the colour that reads on what the widgets under the label have
    // just painted behind it, then draws the text in it.
    void paintEvent(QPaintEvent* event) override;
    // A click is a left-button press and release, both on the label.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl address_;
    bool pressed_ = false;
};

}  // namespace quiltmere
