// The tag line the suite's programs speak: reading each tag, writing the tail MenuExes hands on,
// and the server name inside a server value.

#include <gtest/gtest.h>

#include "core/ModGlobal.h"
#include "tests/core/Apoyo.h"

namespace {

using apoyo::Q;
using ModGlobal::LeerEtiqueta;

TEST(LeerEtiqueta, ReadsEachTagOfALineAsTheSuitesMenuWritesIt) {
  const QString linea =
      Q(" ; @server=SRV01; @dbname=TARNELO; @usuario=ana; @Password=s3creto; "
        "@ParametroAdicional=7; mepu@ ; @UsuarioLogeado = JPEREZ; @Caja=4; @Menu=0902;");
  const ModGlobal::ValoresEtiquetas v = ModGlobal::LeerEtiquetas(linea);
  EXPECT_EQ(v.Servidor, Q("SRV01"));
  EXPECT_EQ(v.DbName, Q("TARNELO"));
  EXPECT_EQ(v.Usuario, Q("ana"));
  EXPECT_EQ(v.Password, Q("s3creto"));
  EXPECT_EQ(v.ParametroAdicional, Q("7"));
  EXPECT_EQ(v.UsuarioLogeado, Q("JPEREZ"));
  EXPECT_EQ(v.Caja, Q("4"));
  EXPECT_EQ(v.Menu, Q("0902"));
}

TEST(LeerEtiqueta, TableOfLines) {
  struct Caso {
    const char* linea;
    const char* etiqueta;
    const char* valor;
  };
  const Caso casos[] = {
      // Any case, any order, blanks around "=" and the value.
      {"@DBNAME =  Base  ;@server=x;", "@DbName", "Base"},
      {"@dbname=b;@SERVER=   srv   ;", "@Server", "srv"},
      // Every "=" of the value is dropped; a ";" ends it.
      {"@Password= ab=c==;", "@Password", "abc"},
      {"@Password=ab;cd;", "@Password", "ab"},
      // Nothing between "=" and ";".
      {"@Caja=;", "@Caja", ""},
      {"@Caja =  ;", "@Caja", ""},
      // No ";" closes the last value: it runs to the end of the line.
      {"@server=a; @dbname=TARNELO", "@DbName", "TARNELO"},
      {"@ParametroAdicional=12345678901234567890123", "@ParametroAdicional",
       "12345678901234567890123"},
      // A tag is a tag only where "=" follows it: "@Usuario" is not read out of
      // "@UsuarioLogeado", whichever comes first.
      {"@UsuarioLogeado = JPEREZ; @usuario=ana;", "@Usuario", "ana"},
      {"@UsuarioLogeado=JPEREZ;", "@Usuario", "<ausente>"},
      {"@usuario=ana; @UsuarioLogeado = JPEREZ;", "@UsuarioLogeado", "JPEREZ"},
      // Text between pairs that is no tag is ignored.
      {"mepu@ basura @Menu=3; mas basura", "@Menu", "3"},
      {"", "@Server", "<ausente>"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(LeerEtiqueta(Q(c.linea), Q(c.etiqueta), Q("<ausente>")), Q(c.valor))
        << c.linea << " / " << c.etiqueta;
  }
}

TEST(LeerEtiqueta, AbsentTagsTakeTheirDefaults) {
  const ModGlobal::ValoresEtiquetas v = ModGlobal::LeerEtiquetas(Q("@server=x;"));
  EXPECT_EQ(v.Caja, Q("1"));
  EXPECT_EQ(v.DbName, Q(""));
  EXPECT_EQ(v.Usuario, Q(""));
  EXPECT_EQ(v.ParametroAdicional, Q(""));
}

TEST(ArmarColaEtiquetas, WritesTheTailExactlyAndReadsBack) {
  const QString cola = ModGlobal::ArmarColaEtiquetas(Q("SRV"), Q("BASE"), Q("ana"), Q("clave"),
                                                     Q("7"), Q("JPEREZ"), Q("2"));
  EXPECT_EQ(cola, Q(" ; @server=SRV; @dbname=BASE; @usuario=ana; @Password=clave; "
                    "@ParametroAdicional=7; mepu@ ; @UsuarioLogeado = JPEREZ; @Caja=2;"));
  const ModGlobal::ValoresEtiquetas v = ModGlobal::LeerEtiquetas(cola);
  EXPECT_EQ(v.Servidor, Q("SRV"));
  EXPECT_EQ(v.Usuario, Q("ana"));
  EXPECT_EQ(v.UsuarioLogeado, Q("JPEREZ"));
  EXPECT_EQ(v.Caja, Q("2"));
}

TEST(ArmarLineaIni, BuildsTheLineOfTheIniLoginWithCajaOne) {
  const QString linea = ModGlobal::ArmarLineaIni(Q("SRV"), Q("BASE"), Q("ana"), Q("clave"));
  EXPECT_EQ(linea, Q("@server=SRV; @dbname= BASE; @usuario= ana; @Password= clave; "
                     "@ParametroAdicional=; @Caja=1;mepu@"));
  const ModGlobal::ValoresEtiquetas v = ModGlobal::LeerEtiquetas(linea);
  EXPECT_EQ(v.DbName, Q("BASE"));
  EXPECT_EQ(v.Password, Q("clave"));
  EXPECT_EQ(v.Caja, Q("1"));
}

TEST(ExtraerServidor, TableOfServerValues) {
  struct Caso {
    const char* valor;
    const char* servidor;
  };
  const Caso casos[] = {
      {"SRV01", "SRV01"},
      {"TARNELO / SRV01:1433", " SRV01"},  // nothing trimmed
      {"TARNELO/SRV01", "SRV01"},
      {"a/b/c", "b/c"},
      {"SRV01:1433", "SRV01"},
      {"SRV01\\INSTANCIA", "SRV01\\INSTANCIA"},
      {"#ORCL", "#ORCL"},
      {"", ""},
      // The embedded engine's folders keep their "/" and ":".
      {"/srv/bases", "/srv/bases"},
      {"./bases:x", "./bases:x"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ModGlobal::ExtraerServidor(Q(c.valor)), Q(c.servidor)) << c.valor;
}

}  // namespace
