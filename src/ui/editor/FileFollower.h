// Tells the editor when the file it shows may have been written by another
// program: the system's notices for the file and for its folder (so that a
// file replaced by a rename is still followed), gathered over a short pause
// into one call. It reads nothing itself; the editor compares what the file
// holds. Nothing runs while nothing changes, and the watches hold nothing
// that stops another program from replacing, renaming or removing the file
// or its folder.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace quiltmere {

class FileFollower : public QObject {
    Q_OBJECT

public:
    explicit FileFollower(QObject* parent);

    // Follows `file` from now on, in place of the file followed before.
    void Follow(const QString& file);
    // Sets the watches again for what stands under the file's name now.
    void Rearm();
    // Calls MayHaveChanged once more, a pause after `dialog` has closed.
    void LookAfter(QWidget* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Once the file or its folder has been quiet for a moment after a notice.
    void MayHaveChanged();

private:
    void Notice();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString file_;
};

}  // namespace quiltmere
