// The words of the bar shown when another program wrote the followed file:
// its accessible name, its text (what a merge would do, or why the file
// can no longer be read) and its buttons.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>

#include "Merge.h"
#include "StateFile.h"

namespace quiltmere {

class NoticeWords {
    Q_DECLARE_TR_FUNCTIONS(NoticeWords)

public:
    static QString NoticeTitle();
    // `edited`: the window holds edits (values other than the base's);
    // `keepWouldWrite`: the values Save would write over the file's after
    // Keep My Edits.
    static QString FileChanged(const QString& file, const Merged& merged, bool edited, std::size_t keepWouldWrite);
    // The bar's text when a look at the file found no state file under its
    // name; `outcome` is that look's, as a load reports it. Only when the
    // window holds edits (`edited`) does it speak of them.
    static QString FileGone(const QString& file, const FileOutcome& outcome, bool edited);
    static QString MergeButton();
    static QString ReloadButton();
    static QString KeepButton();
    static QString DifferencesButton();
    static QString CloseButton();
};

}  // namespace quiltmere
