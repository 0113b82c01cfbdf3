// Switching tabs on the character page: displaying a member with every
// handler running (each box's text stores its number back), against the
// floor of setting the same 24 texts with the boxes' signals blocked. And
// one step of Edit > Undo and Redo, each of which shows the member of the
// step again, against a tab switch.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <array>
#include <optional>
#include <vector>

#include "EditorWindow.h"
#include "RatioReporter.h"
#include "StateFixture.h"

namespace q = quiltmere;

namespace {

// The boxes in the order a member is displayed.
constexpr const char* kBoxes[] = {
    "txtHPL",  "txtHPR",  "txtMPL",  "txtMPR",  "txtPwrL",  "txtPwrR",  "txtAglL", "txtAglR",
    "txtVitL", "txtVitR", "txtIntL", "txtIntR", "txtSoulL", "txtSoulR", "txtM_PL", "txtM_PR",
    "txtHitL", "txtHitR", "txtAtk",  "txtDef",  "txtEvdL",  "txtEvdR",  "txtMDefL", "txtMDefR",
};
static_assert(std::size(kBoxes) == 24);

// An editor with a generated state file loaded; every member differs.
struct LoadedEditor {
    LoadedEditor() {
        file = dir.File("bench.st0", quiltmere::test::MakeStateBytes(16 * 1024, 5));
        window.LoadFile(QString::fromStdString(file.string()));
        tabs = window.findChild<QTabWidget*>("tbsOptions");
        for (const char* name : kBoxes) boxes.push_back(window.findChild<QLineEdit*>(name));
    }

    quiltmere::test::ScratchDir dir;
    std::filesystem::path file;
    q::EditorWindow window;
    QTabWidget* tabs = nullptr;
    std::vector<QLineEdit*> boxes;
};

void DisplayMember(benchmark::State& state) {
    LoadedEditor editor;
    int tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % 4;
        editor.tabs->setCurrentIndex(tab);
    }
    if (editor.window.Data().CurChar != tab + 1) state.SkipWithError("the tab did not display its member");
}

void SetTextsBlocked(benchmark::State& state) {
    LoadedEditor editor;
    // What the four members' boxes show, taken from a real display.
    std::array<std::vector<QString>, 4> texts;
    for (int tab = 0; tab < 4; ++tab) {
        editor.tabs->setCurrentIndex(tab);
        for (QLineEdit* box : editor.boxes) texts[tab].push_back(box->text());
    }
    int tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % 4;
        for (std::size_t i = 0; i < editor.boxes.size(); ++i) {
            const QSignalBlocker blocker(editor.boxes[i]);
            editor.boxes[i]->setText(texts[tab][i]);
        }
    }
}

// Undo and Redo of one edit of Atk of the member on display, through the
// Edit menu's actions.
void UndoRedoStep(benchmark::State& state) {
    LoadedEditor editor;
    auto* undo = editor.window.findChild<QAction*>("mnuEditUndo");
    auto* redo = editor.window.findChild<QAction*>("mnuEditRedo");
    auto* atk = editor.window.findChild<QLineEdit*>("txtAtk");
    atk->setText(atk->text() == QLatin1String("7") ? QStringLiteral("8") : QStringLiteral("7"));
    if (atk == nullptr || undo == nullptr || redo == nullptr || !undo->isEnabled()) {
        state.SkipWithError("no step to undo");
        return;
    }
    const QString edited = atk->text();
    for (auto _ : state) {
        undo->trigger();
        redo->trigger();
    }
    if (atk->text() != edited || redo->isEnabled()) state.SkipWithError("the step was not redone");
}

BENCHMARK(DisplayMember)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(SetTextsBlocked)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(UndoRedoStep)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);

const q::bench::Comparison kComparisons[] = {
    {"DisplayMember", "SetTextsBlocked", 1.2},
    {"UndoRedoStep", "DisplayMember", std::nullopt},
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return q::bench::RunComparisons(argc, argv, kComparisons);
}
