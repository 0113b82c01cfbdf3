#include "EditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "AboutWindow.h"
#include "ActiveAfterDialogs.h"
#include "BusyCursor.h"
#include "CarryActions.h"
#include "CharacterPage.h"
#include "ChoiceWindow.h"
#include "CommandKeys.h"
#include "Comparison.h"
#include "Differences.h"
#include "DifferencesWindow.h"
#include "FileFollower.h"
#include "InventoryPanel.h"
#include "ItemList.h"
#include "ItemNames.h"
#include "LineEditAccessible.h"
#include "LeadingNumber.h"
#include "Marks.h"
#include "Merge.h"
#include "Messages.h"
#include "MoneyCodec.h"
#include "NoticeBar.h"
#include "PaintPace.h"
#include "ProgramArt.h"
#include "StateFile.h"
#include "TabMarks.h"
#include "Twips.h"
#include "UnshownBytesText.h"
#include "WindowFonts.h"
#include "WindowTitle.h"

namespace quiltmere {

namespace {

// While another program writes the file over and over, the window paints
// what it took in at most this often: 15 times a second.
constexpr std::chrono::milliseconds kPaintInterval{66};

// The most steps the history holds: the oldest go first, and its memory
// stays bounded however long the window follows the file.
constexpr int kHistorySteps = 500;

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
    setWindowTitle(ProgramTitle());
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(fonts::WindowFont());
    setAcceptDrops(true);
    new ActiveAfterDialogs(this);
    InstallLineEditAccessible();
    paintPace_ = new PaintPace(this, kPaintInterval);
    undoStack_.setUndoLimit(kHistorySteps);

    // The client area, and below it the bar that tells of the file, shown
    // only while it has news: the window grows by its height then. Both
    // stay in the top left corner of a window that a compositor may make
    // larger (FitWindowState).
    auto* central = new QWidget(this);
    central->setObjectName("central");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* client = new QWidget(central);
    client->setObjectName("client");
    client->setFixedSize(Px(10080), Px(4125));
    column->addWidget(client);
    bar_ = new NoticeBar(central);
    bar_->setFixedWidth(client->width());
    bar_->hide();
    column->addWidget(bar_);
    column->addStretch();
    setCentralWidget(central);
    // The bar's answers, as the window offers them.
    const auto answer = [this](const QString& text, const char* name, void (EditorWindow::*chosen)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, chosen);
        return action;
    };
    cmdMerge_ = answer(Messages::MergeButton(), "cmdMerge", &EditorWindow::MergeFile);
    cmdReload_ = answer(Messages::ReloadButton(), "cmdReload", &EditorWindow::Reload);
    cmdKeep_ = answer(Messages::KeepButton(), "cmdKeep", &EditorWindow::Keep);
    cmdDifferences_ = answer(Messages::DifferencesButton(), "cmdDifferences", &EditorWindow::ShowDifferences);
    cmdClose_ = answer(Messages::CloseButton(), "cmdClose", &EditorWindow::Keep);

    BuildMenus();
    BuildTabStrips(client);
    SetFocusOrder();
    // A key held with Alt or Ctrl that no action takes types nothing.
    auto* commandKeys = new CommandKeys(this);
    for (QLineEdit* box : client->findChildren<QLineEdit*>()) commandKeys->Watch(box);
    for (ItemList* list : client->findChildren<ItemList*>()) commandKeys->Watch(list);

    // Fixed size: the window is exactly the menu bar above the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FitWindowState();
    adjustSize();
    if (const QScreen* s = screen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
    }
}

EditorWindow::~EditorWindow() {
    // The history goes after the members declared below it, and its end
    // (the steps deleted) moves its index: the window, half gone by then,
    // must not look at its marks or the bar.
    undoStack_.disconnect(this);
}

