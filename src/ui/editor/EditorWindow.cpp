#include "EditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "AboutWindow.h"
#include "BusyCursor.h"
#include "CharacterPage.h"
#include "InventoryPanel.h"
#include "ItemNames.h"
#include "LeadingNumber.h"
#include "Messages.h"
#include "ProgramArt.h"
#include "StateFile.h"
#include "Twips.h"

namespace quiltmere {

namespace {

const QString kFileFilter = QStringLiteral("Nesticle States (*.st*)");

std::filesystem::path ToPath(const QString& file) { return QFileInfo(file).filesystemFilePath(); }

// The one local file a drag carries, or an empty text.
QString DroppedFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QTabWidget* AddTabStrip(QWidget* parent, const char* name, const QRect& geometry, const QStringList& captions) {
    auto* strip = new QTabWidget(parent);
    strip->setObjectName(name);
    strip->setGeometry(geometry);
    // The pages stay empty: one panel laid over the strip shows what the
    // selected tab stands for.
    for (const QString& caption : captions) strip->addTab(new QWidget(strip), caption);
    return strip;
}

}  // namespace

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmEditor");
    setWindowTitle(tr("Quiltmere v1.0"));
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    setAcceptDrops(true);

    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(Px(10080), Px(4125));
    setCentralWidget(client);

    BuildMenus();
    BuildTabStrips(client);
    SetFocusOrder();

    // Fixed size: the window is exactly the menu bar above the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* s = screen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
    }
}

void EditorWindow::BuildMenus() {
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName("mnuFile");

    QAction* mnuFileLoad = mnuFile->addAction(tr("&Load"), this, &EditorWindow::ChooseAndLoad);
    mnuFileLoad->setObjectName("mnuFileLoad");
    mnuFileLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

    mnuFileSave_ = mnuFile->addAction(tr("&Save"), this, &EditorWindow::Save);
    mnuFileSave_->setObjectName("mnuFileSave");
    mnuFileSave_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSave_->setEnabled(false);  // until a file has loaded

    mnuFile->addSeparator()->setObjectName("mnuFileSep2");

    QAction* mnuFileExit = mnuFile->addAction(tr("&Exit"), this, &QWidget::close);
    mnuFileExit->setObjectName("mnuFileExit");

    BuildEditMenu();

    QAction* mnuFileAbout = menuBar()->addAction(tr("&About"));
    mnuFileAbout->setObjectName("mnuFileAbout");
    connect(mnuFileAbout, &QAction::triggered, this, [this] { AboutWindow(this).exec(); });
}

void EditorWindow::BuildEditMenu() {
    QMenu* mnuEdit = menuBar()->addMenu(tr("&Edit"));
    mnuEdit->setObjectName("mnuEdit");
    // Each entry names its step ("Undo Atk of Chr #2") and is disabled when
    // there is none.
    QAction* mnuEditUndo = undoStack_.createUndoAction(this, tr("&Undo"));
    mnuEditUndo->setObjectName("mnuEditUndo");
    mnuEditUndo->setShortcuts(UndoKeys());
    mnuEdit->addAction(mnuEditUndo);
    QAction* mnuEditRedo = undoStack_.createRedoAction(this, tr("&Redo"));
    mnuEditRedo->setObjectName("mnuEditRedo");
    mnuEditRedo->setShortcuts(RedoKeys());
    mnuEdit->addAction(mnuEditRedo);

    // Typing into one box is one step until the focus leaves it.
    connect(qApp, &QApplication::focusChanged, this, [this] { history_.EndTyping(); });
}

void EditorWindow::BuildTabStrips(QWidget* client) {
    // One list of the 256 item texts behind all three item lists.
    auto* itemNames = new QStringListModel(ItemNames(), this);

    tbsOptions_ = AddTabStrip(client, "tbsOptions", TwipsRect(120, 240, 6015, 3735),
                              {MemberCaption(1), MemberCaption(2), MemberCaption(3), MemberCaption(4)});
    connect(tbsOptions_, &QTabWidget::currentChanged, this, &EditorWindow::DisplaySelectedMember);
    page_ = new CharacterPage(data_, history_, historyKeys_, itemNames, client);
    page_->setGeometry(TwipsRect(360, 840, 5415, 3015));
    page_->setEnabled(false);  // no member to show before a file has loaded

    AddTabStrip(client, "TabStrip1", TwipsRect(6480, 240, 3495, 3735), {tr("Misc.")});
    inventory_ = new InventoryPanel(data_, history_, historyKeys_, itemNames, client);
    inventory_->setGeometry(TwipsRect(6600, 720, 3255, 3135));
}

