// The sources of notices as the tables' cases name them: a case runs against
// every source the platform has (NoticeSources()).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "NoticeSources.h"

namespace quiltmere {

inline void PrintTo(const NamedSource& source, std::ostream* os) { *os << source.name; }

namespace test {

inline std::string SourceName(const testing::TestParamInfo<NamedSource>& info) { return info.param.name; }

template <typename Case>
std::string SourceAndCase(const testing::TestParamInfo<std::tuple<NamedSource, Case>>& info) {
    return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
}

}  // namespace test
}  // namespace quiltmere