void EditorWindow::BuildMenus() {
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName("mnuFile");

    QAction* mnuFileLoad = mnuFile->addAction(tr("&Load"), this, &EditorWindow::ChooseAndLoad);
    mnuFileLoad->setObjectName("mnuFileLoad");
    mnuFileLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

    mnuFileReload_ = mnuFile->addAction(tr("&Reload"), this, &EditorWindow::Reload);
    mnuFileReload_->setObjectName("mnuFileReload");
    mnuFileReload_->setShortcut(QKeySequence(Qt::Key_F5));
    mnuFileReload_->setEnabled(false);  // until a file has loaded

    mnuFileSave_ = mnuFile->addAction(tr("&Save"), this, &EditorWindow::Save);
    mnuFileSave_->setObjectName("mnuFileSave");
    mnuFileSave_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSave_->setEnabled(false);  // until a file has loaded

    mnuFile->addSeparator()->setObjectName("mnuFileSep1");

    mnuFileCompare_ = mnuFile->addAction(Messages::CompareMenu(), this, &EditorWindow::CompareWithFile);
    mnuFileCompare_->setObjectName("mnuFileCompare");
    mnuFileCompare_->setEnabled(false);  // until a file has loaded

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

    mnuEdit->addSeparator()->setObjectName("mnuEditSep1");
    const CarryActions::Window window{
        [this](const CharRecord& record) { return page_->Statistics(record); },
        [this] { return inventory_->Slot(); }, [this](const QString& text) { Warn(text); }};
    carry_ = new CarryActions(*mnuEdit, historyKeys_, history_, window, this);

    // Every value Save would change, from anywhere (a box leaves the key,
    // its own delete binding, to the menu).
    mnuEdit->addSeparator()->setObjectName("mnuEditSep2");
    mnuEditChanges_ = mnuEdit->addAction(Messages::ShowChangesEntry(), this, &EditorWindow::ShowChanges);
    mnuEditChanges_->setObjectName("mnuEditChanges");
    mnuEditChanges_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuEditChanges_->setEnabled(false);  // until a file has loaded
    historyKeys_.Claim({mnuEditChanges_->shortcut()});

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

    miscStrip_ = AddTabStrip(client, "TabStrip1", TwipsRect(6480, 240, 3495, 3735), {tr("Misc.")});
    ReserveTabMarks(tbsOptions_);
    ReserveTabMarks(miscStrip_);
    inventory_ = new InventoryPanel(data_, history_, historyKeys_, itemNames, client);
    inventory_->setGeometry(TwipsRect(6600, 720, 3255, 3135));

    // The marks follow every edit, and every undo and redo (a restored
    // check box, say, stores nothing through its control).
    connect(page_, &CharacterPage::Edited, this, &EditorWindow::RefreshMarks);
    connect(inventory_, &InventoryPanel::Edited, this, &EditorWindow::RefreshMarks);
    connect(&undoStack_, &QUndoStack::indexChanged, this, &EditorWindow::RefreshMarks);
    connect(&undoStack_, &QUndoStack::indexChanged, this, &EditorWindow::HistoryMoved);
}

