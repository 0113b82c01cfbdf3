// How a test shows a file access, and a load's or a save's outcome, when a
// check fails, e.g. "PutBack after Write of Party: SystemError (injected
// failure of write 1)".
#pragma once

#include <ostream>

#include "StateFile.h"

namespace quiltmere {

std::ostream& operator<<(std::ostream& os, Access access);
std::ostream& operator<<(std::ostream& os, FileStep step);
std::ostream& operator<<(std::ostream& os, FailureKind kind);
std::ostream& operator<<(std::ostream& os, Region region);
std::ostream& operator<<(std::ostream& os, FileOutcome::Result result);
std::ostream& operator<<(std::ostream& os, const FileFailure& failure);
std::ostream& operator<<(std::ostream& os, const FileOutcome& outcome);

}  // namespace quiltmere
