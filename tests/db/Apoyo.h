#pragma once
// Helpers of the database class's tests: readable QString in failure messages, fresh shared
// instances for every test, and the workstation settings a test changes put back.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "db/DB_Dll.h"
#include "platform/vb/Regional.h"
#include "tests/support/ReinicioDB.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace apoyo {

// Every test starts with new shared instances, synonyms on, no access dialog bound.
class PruebaDB : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarDB();
    gConfidencialidad() = true;
  }
  void TearDown() override {
    ReiniciarDB();
    vb::Regional() = regional_;
  }

 private:
  vb::ConfiguracionRegional regional_ = vb::Regional();
};

}  // namespace apoyo
