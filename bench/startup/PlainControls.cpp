// The editor's window built plainly: the same controls, in the same places,
// fonts and texts, made with Qt's own classes and nothing of the program's
// logic (no style chosen, no translation loaded, no file followed, no marks,
// no history, no key filters, no window icon). The floor the program's
// start-up is weighed against: what its window costs, made as simply as Qt
// makes it.
#include "PlainControls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "ItemNames.h"
#include "Twips.h"
#include "WebAddress.h"
#include "WindowFonts.h"

namespace {

using quiltmere::Px;
using quiltmere::TwipsRect;

// Every caption gets an empty page, and the strip owns these pages through the tab widget. Callers
// put no controls on them: they lay a separate widget over the strip as its sibling, so changing
// the tab leaves the visible controls as they are.
QTabWidget* TabStrip(QWidget* parent, const QRect& geometry, const QStringList& captions) {
    auto* strip = new QTabWidget(parent);
    strip->setGeometry(geometry);
    for (const QString& caption : captions) strip->addTab(new QWidget(strip), caption);
    return strip;
}

// The size comes from the text in the font the label inherits at this moment, so the parent must
// already hang under a widget that carries the wanted font.
QLabel* Label(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(Px(left), Px(top));
    label->adjustSize();
    return label;
}

// The frame is two pixels high and begins one pixel above the converted position, so it straddles
// it: it covers the pixel rows Px(top) - 1 and Px(top).
void Line(QWidget* parent, int top) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, Px(top) - 1, Px(5520), 2);
}

QComboBox* ItemList(QAbstractItemModel* names, QWidget* parent, const QString& name, const QRect& geometry) {
    auto* list = new QComboBox(parent);
    list->setModel(names);
    // This must follow setModel, which selects the first usable entry of a filled model; -1 leaves
    // the list showing no item at the start.
    list->setCurrentIndex(-1);
    list->setAccessibleName(name);
    list->setGeometry(geometry);
    return list;
}

