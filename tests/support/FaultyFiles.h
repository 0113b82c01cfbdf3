// A FileSystem that passes every call on to another one, except the calls a
// test plans to go wrong: the n-th read, write, sync or close (counted from
// 1 over all handles it opens) fails, moves only half its bytes, or (for a
// read) returns every byte inverted.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "FileAccess.h"

namespace quiltmere::test {

enum class Call { Read, Write, Sync, Close };
enum class Fault { Fail, Short, Corrupt };

struct PlannedFault {
    Call call;
    int nth;
    Fault fault;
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
    std::array<int, 4> counts_{};
};

}  // namespace quiltmere::test
