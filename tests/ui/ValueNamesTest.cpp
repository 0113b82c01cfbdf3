// The character page's rows, and each value's one name: the same in the
// history's entries, the choice windows and the carried text, in every
// language as its speakers write it.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CharRecord.h"
#include "DifferencesWindow.h"
#include "EditorDriver.h"
#include "Language.h"
#include "Modal.h"
#include "PageFields.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "ValueNames.h"

namespace quiltmere {
namespace {

// --- The rows.

std::vector<Field> AllFields() {
    // The record's own field list is expanded with a macro that uses only the name, so a field
    // added to that list is tested without a change here.
    std::vector<Field> fields;
#define QUILTMERE_TEST_FIELD(name, offset, kind) fields.push_back(Field::name);
    QUILTMERE_RECORD_FIELDS(QUILTMERE_TEST_FIELD)
#undef QUILTMERE_TEST_FIELD
    return fields;
}

TEST(PageFields, ShowEveryNumberOfTheRecordOnceAndNoBytesKeptAsRead) {
    for (const Field field : AllFields()) {
        // A field that is a number must have exactly one row, so a row left out and a row entered
        // twice both fail. Other fields must have none, and PageFieldOf has to agree by returning
        // null for them.
        const auto rows = std::ranges::count(PageFields(), field, &PageField::field);
        EXPECT_EQ(rows, IsNumber(field) ? 1 : 0) << FieldName(field);
        EXPECT_EQ(PageFieldOf(field) != nullptr, IsNumber(field)) << FieldName(field);
    }
    std::set<std::string> names;
    // insert reports false in `second` when the name is already in the set.
    for (const PageField& row : PageFields()) EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
}

TEST(PageFields, ReadTopToBottomThenLeftToRight) {
    std::vector<const PageField*> byPlace;
    for (const PageField& row : PageFields()) byPlace.push_back(&row);
    // The pair compares `top` first and `left` only between equal tops: rows at (top 10, left 50),
    // (20, 0) and (10, 5) are read as (10, 5), (10, 50), (20, 0).
    std::ranges::sort(byPlace, {}, [](const PageField* r) { return std::pair(r->top, r->left); });
    std::vector<Field> expected;
    for (const PageField* row : byPlace) expected.push_back(row->field);
    EXPECT_EQ(ReadingOrder(), expected);
}

TEST(PageFields, PairsStandSideBySideUnderOneCaptionTheLeftFirst) {
    const auto rows = PageFields();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].side != PageField::Side::Left) continue;
        // Has to come before the next row is read, as a left row at the very end of the table
        // would have no partner.
        ASSERT_LT(i + 1, rows.size());
        const PageField& right = rows[i + 1];
        EXPECT_EQ(right.side, PageField::Side::Right) << rows[i].name;
        // Compares addresses: the caption's row must be the left row itself, not one that looks
        // like it.
        EXPECT_EQ(&CaptionRow(right), &rows[i]) << rows[i].name;
        EXPECT_EQ(ValueNames::Caption(right), ValueNames::Caption(rows[i])) << rows[i].name;
        EXPECT_EQ(right.top, rows[i].top) << rows[i].name;
        EXPECT_GT(right.left, rows[i].left) << rows[i].name;
        EXPECT_NE(rows[i].label, nullptr) << "the left box of " << rows[i].caption << " has the caption's label";
        EXPECT_EQ(right.label, nullptr) << right.name;
    }
}

// --- One name for a value, in each language.

struct Naming {
    const char* language;
    const char* atkOfChr2;  // the value's name
    const char* undo;       // the Edit menu's Undo entry after typing into it
    const char* redo;       // and Redo after the Undo
    // Fragments, each looked for on its own, so a row can leave out wording that it does not
    // check.
    std::vector<const char*> copied;  // parts of the copied member's words (member 2 of the party fixture)
};

void PrintTo(const Naming& n, std::ostream* os) { *os << n.language; }

