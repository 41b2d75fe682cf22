// BASES.TXT: how the access dialog reads it (listing and looking up entries), and the lines its
// writer appends.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <optional>

#include "db/LBM_Common.h"
#include "db/frmAcceso.h"
#include "platform/tarnelo/Tarnelo.h"
#include "tests/db/acceso_Apoyo.h"
#include "tests/support/GuionPrueba.h"
#include "tests/support/SinBloqueo.h"

namespace {

using acceso_apoyo::Entradas;
using Bases = acceso_apoyo::PruebaAcceso;

QByteArray Cod(const char* texto) {
  return tarnelo::gUtil().Codificar(QString::fromUtf8(texto)).toLatin1();
}

struct CasoLectura {
  const char* nombre;
  std::optional<QByteArray> archivo;  // nullopt: no file
  QStringList lista;                  // the entries listed
  const char* buscada;                // a key looked up after loading
  // What the lookup leaves: server, database, login, password (decoded); all "" when nothing.
  std::array<const char*, 4> entrada;
  int respuestaAlError = 0;  // the answer to the read error of a short record; 0 when none comes
};

class LecturaDeBases : public acceso_apoyo::PruebaAcceso,
                       public ::testing::WithParamInterface<CasoLectura> {};

TEST_P(LecturaDeBases, ListaYBuscaComoLoLeeLaSuite) {
  const CasoLectura& c = GetParam();
  if (c.archivo) EscribirBases(*c.archivo);

  GuionPrueba guion;
  if (c.respuestaAlError != 0) {
    guion->EsperarMsgBoxQueContiene(QStringLiteral("error 62 en la rutina FormLoad"),
                                    ui::vbAbortRetryIgnore + ui::vbCritical, ui::TituloAplicacion(),
                                    c.respuestaAlError);
  }
  frmAcceso f;
  f.Cargar();
  EXPECT_EQ(Entradas(f.lstBases), c.lista);

  acceso::LogicaAcceso& logica = f.Logica();
  // A lookup that finds nothing keeps what loading found.
  const QString antes = logica.ServidorBase();
  logica.DatosBase(QString::fromUtf8(c.buscada));
  const bool encontrada = c.entrada[0][0] != '\0';
  if (!encontrada) {
    EXPECT_EQ(logica.ServidorBase(), antes);
  } else {
    EXPECT_EQ(logica.ServidorBase(), QString::fromUtf8(c.entrada[0]));
    EXPECT_EQ(logica.NombreBase(), QString::fromUtf8(c.entrada[1]));
    EXPECT_EQ(logica.UsuarioBase(), QString::fromUtf8(c.entrada[2]));
    EXPECT_EQ(logica.PasswordBase(), QString::fromUtf8(c.entrada[3]));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaDeBases,
    ::testing::Values(
        CasoLectura{"ArchivoQueNoExiste", std::nullopt, {}, "VENTAS / S1", {"", "", "", ""}},
        CasoLectura{"ElementosEntreComillas",
                    "\"VENTAS / S1\",\"ventas\",\"ana\",\"" + Cod("clave") + "\",\"s1\"\r\n",
                    {"VENTAS / S1"},
                    " VENTAS / S1 ",
                    {"s1", "ventas", "ana", "clave"}},
        CasoLectura{"BlancosDelanteDeCadaElemento",
                    "  VENTAS / S1,  ventas,   ana, " + Cod("clave") + ",  s1:1500\r\n",
                    {"VENTAS / S1"},
                    "VENTAS / S1",
                    {"s1:1500", "ventas", "ana", "clave"}},
        CasoLectura{"ComaDentroDeComillas",
                    "\"A, B / S1\",\"base, dos\",ana," + Cod("x") + ",\"s1,2\"\r\n",
                    {"A, B / S1"},
                    "A, B / S1",
                    {"s1,2", "base, dos", "ana", "x"}},
        CasoLectura{
            "ClaveVaciaSeLeePeroNoSeLista",
            ",ventas,ana," + Cod("x") + ",s1\r\nCOMPRAS / S2,compras,beto," + Cod("y") + ",s2\r\n",
            {"COMPRAS / S2"},
            "",
            {"s1", "ventas", "ana", "x"}},
        CasoLectura{"LasClavesSeComparanExactas",
                    "ventas / s1,ventas,ana," + Cod("x") + ",s1\r\n",
                    {"ventas / s1"},
                    "VENTAS / S1",
                    {"", "", "", ""}},
        CasoLectura{"DosLineasConLaMismaClaveTomaLaPrimera",
                    "V / S,uno,a," + Cod("1") + ",s1\r\nV / S,dos,b," + Cod("2") + ",s2\r\n",
                    {"V / S", "V / S"},
                    "V / S",
                    {"s1", "uno", "a", "1"}},
        CasoLectura{"UltimaLineaSinFinDeLineaNiPassword",
                    "V / S,uno,a,,s1\nW / T,dos,b," + Cod("2") + ",s2",
                    {"V / S", "W / T"},
                    "W / T",
                    {"s2", "dos", "b", "2"}},
        // A short last record is a read error: going on lists what was read of it; leaving keeps
        // the complete records, with none picked.
        CasoLectura{"RegistroFinalIncompletoIgnorado",
                    "V / S,uno,a," + Cod("1") + ",s1\r\nW / T,dos\r\n",
                    {"V / S", "W / T"},
                    "V / S",
                    {"s1", "uno", "a", "1"},
                    ui::vbIgnore},
        CasoLectura{"RegistroFinalIncompletoAnulado",
                    "V / S,uno,a," + Cod("1") + ",s1\r\nW / T,dos\r\n",
                    {"V / S"},
                    "V / S",
                    {"s1", "uno", "a", "1"},
                    ui::vbAbort}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Bases, BuscarUnaClaveTrasUnRegistroIncompletoAvisaYNoCambiaNada) {
  EscribirBases("V / S,uno,a," + Cod("1") + ",s1\r\nW / T,dos\r\n");
  GuionPrueba guion;
  guion
      ->EsperarMsgBoxQueContiene(QStringLiteral("error 62 en la rutina FormLoad"),
                                 ui::vbAbortRetryIgnore + ui::vbCritical, ui::TituloAplicacion(),
                                 ui::vbRetry)
      .EsperarMsgBoxQueContiene(QStringLiteral("error 62 en la rutina FormLoad"),
                                ui::vbAbortRetryIgnore + ui::vbCritical, ui::TituloAplicacion(),
                                ui::vbIgnore)
      .EsperarMsgBoxQueContiene(QStringLiteral("error 62"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                ui::TituloAplicacion(), ui::vbRetry);
  frmAcceso f;
  f.Cargar();  // Retry reads again and fails again; Ignore goes on
  ASSERT_EQ(f.Logica().ServidorBase(), QStringLiteral("s1"));
  f.Logica().DatosBase(QStringLiteral("W / T"));  // the dialog once, whatever the answer
  EXPECT_EQ(f.Logica().ServidorBase(), QStringLiteral("s1"));
  EXPECT_EQ(f.Logica().NombreBase(), QStringLiteral("uno"));
}

struct CasoCampoLargo {
  const char* nombre;
  QByteArray registro;  // the second of three lines
  int respuesta;        // to the report of the malformed record
  QStringList lista;    // the entries listed
  const char* buscada;  // a key looked up afterwards, which must be found
};

class CampoLargo : public acceso_apoyo::PruebaAcceso,
                   public ::testing::WithParamInterface<CasoCampoLargo> {};

TEST_P(CampoLargo, UnCampoMasLargoQueCualquierConexionEsUnRegistroMalFormadoYElRestoSeLista) {
  // A line of megabytes came into the list whole: the dialog took seconds to show, and then a
  // core at rest.
  const CasoCampoLargo& c = GetParam();
  EscribirBases("V / S,uno,a," + Cod("1") + ",s1\r\n" + c.registro + "W / T,dos,b," + Cod("2") +
                ",s2\r\n");
  GuionPrueba guion;
  guion->EsperarMsgBoxQueContiene(
      QStringLiteral("Se produjo el error 59 en la rutina FormLoad.\n") + vb::MensajeEstandar(59) +
          QStringLiteral(": ") + RutaBases() +
          QStringLiteral(", línea 2: un campo pasa de 16384 caracteres"),
      ui::vbAbortRetryIgnore + ui::vbCritical, ui::TituloAplicacion(), c.respuesta);
  frmAcceso f;
  f.Cargar();
  EXPECT_EQ(Entradas(f.lstBases), c.lista);

  // The entries around it are read as written, and found.
  acceso::LogicaAcceso& logica = f.Logica();
  logica.DatosBase(QString::fromUtf8(c.buscada));
  EXPECT_EQ(logica.NombreBase(), QString::fromUtf8(c.buscada) == QStringLiteral("W / T")
                                     ? QStringLiteral("dos")
                                     : QStringLiteral("uno"));
}

const QByteArray kLargo(LBM_Common::kLargoMaximoCampo + 1, 'K');

INSTANTIATE_TEST_SUITE_P(
    Casos, CampoLargo,
    ::testing::Values(
        CasoCampoLargo{"ClaveOmitida",
                       kLargo + ",base,u," + Cod("x") + ",srv\r\n",
                       ui::vbIgnore,
                       {"V / S", "W / T"},
                       "W / T"},
        // Retry reads again, from the line after it.
        CasoCampoLargo{"ClaveReintentada",
                       kLargo + ",base,u," + Cod("x") + ",srv\r\n",
                       ui::vbRetry,
                       {"V / S", "W / T"},
                       "W / T"},
        // Leaving keeps what was listed, with none picked; the lookup still passes over it.
        CasoCampoLargo{"ClaveAnulada",
                       kLargo + ",base,u," + Cod("x") + ",srv\r\n",
                       ui::vbAbort,
                       {"V / S"},
                       "W / T"},
        // A long server between quotes, the key before it fine: nothing of the record is listed.
        CasoCampoLargo{"ServidorEntreComillas",
                       "X / Y,base,u," + Cod("x") + ",\"" + kLargo + "\"\r\n",
                       ui::vbIgnore,
                       {"V / S", "W / T"},
                       "W / T"},
        // The whole rest of the file in one unclosed quote.
        CasoCampoLargo{
            "ComillaSinCerrar", "X / Y,\"" + kLargo + "\r\n", ui::vbIgnore, {"V / S"}, "V / S"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Bases, UnCampoDelLargoMaximoEsUnaConexion) {
  const QByteArray clave(LBM_Common::kLargoMaximoCampo, 'K');
  EscribirBases(clave + ",base,u," + Cod("x") + ",srv\r\n");
  GuionPrueba guion;
  frmAcceso f;
  f.Cargar();
  EXPECT_EQ(Entradas(f.lstBases), QStringList{QString::fromLatin1(clave)});
  EXPECT_EQ(f.Logica().NombreBase(), QStringLiteral("base"));
}

// The reader's item rules on their own.
TEST(LectorBases, SeparaLosElementosComoElLectorSecuencial) {
  LBM_Common::LectorBases l = LBM_Common::LectorBases::DesdeTexto(
      QStringLiteral("  a b ,\"c, d\"  x,\"e\r\nf\",,g\r\n\r\nh\ri"));
  QStringList leidos;
  while (!l.FinArchivo()) leidos << l.LeerElemento();
  EXPECT_EQ(leidos, QStringList({"a b ", "c, d", "e\r\nf", "", "g", "", "h", "i"}));
  EXPECT_THROW(l.LeerElemento(), vb::Error);
}

struct CasoEscritura {
  const char* nombre;
  const char* puerto;
  const char* servidorCompleto;
  bool oracle;
  QByteArray campoServidor;
};

class EscrituraDeBases : public acceso_apoyo::PruebaAcceso,
                         public ::testing::WithParamInterface<CasoEscritura> {};

TEST_P(EscrituraDeBases, AnexaUnaLineaConLaClaveCodificada) {
  const CasoEscritura& c = GetParam();
  LBM_Common::gPuertoBase() = QString::fromUtf8(c.puerto);
  LBM_Common::RegistrarBase(QStringLiteral(" AÑO / S1 "), QStringLiteral(" año "),
                            QStringLiteral(" ana "), QStringLiteral("clave"),
                            QStringLiteral(" s1 "), QString::fromUtf8(c.servidorCompleto),
                            c.oracle);
  // Windows-1252: Ñ and ñ are one byte each.
  EXPECT_EQ(LeerBases(),
            QByteArray("A\xD1O / S1,a\xF1o,ana,") + Cod("clave") + ',' + c.campoServidor + "\r\n");
  EXPECT_EQ(LBM_Common::gRutaBases(), RutaBases());
}

INSTANTIATE_TEST_SUITE_P(Casos, EscrituraDeBases,
                         ::testing::Values(CasoEscritura{"SinSufijo", "", "", false, "s1"},
                                           CasoEscritura{"ConPuerto", "1500", "", false, "s1:1500"},
                                           CasoEscritura{"OracleConServidorCompleto", "1521",
                                                         "host\\ora", true, "# s1/host\\ora:1521"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Bases, AnexarTrasUnaUltimaLineaSinFinNoLaEstropea) {
  EscribirBases("V / S,uno,a," + Cod("1") + ",s1");
  LBM_Common::RegistrarBase(QStringLiteral("W / T"), QStringLiteral("dos"), QStringLiteral("b"),
                            QStringLiteral("2"), QStringLiteral("s2"), QString(), false);
  EXPECT_EQ(LeerBases(), "V / S,uno,a," + Cod("1") + ",s1\r\nW / T,dos,b," + Cod("2") + ",s2\r\n");

  GuionPrueba guion;
  frmAcceso f;
  f.Cargar();
  EXPECT_EQ(Entradas(f.lstBases), QStringList({"V / S", "W / T"}));
}

TEST_F(Bases, LaRutaDelEscritorSeFijaEnLaPrimeraEscrituraYSeConserva) {
  LBM_Common::RegistrarBase(QStringLiteral("V / S"), QStringLiteral("uno"), QStringLiteral("a"),
                            QStringLiteral("1"), QStringLiteral("s1"), QString(), false);
  const QString primera = LBM_Common::gRutaBases();
  QTemporaryDir otra;
  vb::EstablecerCarpetaPrograma(otra.path());
  LBM_Common::RegistrarBase(QStringLiteral("W / T"), QStringLiteral("dos"), QStringLiteral("b"),
                            QStringLiteral("2"), QStringLiteral("s2"), QString(), false);
  EXPECT_EQ(LBM_Common::gRutaBases(), primera);
  EXPECT_FALSE(QFile::exists(otra.filePath(QStringLiteral("BASES.TXT"))));
}

TEST_F(Bases, LoQueNoEsUnArchivoNormalSeRechazaYSeDiceQueEs) {
  // A FIFO in place of BASES.TXT held the access dialog for ever, reading or appending; a folder
  // gave an empty list without a word.
  struct Caso {
    std::function<bool()> poner;
    QString motivo;
  };
  const Caso casos[] = {
      {[&] { return sin_bloqueo::CrearFifo(RutaBases()); },
       QStringLiteral("es una tubería (FIFO), no un archivo normal")},
      {[&] { return QDir().mkdir(RutaBases()); },
       QStringLiteral("es una carpeta, no un archivo normal")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.motivo.toStdString());
    ASSERT_TRUE(c.poner());
    EXPECT_TRUE(sin_bloqueo::TerminaAtiempo(RutaBases(), [&] {
      EXPECT_TRUE(LBM_Common::ExisteArchivo(RutaBases()));  // there is something: the reader says
      try {
        LBM_Common::LectorBases lector(RutaBases());
        ADD_FAILURE() << "read";
      } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::ErrorAccesoRuta);
        EXPECT_TRUE(e.Description().contains(RutaBases() + QStringLiteral(" ") + c.motivo))
            << e.Description().toStdString();
      }
      try {
        LBM_Common::RegistrarBase(QStringLiteral("V / S"), QStringLiteral("uno"),
                                  QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("s1"),
                                  QString(), false);
        ADD_FAILURE() << "written";
      } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::ErrorAccesoRuta);
      }
    }));

    // The access dialog reports the refusal and goes on with an empty list.
    GuionPrueba guion;
    guion->EsperarMsgBoxQueContiene(c.motivo, ui::vbAbortRetryIgnore + ui::vbCritical,
                                    ui::TituloAplicacion(), ui::vbAbort);
    frmAcceso f;
    f.Cargar();
    EXPECT_EQ(Entradas(f.lstBases), QStringList());
    ASSERT_TRUE(QFileInfo(RutaBases()).isDir() ? QDir().rmdir(RutaBases())
                                               : QFile::remove(RutaBases()));
  }
}

TEST_F(Bases, ElArchivoDeOtroOperadorQueTodosLeenSeListaYSeBusca) {
  // Owned by another user, the shared file gave an empty list at every start.
  EscribirBases("V / S,uno,a," + Cod("1") + ",s1\r\nW / T,dos,b," + Cod("2") + ",s2:1500\r\n");
  const QByteArray ruta = QFile::encodeName(RutaBases());
  if (::chown(ruta.constData(), 65534, 65534) != 0) GTEST_SKIP() << "no other owner here";
  ASSERT_EQ(::chmod(ruta.constData(), 0644), 0);

  GuionPrueba guion;
  frmAcceso f;
  f.Cargar();
  EXPECT_EQ(Entradas(f.lstBases), QStringList({"V / S", "W / T"}));
  f.Logica().DatosBase(QStringLiteral("W / T"));
  EXPECT_EQ(f.Logica().ServidorBase(), QStringLiteral("s2:1500"));
  EXPECT_EQ(f.Logica().PasswordBase(), QStringLiteral("2"));
}

}  // namespace
