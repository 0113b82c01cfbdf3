/*
 * Ties item ids to the texts shown for them and converts in both directions. ItemNames hands out
 * the table in id order, so in a list filled from it the row number is the id; ItemIdFromEntry
 * goes back by parsing the number at the start of the text, without searching the table. The
 * inventory panel relies on the two agreeing: it selects a row by id and then stores the id read
 * from that row's text. An entry whose number differed from its position would therefore change an
 * item merely by being shown.
 */
#include "ItemNames.h"

#include <array>

#include "LeadingNumber.h"

namespace quiltmere {

namespace {

// The entry at position n stands for item id n: its number, a hyphen and the
// item's short name. Names repeat under different ids; the number tells them
// apart.
constexpr std::array<const char*, 256> kItemNames = {
    "0-Nothing", "1-Ring", "2-Canoe", "3-Pass", "4-Mithril", "5-Ice Sled", "6-G. Bell", "7-EgilTrch",
    "8-SunFlame", "9-Pendant", "10-Egg", "11-W.Mask", "12-B.Mask", "13-CrystRod", "14-Hiryuu", "15-???",
    "16-Potion", "17-Antidote", "18-G.Needle", "19-Crucifix", "20-Maidkiss", "21-Echoscn", "22-Eyedrop",
    "23-FenixDn", "24-Elixer", "25-Ether", "26-XPotion", "27-cottage", "28-WindFlut", "29-Earthdrm",
    "30-Garlic", "31-Unicorn", "32-IceWind", "33-ElderIQ", "34-Heart", "35-Shoes", "36-Thread", "37-SilentB",
    "38-Eggtimer", "39-DeathGod", "40-Bacchus", "41-DrgnBean", "42-Valium", "43-IceScyth", "44-Fang",
    "45-Mirror", "46-Hellfire", "47-Phin", "48-Unarmed", "49-Buckler", "50-Bronze", "51-Mithril", "52-Gold",
    "53-Ice", "54-Flame", "55-Diamond", "56-Dragon", "57-Aegis", "58-Knife", "59-Dagger", "60-Mithril",
    "61-Gouche", "62-Orhacon", "63-Ripper", "64-Catclaw", "65-Cane", "66-Mace", "67-Mithril", "68-Were",
    "69-Magic", "70-Power", "71-Evil", "72-Greed", "73-Diamond", "74-Javelin", "75-Spear", "76-Mithril",
    "77-Trident", "78-Demon", "79-Flame", "80-Ice", "81-Bolt", "82-Holy", "83-Broad", "84-Long", "85-Mithril",
    "86-Ancient", "87-Sleep", "88-Winged", "89-Blood", "90-Earth", "91-Flame", "92-Ice", "93-Defense",
    "94-Sun", "95-Xcalibur", "96-Masamune", "97-Axe", "98-Battle", "99-Mithril", "100-Demon", "101-Ogre",
    "102-Poison", "103-Rune", "104-Bow", "105-Long", "106-Mithril", "107-Blind", "108-Flime", "109-Ice",
    "110-Killer", "111-Yoichi", "112-Leather", "113-Bronze", "114-Mithril", "115-Giant", "116-Flame",
    "117-Diamond", "118-Genji", "119-Spiral", "120-Goldpin", "121-Ribbon", "122-Clothes", "123-Leather",
    "124-Bronze", "125-Mithril", "126-Gold", "127-Knight", "128-Flame", "129-Ice", "130-Diamond",
    "131-Dragon", "132-Genji", "133-Copper", "134-Silver", "135-Ruby", "136-Quartz", "137-Diamond",
    "138-WhtRobe", "139-BlkRobe", "140-Power", "141-Black", "142-Leather", "143-Bronze", "144-Mithril",
    "145-Thief", "146-Giant", "147-Ice", "148-Diamond", "149-Genji", "150-Defense", "151-Power", "152-Fire",
    "153-Bolt", "154-Ice", "155-Aero", "156-Drain", "157-Aspil", "158-Flare", "159-Sleep", "160-Stone",
    "161-Stop", "162-Charm", "163-Blind", "164-Curse", "165-Toad", "166-Break", "167-Death", "168-Warp",
    "169-Berserk", "170-Haste", "171-Aura", "172-Cure", "173-Life", "174-Peep", "175-Heal", "176-Barrier",
    "177-Blink", "178-Safe", "179-Shell", "180-Wall", "181-Dispel", "182-Mini", "183-Mute", "184-Anti",
    "185-Fog", "186-Slow", "187-Change", "188-Fear", "189-Holy", "190-Exit", "191-Ultima", "192-Fire",
    "193-Bolt", "194-Ice", "195-Aero", "196-Dran", "197-Aspl", "198-Flar", "199-Slep", "200-Ston", "201-Stop",
    "202-Chrm", "203-Blnd", "204-Curs", "205-Toad", "206-Brak", "207-Deth", "208-Warp", "209-Bsrk",
    "210-Hast", "211-Aura", "212-Cure", "213-Life", "214-Peep", "215-Heal", "216-Barr", "217-Blnk",
    "218-Safe", "219-Shel", "220-Wall", "221-Dspl", "222-Mini", "223-Mute", "224-Anti", "225-Fog", "226-Slow",
    "227-Chng", "228-Fear", "229-Holy", "230-Exit", "231-Ultm", "232-Treasure..", "233-Trash", "234-Exit",
    "235-Gordon", "236-Who will", "237-Princess", "238-DarkKnig", "239-Hilda", "240-Emperor", "241-Wild Rose",
    "242-Mithril", "243-Warship", "244-Paramekia", "245-Airship", "246-Goddess Bell", "247-Sun Flame",
    "248-Mysidia", "249-Ultima", "250-Dragoon", "251-hiryuu", "252-Whirlwind", "253-Jade", "254-Mask",
    "255-Ekume",
};

}  // namespace

// Builds a new list on each call, in table order with nothing skipped or sorted, because callers
// may use a position as an id.
QStringList ItemNames() {
    QStringList names;
    names.reserve(static_cast<qsizetype>(kItemNames.size()));
    for (const char* name : kItemNames) names.append(QString::fromLatin1(name));
    return names;
}

// Returns 0 for a number outside the range of a byte, which is also the id of "0-Nothing"; a
// caller can't tell the two apart from the result.
std::uint8_t ItemIdFromEntry(const QString& entry) {
    // Three characters hold the longest id, 255. A shorter id brings part of the rest along:
    // "24-Elixer" is cut to "24-", whose leading number is 24.
    const double id = ReadLeadingNumber(entry.left(3).toStdString());
    // The range is tested while the value is still a double, because converting one that doesn't
    // fit into a byte is undefined behaviour. Three digits can exceed it: "300" gives 0, while
    // "255" passes. A NaN would fail both comparisons and give 0 too.
    return id >= 0 && id <= 255 ? static_cast<std::uint8_t>(id) : 0;
}

}  // namespace quiltmere