const Naming kNamings[] = {
    {"en", "Atk of Chr #2", "&Undo Atk of Chr #2", "&Redo Atk of Chr #2",
     {"HP 200 / 1002, MP 2 / -2", "No Ailments not checked (ailment byte 4)", "Held Item #1 18-G.Needle"}},
    {"de", "Atk von Charakter 2", "&Rückgängig: Atk von Charakter 2", "&Wiederherstellen: Atk von Charakter 2",
     {"HP 200 / 1002, MP 2 / -2", "Gesund: nicht angehakt (Zustandsbyte 4)", ", Hand 1: 18-G.Needle"}},
    {"fr", "Atk du personnage 2", "&Annuler\u00a0: Atk du personnage 2", "&Rétablir\u00a0: Atk du personnage 2",
     {"HP 200 / 1002, MP 2 / -2", "Sain\u00a0: ", "En main 1\u00a0: 18-G.Needle"}},
    {"es", "Atk del personaje 2", "&Deshacer: Atk del personaje 2", "&Rehacer: Atk del personaje 2",
     {"HP 200 / 1002, MP 2 / -2", "Sano: ", "En mano 1: 18-G.Needle"}},
    {"ja", "キャラ2のAtk", "元に戻す: キャラ2のAtk(&U)", "やり直し: キャラ2のAtk(&R)",
     {"HP 200 / 1002, MP 2 / -2", "異常なし: チェックなし（状態異常バイト 4）", "手持ち1: 18-G.Needle"}},
};

// The translation is declared before the window's driver, so it is installed when the window is
// made and removed only after the window is gone.
class OneName : public testing::TestWithParam<Naming> {
protected:
    void SetUp() override {
        editor.LoadThroughDialog(test::QPath(path));
        editor.ClickTab(2);
    }

    QString Entry(const char* name) { return editor.Find<QAction>(name)->text(); }

    Translation translation{QString::fromUtf8(GetParam().language)};
    test::ScratchDir dir;
    std::filesystem::path path = dir.File("slot.st0", test::MakePartyFile());
    test::EditorDriver editor;
};

TEST_P(OneName, InTheHistoryAndInShowChanges) {
    const Naming& n = GetParam();
    EXPECT_EQ(ValueNames::OfMember(2, Field::Atk).toStdString(), n.atkOfChr2);
    editor.Type("txtAtk", "77");
    EXPECT_EQ(Entry("mnuEditUndo").toStdString(), n.undo);

    // Show Changes names the row as the history names the step.
    QString row;
    // Set by the window's `finished` signal. The opening function waits for it, so that it does
    // not return while the window is still open.
    bool closed = false;
    ASSERT_TRUE(test::AnswerModal<DifferencesWindow>(
        [&] {
            editor.Shortcut(Qt::Key_D);
            ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }));
        },
        [&](DifferencesWindow* window) {
            // Connected before reject() is called, since that is what emits `finished`.
            QObject::connect(window, &QDialog::finished, window, [&closed] { closed = true; });
            const auto* table = window->findChild<QTableWidget*>();
            // The text is copied out before the window closes. The Atk edit is the only unsaved
            // change, so it is the first row; with no table or no rows `row` stays empty and the
            // comparison below fails.
            if (table != nullptr && table->rowCount() > 0) row = table->item(0, 0)->text();
            window->reject();
        }));
    EXPECT_EQ(row.toStdString(), n.atkOfChr2);

    // Triggers the entry itself, so the test does not depend on which access key a language gives
    // it.
    editor.Find<QAction>("mnuEditUndo")->trigger();
    EXPECT_EQ(Entry("mnuEditRedo").toStdString(), n.redo);
}

TEST_P(OneName, TheCopiedWordsPutEachCaptionWithItsValueAsTheLanguageDoes) {
    editor.Activate();
    // No control need have the focus after a load and a change of tab; the window itself then
    // takes the key, as keyClick must not be given a null widget.
    QTest::keyClick(editor.window().focusWidget() != nullptr ? editor.window().focusWidget() : &editor.window(),
                    Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Sections count from 0, so this is the second line of the copied text; the first is skipped.
    const QString words = QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 1, 1);
    for (const char* part : GetParam().copied) {
        EXPECT_TRUE(words.contains(QString::fromUtf8(part))) << part << " in " << words.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, OneName, testing::ValuesIn(kNamings),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace quiltmere
