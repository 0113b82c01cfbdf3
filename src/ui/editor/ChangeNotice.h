// The small window that tells the user another program wrote the file while
// the editor holds edits of its own: what the file now holds against what the
// window holds, with Reload and Keep My Edits (the default; Escape keeps
// too). When there is no state file to read any more, it says so and offers
// only Keep. It never takes the focus from the box being typed into.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace quiltmere {

class ChangeNotice : public QDialog {
    Q_OBJECT

public:
    explicit ChangeNotice(QWidget* owner);

    // Shows `text`, with Reload offered when `canReload`.
    void Tell(const QString& text, bool canReload);

    QString Text() const;

signals:
    void ReloadChosen();
    void Kept();

protected:
    bool event(QEvent* event) override;

private:
    QLabel* text_ = nullptr;
    QPushButton* reload_ = nullptr;
    QPushButton* keep_ = nullptr;
    // The window that was active when the notice came up, for a moment.
    QPointer<QWidget> giveBackTo_;
};

}  // namespace quiltmere
