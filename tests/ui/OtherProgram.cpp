/*
 * Overwrites one byte of a file, and waits for the editor with Qt's event loop running.
 */
#include "OtherProgram.h"

#include <gtest/gtest.h>

#include <QTest>

#include <fstream>

namespace quiltmere::test {

namespace fs = std::filesystem;

void WriteInPlace(const fs::path& file, std::size_t offset, std::uint8_t value) {
    // `in` beside `out` keeps the file's other bytes; `out` alone would truncate it.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(offset));
    out.put(static_cast<char>(value));
    ASSERT_TRUE(out.flush()) << "the other program's write";
}

bool Eventually(const std::function<bool()>& done) { return QTest::qWaitFor(done, kNoticeWait); }

}  // namespace quiltmere::test
