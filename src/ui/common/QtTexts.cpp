#include "QtTexts.h"

#include <QtGlobal>

namespace quiltmere {

namespace {

struct Noop {
    const char* source;
    const char* comment;
};

constexpr QtText Of(const char* context, Noop text) { return {context, text.source, text.comment}; }

// The types the Open dialog's detail view shows for what is not a file
// (a file shows its MIME type's comment, which comes translated with it).
constexpr const char kIcons[] = "QAbstractFileIconProvider";
constexpr QtText kTexts[] = {
    Of(kIcons, QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", "")),
    Of(kIcons, QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "File", "")),
    Of(kIcons, QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "File Folder", "Match Windows Explorer")),
    Of(kIcons, QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms")),
    Of(kIcons, QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms")),
    Of(kIcons, QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", "")),
};

}  // namespace

std::span<const QtText> QtTexts() { return kTexts; }

}  // namespace quiltmere
