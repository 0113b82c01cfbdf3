// Drives a real editor window the way a user does: menu shortcuts, the open
// dialog, typing into boxes, clicking tabs. Modal dialogs that a step opens
// are answered while they are shown.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "EditorWindow.h"
#include "FindChild.h"
#include "Modal.h"

class QLineEdit;

namespace quiltmere {
class NoticeBar;
}

namespace quiltmere::test {

// Puts a file name into the open dialog's name box and presses Return.
void TypeFileName(QLineEdit* name, const QString& file);

class EditorDriver {
public:
    // The window follows its file with the notices `notices` makes.
    explicit EditorDriver(NoticeSource notices = PlatformNotices);

    EditorWindow& window() { return window_; }
    const EditorWindow& window() const { return window_; }

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        return test::Find<T>(window_, name);
    }

    // File > Load through Ctrl+L, typing `file` into the open dialog.
    void LoadThroughDialog(const QString& file);
    // Ctrl+L, then Escape in the open dialog.
    void CancelLoad();
    // Ctrl+S.
    void Save();
    // Makes the editor the active window, as the user's look at it does.
    void Activate();
    // Ctrl+key, pressed in the editor.
    void Shortcut(Qt::Key key);
    // Runs `step`, expects a warning box, closes it and returns its text.
    QString ExpectWarning(const std::function<void()>& step);

    // Replaces the box's text by typing, as a user would after selecting it.
    void Type(const QString& box, const QString& text);
    // Clicks tab "Chr #member".
    void ClickTab(int member);
    // Moves the inventory scroll bar to `slot` with the keyboard.
    void ScrollToSlot(int slot);
    // Picks an entry in a selection-only list by typing its leading characters
    // ("24-" for "24-Elixer"; the hyphen keeps "240-Emperor" out).
    void Choose(const QString& list, const QString& entryStart);

    QString Text(const QString& box) const;
    // Every control of the member and the slot on display shows what the
    // window holds (the money box a text of its money).
    bool ShowsWhatItHolds() const;

    // The bar at the foot of the window, while it shows; null otherwise.
    NoticeBar* ShownBar() const;

private:
    EditorWindow window_;
};

// Which tabs carry the mark of changes: Chr #1 to #4, then Misc.
std::vector<bool> TabIcons(const EditorDriver& editor);
inline const std::vector<bool> kNoTabMarked(5, false);

}  // namespace quiltmere::test