void EditorWindow::SetFocusOrder() {
    std::vector<QWidget*> order{tbsOptions_->tabBar()};
    for (QWidget* w : page_->FocusOrder()) order.push_back(w);
    for (QWidget* w : inventory_->FocusOrder()) order.push_back(w);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void EditorWindow::ChooseAndLoad() {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(kFileFilter);
    if (!lastFolder_.isEmpty()) dialog.setDirectory(lastFolder_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    LoadFile(dialog.selectedFiles().constFirst());
}

void EditorWindow::LoadFile(const QString& file) {
    lastFolder_ = QFileInfo(file).absolutePath();
    FileOutcome outcome;
    {
        // The hourglass stays until the window shows what was read; a
        // warning comes up under the ordinary pointer.
        BusyCursor busy;
        outcome = LoadState(files_, ToPath(file), data_, seen_);
        if (outcome) {
            currentFile_ = file;
            mnuFileSave_->setEnabled(true);
            page_->setEnabled(true);
            inventory_->ShowLoaded();
            DisplaySelectedMember();
            undoStack_.clear();  // a new file, a new history
        }
    }
    if (!outcome) {
        Warn(Messages::Failed(FileTask::Load, file, outcome));
    }
}

void EditorWindow::Save() {
    if (currentFile_.isEmpty()) return;
    const double money = ReadLeadingNumber(inventory_->MoneyText().toStdString());
    FileOutcome outcome = SaveCurrent(money, IfChanged::Stop);
    if (outcome.result == FileOutcome::Result::ChangedOnDisk) {
        if (!AskToSaveOverChanges()) return;  // nothing written, the edits stay
        outcome = SaveCurrent(money, IfChanged::Overwrite);
    }
    if (!outcome) {
        Warn(Messages::Failed(FileTask::Save, currentFile_, outcome));
    }
}

FileOutcome EditorWindow::SaveCurrent(double money, IfChanged ifChanged) {
    BusyCursor busy;  // until the window shows what is now stored
    FileOutcome outcome = SaveState(files_, ToPath(currentFile_), data_, money, seen_, ifChanged);
    if (outcome) {
        inventory_->ShowLoaded();
        undoStack_.setClean();  // the window now shows what the file holds
    }
    return outcome;
}

bool EditorWindow::AskToSaveOverChanges() {
    QMessageBox question(QMessageBox::Question, windowTitle(), Messages::ChangedOnDisk(currentFile_),
                         QMessageBox::Save | QMessageBox::Cancel, this);
    question.button(QMessageBox::Save)->setText(Messages::SaveOverChanges());
    question.setDefaultButton(QMessageBox::Cancel);
    question.setEscapeButton(QMessageBox::Cancel);
    return question.exec() == QMessageBox::Save;
}

void EditorWindow::DisplaySelectedMember() {
    if (currentFile_.isEmpty()) return;  // nothing loaded, nothing to show
    page_->Display(tbsOptions_->currentIndex() + 1);
}

void EditorWindow::ShowMember(int member) {
    if (tbsOptions_->currentIndex() == member - 1) {
        DisplaySelectedMember();
    } else {
        tbsOptions_->setCurrentIndex(member - 1);  // displays the member
    }
}

void EditorWindow::ShowSlot(int slot) { inventory_->SelectSlot(slot); }

void EditorWindow::ShowMoney(const QString& text) { inventory_->ShowMoney(text); }

void EditorWindow::Warn(const QString& text) { QMessageBox::warning(this, windowTitle(), text); }

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    // Load once the drop has ended: a message box about a refused file must
    // not open inside the drop, while the program the file was dragged from
    // still waits for the drop to finish.
    QMetaObject::invokeMethod(this, [this, file] { LoadFile(file); }, Qt::QueuedConnection);
}

}  // namespace quiltmere
