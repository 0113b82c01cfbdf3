// The editor's main window: the File and Edit menus, the character page on
// the left, the inventory and money panel on the right. It owns the party
// data and the history of the user's edits of it.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QUndoStack>
#include <optional>

#include "EditCommands.h"
#include "HistoryKeys.h"
#include "Messages.h"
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

class EditorWindow : public QMainWindow, private EditView {
    Q_OBJECT

public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    const PartyData& Data() const { return data_; }
    // The file that Save writes into: the last one that loaded; empty before.
    const QString& CurrentFile() const { return currentFile_; }

    // Loads a state file as File > Load does once a file is chosen.
    void LoadFile(const QString& file);

    // The steps of Edit > Undo and Redo. Its clean state is the window
    // showing what the file holds.
    QUndoStack& UndoStack() { return undoStack_; }

protected:
    void changeEvent(QEvent* event) override;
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
    QString ChooseStateFile();
    void ChooseAndLoad();
    // File > Compare With…: another state file's values beside the
    // window's, to take the ones the player checks.
    void CompareWithFile();
    // Shows `taken` (the window's regions with values from elsewhere) as
    // one step of the history named `step`.
    void TakeIn(const Regions& taken, const QString& step);
    void Save();
    FileOutcome SaveCurrent(double money, IfChanged ifChanged);
    bool AskToSaveOverChanges();
    void DisplaySelectedMember();
    void Warn(const QString& text);

    // Where undo and redo show what they change.
    void ShowMember(int member) override;
    void ShowSlot(int slot) override;
    void ShowMoney(const QString& text) override;
    void ShowValues(const WindowValues& values) override;

    WindowValues Values() const;
    // The three regions as a save would write them now.
    Regions WindowRegions() const;
    // Some value differs from the file as last loaded, saved or reloaded.
    bool HasUnsavedEdits() const;
    // Marks every shown value, and the tabs, that differ from the file.
    void RefreshMarks();
    Captions WindowCaptions() const;

    // File > Reload, and the bar's Reload: reads the file again.
    void Reload();
    // The bar's Merge: reads the file again and takes in what changed there,
    // keeping the window's edits.
    void MergeFile();
    // Shows what the file holds now, which becomes what the marks compare
    // with: one step of the history.
    void ShowReloaded(const PartyData& fromFile, const SeenFile& seen);
    // Shows `values`, taken in from the file as `seen` holds it, which
    // becomes what the marks compare with: one step of the history, named
    // by `merged` "Merge" rather than "Reload".
    void ShowTakenIn(const WindowValues& values, const SeenFile& seen, bool merged);
    // Looks whether another program changed the file's regions, and reloads
    // or tells the user.
    void CheckFile();
    void TellAboutFile();
    // The bar's Keep My Edits (or Close): not told again about these contents,
    // and a save writes over them without asking.
    void Keep();
    void CloseNotice();
    // The bar's Differences…: the table of every difference.
    void ShowDifferences();
    // The window takes the bar's height while it shows, and its fixed size
    // again after.
    void FitToBar();

    // What a look at the file found: its regions, or nothing when it is no
    // state file (removed, or something else in its place).
    using Contents = std::optional<Regions>;

    PartyData data_;
    // Every user edit of a stored value, and every reload, is a step here;
    // a load starts anew.
    QUndoStack undoStack_;
    EditHistory history_{undoStack_, data_, *this};
    HistoryKeys historyKeys_;
    SystemFiles files_;
    // The current file as it was last loaded or saved, to tell when another
    // program has written it since.
    std::optional<SeenFile> seen_;
    QString currentFile_;
    QString lastFolder_;
    // The file's contents the bar tells of, and those the user chose to
    // keep their edits over: the bar comes again only for others.
    std::optional<Contents> noticed_;
    std::optional<Contents> kept_;
    // The file as the bar tells of it, and as it was when the user kept
    // their edits over it: until the file changes again, a save writes over
    // it without asking.
    std::optional<SeenFile> found_;
    std::optional<SeenFile> keptFile_;
    FileOutcome gone_;  // why the file could not be read, when it could not
    FileFollower* follower_ = nullptr;  // made once a file has loaded
    NoticeBar* bar_ = nullptr;

    QTabWidget* tbsOptions_ = nullptr;
    CharacterPage* page_ = nullptr;
    InventoryPanel* inventory_ = nullptr;
    QTabWidget* miscStrip_ = nullptr;
    QIcon changedIcon_;  // of a tab whose values differ from the file
    QAction* mnuFileReload_ = nullptr;
    QAction* mnuFileSave_ = nullptr;
    QAction* mnuFileCompare_ = nullptr;
    CarryActions* carry_ = nullptr;  // the Edit menu's copy and paste
};

}  // namespace quiltmere
