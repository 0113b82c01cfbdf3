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
#include <QScopedValueRollback>
#include <QScreen>
#include <QStringListModel>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <utility>

#include "AboutWindow.h"
#include "ActiveAfterDialogs.h"
#include "BusyCursor.h"
#include "CarryActions.h"
#include "CharacterPage.h"
#include "ChoiceWindow.h"
#include "ChoiceWords.h"
#include "CommandKeys.h"
#include "Comparison.h"
#include "Differences.h"
#include "DifferencesWindow.h"
#include "FileFollower.h"
#include "FileWords.h"
#include "InventoryPanel.h"
#include "ItemList.h"
#include "ItemNames.h"
#include "LineEditAccessible.h"
#include "Marks.h"
#include "Merge.h"
#include "MenuWords.h"
#include "MoneyCodec.h"
#include "NoticeBar.h"
#include "NoticeWords.h"
#include "PaintPace.h"
#include "ProgramArt.h"
#include "StateFile.h"
#include "StepNames.h"
#include "TabMarks.h"
#include "Twips.h"
#include "UnshownBytesText.h"
#include "ValueNames.h"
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

// The money box's text after `change`: the text it shows (`shown`) while its
// money stays, else the money now stored in plain decimal.
QString MoneyTextAfter(const Change& change, const QString& shown) {
    const std::uint32_t money = change.after.data.Money;
    return money == change.before.data.Money ? shown : QString::fromStdString(MoneyText(money));
}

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

EditorWindow::EditorWindow(QWidget* parent, NoticeSource notices)
    : QMainWindow(parent), notices_(std::move(notices)) {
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
    connect(paintPace_, &PaintPace::AboutToPaint, this, &EditorWindow::ShowTakenIn);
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
    cmdMerge_ = answer(NoticeWords::MergeButton(), "cmdMerge", &EditorWindow::MergeFile);
    cmdReload_ = answer(NoticeWords::ReloadButton(), "cmdReload", &EditorWindow::Reload);
    cmdKeep_ = answer(NoticeWords::KeepButton(), "cmdKeep", &EditorWindow::Keep);
    cmdDifferences_ = answer(NoticeWords::DifferencesButton(), "cmdDifferences", &EditorWindow::ShowDifferences);
    cmdClose_ = answer(NoticeWords::CloseButton(), "cmdClose", &EditorWindow::Keep);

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
    QMenu* mnuFile = menuBar()->addMenu(MenuWords::File());
    mnuFile->setObjectName("mnuFile");

    QAction* mnuFileLoad = mnuFile->addAction(MenuWords::Load(), this, &EditorWindow::ChooseAndLoad);
    mnuFileLoad->setObjectName("mnuFileLoad");
    mnuFileLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

    mnuFileReload_ = mnuFile->addAction(MenuWords::Reload(), this, &EditorWindow::Reload);
    mnuFileReload_->setObjectName("mnuFileReload");
    mnuFileReload_->setShortcut(QKeySequence(Qt::Key_F5));
    mnuFileReload_->setEnabled(false);  // until a file has loaded

    mnuFileSave_ = mnuFile->addAction(MenuWords::Save(), this, &EditorWindow::Save);
    mnuFileSave_->setObjectName("mnuFileSave");
    mnuFileSave_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSave_->setEnabled(false);  // until a file has loaded

    mnuFile->addSeparator()->setObjectName("mnuFileSep1");

    mnuFileCompare_ = mnuFile->addAction(MenuWords::CompareWith(), this, &EditorWindow::CompareWithFile);
    mnuFileCompare_->setObjectName("mnuFileCompare");
    mnuFileCompare_->setEnabled(false);  // until a file has loaded

    mnuFile->addSeparator()->setObjectName("mnuFileSep2");

    QAction* mnuFileExit = mnuFile->addAction(MenuWords::Exit(), this, &QWidget::close);
    mnuFileExit->setObjectName("mnuFileExit");

    BuildEditMenu();

    QAction* mnuFileAbout = menuBar()->addAction(MenuWords::About());
    mnuFileAbout->setObjectName("mnuFileAbout");
    connect(mnuFileAbout, &QAction::triggered, this, [this] { AboutWindow(this).exec(); });
}

