// The editor's main window: the File menu, the character page on the left,
// the inventory and money panel on the right. It owns the party data.
#pragma once

#include <QMainWindow>
#include <QString>
#include <optional>

#include "PartyData.h"
#include "StateFile.h"

class QAction;
class QTabWidget;

namespace quiltmere {

class CharacterPage;
class InventoryPanel;

class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit EditorWindow(QWidget* parent = nullptr);

    const PartyData& Data() const { return data_; }
    // The file that Save writes into: the last one that loaded; empty before.
    const QString& CurrentFile() const { return currentFile_; }

    // Loads a state file as File > Load does once a file is chosen.
    void LoadFile(const QString& file);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildTabStrips(QWidget* client);
    void SetFocusOrder();
    void ChooseAndLoad();
    void Save();
    FileOutcome SaveCurrent(double money, IfChanged ifChanged);
    bool AskToSaveOverChanges();
    void DisplaySelectedMember();
    void Warn(const QString& text);

    PartyData data_;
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