// The actions carry texts and shortcuts but are connected to nothing, so choosing one, even Exit,
// has no effect. The menu bar and its menus own them.
void AddMenus(QMainWindow& window) {
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Load"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    file->addAction(QStringLiteral("&Reload"))->setShortcut(QKeySequence(Qt::Key_F5));
    file->addAction(QStringLiteral("&Save"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    file->addAction(QStringLiteral("&Compare With…"));
    file->addSeparator();
    file->addAction(QStringLiteral("&Exit"));

    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* undo = edit->addAction(QStringLiteral("&Undo"));
    // The standard key brings the platform's whole list of bindings, hence setShortcuts and not
    // setShortcut. Disabling the action also turns these keys off.
    undo->setShortcuts(QKeySequence::Undo);
    undo->setEnabled(false);
    QAction* redo = edit->addAction(QStringLiteral("&Redo"));
    redo->setShortcuts(QKeySequence::Redo);
    redo->setEnabled(false);
    edit->addSeparator();
    edit->addAction(QStringLiteral("Copy &Member"))->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    edit->addAction(QStringLiteral("&Paste Member"))->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    edit->addAction(QStringLiteral("Copy &Inventory"));
    edit->addAction(QStringLiteral("Paste I&nventory"));
    edit->addSeparator();
    edit->addAction(QStringLiteral("Show &Changes…"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));

    // An action placed straight on the bar is an entry of its own and opens no menu.
    window.menuBar()->addAction(QStringLiteral("&About"));
}

// The character page: 15 labels, 24 number boxes, the check box, the two
// held-item lists and two lines.
void AddCharacterPage(QWidget* page, QAbstractItemModel* names, std::vector<QWidget*>& order) {
    struct Text {
        const char* text;
        int left, top;
    };
    static constexpr Text kLabels[] = {
        {"HP:", 0, 0},       {"MP:", 2160, 0},       {"Pwr:", 0, 720},      {"Soul:", 2040, 720},
        {"MDef:", 3840, 720}, {"Agl:", 0, 1080},     {"M P.:", 2040, 1080}, {"Atk:", 3840, 1080},
        {"Vit:", 0, 1440},   {"Hit %:", 2040, 1440}, {"Def:", 3840, 1440},  {"Int:", 0, 1800},
        {"Evd:", 2040, 1800}, {"Held Item #1:", 0, 2520}, {"Held Item #2:", 2760, 2520},
    };
    // The labels take no keyboard focus, so they are not added to the tab order as the boxes below
    // are.
    for (const Text& t : kLabels) Label(page, QString::fromLatin1(t.text), t.left, t.top);

    struct Box {
        const char* name;  // spoken
        int left, top, width;
        bool word;
    };
    static constexpr Box kBoxes[] = {
        {"HP: left", 360, 0, 615, true},      {"HP: right", 1080, 0, 615, true},
        {"MP: left", 2520, 0, 615, true},     {"MP: right", 3240, 0, 615, true},
        {"Pwr: left", 480, 720, 375, false},  {"Pwr: right", 960, 720, 375, false},
        {"Agl: left", 480, 1080, 375, false}, {"Agl: right", 960, 1080, 375, false},
        {"Vit: left", 480, 1440, 375, false}, {"Vit: right", 960, 1440, 375, false},
        {"Int: left", 480, 1800, 375, false}, {"Int: right", 960, 1800, 375, false},
        {"Soul: left", 2520, 720, 375, false}, {"Soul: right", 3000, 720, 375, false},
        {"M P.: left", 2520, 1080, 375, false}, {"M P.: right", 3000, 1080, 375, false},
        {"Hit %: left", 2520, 1440, 375, false}, {"Hit %: right", 3000, 1440, 375, false},
        {"Atk:", 4320, 1080, 375, false},     {"Def:", 4320, 1440, 375, false},
        {"Evd: left", 2520, 1800, 375, false}, {"Evd: right", 3000, 1800, 375, false},
        {"MDef: left", 4320, 720, 375, false}, {"MDef: right", 4800, 720, 375, false},
    };
    // The order of the table's rows is the order in which Tab visits the boxes, so moving a row
    // changes the keyboard path. It runs down the left column before going on: after "Int: right"
    // at top 1800 comes "Soul: left" at top 720.
    for (const Box& b : kBoxes) {
        auto* box = new QLineEdit(page);
        box->setAccessibleName(QString::fromLatin1(b.name));
        box->setGeometry(TwipsRect(b.left, b.top, b.width, 255));
        // Six characters are enough for every signed 16-bit number, since "-32768" has six. The
        // other boxes keep Qt's default limit.
        if (b.word) box->setMaxLength(6);
        order.push_back(box);
    }
    auto* ailments = new QCheckBox(QStringLiteral("No Ailments"), page);
    ailments->setGeometry(TwipsRect(4200, 0, 1215, 255));
    // Although it sits on the top row, the check box comes after all the number boxes in the tab
    // order.
    order.push_back(ailments);
    order.push_back(ItemList(names, page, QStringLiteral("Held Item #1:"), TwipsRect(1080, 2520, 1455, 330)));
    order.push_back(ItemList(names, page, QStringLiteral("Held Item #2:"), TwipsRect(3840, 2520, 1455, 330)));
    // The lines fall in the gaps between rows: the first row ends at 255 and the next begins at
    // 720, with a line at 480; the last number row ends at 2055 and the held items begin at 2520,
    // with a line at 2280.
    Line(page, 480);
    Line(page, 2280);
}

// The inventory: the slot's group box with its scroll bar and item list, and
// the money's with its label, box and the web address in the fixed font.
void AddInventory(QWidget* panel, QAbstractItemModel* names, std::vector<QWidget*>& order) {
    auto* slot = new QGroupBox(QStringLiteral("Item Editor - Item #1"), panel);
    slot->setGeometry(TwipsRect(0, 120, 3255, 855));
    auto* scroll = new QScrollBar(Qt::Vertical, slot);
    scroll->setAccessibleName(QStringLiteral("Item slot"));
    scroll->setGeometry(TwipsRect(240, 360, 135, 330));
    // A new scroll bar stands at 0, and setting this range lifts it to 1, which agrees with the
    // "Item #1" in the group's title.
    scroll->setRange(1, 32);
    // A click in the trough moves by one slot, just as the arrows do; Qt's default page step is
    // 10.
    scroll->setPageStep(1);
    // Scroll bars take no focus by default, so without this Tab would pass over the one added to
    // the order below.
    scroll->setFocusPolicy(Qt::StrongFocus);
    order.push_back(scroll);
    order.push_back(ItemList(names, slot, QStringLiteral("Item"), TwipsRect(360, 360, 2535, 330)));

    auto* money = new QGroupBox(QStringLiteral("Money"), panel);
    money->setGeometry(TwipsRect(0, 1200, 3255, 1815));
    QLabel* caption = Label(money, QStringLiteral("Money:"), 120, 480);
    auto* box = new QLineEdit(money);
    box->setAccessibleName(caption->text());
    box->setGeometry(TwipsRect(840, 480, 2055, 315));
    box->setMaxLength(8);
    caption->setBuddy(box);
    order.push_back(box);

    auto* link = new QLabel(money);
    link->setTextFormat(Qt::PlainText);
    link->setText(quiltmere::WebAddress());
    link->setAccessibleName(QStringLiteral("Web address"));
    link->setAccessibleDescription(QStringLiteral("Opens %1 in the web browser").arg(quiltmere::WebAddress()));
    link->setFont(quiltmere::fonts::FixedFont(9.75));
    link->setCursor(Qt::PointingHandCursor);
    // The size must be taken after the text and the fixed font are set, because both decide it.
    link->adjustSize();
    link->move(Px(120), Px(1200));
}

// The bar below the client area that tells of the file, hidden.
QWidget* NoticeBar(QWidget* parent) {
    auto* bar = new QFrame(parent);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);
    bar->setAccessibleName(QStringLiteral("File Changed on Disk"));
    auto* icon = new QLabel(bar);
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(bar);
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    auto* news = new QHBoxLayout;
    news->addWidget(icon);
    news->addWidget(text, 1);
    // This row holds nothing but its stretch; the answers below exist as actions without buttons.
    auto* answers = new QHBoxLayout;
    answers->addStretch(1);
    auto* layout = new QVBoxLayout(bar);
    layout->addLayout(news);
    layout->addLayout(answers);
    for (const char* answer : {"&Merge", "&Reload", "&Keep My Edits", "&Differences…", "&Close"}) {
        // The parent given here owns the action, so the pointer need not be kept. The text is read
        // as UTF-8 because the "…" in one of them does not exist in Latin-1.
        new QAction(QString::fromUtf8(answer), parent);
    }
    return bar;
}

}  // namespace