void EditorWindow::BuildEditMenu() {
    QMenu* mnuEdit = menuBar()->addMenu(MenuWords::Edit());
    mnuEdit->setObjectName("mnuEdit");
    // Each entry names its step ("Undo Atk of Chr #2") and is disabled when
    // there is none.
    const auto historyEntry = [this](void (QUndoStack::*move)(), void (QUndoStack::*can)(bool),
                                     void (QUndoStack::*named)(const QString&), QString (*words)(const QString&),
                                     const QString& alone) {
        auto* entry = new QAction(alone, this);
        entry->setEnabled(false);
        connect(entry, &QAction::triggered, &undoStack_, move);
        connect(&undoStack_, can, entry, &QAction::setEnabled);
        connect(&undoStack_, named, entry,
                [entry, words, alone](const QString& step) { entry->setText(step.isEmpty() ? alone : words(step)); });
        return entry;
    };
    QAction* mnuEditUndo = historyEntry(&QUndoStack::undo, &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged,
                                        &MenuWords::Undo, MenuWords::Undo());
    mnuEditUndo->setObjectName("mnuEditUndo");
    mnuEditUndo->setShortcuts(UndoKeys());
    mnuEdit->addAction(mnuEditUndo);
    QAction* mnuEditRedo = historyEntry(&QUndoStack::redo, &QUndoStack::canRedoChanged, &QUndoStack::redoTextChanged,
                                        &MenuWords::Redo, MenuWords::Redo());
    mnuEditRedo->setObjectName("mnuEditRedo");
    mnuEditRedo->setShortcuts(RedoKeys());
    mnuEdit->addAction(mnuEditRedo);

    mnuEdit->addSeparator()->setObjectName("mnuEditSep1");
    const CarryActions::Window window{
        [this](const CharRecord& record) { return page_->Statistics(record); },
        [this](const QString& text) { Warn(text); },
        [this](int member, const CharRecord& record) { Show(session_.PasteMember(member, record)); },
        [this](const Inventory& items) { Show(session_.PasteInventory(items)); }};
    carry_ = new CarryActions(*mnuEdit, historyKeys_, history_, window, this);

    // Every value Save would change, from anywhere (a box leaves the key,
    // its own delete binding, to the menu).
    mnuEdit->addSeparator()->setObjectName("mnuEditSep2");
    mnuEditChanges_ = mnuEdit->addAction(MenuWords::ShowChanges(), this, &EditorWindow::ShowChanges);
    mnuEditChanges_->setObjectName("mnuEditChanges");
    mnuEditChanges_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuEditChanges_->setEnabled(false);  // until a file has loaded
    historyKeys_.Claim({mnuEditChanges_->shortcut()});

    // Typing into one box is one step until the focus leaves it.
    connect(qApp, &QApplication::focusChanged, this, [this] { session_.EndTyping(); });
}

