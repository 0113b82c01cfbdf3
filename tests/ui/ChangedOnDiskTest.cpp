// The emulator writes the loaded state file while the editor holds it: a
// save then asks before writing over the party, inventory or money, with
// Cancel as the default; a write elsewhere in the file brings no question.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "StateFile.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::AnswerModal;
using test::Bytes;
using test::QPath;
using test::ReadBytes;

// Another program writes one byte into the file in place, as the emulator
// does when it saves into the slot.
void WriteInPlace(const fs::path& file, std::size_t offset, std::uint8_t value) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(offset));
    out.put(static_cast<char>(value));
    ASSERT_TRUE(out.flush()) << "the other program's write";
}

constexpr std::size_t kAtkOfMember1 = kPartyOffset + 26;
constexpr std::size_t kSlot5 = kInventoryOffset + 4;

class ChangedOnDiskWindow : public testing::Test {
protected:
    void SetUp() override {
        path = dir.File("slot.st3", test::MakePartyFile());
        editor.LoadThroughDialog(QPath(path));
        ASSERT_EQ(editor.window().CurrentFile(), QPath(path));
        editor.Type("txtAtk", "77");
    }

    // Saves with Ctrl+S; when a question comes, `answer` closes it. Returns
    // whether it came.
    bool SaveAnswering(const std::function<void(QMessageBox*)>& answer) {
        return AnswerModal<QMessageBox>([this] { editor.Save(); }, [&](QMessageBox* box) {
            question = box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            answer(box);
        });
    }

    test::ScratchDir dir;
    fs::path path;
    test::EditorDriver editor;
    QString question;
};

TEST_F(ChangedOnDiskWindow, AWriteIntoTheInventoryBringsAQuestionThatDefaultsToCancel) {
    WriteInPlace(path, kSlot5, 99);
    const Bytes theirs = ReadBytes(path);
    const PartyData edited = editor.window().Data();

    ASSERT_TRUE(SaveAnswering([](QMessageBox* box) {
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Cancel));
        QTest::keyClick(box, Qt::Key_Return);  // the default button
    })) << "a question is asked";
    EXPECT_TRUE(question.contains("slot.st3")) << question.toStdString();
    EXPECT_TRUE(question.contains("changed on disk")) << question.toStdString();
    EXPECT_EQ(ReadBytes(path), theirs) << "Cancel writes nothing";
    EXPECT_EQ(editor.window().Data(), edited) << "the edits stay";
    EXPECT_EQ(editor.Text("txtAtk"), "77");

    ASSERT_TRUE(SaveAnswering([](QMessageBox* box) {
        QAbstractButton* over = box->button(QMessageBox::Save);
        ASSERT_NE(over, nullptr);
        EXPECT_TRUE(over->text().contains("Save Over")) << over->text().toStdString();
        QTest::mouseClick(over, Qt::LeftButton);
    })) << "the file is still not as loaded, so the question comes again";
    const Bytes saved = ReadBytes(path);
    EXPECT_EQ(saved[kAtkOfMember1], 77) << "the edit is written";
    EXPECT_EQ(saved[kSlot5], edited.Items(5)) << "the editor's inventory is written over theirs";
    EXPECT_EQ(editor.Text("txtAtk"), "77") << "and shown";

    EXPECT_FALSE(SaveAnswering([](QMessageBox* box) { box->reject(); }))
        << "after saving over, the file is as this editor saved it";
}

TEST_F(ChangedOnDiskWindow, AnotherFileInItsPlaceBringsAQuestion) {
    const Bytes same = ReadBytes(path);
    test::ReplaceByRename(path, same);

    ASSERT_TRUE(SaveAnswering([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }));
    EXPECT_EQ(ReadBytes(path), same);
}

TEST_F(ChangedOnDiskWindow, AWriteOutsideTheThreeRegionsBringsNoQuestion) {
    WriteInPlace(path, kPartyOffset - 1, 0x5A);  // byte 256, between inventory and party
    EXPECT_FALSE(SaveAnswering([](QMessageBox* box) { box->reject(); }));
    const Bytes saved = ReadBytes(path);
    EXPECT_EQ(saved[kAtkOfMember1], 77);
    EXPECT_EQ(saved[kPartyOffset - 1], 0x5A) << "their byte outside the regions stays";
}

}  // namespace
}  // namespace quiltmere
