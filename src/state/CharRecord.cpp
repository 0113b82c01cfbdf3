#include "CharRecord.h"

#include <algorithm>

#include "LittleEndian.h"

namespace quiltmere {

namespace {

// Both directions walk the same table, so a field cannot be read from one
// offset and written to another.
template <typename Record, typename Visit>
void ForEachField(Record& r, Visit&& visit) {
    visit(field::Status, r.Status);
    visit(field::Unknown1, r.Unknown1);
    visit(field::HPL, r.HPL);
    visit(field::HPR, r.HPR);
    visit(field::MPL, r.MPL);
    visit(field::MPR, r.MPR);
    visit(field::PwrL, r.PwrL);
    visit(field::AglL, r.AglL);
    visit(field::IntL, r.IntL);
    visit(field::VitL, r.VitL);
    visit(field::SoulL, r.SoulL);
    visit(field::M_PL, r.M_PL);
    visit(field::HitL, r.HitL);
    visit(field::HitR, r.HitR);
    visit(field::Atk, r.Atk);
    visit(field::Unknown2, r.Unknown2);
    visit(field::HeldItem1, r.HeldItem1);
    visit(field::HeldItem2, r.HeldItem2);
    visit(field::PwrR, r.PwrR);
    visit(field::AglR, r.AglR);
    visit(field::IntR, r.IntR);
    visit(field::VitR, r.VitR);
    visit(field::SoulR, r.SoulR);
    visit(field::M_PR, r.M_PR);
    visit(field::Unknown3, r.Unknown3);
    visit(field::Def, r.Def);
    visit(field::EvdL, r.EvdL);
    visit(field::EvdR, r.EvdR);
    visit(field::MDefL, r.MDefL);
    visit(field::MDefR, r.MDefR);
    visit(field::Tail, r.Tail);
}

struct Reader {
    CharRecord::Bytes bytes;
    void operator()(std::size_t at, std::uint8_t& v) const { v = bytes[at]; }
    void operator()(std::size_t at, std::int16_t& v) const { v = ReadInt16LE(bytes, at); }
    template <std::size_t N>
    void operator()(std::size_t at, std::array<std::uint8_t, N>& v) const {
        std::copy_n(bytes.begin() + at, N, v.begin());
    }
};

struct Writer {
    CharRecord::MutableBytes bytes;
    void operator()(std::size_t at, std::uint8_t v) const { bytes[at] = v; }
    void operator()(std::size_t at, std::int16_t v) const { WriteInt16LE(bytes, at, v); }
    template <std::size_t N>
    void operator()(std::size_t at, const std::array<std::uint8_t, N>& v) const {
        std::copy(v.begin(), v.end(), bytes.begin() + at);
    }
};

}  // namespace

CharRecord CharRecord::FromBytes(Bytes bytes) {
    CharRecord r;
    ForEachField(r, Reader{bytes});
    return r;
}

void CharRecord::ToBytes(MutableBytes bytes) const {
    ForEachField(*this, Writer{bytes});
}

}  // namespace quiltmere