void EditorWindow::SetFocusOrder() {
    std::vector<QWidget*> order{tbsOptions_->tabBar()};
    for (QWidget* w : page_->FocusOrder()) order.push_back(w);
    for (QWidget* w : inventory_->FocusOrder()) order.push_back(w);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

QString EditorWindow::ChooseStateFile(bool chooseLast) {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    //: The Open dialog's file type; the pattern in brackets stays as it is.
    dialog.setNameFilter(tr("Nesticle States (*.st*)"));
    // Back in the folder of the file last loaded: for Load with its name
    // chosen again, for another file to compare with only in its folder.
    if (!lastFile_.isEmpty()) {
        if (chooseLast) {
            dialog.selectFile(lastFile_);
        } else {
            dialog.setDirectory(QFileInfo(lastFile_).absolutePath());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void EditorWindow::ChooseAndLoad() {
    const QString file = ChooseStateFile(true);
    if (!file.isEmpty()) LoadFile(file);
}

void EditorWindow::CompareWithFile() {
    if (currentFile_.isEmpty()) return;
    const QString other = ChooseStateFile(false);
    if (other.isEmpty()) return;
    OtherFile read;
    {
        BusyCursor busy;
        read = ReadOtherFile(files_, ToPath(other));
    }
    if (!read.outcome) {
        Warn(Messages::Failed(FileTask::Compare, other, read.outcome));
        return;
    }
    const Regions here = WindowRegions();
    std::vector<ValueChoice> choices = ChoicesBetween(read.regions, here);
    if (choices.empty()) {
        QMessageBox::information(this, ProgramTitle(), Messages::NothingDiffers(other));
        return;
    }
    SortInReadingOrder(choices, FieldOrder());
    const Captions captions = WindowCaptions();
    const auto blockWords = [&choices, &captions](std::size_t row, bool check) {
        const Difference& d = choices[row].row.difference;
        if (d.kind == Difference::Kind::Slot) return Messages::CheckWholeInventory(check);
        if (d.kind == Difference::Kind::Money) return QString();
        return Messages::CheckWholeMember(captions.member(d.member), check);
    };
    std::vector<CheckRow> rows = Messages::ChoiceTable(choices, captions);
    DescribeUnshownBytes(rows, choices, read.regions, here);
    ChoiceWindow window(Messages::CompareTitle(other), Messages::CompareNote(other, currentFile_),
                        Messages::CompareHeaders(other), rows, choices, blockWords, this);
    if (window.exec() != QDialog::Accepted) return;
    const Regions taken = ApplyChoices(read.regions, here, window.Choices());
    if (taken == here) return;
    // A member taken whole is carried as a paste carries it: a merge keeps
    // it whole.
    const WholeMembers carried = MembersCarried(read.regions, here, taken);
    for (int member = 1; member <= static_cast<int>(carried.size()); ++member) {
        if (carried.test(static_cast<std::size_t>(member - 1))) session_.Pasted(member);
    }
    const WindowValues before = Values();
    ShowValues(ValuesFor(taken, session_.MarksBase()));
    history_.ValuesTaken(Messages::TakeStep(other), before, Values());
}

void EditorWindow::LoadFile(const QString& file) {
    lastFile_ = QFileInfo(file).absoluteFilePath();
    FileOutcome outcome;
    {
        // The hourglass stays until the window shows what was read; a
        // warning comes up under the ordinary pointer.
        BusyCursor busy;
        std::optional<SeenFile> seen;
        outcome = LoadState(files_, ToPath(file), data_, seen);
        if (outcome) {
            currentFile_ = file;
            setWindowTitle(FileTitle(file));
            CloseNotice();
            mnuFileReload_->setEnabled(true);
            mnuFileSave_->setEnabled(true);
            mnuFileCompare_->setEnabled(true);
            mnuEditChanges_->setEnabled(true);
            carry_->SetEnabled(true);
            page_->setEnabled(true);
            inventory_->ShowLoaded();
            DisplaySelectedMember();
            session_.TookIn(*seen, WindowRegions());
            undoStack_.clear();  // a new file, a new history
            RefreshMarks();
            if (follower_ == nullptr) {
                follower_ = new FileFollower(this);
                connect(follower_, &FileFollower::MayHaveChanged, this, &EditorWindow::CheckFile);
            }
            follower_->Follow(file);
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
    RefreshMarks();
    if (!outcome) {
        Warn(Messages::Failed(FileTask::Save, currentFile_, outcome));
    }
}

FileOutcome EditorWindow::SaveCurrent(double money, IfChanged ifChanged) {
    BusyCursor busy;  // until the window shows what is now stored
    // The file as the window last read it (or as the user kept their edits
    // over it) is what a save writes over without asking.
    std::optional<SeenFile> over = session_.SaveOver();
    FileOutcome outcome = SaveState(files_, ToPath(currentFile_), data_, money, over, ifChanged);
    if (outcome) {
        CloseNotice();
        inventory_->ShowLoaded();
        session_.TookIn(*over, WindowRegions());
        undoStack_.setClean();  // the window now shows what the file holds
    }
    return outcome;
}

bool EditorWindow::AskToSaveOverChanges() {
    // What the file holds now against what the save would write.
    PartyData onDisk;
    std::optional<SeenFile> now;
    QStringList lines;
    if (LoadState(files_, ToPath(currentFile_), onDisk, now)) {
        lines = Messages::DifferenceLines(Differences(now->regions, WindowRegions()), WindowCaptions());
    }
    QMessageBox question(QMessageBox::Question, ProgramTitle(), Messages::ChangedOnDisk(currentFile_, lines),
                         QMessageBox::Save | QMessageBox::Cancel, this);
    question.setDetailedText(Messages::ChangedOnDiskDetails(lines));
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

void EditorWindow::Warn(const QString& text) { QMessageBox::warning(this, ProgramTitle(), text); }

WindowValues EditorWindow::Values() const { return {data_, inventory_->MoneyText()}; }

WindowValues EditorWindow::ValuesFor(const Regions& regions, const Regions& read) const {
    PartyData data = DecodeRegions(regions, data_);
    const QString money = regions.money == WindowRegions().money
                              ? inventory_->MoneyText()
                              : QString::fromStdString(MoneyText(data.MoneyLow, data.MoneyHigh));
    const PartyData fromFile = DecodeRegions(read, data_);
    data.MoneyLow = fromFile.MoneyLow;
    data.MoneyHigh = fromFile.MoneyHigh;
    return {data, money};
}

void EditorWindow::Pasted(int member) { session_.Pasted(member); }

void EditorWindow::ShowValues(const WindowValues& values) {
    const std::uint8_t member = data_.CurChar;
    data_ = values.data;
    data_.CurChar = member;
    ++marksHeld_;  // the marks once every value is in
    inventory_->Show(inventory_->Slot(), values.money);
    DisplaySelectedMember();
    --marksHeld_;
    RefreshMarks();
}

Regions EditorWindow::WindowRegions() const {
    return EncodeRegions(data_, ReadLeadingNumber(inventory_->MoneyText().toStdString()));
}

void EditorWindow::RefreshMarks() {
    if (currentFile_.isEmpty() || marksHeld_ > 0) return;  // nothing to compare with, or not yet
    session_.Holds(WindowRegions());
    const std::vector<Difference> differences = Differences(session_.MarksBase(), session_.Here());
    page_->ShowMarks(differences);
    inventory_->ShowMarks(differences);
    const auto changed = [&differences](auto&& concerns) {
        return std::any_of(differences.begin(), differences.end(), concerns);
    };
    for (int member = 1; member <= tbsOptions_->count(); ++member) {
        ShowTabMark(tbsOptions_, member - 1, changed([member](const Difference& d) { return d.member == member; }));
    }
    ShowTabMark(miscStrip_, 0, changed([](const Difference& d) {
                    return d.kind == Difference::Kind::Slot || d.kind == Difference::Kind::Money;
                }));
    setWindowModified(!differences.empty());  // the title's mark
    // The bar tells of the edits as they are now.
    if (bar_->isVisible() && session_.Told()) TellAboutFile();
}

Captions EditorWindow::WindowCaptions() const {
    return {[this](int member) { return tbsOptions_->tabText(member - 1); },
            [this](std::string_view field) { return page_->FieldCaption(field); }};
}

std::vector<std::string_view> EditorWindow::FieldOrder() const { return page_->FieldOrder(); }

bool EditorWindow::ReadFileFor(FileTask task) {
    PartyData fromFile = data_;
    std::optional<SeenFile> now;
    const FileOutcome outcome = LoadState(files_, ToPath(currentFile_), fromFile, now);
    if (!outcome) {
        Warn(Messages::Failed(task, currentFile_, outcome));
        return false;
    }
    session_.Holds(WindowRegions());
    session_.Looked(now);
    return true;
}

void EditorWindow::Reload() {
    if (currentFile_.isEmpty()) return;
    BusyCursor busy;
    if (ReadFileFor(FileTask::Reload)) ShowTakenIn(session_.Reloading(false), TakeIn::Reload);
}

void EditorWindow::MergeFile() {
    if (currentFile_.isEmpty()) return;
    BusyCursor busy;
    if (ReadFileFor(FileTask::Merge)) ShowTakenIn(session_.Merging(), TakeIn::Merge);
}

void EditorWindow::ShowTakenIn(const FileSession::Shown& shown, TakeIn how) {
    const std::optional<SeenFile> file = session_.Found();
    if (!file) return;  // nothing to take in
    const WindowValues before = Values();
    ++marksHeld_;  // the marks once the values are in and the step is recorded
    const WindowValues after = ValuesFor(shown.regions, file->regions);
    CloseNotice();
    // The file as taken in is what the marks compare with from the first
    // look at the values shown: nothing is marked on the way.
    session_.TookIn(*file, shown.regions, how == TakeIn::AutomaticReload);
    ShowValues(after);
    // Values that change nothing on screen are no step either: an undo
    // would show nothing change.
    if (shown.step) {
        // The history joins no step into the one it is clean at.
        if (shown.joins) undoStack_.resetClean();
        switch (how) {
            case TakeIn::AutomaticReload: history_.Reloaded(before, Values(), true, shown.joins); break;
            case TakeIn::Reload: history_.Reloaded(before, Values()); break;
            case TakeIn::Merge: history_.Merged(before, Values()); break;
            case TakeIn::Apply: history_.Applied(before, Values()); break;
        }
    }
    // The clean state is the window showing what the file holds; after a
    // merge that keeps edits, no state of the history is that.
    if (session_.Edited()) {
        undoStack_.resetClean();
    } else {
        undoStack_.setClean();
    }
    --marksHeld_;
    RefreshMarks();
}

void EditorWindow::CheckFile() {
    if (currentFile_.isEmpty()) return;
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        // Not while a dialog waits for the user (a save's question, say):
        // once it has closed.
        follower_->LookAfter(dialog);
        return;
    }
    PartyData fromFile = data_;
    std::optional<SeenFile> now;
    const FileOutcome outcome = LoadState(files_, ToPath(currentFile_), fromFile, now);
    session_.Holds(WindowRegions());
    const FileSession::Action action = session_.Looked(outcome ? now : std::nullopt, outcome);
    if (action == FileSession::Action::TakeIn || action == FileSession::Action::Tell) paintPace_->TakingIn();
    Follow(action);
}

void EditorWindow::Follow(FileSession::Action action) {
    // A choice that lapsed gives the marks the file as last read again.
    switch (action) {
        case FileSession::Action::Nothing: break;
        case FileSession::Action::Quiet:
            CloseNotice();
            RefreshMarks();
            break;
        case FileSession::Action::TakeIn: ShowTakenIn(session_.Reloading(true), TakeIn::AutomaticReload); break;
        case FileSession::Action::Tell:
            TellAboutFile();
            RefreshMarks();
            break;
    }
}

void EditorWindow::HistoryMoved() {
    // An undo or a redo, not a step just pushed (a reload's own, say).
    if (currentFile_.isEmpty() || history_.Pushing()) return;
    session_.Holds(WindowRegions());
    Follow(session_.HistoryMoved());
}

void EditorWindow::TellAboutFile() {
    // The same icon each time, which the bar knows as the one it shows.
    const auto icon = [this](QIcon& icon, QStyle::StandardPixmap which) -> const QIcon& {
        if (icon.isNull()) icon = style()->standardIcon(which, nullptr, bar_);
        return icon;
    };
    bool changed = false;
    if (session_.Found()) {
        changed = bar_->Tell(Messages::FileChanged(currentFile_, session_.MergeNow(), session_.Edited(),
                                                   session_.KeepWouldWrite()),
                             icon(noticeIcon_, QStyle::SP_MessageBoxInformation),
                             {cmdMerge_, cmdReload_, cmdKeep_, cmdDifferences_});
    } else {
        const bool edited = session_.Edited();
        changed = bar_->Tell(Messages::FileGone(currentFile_, session_.Lost(), edited),
                             icon(lostIcon_, QStyle::SP_MessageBoxWarning),
                             {edited ? cmdKeep_ : cmdClose_});
    }
    // The window is laid out again only when the bar changed.
    if (changed) FitToBar();
}

void EditorWindow::Keep() {
    session_.Keep();
    CloseNotice();
    // The marks now compare with the file's new contents.
    RefreshMarks();
}

void EditorWindow::CloseNotice() {
    if (bar_->isHidden()) return;
    bar_->hide();
    FitToBar();
}

bool EditorWindow::AskChoices(const QString& title, const QString& note, const QStringList& headers,
                              std::vector<ValueChoice>& choices) {
    const std::vector<std::string_view> order = FieldOrder();
    SortInReadingOrder(choices, order);
    DifferencesWindow window(title, note, headers, Messages::ChoiceTable(choices, WindowCaptions()), this);
    if (window.exec() != QDialog::Accepted) return false;
    const std::vector<bool> checks = window.Checks();
    for (std::size_t i = 0; i < choices.size() && i < checks.size(); ++i) choices[i].take = checks[i];
    return true;
}

void EditorWindow::ShowDifferences() {
    if (!session_.Told() || !session_.Found()) return;
    std::vector<ValueChoice> choices = session_.NewsChoices();
    if (!AskChoices(Messages::DifferencesTitle(currentFile_), Messages::DifferencesNote(),
                    Messages::DifferenceHeaders(), choices)) {
        return;
    }
    ShowTakenIn(session_.Applying(choices), TakeIn::Apply);
}

void EditorWindow::ShowChanges() {
    if (currentFile_.isEmpty()) return;
    history_.EndTyping();
    session_.Holds(WindowRegions());
    std::vector<ValueChoice> choices = session_.SaveChoices();
    if (choices.empty()) {
        QMessageBox::information(this, ProgramTitle(), Messages::NothingToChange(currentFile_));
        return;
    }
    if (!AskChoices(Messages::ChangesTitle(currentFile_), Messages::ChangesNote(), Messages::ChangesHeaders(),
                    choices)) {
        return;
    }
    const FileSession::Shown shown = session_.TakingBack(choices);
    if (!shown.step) return;
    const WindowValues before = Values();
    ShowValues(ValuesFor(shown.regions, session_.MarksBase()));
    history_.TookBack(before, Values());
}

void EditorWindow::FitToBar() {
    // At once rather than at the next turn of the event loop: the window
    // is never drawn with the bar over the client area or cut off.
    centralWidget()->layout()->invalidate();
    centralWidget()->layout()->activate();
    layout()->invalidate();
    layout()->activate();
    // A window low on the screen moves up so that the bar's answers stay on
    // it (where the platform lets a program place its windows).
    const QScreen* s = screen();
    if (s == nullptr || !bar_->isVisible()) return;
    const QRect available = s->availableGeometry();
    const int below = frameGeometry().bottom() - available.bottom();
    if (below > 0) move(x(), std::max(available.top(), y() - below));
}

void EditorWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A new scheme (a dark one, say) needs marks of its own colours.
    if (event->type() == QEvent::PaletteChange) RefreshMarks();
    if (event->type() == QEvent::WindowStateChange) FitWindowState();
    // Some file systems send no notices, and on Windows nothing is watched
    // while the file is gone from its name: look when the user comes back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && follower_ != nullptr) {
        follower_->Rearm();
        CheckFile();
    }
}

void EditorWindow::FitWindowState() {
    // The window has one size, and no Maximize button. A compositor may
    // maximize it all the same (through a title bar Qt draws itself on
    // Wayland, a double-click on it, or a request of its own), and then
    // requires the window to take the size it gives: a window that kept
    // its size there would be closed with the program. So a maximized or
    // full-screen window takes any size, its page and panel at their places
    // in its top left corner, and is fixed again once it is back.
    // On Wayland the compositor's answer to a request to maximize comes
    // before the window hears of it, and is applied within the window's
    // largest size: there the window has no largest size at all.
    const bool larger = QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
                        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    if (larger == (layout()->sizeConstraint() != QLayout::SetFixedSize)) return;
    if (larger) {
        layout()->setSizeConstraint(QLayout::SetMinimumSize);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
    }
}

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
