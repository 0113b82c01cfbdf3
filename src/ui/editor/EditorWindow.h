// The editor's main window: the File and Edit menus, the character page on
// the left, the inventory and money panel on the right. It owns the party
// data and the history of the user's edits of it.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QUndoStack>
#include <optional>

#include "EditCommands.h"
#include "HistoryKeys.h"
#include "PartyData.h"
#include "StateFile.h"

class QAction;
class QTabWidget;

namespace quiltmere {

class CharacterPage;
class InventoryPanel;

class EditorWindow : public QMainWindow, private EditView {
    Q_OBJECT

public:
    explicit EditorWindow(QWidget* parent = nullptr);

    const PartyData& Data() const { return data_; }
    // The file that Save writes into: the last one that loaded; empty before.
    const QString& CurrentFile() const { return currentFile_; }

    // Loads a state file as File > Load does once a file is chosen.
    void LoadFile(const QString& file);

    // The steps of Edit > Undo and Redo. Its clean state is the window
    // showing what the file holds.
    QUndoStack& UndoStack() { return undoStack_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildEditMenu();
    void BuildTabStrips(QWidget* client);
    void SetFocusOrder();
    void ChooseAndLoad();
    void Save();
    FileOutcome SaveCurrent(double money, IfChanged ifChanged);
    bool AskToSaveOverChanges();
    void DisplaySelectedMember();
    void Warn(const QString& text);

    // Where undo and redo show what they change.
    void ShowMember(int member) override;
    void ShowSlot(int slot) override;
    void ShowMoney(const QString& text) override;

    PartyData data_;
    // Every user edit of a stored value is a step here; a load starts anew.
    QUndoStack undoStack_;
    EditHistory history_{undoStack_, data_, *this};
    HistoryKeys historyKeys_;
    SystemFiles files_;
    // The current file as it was last loaded or saved, to tell when another
    // program has written it since.
    std::optional<SeenFile> seen_;
    QString currentFile_;
    QString lastFolder_;

    QTabWidget* tbsOptions_ = nullptr;
    CharacterPage* page_ = nullptr;
    InventoryPanel* inventory_ = nullptr;
    QAction* mnuFileSave_ = nullptr;
};

}  // namespace quiltmere
