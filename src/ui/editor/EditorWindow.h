// The editor's main window: the File and Edit menus, the character page on
// the left, the inventory and money panel on the right. It owns the editing
// session (the values and the file) and the history of the user's edits:
// it asks the session for everything it does with the file or the values,
// and shows each Change, as a step of the history and a repaint.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <vector>

#include "EditCommands.h"
#include "EditSession.h"
#include "HistoryKeys.h"
#include "FileWords.h"
#include "NoticeSources.h"
#include "PartyData.h"
#include "StateFile.h"

class QAction;
class QTabWidget;

namespace quiltmere {

class CarryActions;
class CharacterPage;
class FileFollower;
class InventoryPanel;
class NoticeBar;
class PaintPace;

class EditorWindow : public QMainWindow, private EditView {
    Q_OBJECT

public:
    // Follows the file it loads with the notices `notices` makes.
    explicit EditorWindow(QWidget* parent = nullptr, NoticeSource notices = PlatformNotices);
    ~EditorWindow() override;

    const PartyData& Data() const { return session_.Data(); }
    // The file that Save writes into: the last one that loaded; empty before.
    const QString& CurrentFile() const { return currentFile_; }

    // Loads a state file as File > Load does once a file is chosen.
    void LoadFile(const QString& file);

    // The steps of Edit > Undo and Redo. Its clean state is the window
    // showing what the file holds.
    QUndoStack& UndoStack() { return undoStack_; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Fixed size in the normal state; any size while maximized.
    void FitWindowState();
    void BuildMenus();
    void BuildEditMenu();
    void BuildTabStrips(QWidget* client);
    void SetFocusOrder();
    // The open dialog, with the state files' filter, in the folder of the
    // last load; empty when the user cancels.
    QString ChooseStateFile(bool chooseLast);
    void ChooseAndLoad();
    // File > Compare With…: another state file's values beside the
    // window's, to take the ones the player checks.
    void CompareWithFile();
    void Save();
    // Asks whether to save over what the file holds otherwise than the
    // save would write (`differences`).
    bool AskToSaveOverChanges(const std::vector<Difference>& differences);
    void DisplaySelectedMember();
    // The member of the tab the user chose.
    void SwitchMember();
    void Warn(const QString& text);

    // Where undo and redo show what they change.
    void ShowMember(int member) override;
    void ShowSlot(int slot) override;
    void ShowMoney(const QString& text) override;
    void ShowValues(const WindowValues& values) override;

    // Shows what the session did: the values, the step of the history
    // (named `stepText` for values taken from another file), its clean
    // state, the bar and the marks.
    void Show(const Change& change, const QString& stepText = {});
    // Takes in a reload of another program's write while a paint waits: its
    // step, the history's clean state, the bar; its values go into the
    // controls when the window paints (ShowTakenIn).
    void TakeInUnshown(const Change& change, const QString& stepText);
    // Puts what was taken in since the last paint into the controls, with
    // its marks: before the window paints, and before anything reads the
    // controls or the user works in them.
    void ShowTakenIn();
    // The history's clean state, and the bar, as a Change says.
    void ShowClean(bool clean);
    void ShowNews(const Change& change);
    // Records the step that `change` is, from `before` to `after`.
    void Record(const Change& change, const WindowValues& before, const WindowValues& after,
                const QString& stepText);
    // Marks every shown value, and the tabs, that Save would change in the
    // file.
    void PaintMarks(const Marks& marks);
    // The player's edit of one value in a control, asked of the session;
    // nothing while values are being shown (marksHeld_ above 0) or restored.
    void EditValue(const OneValue& value, std::int32_t to, Typing typing);
    // After a control showed another member or slot.
    void ControlsShown();

    // File > Reload, and the bar's Reload: reads the file again.
    void Reload();
    // The bar's Merge: reads the file again and takes in what changed there,
    // keeping the window's edits.
    void MergeFile();
    // Shows a reload's or a merge's Change, or warns when no state file
    // could be read for `task`.
    void ShowRead(const Change& change, FileTask task);
    // Looks whether another program changed the file's regions, and reloads
    // or tells the user, as the session says.
    void CheckFile();
    // After an undo or a redo.
    void HistoryMoved();
    // The bar, telling `told` and offering `answers`.
    void TellAboutFile(const News& told, const std::vector<Answer>& answers);
    // The bar's Keep My Edits (or Close): not told again about these contents,
    // and a save writes over them without asking.
    void Keep();
    void CloseNotice();
    // The bar's Differences…: the player's choice, value by value, between
    // the file's news and the window.
    void ShowDifferences();
    // Edit > Show Changes…: every value Save would change, and the file's
    // value taken back for those checked.
    void ShowChanges();
    // Shows `choices` in the Differences window, in the window's reading
    // order; true, with each choice as checked there, when the user applies
    // them.
    bool AskChoices(const QString& title, const QString& note, const QStringList& headers,
                    std::vector<ValueChoice>& choices);
    // The window takes the bar's height while it shows, and its fixed size
    // again after.
    void FitToBar();

    SystemFiles files_;
    // The values, the file as the window last took it in, as it is now and
    // the user's choice about it.
    EditSession session_{files_};
    // Every user edit of a stored value, and every reload, is a step here;
    // a load starts anew.
    QUndoStack undoStack_;
    EditHistory history_{undoStack_, session_, *this};
    HistoryKeys historyKeys_;
    bool restarting_ = false;  // while a load clears the history
    QString currentFile_;
    QString lastFile_;  // the last one chosen, where the Open dialog begins
    NoticeSource notices_;
    FileFollower* follower_ = nullptr;  // made once a file has loaded
    NoticeBar* bar_ = nullptr;
    // The bar's answers.
    QAction* cmdMerge_ = nullptr;
    QAction* cmdReload_ = nullptr;
    QAction* cmdKeep_ = nullptr;
    QAction* cmdDifferences_ = nullptr;
    QAction* cmdClose_ = nullptr;
    PaintPace* paintPace_ = nullptr;  // of the values another program wrote
    // What the window took in since it last painted, not yet in its
    // controls: the money box's text and the marks.
    struct Unshown {
        QString moneyText;
        Marks marks;
    };
    std::optional<Unshown> unshown_;
    int marksHeld_ = 0;

    QTabWidget* tbsOptions_ = nullptr;
    CharacterPage* page_ = nullptr;
    InventoryPanel* inventory_ = nullptr;
    QTabWidget* miscStrip_ = nullptr;
    // The bar's, about a changed file and about one gone; made when first
    // needed.
    QIcon noticeIcon_;
    QIcon lostIcon_;
    QAction* mnuFileReload_ = nullptr;
    QAction* mnuFileSave_ = nullptr;
    QAction* mnuFileCompare_ = nullptr;
    QAction* mnuEditChanges_ = nullptr;
    CarryActions* carry_ = nullptr;  // the Edit menu's copy and paste
};

}  // namespace quiltmere