void EditorWindow::BuildTabStrips(QWidget* client) {
    // One list of the 256 item texts behind all three item lists.
    auto* itemNames = new QStringListModel(ItemNames(), this);

    tbsOptions_ = AddTabStrip(client, "tbsOptions", TwipsRect(120, 240, 6015, 3735),
                              {ValueNames::Member(1), ValueNames::Member(2), ValueNames::Member(3), ValueNames::Member(4)});
    connect(tbsOptions_, &QTabWidget::currentChanged, this, &EditorWindow::SwitchMember);
    page_ = new CharacterPage(session_.Data(), historyKeys_, itemNames, client);
    page_->setGeometry(TwipsRect(360, 840, 5415, 3015));
    page_->setEnabled(false);  // no member to show before a file has loaded

    miscStrip_ = AddTabStrip(client, "TabStrip1", TwipsRect(6480, 240, 3495, 3735), {tr("Misc.")});
    ReserveTabMarks(tbsOptions_);
    ReserveTabMarks(miscStrip_);
    inventory_ = new InventoryPanel(session_.Data(), historyKeys_, itemNames, client);
    inventory_->setGeometry(TwipsRect(6600, 720, 3255, 3135));

    // The controls ask the session for every edit; the marks follow every
    // edit, every member or slot shown, and every undo and redo.
    connect(page_, &CharacterPage::ValueEdited, this, &EditorWindow::EditValue);
    connect(inventory_, &InventoryPanel::ValueEdited, this, &EditorWindow::EditValue);
    connect(page_, &CharacterPage::Displayed, this, &EditorWindow::ControlsShown);
    connect(inventory_, &InventoryPanel::Displayed, this, &EditorWindow::ControlsShown);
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
    dialog.setNameFilter(FileWords::OpenFilter());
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
        read = session_.ReadOther(ToPath(other));
    }
    if (!read.outcome) {
        Warn(FileWords::Failed(FileTask::Compare, other, read.outcome));
        return;
    }
    std::vector<ValueChoice> choices = session_.ChoicesWith(read);
    if (choices.empty()) {
        QMessageBox::information(this, ProgramTitle(), ChoiceWords::NothingDiffers(other));
        return;
    }
    SortInReadingOrder(choices, ReadingOrder());
    const auto blockWords = [&choices](std::size_t row, bool check) {
        const Difference& d = choices[row].row.difference;
        if (d.kind == Difference::Kind::Slot) return ChoiceWords::CheckWholeInventory(check);
        if (d.kind == Difference::Kind::Money) return QString();
        return ChoiceWords::CheckWholeMember(d.member, check);
    };
    std::vector<CheckRow> rows = ChoiceWords::ChoiceTable(choices);
    DescribeUnshownBytes(rows, choices, read.regions, EncodeRegions(Data()));
    ChoiceWindow window(ChoiceWords::CompareTitle(other), ChoiceWords::CompareNote(other, currentFile_),
                        ChoiceWords::CompareHeaders(other), rows, choices, blockWords, this);
    if (window.exec() != QDialog::Accepted) return;
    Show(session_.Take(read, window.Choices()), StepNames::TakeFrom(other));
}

void EditorWindow::LoadFile(const QString& file) {
    lastFile_ = QFileInfo(file).absoluteFilePath();
    FileOutcome outcome;
    {
        // The hourglass stays until the window shows what was read; a
        // warning comes up under the ordinary pointer.
        BusyCursor busy;
        const Change change = session_.Load(ToPath(file));
        outcome = change.outcome;
        if (outcome) {
            currentFile_ = file;
            setWindowTitle(FileTitle(file));
            mnuFileReload_->setEnabled(true);
            mnuFileSave_->setEnabled(true);
            mnuFileCompare_->setEnabled(true);
            mnuEditChanges_->setEnabled(true);
            carry_->SetEnabled(true);
            page_->setEnabled(true);
            Show(change);
            if (follower_ == nullptr) {
                follower_ = new FileFollower(notices_(), this);
                connect(follower_, &FileFollower::MayHaveChanged, this, &EditorWindow::CheckFile);
            }
            follower_->Follow(file);
        }
    }
    if (!outcome) {
        Warn(FileWords::Failed(FileTask::Load, file, outcome));
    }
}

void EditorWindow::Save() {
    if (currentFile_.isEmpty()) return;
    Change change;
    {
        BusyCursor busy;  // until the window shows what is now stored
        change = session_.Save();
        if (change.kind != Change::Kind::Ask) Show(change);
    }
    // Each answer holds for the contents it was about: when the file
    // changed again while the question waited, the save asks again.
    while (change.kind == Change::Kind::Ask) {
        if (!AskToSaveOverChanges(change.question)) return;  // nothing written, the edits stay
        BusyCursor busy;
        change = session_.SaveOver();
        if (change.kind != Change::Kind::Ask) Show(change);
    }
    if (!change.outcome) {
        Warn(FileWords::Failed(FileTask::Save, currentFile_, change.outcome));
    }
}

