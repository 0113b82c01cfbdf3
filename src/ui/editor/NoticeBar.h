// The bar at the foot of the editor window that tells the user another
// program (the emulator) wrote the file while the window holds edits, or
// that no state file stands under its name any more: an icon, the news in a
// sentence or two and the answers that apply. It lies below the character
// page and the inventory panel and covers neither; showing it takes no
// focus, and its buttons' access keys work wherever the focus is. A screen
// reader hears it as an alert.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace quiltmere {

class NoticeBar : public QFrame {
    Q_OBJECT

public:
    // The answers the bar offers.
    enum class Offer {
        Choices,   // the file holds other values: Merge, Reload, Keep My Edits, Differences…
        KeepOnly,  // the file is gone, the window has edits: Keep My Edits
        Close,     // the file is gone, nothing is edited: Close
    };

    explicit NoticeBar(QWidget* parent);

    // Shows `text` with the answers of `offer`; a screen reader is alerted
    // when the bar comes up.
    void Tell(const QString& text, Offer offer);

    QString Text() const;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void MergeChosen();
    void ReloadChosen();
    void Kept();  // Keep My Edits, or Close
    void DifferencesChosen();

private:
    QPushButton* AddButton(const QString& text, const char* name, void (NoticeBar::*chosen)());

    QLabel* icon_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* merge_ = nullptr;
    QPushButton* reload_ = nullptr;
    QPushButton* keep_ = nullptr;
    QPushButton* differences_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace quiltmere
