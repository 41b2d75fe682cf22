#include "platform/vb/LineaComando.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/vb/Apoyo.h"
#include "tests/support/ArgumentosPrueba.h"

namespace {

using Argumentos = ArgumentosPrueba;

TEST(LineaComando, IsTheArgumentsAfterTheProgramJoinedByOneBlank) {
  Argumentos args({"programa", "@server=s1;", "@dbname=año;"});
  EXPECT_EQ(vb::LineaComando(), QStringLiteral("@server=s1; @dbname=año;"));
}

TEST(LineaComando, BlankingOverwritesTheCharactersBytesInTheArgumentMemoryAndNothingElse) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> args;
    qsizetype desde, hasta;  // in the line
    std::vector<std::string> despues;
  };
  const Caso casos[] = {
      {"OneArgument",
       {"p", "@Password=S3creto; @Caja=1;"},
       10,
       17,
       {"p", "@Password=       ; @Caja=1;"}},
      // The line typed unquoted into a shell reaches the program as several arguments.
      {"AcrossArguments",
       {"p", "@Password=", "S3creto;", "@Caja=1;"},
       10,
       18,
       {"p", "@Password=", "       ;", "@Caja=1;"}},
      // "ñ" and "é" are two bytes each: the bytes of the characters go, not as many bytes.
      {"CharactersOfTwoBytes",
       {"p", "@dbname=año; @Password=clavé;"},
       23,
       28,
       {"p", "@dbname=año; @Password=      ;"}},
      // Bytes that are no UTF-8 cannot be mapped to characters: the argument goes whole.
      {"BytesThatAreNoText",
       {"p", "@Caja=1;", "@Password=\xFF\xFEx;"},
       19,
       22,
       {"p", "@Caja=1;", "              "}},
      {"BeyondTheEnd", {"p", "@Password=x"}, 10, 99, {"p", "@Password= "}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Argumentos args(c.args);
    vb::BlanquearEnLineaComando(c.desde, c.hasta);
    EXPECT_EQ(args.Memoria(), c.despues);
  }
}

}  // namespace
