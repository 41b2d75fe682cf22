// Reading the connection strings the suite builds, and deciding which engine reaches each.
#include <gtest/gtest.h>

#include "platform/ado/CadenaConexion.h"
#include "platform/vb/Programa.h"

namespace {

using ado::CadenaConexion;
using ado::TipoMotor;

struct CasoValor {
  const char* cadena;
  std::initializer_list<const char*> claves;
  const char* esperado;
};

TEST(CadenaConexion, LeeValoresComoLosEscribeLaSuite) {
  const CasoValor casos[] = {
      // The suite's SQL Server string, with its blank before "=".
      {"PROVIDER=SQLOLEDB;Server=x;Database =y;UId=u;Pwd=p;", {"Database"}, "y"},
      {"PROVIDER=SQLOLEDB;Server=x;Database =y;UId=u;Pwd=p;", {"uid"}, "u"},
      {"PROVIDER=SQLOLEDB;Server=x;Database =y;UId=u;Pwd=p;", {"provider"}, "SQLOLEDB"},
      {"Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=u;Password=p;",
       {"data source"},
       "ORCL"},
      {"  Data Source  =  srv  ;", {"Data Source"}, "srv"},
      // Quoted values keep their separators; a doubled closer stands for itself.
      {"Pwd=\"a;b\";UID=u", {"PWD"}, "a;b"},
      {"Pwd='it''s';UID=u", {"PWD"}, "it's"},
      {"PWD={x}}y;z};UID=u", {"PWD"}, "x}y;z"},
      // A value holding ";" as the suite inserts it, unquoted: the piece without "=" is its rest.
      {"UId=u;Pwd=ab;cd;Extra=1", {"Pwd"}, "ab;cd"},
      // The first key of the list that is present; a key given twice counts once, the later.
      {"Initial Catalog=z;Server=s", {"Database", "Initial Catalog"}, "z"},
      {"Database=a;Initial Catalog=z", {"Database", "Initial Catalog"}, "a"},
      {"Database=a;Database=b", {"Database"}, "b"},
      {"Server=s", {"Database"}, ""},
      {"", {"Server"}, ""},
  };
  for (const CasoValor& c : casos)
    EXPECT_EQ(CadenaConexion(QString::fromUtf8(c.cadena)).Valor(c.claves),
              QString::fromUtf8(c.esperado))
        << c.cadena;
}

TEST(CadenaConexion, UnValorNuncaAgregaNiCambiaUnaClave) {
  for (const char* v : {"clave", "", "p;Server=/otra", "x};Server={/otra", "{p", "\"p\";Server=/o",
                        "'p", "a}}b;c", "  {x", "p=q", "}{;;"}) {
    const QString valor = QString::fromUtf8(v);
    SCOPED_TRACE(v);
    const QString texto = QStringLiteral("PROVIDER=SQLOLEDB;Server=/buena;Pwd=") +
                          ado::ValorEnCadena(valor) + QStringLiteral(";Database =d;");
    const CadenaConexion c(texto);
    EXPECT_EQ(c.Valor({"Pwd"}), valor);
    EXPECT_EQ(c.Valor({"Server"}), QStringLiteral("/buena"));
    EXPECT_EQ(c.Valor({"Database"}), QStringLiteral("d"));
    EXPECT_EQ(c.Pares().size(), 4u);
  }
  // A plain value goes in as it stands.
  EXPECT_EQ(ado::ValorEnCadena(QStringLiteral("Secreto123")), QStringLiteral("Secreto123"));
  EXPECT_EQ(ado::ValorEntreLlaves(QStringLiteral("a}b")), QStringLiteral("{a}}b}"));
}

TEST(CadenaConexion, TextoSinQuitaSoloLosParesNombrados) {
  const CadenaConexion c(
      QStringLiteral("Provider=MSDASQL.1; Driver={SQLite3};Database=/tmp/a b;PROVIDER = x ;"));
  EXPECT_EQ(c.TextoSin({"provider"}), QStringLiteral(" Driver={SQLite3};Database=/tmp/a b;"));
  EXPECT_EQ(c.TextoSin({"Nada"}), c.TextoSin({}));
}

struct CasoTipo {
  const char* cadena;
  TipoMotor tipo;
};

TEST(ClasificarCadena, EligeElMotorSegunLaCadena) {
  const CasoTipo casos[] = {
      {"PROVIDER=SQLOLEDB;Server=/srv/datos;Database =Tienda;UId=sa;Pwd=x;", TipoMotor::Embebido},
      {"PROVIDER=SQLOLEDB;Server=./datos;Database =Tienda;UId=sa;Pwd=x;", TipoMotor::Embebido},
      {"PROVIDER=SQLOLEDB;Server=.;Database =Tienda;", TipoMotor::Embebido},
      {"PROVIDER=SQLOLEDB;Server= /srv ;Database =Tienda;", TipoMotor::Embebido},
      {"Server=/srv/datos;Database=Tienda", TipoMotor::Embebido},
      {"PROVIDER=SQLOLEDB;Server=SRV\\TARNELO;Database =Tienda;", TipoMotor::OdbcSqlServer},
      {"provider=sqloledb.1;Data Source=srv,1433;Initial Catalog=T", TipoMotor::OdbcSqlServer},
      {"Server=srv;Database=Tienda", TipoMotor::OdbcSqlServer},
      {"Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=u;Password=p;", TipoMotor::OdbcOracle},
      {"PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source =c:\\a.mdb;User ID=Admin;Password=;",
       TipoMotor::OdbcAccess},
      {"PROVIDER=Microsoft.Jet.OLEDB.3.51;Data Source =c:\\a.mdb;", TipoMotor::OdbcAccess},
      {"Provider=MSDASQL;DSN=Tienda;UID=u", TipoMotor::OdbcDirecto},
      {"Provider=MSDASQL.1;Driver={SQLite3};Database=/tmp/a.db", TipoMotor::OdbcDirecto},
      {"DSN=Tienda", TipoMotor::OdbcDirecto},
      // A bare ODBC string may name a Server of its own: it is still the driver's.
      {"Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=5432;Database=p;",
       TipoMotor::OdbcDirecto},
      {"Provider=MSDASQL", TipoMotor::Desconocido},
      {"Provider=SQLNCLI11;Server=srv", TipoMotor::Desconocido},
      {"Database=Tienda", TipoMotor::Desconocido},
      {"", TipoMotor::Desconocido},
  };
  for (const CasoTipo& c : casos)
    EXPECT_EQ(ado::ClasificarCadena(CadenaConexion(QString::fromUtf8(c.cadena))), c.tipo)
        << c.cadena;
}

class ArchivoEmbebido : public ::testing::Test {
 protected:
  void SetUp() override { vb::EstablecerCarpetaPrograma(QStringLiteral("/programa")); }
  void TearDown() override { vb::EstablecerCarpetaPrograma({}); }
};

TEST_F(ArchivoEmbebido, UnaBaseEsUnArchivoDeLaCarpetaDelServidor) {
  const std::pair<const char*, const char*> casos[] = {
      {"PROVIDER=SQLOLEDB;Server=/srv/datos;Database =Tienda;UId=sa;Pwd=;",
       "/srv/datos/Tienda.sqlite"},
      {"Server=/srv/datos/;Database= Tienda ", "/srv/datos/Tienda.sqlite"},
      // A relative folder hangs from the program folder, not from the current one.
      {"Server=./datos;Initial Catalog=Tienda", "/programa/datos/Tienda.sqlite"},
      {"Server=.;Database=QV_ESTADISTICAS", "/programa/QV_ESTADISTICAS.sqlite"},
      {"Server=../compartido;Database=T", "/compartido/T.sqlite"},
      // The name is typed in the access dialog: it cannot lead out of the folder.
      {"Server=/srv/datos;Database=../../etc/passwd", "/srv/datos/....etcpasswd.sqlite"},
      {"Server=/srv/datos;Database=a\\b:c", "/srv/datos/abc.sqlite"},
      {"Server=/srv/datos;Database =;", ""},
      {"Server=/srv/datos;Database=/", ""},
  };
  for (const auto& [cadena, archivo] : casos)
    EXPECT_EQ(ado::ArchivoEmbebido(CadenaConexion(QString::fromUtf8(cadena))),
              QString::fromUtf8(archivo))
        << cadena;
}

TEST(OcultarClave, NingunaClaveQuedaALaVista) {
  const std::pair<const char*, const char*> casos[] = {
      {"PROVIDER=SQLOLEDB;Server=x;Database =y;UId=u;Pwd=Secreto123;",
       "PROVIDER=SQLOLEDB;Server=x;Database =y;UId=u;Pwd=****;"},
      {"Provider=OraOLEDB.Oracle.1;Data Source=d;User Id=u;Password=s3;",
       "Provider=OraOLEDB.Oracle.1;Data Source=d;User Id=u;Password=****;"},
      {"Driver={X};PWD={se;c}}ret};UID=u", "Driver={X};PWD=****;UID=u"},
      {"Pwd=\"a;b\";UID=u", "Pwd=****;UID=u"},
      {"Pwd=ab;cd;UId=u", "Pwd=****;UId=u"},
      {"Data Source =c:\\a.mdb;Jet OLEDB:Database Password=zz;",
       "Data Source =c:\\a.mdb;Jet OLEDB:Database Password=****;"},
      {"pwd = x ;uid=u", "pwd = **** ;uid=u"},
      {"UId=u;Pwd=;", "UId=u;Pwd=;"},
      {"Server=s;Database=Password", "Server=s;Database=Password"},
      // What stands after a closing quote, up to the ";", is read with that value: it is hidden
      // with it, whatever the quotes hold.
      {"Pwd='ab''c'xyz;Uid=u", "Pwd=****;Uid=u"},
      {"Pwd='secreto' resto ;Uid=u", "Pwd=**** ;Uid=u"},
      {"Pwd={a}}b}c;Pwd='d''e'f'g';Uid=u", "Pwd=****;Pwd=****;Uid=u"},
      {"Pwd=\"ab\";cola;Uid=u", "Pwd=****;Uid=u"},
  };
  for (const auto& [cadena, oculta] : casos)
    EXPECT_EQ(ado::OcultarClave(QString::fromUtf8(cadena)), QString::fromUtf8(oculta)) << cadena;
}

// Hiding reads the text as the reader does: read again, the hidden text holds the same pairs,
// the other values unchanged and no password left in any of them.
TEST(OcultarClave, LeidaOtraVezTieneLosMismosPares) {
  const QString casos[] = {
      // Repeated password keys with quoted values and text after the quotes, found by fuzzing.
      QString::fromUtf8(QByteArray::fromBase64(
          "UHdkPSdpdCcncyc7UHdkPSdpdCcncyVpdCf//////////////////////////////////////////////////"
          "////////////6sA//////////////////////////////////////////////////////////////////////"
          "//////////////J3MnO1B3ZD0nKQEMJ1BpdCc7UHc9ZGl0J3MnJyUneTs9nZ2dIHp1")),
      QStringLiteral("Pwd;UId;Server=x"),
      QStringLiteral("Driver={X};PWD='it''s' mine;PWD={se;c}}ret}!;UID=u;Password=\"q\"\"r\""),
  };
  for (const QString& cadena : casos) {
    const CadenaConexion antes(cadena);
    const QString oculta = ado::OcultarClave(cadena);
    const CadenaConexion despues(oculta);
    ASSERT_EQ(despues.Pares().size(), antes.Pares().size()) << oculta.toStdString();
    for (std::size_t i = 0; i < antes.Pares().size(); ++i) {
      const auto& [clave, valor] = antes.Pares()[i];
      EXPECT_EQ(despues.Pares()[i].first, clave);
      const bool contrasena = clave.compare(QLatin1String("pwd"), Qt::CaseInsensitive) == 0 ||
                              clave.endsWith(QLatin1String("password"), Qt::CaseInsensitive);
      EXPECT_EQ(despues.Pares()[i].second,
                contrasena && !valor.isEmpty() ? QStringLiteral("****") : valor)
          << oculta.toStdString();
    }
  }
}

}  // namespace
