// Makes a file refuse writes for as long as the object lives, by the
// strongest means at hand, and lifts that again when it goes:
// - on Linux as root, who may write whatever the permission bits say, the
//   immutable attribute (the one `chattr +i` sets), through the same ioctl
//   that chattr uses;
// - otherwise, or when the file system does not keep that attribute, the
//   permission bits without any write permission (on Windows, the
//   read-only attribute).
// Whether writes are then really refused is tried, by opening the file for
// writing: Refused() tells, and WhyNot() says why not, so that a test can
// skip rather than pass without a refusal.
#pragma once

#include <filesystem>
#include <string>

namespace quiltmere::test {

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path file);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool Refused() const { return refused_; }
    const std::string& WhyNot() const { return whyNot_; }

private:
    std::filesystem::path file_;
    bool immutable_ = false;
    bool bitsRemoved_ = false;
    bool refused_ = false;
    std::string whyNot_;
};

}  // namespace quiltmere::test