int PlainControls(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quiltmere v0.0.0"));
    // CustomizeWindowHint drops the default title bar hints, so the window gets just those listed:
    // title, system menu, minimize and close, but no maximize button.
    window.setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    // Set before any child is made, so that the labels that size themselves on creation already
    // measure their text in this font.
    window.setFont(quiltmere::fonts::WindowFont());
    window.setAcceptDrops(true);

    auto* central = new QWidget(&window);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* client = new QWidget(central);
    client->setFixedSize(Px(10080), Px(4125));
    column->addWidget(client);
    QWidget* bar = NoticeBar(central);
    bar->setFixedWidth(client->width());
    // A hidden widget takes no room in the layout, so the window is as high as the menu bar and
    // client area need.
    bar->hide();
    column->addWidget(bar);
    column->addStretch();
    window.setCentralWidget(central);
    AddMenus(window);

    // One model serves all three item lists, while each list keeps its own current index. The
    // window owns it.
    auto* names = new QStringListModel(quiltmere::ItemNames(), &window);
    QTabWidget* members = TabStrip(client, TwipsRect(120, 240, 6015, 3735),
                                   {QStringLiteral("Chr #1"), QStringLiteral("Chr #2"), QStringLiteral("Chr #3"),
                                    QStringLiteral("Chr #4")});
    // The pointers here own nothing. The vector starts with the tab bar, and the two Add functions
    // append their controls in the order Tab is to visit them.
    std::vector<QWidget*> order{members->tabBar()};
    // The page is a child of the client area, made after the strip and so stacked above it. Its
    // rectangle lies inside the strip's: 360 to 5775 across, within 120 to 6135.
    auto* page = new QWidget(client);
    AddCharacterPage(page, names, order);
    page->setGeometry(TwipsRect(360, 840, 5415, 3015));
    // Disabling the page disables everything on it, so Tab skips these controls for as long as it
    // stays so, though they keep their places in the order.
    page->setEnabled(false);
    TabStrip(client, TwipsRect(6480, 240, 3495, 3735), {QStringLiteral("Misc.")});
    auto* panel = new QWidget(client);
    AddInventory(panel, names, order);
    panel->setGeometry(TwipsRect(6600, 720, 3255, 3135));
    // Each call links one neighbouring pair, so the calls must run from front to back: 31 widgets
    // give 30 links. Both widgets of a pair must already be in the same window.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // The layout now holds the window at its size hint, so the user cannot resize it, and it would
    // grow if the hidden bar were shown.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The centring below uses window.size(), so the final size has to be settled first.
    window.adjustSize();
    if (const QScreen* s = window.screen()) {
        window.setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), s->availableGeometry()));
    }
    window.show();
    return QApplication::exec();
}
