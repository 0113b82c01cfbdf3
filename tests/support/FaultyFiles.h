// A FileSystem that passes every call on to another one, except the calls a
// test plans to go wrong: the n-th open, read, write, sync or close (counted
// from 1 over all handles it opens) fails, moves only half its bytes or none
// at all (a read then finds the end of the file), or (for a read) returns
// its bytes inverted, every one or only the byte at one offset of the file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FileAccess.h"

namespace quiltmere::test {

enum class Call { Read, Write, Sync, Close, Open };
enum class Fault { Fail, Short, Corrupt, Nothing };

struct PlannedFault {
    PlannedFault(Call call, int nth, Fault fault, std::optional<std::uint64_t> only = std::nullopt)
        : call(call), nth(nth), fault(fault), only(only) {}
    Call call;
    int nth;
    Fault fault;
    std::optional<std::uint64_t> only;  // Corrupt: the one offset inverted
};

// The system's words for a planned failure, e.g. "injected failure of write 2".
std::string FaultText(Call call, int nth);

class FaultyFiles : public FileSystem {
public:
    FaultyFiles(FileSystem& inner, std::vector<PlannedFault> plan) : inner_(inner), plan_(std::move(plan)) {}

    Opened Open(const std::filesystem::path& path, Access access) override;

    // Counts the call and says what is planned for it, if anything.
    const PlannedFault* Planned(Call call);
    int Count(Call call) const { return counts_[static_cast<std::size_t>(call)]; }

private:
    FileSystem& inner_;
    std::vector<PlannedFault> plan_;
    std::array<int, 5> counts_{};
};

}  // namespace quiltmere::test
