// Table-driven tests: every case struct has a `name`, which names the test
// instance and is what GoogleTest prints for the case.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Declared in the including file's unnamed namespace, where the case structs
// live, so that GoogleTest finds PrintTo by argument-dependent lookup.
namespace {  // NOLINT(cert-dcl59-cpp,google-build-namespaces)

template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace
