// The words of a member or the inventory carried through the clipboard: the
// values in words beside the bytes, for a person who reads the text, and
// what a paste says when it changed nothing or when the words said
// otherwise than the bytes.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

#include "Carry.h"
#include "PartyData.h"

namespace quiltmere {

// One statistic of a member as the character page shows it: its caption
// ("HP", "No Ailments", "Held Item #1") and its values, the left box first
// ("211", "197"). `numbers`: the values are a statistic's numbers, which
// follow the caption ("HP 211 / 197"), rather than a named value ("No
// Ailments checked").
struct ShownStatistic {
    QString caption;
    QStringList values;
    bool numbers = false;
};

class CarryWords {
    Q_DECLARE_TR_FUNCTIONS(CarryWords)

public:
    // A copied member's or inventory's values in words: "HP 211 / 197, MP 12
    // / 30, ..., Held Item #2 21-Echoscn"; "Item #1 41-DrgnBean, Item #2
    // 42-Valium, ...".
    static QString MemberWords(const std::vector<ShownStatistic>& statistics);
    static QString InventoryWords(const Inventory& items);
    // The same words one by one, each with its caption, as the core compares
    // them with the words of a pasted text ("Item #1" and "Item #1
    // 41-DrgnBean").
    static std::vector<CarryWord> Words(const std::vector<ShownStatistic>& statistics);
    static std::vector<ShownStatistic> InventoryStatistics(const Inventory& items);
    // Why a paste of `wanted` changed nothing, in one line.
    static QString PasteRefused(CarryKind wanted, const Carried& read);
    // What a paste of `wanted` says, in one line, when the words on the
    // clipboard gave values otherwise than the bytes it pasted: which, as
    // they were given and as the bytes hold them.
    static QString PastedOtherwise(CarryKind wanted, const std::vector<WordOtherwise>& otherwise);
};

}  // namespace quiltmere
