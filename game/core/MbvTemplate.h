#pragma once
// A template found under a resource path; empty when the path holds nothing.

#include <string>

namespace ih {

struct MbvTemplate {
    std::string strPath;
    explicit operator bool() const { return !strPath.empty(); }
};

}  // namespace ih
