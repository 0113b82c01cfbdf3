// Texts of Qt's own dialogs that the program's catalogue words itself: the
// ones Qt's translation of a language lacks (the Open dialog's type of a
// folder stays English in French, Spanish and Japanese) or words too long
// for their place (German). The program's translator is installed after
// Qt's, so that these take the place of Qt's own.
#pragma once

#include <span>

namespace quiltmere {

struct QtText {
    const char* context;  // Qt's class
    const char* source;
    const char* comment;  // Qt's disambiguation, or none
};

std::span<const QtText> QtTexts();

}  // namespace quiltmere
