// The window's history while another program writes the file 50 times a
// second for 10 minutes (30,000 writes), each taken in at once: the memory
// the program holds after all of them, against the memory it holds after
// the first 1,000 of the same run. Once with nothing edited (every write a
// reload of the program's own, which join one step) and once with an edit
// and a save of the player's before each write (every reload a step of its
// own, which the history's limit bounds). Prints one ratio a line; a ratio
// above its target is reported, not a failure.
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QUndoStack>
#include <cstdio>
#include <fstream>

#include "EditorWindow.h"
#include "FileFollower.h"
#include "StateFixture.h"
#include "StateLayout.h"

namespace q = quiltmere;

namespace {

constexpr std::size_t kDef = q::kPartyOffset + 44;  // Chr #1's, on display
constexpr int kWarmUp = 1'000;
constexpr int kWrites = 50 * 60 * 10;
constexpr double kTarget = 1.10;

// The heap the program holds now.
double HeapBytes() { return static_cast<double>(mallinfo2().uordblks); }

struct Run {
    double warmedUp = 0;
    double after = 0;
    int steps = 0;
};

// `withEdits`: the player edits Atk and saves before each write.
Run Follow(bool withEdits) {
    q::test::ScratchDir dir;
    q::test::Bytes bytes = q::test::MakeStateBytes(16 * 1024, 9);
    const auto file = dir.File("history.st0", bytes);
    Run run;
    q::EditorWindow window;
    window.LoadFile(QString::fromStdString(file.string()));
    auto* follower = window.findChild<q::FileFollower*>();
    auto* atk = window.findChild<QLineEdit*>("txtAtk");
    auto* save = window.findChild<QAction*>("mnuFileSave");
    if (follower == nullptr || atk == nullptr || save == nullptr) return run;
    // The system's notices of the writes are left unheard; each write is
    // looked at once, at once.
    QSignalBlocker unheard(follower);
    for (int i = 1; i <= kWrites; ++i) {
        if (withEdits) {
            atk->setText(QString::number(i % 200));
            save->trigger();
            bytes = q::test::ReadBytes(file);
        }
        bytes[kDef] = static_cast<std::uint8_t>(i % 250 + 1);
        {
            std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        unheard.unblock();
        emit follower->MayHaveChanged();
        unheard.reblock();
        QCoreApplication::processEvents();
        if (i == kWarmUp) {
            malloc_trim(0);
            run.warmedUp = HeapBytes();
        }
    }
    malloc_trim(0);
    run.after = HeapBytes();
    run.steps = window.UndoStack().count();
    return run;
}

void Report(const char* name, const Run& run) {
    const double ratio = run.warmedUp > 0 ? run.after / run.warmedUp : 0;
    std::printf("%s: memory after %d writes / after %d: %.3fx (target at most %.2fx), %d steps in the history: %s\n",
                name, kWrites, kWarmUp, ratio, kTarget, run.steps, ratio > 0 && ratio <= kTarget ? "ok" : "ABOVE TARGET");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Google Benchmark's flags, which scripts/bench.sh passes to every
    // program, mean nothing here.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    (void)argc;
    Report("nothing edited", Follow(false));
    Report("an edit and a save before each write", Follow(true));
    return 0;
}
