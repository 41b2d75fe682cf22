#pragma once
// Helpers of the database class's tests: readable QString in failure messages, fresh shared
// instances for every test, and the workstation settings a test changes put back.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "db/DB_Dll.h"
#include "db/DialogoAcceso.h"
#include "platform/vb/Regional.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace apoyo {

// Every test starts with new shared instances, synonyms on, no access dialog bound.
class PruebaDB : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarInstanciasDB();
    gConfidencialidad() = true;
    EstablecerFabricaDialogoAcceso({});
  }
  void TearDown() override {
    ReiniciarInstanciasDB();
    gConfidencialidad() = false;
    EstablecerFabricaDialogoAcceso({});
    vb::Regional() = regional_;
  }

 private:
  vb::ConfiguracionRegional regional_ = vb::Regional();
};

}  // namespace apoyo