bool EditorWindow::AskToSaveOverChanges(const std::vector<Difference>& differences) {
    // What the file holds now against what the save would write.
    const QStringList lines = FileWords::DifferenceLines(differences);
    QMessageBox question(QMessageBox::Question, ProgramTitle(), FileWords::ChangedOnDisk(currentFile_, lines),
                         QMessageBox::Save | QMessageBox::Cancel, this);
    question.setDetailedText(FileWords::ChangedOnDiskDetails(lines));
    question.button(QMessageBox::Save)->setText(FileWords::SaveOverChanges());
    question.setDefaultButton(QMessageBox::Cancel);
    question.setEscapeButton(QMessageBox::Cancel);
    return question.exec() == QMessageBox::Save;
}

void EditorWindow::DisplaySelectedMember() {
    if (currentFile_.isEmpty()) return;  // nothing loaded, nothing to show
    session_.Display(tbsOptions_->currentIndex() + 1);
    page_->Display();
}

void EditorWindow::SwitchMember() {
    if (unshown_) {
        ShowTakenIn();  // the member as the values taken in have it, with the rest
    } else {
        DisplaySelectedMember();
    }
}

void EditorWindow::ShowMember(int member) {
    ShowTakenIn();
    if (tbsOptions_->currentIndex() == member - 1) {
        DisplaySelectedMember();
    } else {
        tbsOptions_->setCurrentIndex(member - 1);  // displays the member
    }
}

void EditorWindow::ShowSlot(int slot) {
    ShowTakenIn();
    inventory_->SelectSlot(slot);
}

void EditorWindow::ShowMoney(const QString& text) {
    ShowTakenIn();
    inventory_->ShowMoney(text);
}

void EditorWindow::Warn(const QString& text) { QMessageBox::warning(this, ProgramTitle(), text); }

void EditorWindow::ShowValues(const WindowValues& values) {
    ShowTakenIn();
    ++marksHeld_;  // the marks once the step is done (HistoryMoved)
    inventory_->Show(inventory_->Slot(), values.moneyText);
    DisplaySelectedMember();
    --marksHeld_;
}

void EditorWindow::Show(const Change& change, const QString& stepText) {
    // Another program's writes, while the window waits to paint, go into
    // the controls once, when it paints.
    if (change.kind == Change::Kind::AutomaticReload && paintPace_->Waiting()) {
        TakeInUnshown(change, stepText);
        return;
    }
    // The money box's text as the values before showed it (or are to show
    // it, while they wait for the paint): the user's edit of the money has
    // changed it already, and stays.
    const bool moneyTyped = change.kind == Change::Kind::Edit && change.value.kind == OneValue::Kind::Money;
    const QString moneyBefore =
        unshown_ ? unshown_->moneyText : (moneyTyped ? inventory_->MoneyTextBefore() : inventory_->MoneyText());
    if (unshown_ && moneyTyped) unshown_->moneyText = inventory_->MoneyText();
    ShowTakenIn();
    const WindowValues before{change.before, moneyBefore};
    ++marksHeld_;  // the marks once the values are in and the step is recorded
    switch (change.kind) {
        case Change::Kind::Edit: break;  // the control that made it shows it
        case Change::Kind::Load:
        case Change::Kind::Save:
            // Back to slot 1, and the money box shows the money stored.
            if (change.outcome) inventory_->ShowLoaded();
            if (change.kind == Change::Kind::Load) DisplaySelectedMember();
            break;
        case Change::Kind::PasteMember: ShowMember(change.member); break;
        case Change::Kind::PasteInventory: ShowSlot(inventory_->Slot()); break;
        default:
            if (!(change.before == change.after)) {
                // The money box keeps its text, as typed, while its money
                // stays.
                inventory_->Show(inventory_->Slot(), MoneyTextAfter(change, inventory_->MoneyText()));
                DisplaySelectedMember();
            }
            break;
    }
    Record(change, before, {change.after, inventory_->MoneyText()}, stepText);
    ShowClean(change.clean);
    --marksHeld_;
    ShowNews(change);
    PaintMarks(change.marks);
    if (change.settle) Show(session_.Settle());
}

void EditorWindow::TakeInUnshown(const Change& change, const QString& stepText) {
    // The money box keeps its text while its money stays, as Show does.
    const QString shownMoney = unshown_ ? unshown_->moneyText : inventory_->MoneyText();
    const QString moneyText = MoneyTextAfter(change, shownMoney);
    Record(change, {change.before, shownMoney}, {change.after, moneyText}, stepText);
    ShowClean(change.clean);
    ShowNews(change);
    if (!unshown_) {
        paintPace_->PaintAtRelease();
        // The user's keys and clicks meet the values taken in, not the ones
        // painted before them.
        qApp->installEventFilter(this);
    }
    unshown_ = Unshown{moneyText, change.marks};
    if (change.settle) Show(session_.Settle());
}

void EditorWindow::ShowClean(bool clean) {
    // The history is clean while the window shows what the file holds.
    if (clean) {
        undoStack_.setClean();
    } else {
        undoStack_.resetClean();
    }
}

void EditorWindow::ShowNews(const Change& change) {
    if (change.answers.empty()) {
        CloseNotice();
    } else {
        TellAboutFile(change.told, change.answers);
    }
}

void EditorWindow::ShowTakenIn() {
    if (!unshown_) return;
    const Unshown unshown = *std::exchange(unshown_, std::nullopt);
    qApp->removeEventFilter(this);
    ++marksHeld_;  // the marks once every value is in
    inventory_->Show(inventory_->Slot(), unshown.moneyText);
    DisplaySelectedMember();
    --marksHeld_;
    PaintMarks(unshown.marks);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // The application's events, only while values taken in wait for the
    // paint.
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::ContextMenu:
        case QEvent::FocusIn: ShowTakenIn(); break;
        default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::Record(const Change& change, const WindowValues& before, const WindowValues& after,
                          const QString& stepText) {
    switch (change.step) {
        case Change::Step::None: return;
        case Change::Step::Restart: {
            const QScopedValueRollback restarting(restarting_, true);
            undoStack_.clear();  // a new file, a new history
            return;
        }
        case Change::Step::Joins:
            // The history joins no step into the one it is clean at.
            undoStack_.resetClean();
            break;
        case Change::Step::Own: break;
    }
    const bool joins = change.step == Change::Step::Joins;
    switch (change.kind) {
        case Change::Kind::AutomaticReload: history_.Reloaded(before, after, true, joins); break;
        case Change::Kind::Reload: history_.Reloaded(before, after); break;
        case Change::Kind::Merge: history_.Merged(before, after); break;
        case Change::Kind::Apply: history_.Applied(before, after); break;
        case Change::Kind::TakeBack: history_.TookBack(before, after); break;
        case Change::Kind::Take: history_.ValuesTaken(stepText, before, after); break;
        case Change::Kind::PasteMember: history_.MemberPasted(change.member, before, after); break;
        case Change::Kind::PasteInventory: history_.InventoryPasted(inventory_->Slot(), before, after); break;
        case Change::Kind::Edit: history_.ValueEdited(change.value, before, after, joins); break;
        default: break;
    }
}

void EditorWindow::EditValue(const OneValue& value, std::int32_t to, Typing typing) {
    if (marksHeld_ > 0 || history_.Restoring()) return;
    Show(session_.Edit(value, to, typing));
}

void EditorWindow::ControlsShown() {
    if (marksHeld_ > 0 || history_.Restoring()) return;
    PaintMarks(session_.MarksNow());
}

void EditorWindow::PaintMarks(const Marks& marks) {
    if (currentFile_.isEmpty()) return;  // nothing to compare with
    page_->ShowMarks(marks.values);
    inventory_->ShowMarks(marks.values);
    for (int member = 1; member <= tbsOptions_->count(); ++member) {
        ShowTabMark(tbsOptions_, member - 1, marks.members.at(static_cast<std::size_t>(member - 1)));
    }
    ShowTabMark(miscStrip_, 0, marks.misc);
    setWindowModified(!marks.values.empty());  // the title's mark
}

void EditorWindow::Reload() {
    if (currentFile_.isEmpty()) return;
    BusyCursor busy;
    ShowRead(session_.Reload(), FileTask::Reload);
}

void EditorWindow::MergeFile() {
    if (currentFile_.isEmpty()) return;
    BusyCursor busy;
    ShowRead(session_.Merge(), FileTask::Merge);
}

void EditorWindow::ShowRead(const Change& change, FileTask task) {
    if (!change.outcome) {
        Warn(FileWords::Failed(task, currentFile_, change.outcome));
        return;
    }
    Show(change);
}

void EditorWindow::CheckFile() {
    if (currentFile_.isEmpty()) return;
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        // Not while a dialog waits for the user (a save's question, say):
        // once it has closed.
        follower_->LookAfter(dialog);
        return;
    }
    const Change change = session_.Look();
    if (change.news) paintPace_->TakingIn();
    Show(change);
}

