/*
 * Puts a member's or the inventory's values into words for the clipboard text, and builds the
 * messages of a paste. Both kinds pass through ShownStatistic: Words turns each one into a caption
 * and its wording, and MemberWords and InventoryWords join these into text. A paste compares the
 * same Words with those read from the clipboard, so a change of wording here affects both what a
 * copy writes and what a later paste expects.
 */
#include "CarryWords.h"

#include "ValueNames.h"

namespace quiltmere {

// Gives one CarryWord for each statistic, in the same order. Caption "HP" with values "211" and
// "197" and numbers set gives the pair "HP" and "HP 211 / 197".
std::vector<CarryWord> CarryWords::Words(const std::vector<ShownStatistic>& statistics) {
    std::vector<CarryWord> words;
    words.reserve(statistics.size());
    for (const ShownStatistic& s : statistics) {
        const QString values = s.values.join(QStringLiteral(" / "));
        // A language may put a statistic's numbers and a named value after
        // their captions in different forms.
        const QString word = s.numbers ? tr("%1 %2", "a statistic and its numbers: HP 211 / 197").arg(s.caption, values)
                                       : tr("%1 %2", "a caption and its value: No Ailments checked").arg(s.caption, values);
        words.push_back({s.caption.toStdString(), word.toStdString()});
    }
    return words;
}

// Keeps all the words on one line, unlike InventoryWords; an empty list gives an empty string.
QString CarryWords::MemberWords(const std::vector<ShownStatistic>& statistics) {
    QStringList words;
    for (const CarryWord& word : Words(statistics)) words << QString::fromStdString(word.word);
    return words.join(QStringLiteral(", "));
}

std::vector<ShownStatistic> CarryWords::InventoryStatistics(const Inventory& items) {
    std::vector<ShownStatistic> statistics;
    // Slots are counted from 1 for the caption, while the array starts at 0: slot 1 reads
    // items[0]. No slot is skipped, whatever it holds.
    for (std::size_t slot = 1; slot <= items.size(); ++slot) {
        // numbers keeps its default of false, so Words gives an item the form of a named value.
        statistics.push_back({ValueNames::Slot(static_cast<int>(slot)), {ValueNames::Item(items[slot - 1])}});
    }
    return statistics;
}

QString CarryWords::InventoryWords(const Inventory& items) {
    constexpr std::size_t kSlotsToALine = 8;
    const std::vector<CarryWord> words = Words(InventoryStatistics(items));
    QStringList lines;
    QStringList line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        line << QString::fromStdString(words[i].word);
        // A line ends after every eighth word and after the last one, so a shorter last line is
        // not lost. With 32 slots, lines end at i = 7, 15, 23 and 31; the last index meets both
        // conditions but adds its line only once.
        if ((i + 1) % kSlotsToALine == 0 || i + 1 == words.size()) {
            lines << line.join(QStringLiteral(", "));
            line.clear();
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString CarryWords::PasteRefused(CarryKind wanted, const Carried& read) {
    // A sentence for each kind: a language may word the member and the
    // inventory in other forms.
    const bool member = wanted == CarryKind::Member;
    QString why;
    switch (read.problem) {
        // Returns before the closing frame, so a read without a problem gives an empty string
        // rather than a sentence with no reason in it.
        case CarryProblem::None: return {};
        case CarryProblem::NotCarried:
            why = member ? tr("the clipboard holds no member copied by Quiltmere")
                         : tr("the clipboard holds no inventory copied by Quiltmere");
            break;
        case CarryProblem::OtherKind:
            why = member ? tr("the clipboard holds an inventory, not a member")
                         : tr("the clipboard holds a member, not an inventory");
            break;
        case CarryProblem::CutOff:
            why = member ? tr("the member on the clipboard is cut off before its end line")
                         : tr("the inventory on the clipboard is cut off before its end line");
            break;
        case CarryProblem::NoTitle:
            why = member ? tr("the member on the clipboard begins after its first line, \"Quiltmere member\"")
                         : tr("the inventory on the clipboard begins after its first line, \"Quiltmere inventory\"");
            break;
        case CarryProblem::Several:
            // tr() fills %n from the count, which also picks the plural form in a translation.
            why = member ? tr("the clipboard holds %n members; copy only the one to paste", nullptr,
                              static_cast<int>(read.found))
                         : tr("the clipboard holds %n inventories; copy only the one to paste", nullptr,
                              static_cast<int>(read.found));
            break;
        case CarryProblem::Malformed:
            why = member ? tr("the member on the clipboard is not in the form Quiltmere copies")
                         : tr("the inventory on the clipboard is not in the form Quiltmere copies");
            break;
        case CarryProblem::WrongLength:
            // tr() puts the size found into %n first, and arg() then puts the size expected for
            // this kind into %1.
            why = (member ? tr("the member on the clipboard has %n byte(s), not %1", nullptr, static_cast<int>(read.found))
                          : tr("the inventory on the clipboard has %n byte(s), not %1", nullptr,
                               static_cast<int>(read.found)))
                      .arg(CarrySize(wanted));
            break;
        case CarryProblem::WrongCheck:
            why = member ? tr("the bytes of the member on the clipboard do not match their check, so some changed on "
                              "the way")
                         : tr("the bytes of the inventory on the clipboard do not match their check, so some changed "
                              "on the way");
            break;
    }
    // Each reason is a clause without a full stop, which this frame adds: "Nothing was pasted: the
    // clipboard holds an inventory, not a member."
    return tr("Nothing was pasted: %1.").arg(why);
}

QString CarryWords::PastedOtherwise(CarryKind wanted, const std::vector<WordOtherwise>& otherwise) {
    if (otherwise.empty()) return {};
    QStringList values;
    for (const WordOtherwise& w : otherwise) {
        // Both values go in with one arg() call. The claimed words come from the clipboard's text
        // and could contain "%2", which a second, separate arg() would replace.
        values << tr("\"%1\" (the bytes: %2)").arg(QString::fromStdString(w.claimed), QString::fromStdString(w.held));
    }
    const QString list = values.join(QStringLiteral("; "));
    return wanted == CarryKind::Member
               ? tr("The member was pasted as its bytes hold it, but the words beside them said otherwise: %1.")
                     .arg(list)
               : tr("The inventory was pasted as its bytes hold it, but the words beside them said otherwise: %1.")
                     .arg(list);
}

}  // namespace quiltmere
