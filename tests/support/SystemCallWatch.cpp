#include "SystemCallWatch.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace quiltmere::test {

namespace {

// The watch in force, if any: one at a time, for the test that made it.
std::atomic<SystemCallWatch*>& Active() {
    static std::atomic<SystemCallWatch*> active{nullptr};
    return active;
}

}  // namespace

SystemCallWatch::SystemCallWatch(const std::filesystem::path& file) {
    // The file's identity, as the platform's file layer tells it, before
    // anything is watched.
    SystemFiles files;
    Opened opened = files.Open(file, Access::Read);
    FileFacts facts;
    if (!opened.file || !opened.file->Facts(facts) || !opened.file->Close()) {
        throw std::runtime_error("cannot watch " + file.string());
    }
    file_ = facts.identity;
    SystemCallWatch* none = nullptr;
    if (!Active().compare_exchange_strong(none, this)) throw std::logic_error("one system call watch at a time");
    CatchSystemCalls(true);
}

SystemCallWatch::~SystemCallWatch() {
    CatchSystemCalls(false);
    Active().store(nullptr);
}

// `nth` counts from the start of the watch, not from this call: a plan for a number already passed
// has no effect.
void SystemCallWatch::Fail(SystemCall call, int nth, int error) {
    const std::lock_guard lock(mutex_);
    plan_.push_back({call, nth, error});
}

std::vector<SystemCall> SystemCallWatch::Calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

bool SystemCallWatch::Watching() { return Active().load() != nullptr; }

int SystemCallWatch::Noted(const FileIdentity& of, SystemCall call) {
    SystemCallWatch* watch = Active().load();
    return watch == nullptr ? 0 : watch->Note(of, call);
}

int SystemCallWatch::Note(const FileIdentity& of, SystemCall call) {
    if (of != file_) return 0;
    const std::lock_guard lock(mutex_);
    calls_.push_back(call);
    const int nth = static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
    const auto planned =
        std::find_if(plan_.begin(), plan_.end(), [&](const Planned& p) { return p.call == call && p.nth == nth; });
    return planned == plan_.end() ? 0 : planned->error;
}

}  // namespace quiltmere::test