void EditorWindow::HistoryMoved() {
    // An undo or a redo, not a step just pushed (a reload's own, say) nor a
    // new history.
    if (currentFile_.isEmpty() || history_.Pushing() || restarting_) return;
    Show(session_.Moved());
}

void EditorWindow::TellAboutFile(const News& told, const std::vector<Answer>& answers) {
    // The same icon each time, which the bar knows as the one it shows.
    const auto icon = [this](QIcon& icon, QStyle::StandardPixmap which) -> const QIcon& {
        if (icon.isNull()) icon = style()->standardIcon(which, nullptr, bar_);
        return icon;
    };
    QList<QAction*> actions;
    for (const Answer answer : answers) {
        switch (answer) {
            case Answer::Merge: actions << cmdMerge_; break;
            case Answer::Reload: actions << cmdReload_; break;
            case Answer::Keep: actions << cmdKeep_; break;
            case Answer::Differences: actions << cmdDifferences_; break;
            case Answer::Close: actions << cmdClose_; break;
        }
    }
    bool changed = false;
    if (told.gone) {
        changed = bar_->Tell(NoticeWords::FileGone(currentFile_, told.lost, told.edited),
                             icon(lostIcon_, QStyle::SP_MessageBoxWarning), actions);
    } else {
        changed = bar_->Tell(NoticeWords::FileChanged(currentFile_, told.merge, told.edited, told.keepWouldWrite),
                             icon(noticeIcon_, QStyle::SP_MessageBoxInformation), actions);
    }
    // The window is laid out again only when the bar changed.
    if (changed) FitToBar();
}

void EditorWindow::Keep() { Show(session_.Keep()); }

void EditorWindow::CloseNotice() {
    if (bar_->isHidden()) return;
    bar_->hide();
    FitToBar();
}

bool EditorWindow::AskChoices(const QString& title, const QString& note, const QStringList& headers,
                              std::vector<ValueChoice>& choices) {
    SortInReadingOrder(choices, ReadingOrder());
    DifferencesWindow window(title, note, headers, ChoiceWords::ChoiceTable(choices), this);
    if (window.exec() != QDialog::Accepted) return false;
    const std::vector<bool> checks = window.Checks();
    for (std::size_t i = 0; i < choices.size() && i < checks.size(); ++i) choices[i].take = checks[i];
    return true;
}

void EditorWindow::ShowDifferences() {
    if (!session_.NewsOut()) return;
    std::vector<ValueChoice> choices = session_.NewsChoices();
    if (!AskChoices(ChoiceWords::DifferencesTitle(currentFile_), ChoiceWords::DifferencesNote(),
                    ChoiceWords::DifferenceHeaders(), choices)) {
        return;
    }
    Show(session_.Apply(choices));
}

void EditorWindow::ShowChanges() {
    if (currentFile_.isEmpty()) return;
    session_.EndTyping();
    std::vector<ValueChoice> choices = session_.SaveChoices();
    if (choices.empty()) {
        QMessageBox::information(this, ProgramTitle(), ChoiceWords::NothingToChange(currentFile_));
        return;
    }
    if (!AskChoices(ChoiceWords::ChangesTitle(currentFile_), ChoiceWords::ChangesNote(), ChoiceWords::ChangesHeaders(),
                    choices)) {
        return;
    }
    Show(session_.TakeBack(choices));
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
    if (event->type() == QEvent::PaletteChange) {
        ShowTakenIn();
        PaintMarks(session_.MarksNow());
    }
    if (event->type() == QEvent::WindowStateChange) FitWindowState();
    // Some file systems send no notices, a folder higher up that may not be
    // opened is not watched, and on Windows nothing is watched while the
    // file is gone from its name: look when the user comes back.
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
