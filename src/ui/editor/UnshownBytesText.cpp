/*
 * Words the differing bytes for a row's two value cells. DescribeUnshownBytes picks the rows that
 * stand for unshown bytes, gets their differing bytes once, and has UnshownBytesWords word that
 * one list for either side, so both cells agree in count and places.
 */
#include "UnshownBytesText.h"

#include <QCoreApplication>
#include <QStringList>

namespace quiltmere {

namespace {

// The most places and values a cell names before it ends with "…".
constexpr std::size_t kNamed = 4;

class UnshownBytesTr {
    Q_DECLARE_TR_FUNCTIONS(UnshownBytesText)

public:
    static QString Words(int count, const QString& places, const QString& values) {
        return tr("%n byte(s) at %1: %2",
                  "how many of a member's bytes that no control shows differ, where they lie in the member's 68 bytes "
                  "(counted from 0) and this side's values in hexadecimal",
                  count)
            .arg(places, values);
    }
    static QString Places(const QStringList& named, bool more) {
        //: Where the bytes lie: "1, 9, 67", and "…" after the first four.
        return named.join(tr(", ")) + (more ? QStringLiteral("\u2026") : QString());
    }
};

}  // namespace

QString UnshownBytesWords(const std::vector<ByteDifference>& bytes, bool sideA) {
    QStringList places;
    QStringList values;
    // Places and values stop at the same entry and so still pair up, while the count stays the
    // full one: six bytes read as 6 with four places and an ellipsis.
    for (std::size_t i = 0; i < bytes.size() && i < kNamed; ++i) {
        places << QString::number(bytes[i].offset);
        // Padded to two digits, so 10 reads 0A.
        values << QStringLiteral("%1").arg(sideA ? bytes[i].a : bytes[i].b, 2, 16, QLatin1Char('0')).toUpper();
    }
    const bool more = bytes.size() > kNamed;
    return UnshownBytesTr::Words(static_cast<int>(bytes.size()), UnshownBytesTr::Places(places, more),
                                 values.join(QLatin1Char(' ')) + (more ? QStringLiteral(" \u2026") : QString()));
}

void DescribeUnshownBytes(std::vector<CheckRow>& rows, const std::vector<ValueChoice>& choices, const Regions& a,
                          const Regions& b) {
    // Row i belongs to choice i, so both lists must keep the same order.
    for (std::size_t i = 0; i < rows.size() && i < choices.size(); ++i) {
        const Difference& d = choices[i].row.difference;
        // Cells 1 and 2 are written below, so the row needs three.
        if (d.kind != Difference::Kind::Unshown || rows[i].cells.size() < 3) continue;
        const std::vector<ByteDifference> bytes = DifferingBytes(PlaceOf(d), a, b);
        rows[i].cells[1] = UnshownBytesWords(bytes, true);
        rows[i].cells[2] = UnshownBytesWords(bytes, false);
    }
}

}  // namespace quiltmere
