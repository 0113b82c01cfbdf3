// The fixed list of 256 item texts shown by the three item lists, in the
// order of the ids they stand for.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace quiltmere {

// The 256 entries, position n standing for item id n.
QStringList ItemNames();

// The id an entry stands for: the number in its first three characters
// ("7-E" reads 7, "255" reads 255).
std::uint8_t ItemIdFromEntry(const QString& entry);

}  // namespace quiltmere
