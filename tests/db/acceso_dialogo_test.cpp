// The access dialog driven as an operator drives it: its hints, picking a registered connection,
// accepting and cancelling, and the hand-off from the database class's opener.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "db/DB_Dll.h"
#include "db/frmAcceso.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "tests/db/acceso_Apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using acceso_apoyo::Borrar;
using acceso_apoyo::ClicEnEntrada;
using acceso_apoyo::DobleClicEnEntrada;
using acceso_apoyo::Enfocar;
using acceso_apoyo::Entradas;
using acceso_apoyo::EnviarTecla;
using acceso_apoyo::Teclear;

const QString kSugerenciaBase = QStringLiteral("ingrese el nombre de la base de datos");
const QString kSugerenciaServidor = QStringLiteral("ingrese el nombre del servidor e instancia");
const QString kSugerenciaUsuario = QStringLiteral("Ingrese el usuario");
const QString kTitulo = QStringLiteral("Control de Acceso");

QByteArray Linea(const char* clave, const char* base, const char* servidor) {
  const QByteArray clave64 = tarnelo::gUtil().Codificar(QString::fromUtf8(base)).toLatin1();
  return QByteArray(clave) + ',' + base + ',' + base + ',' + clave64 + ',' + servidor + "\r\n";
}

using Sugerencias = acceso_apoyo::PruebaAcceso;
using ListaDeBases = acceso_apoyo::PruebaAcceso;

TEST_F(Sugerencias, SeMuestranSeReemplazanAlTeclearYVuelvenAlVaciar) {
  GuionPrueba guion;
  frmAcceso f;
  f.Cargar();
  f.show();

  EXPECT_EQ(f.TxtDbName->text(), kSugerenciaBase);
  EXPECT_EQ(f.TxtDbName->selectedText(), kSugerenciaBase);
  EXPECT_EQ(f.TxtServidor->text(), kSugerenciaServidor);
  EXPECT_EQ(f.TxtUserId->text(), kSugerenciaUsuario);  // the designed blank is a blank box
  EXPECT_EQ(f.TxtUserPassword->text(), QString());

  // Typing replaces the selected hint; emptying the box brings it back at once, selected, so
  // that the next typing replaces it again.
  Teclear(f.TxtDbName, QStringLiteral("ventas"));
  EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("ventas"));
  Borrar(f.TxtDbName, 6);
  EXPECT_EQ(f.TxtDbName->text(), kSugerenciaBase);
  Teclear(f.TxtDbName, QStringLiteral("compras"));
  EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("compras"));

  // Blanks alone count as empty.
  Teclear(f.TxtServidor, QStringLiteral("  "));
  EXPECT_EQ(f.TxtServidor->text(), kSugerenciaServidor);

  // The user box gets its hint back only when it next receives the focus.
  f.TxtUserId->setText(QStringLiteral("pepe"));
  f.TxtUserId->setText(QString());
  EXPECT_EQ(f.TxtUserId->text(), QString());
  Enfocar(f.TxtUserId);
  EXPECT_EQ(f.TxtUserId->text(), kSugerenciaUsuario);

  // The password box never shows a hint, and a password of blanks cannot be entered.
  Teclear(f.TxtUserPassword, QStringLiteral(" "));
  EXPECT_EQ(f.TxtUserPassword->text(), QString());
  Teclear(f.TxtUserPassword, QStringLiteral("s3cr"));
  EXPECT_EQ(f.TxtUserPassword->text(), QStringLiteral("s3cr"));
  EXPECT_EQ(f.TxtUserPassword->echoMode(), QLineEdit::Password);
}

TEST_F(ListaDeBases, ElegirPorClicTeclaYDobleClicLlevaLaEntradaALasCajas) {
  EscribirBases(Linea("VENTAS / SRV01", "ventas", "srv01:1500") +
                Linea("COMPRAS / SRV02", "compras", "srv02") +
                Linea("NOMINA / SRV03\\INST", "nomina", "srv03\\inst:2000"));
  GuionPrueba guion;
  frmAcceso f;
  f.Cargar();
  f.show();

  // At loading the first entry is picked: server upper-cased and cut at the port.
  EXPECT_EQ(Entradas(f.lstBases),
            QStringList({"VENTAS / SRV01", "COMPRAS / SRV02", "NOMINA / SRV03\\INST"}));
  EXPECT_EQ(f.lstBases->currentRow(), 0);
  EXPECT_EQ(f.TxtServidor->text(), QStringLiteral("SRV01"));
  EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("ventas"));
  EXPECT_EQ(f.TxtPuerto->text(), QStringLiteral("1500"));
  // The registered login and password never reach the boxes.
  EXPECT_EQ(f.TxtUserId->text(), kSugerenciaUsuario);
  EXPECT_EQ(f.TxtUserPassword->text(), QString());
  EXPECT_EQ(f.Logica().PasswordBase(), QStringLiteral("ventas"));

  // A server without a port is shown as registered; the port box keeps the last port.
  f.TxtUserId->setText(QStringLiteral("pepe"));
  ClicEnEntrada(f.lstBases, 1);
  EXPECT_EQ(f.TxtServidor->text(), QStringLiteral("srv02"));
  EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("compras"));
  EXPECT_EQ(f.TxtPuerto->text(), QStringLiteral("1500"));
  EXPECT_EQ(f.TxtUserId->text(), QString());

  EnviarTecla(f.lstBases, Qt::Key_Down);
  EXPECT_EQ(f.lstBases->currentRow(), 2);
  EXPECT_EQ(f.TxtServidor->text(), QStringLiteral("SRV03\\INST"));
  EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("nomina"));
  EXPECT_EQ(f.TxtPuerto->text(), QStringLiteral("2000"));

  // A double click picks and accepts.
  DobleClicEnEntrada(f.lstBases, 0);
  EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("ventas"));
  EXPECT_TRUE(f.Logica().Aceptar);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(ListaDeBases, UnaPrimeraEntradaSinPuertoVaciaLaCajaDelPuerto) {
  EscribirBases(Linea("COMPRAS / SRV02", "compras", "srv02"));
  GuionPrueba guion;
  frmAcceso f;
  EXPECT_EQ(f.TxtPuerto->text(), QStringLiteral("1433"));
  f.Cargar();
  EXPECT_EQ(f.TxtPuerto->text(), QString());
  EXPECT_EQ(f.TxtServidor->text(), QStringLiteral("srv02"));
}

TEST_F(ListaDeBases, UnaTeclaEnLaListaVaciaCopiaLaUltimaEntradaEncontrada) {
  GuionPrueba guion;
  frmAcceso f;
  f.Cargar();
  f.TxtDbName->setText(QStringLiteral("ventas"));
  f.TxtUserPassword->setText(QStringLiteral("x"));
  EnviarTecla(f.lstBases, Qt::Key_Down);
  // Nothing found before: empty values, so the boxes show their hints.
  EXPECT_EQ(f.TxtDbName->text(), kSugerenciaBase);
  EXPECT_EQ(f.TxtServidor->text(), kSugerenciaServidor);
  EXPECT_EQ(f.TxtUserPassword->text(), QString());
}

// The logic without a window: loading answers the list, its first entry's values and then the
// hints, in the order the window draws them.
TEST_F(ListaDeBases, SinVentanaCargarRespondeLaListaLosValoresYLasSugerencias) {
  using acceso::Caja;
  using acceso::Cambio;
  EscribirBases(Linea("VENTAS / SRV01", "ventas", "srv01:1500") +
                Linea("COMPRAS / SRV02", "compras", "srv02"));
  GuionPrueba guion;
  acceso::LogicaAcceso logica;
  const QColor gris = ui::ColorWindows(2);  // the hints' colour
  const acceso::Dibujo esperado = {
      Cambio::Lista(Cambio::Tipo::VaciarLista),
      Cambio::Lista(Cambio::Tipo::AgregarALista, QStringLiteral("VENTAS / SRV01")),
      Cambio::Lista(Cambio::Tipo::AgregarALista, QStringLiteral("COMPRAS / SRV02")),
      Cambio::Lista(Cambio::Tipo::Seleccionar, {}, 0),
      Cambio::PonerTexto(Caja::TxtServidor, QStringLiteral("SRV01")),
      Cambio::PonerTexto(Caja::TxtUserId, QString()),
      Cambio::PonerTexto(Caja::TxtDbName, QStringLiteral("ventas")),
      Cambio::PonerTexto(Caja::TxtPuerto, QStringLiteral("1500")),
      Cambio::PonerTexto(Caja::TxtUserId, kSugerenciaUsuario),
      Cambio::MarcarSugerencia(Caja::TxtUserId, static_cast<int>(kSugerenciaUsuario.size()), gris),
      Cambio::MarcarSugerencia(Caja::TxtUserPassword, 0, gris),
  };
  EXPECT_EQ(logica.Form_Load().Todo(), esperado);
  EXPECT_EQ(logica.ValorEntregado(Caja::TxtUserId), QString());  // it shows its hint
  EXPECT_EQ(logica.ValorEntregado(Caja::TxtDbName), QStringLiteral("ventas"));
}

// A failure reading the list is reported over the entries read before it, none picked yet.
TEST_F(ListaDeBases, UnFalloAlLeerSeAvisaSobreLasEntradasYaLeidas) {
  EscribirBases(Linea("VENTAS / SRV01", "ventas", "srv01") + "W / T,dos\r\n");
  GuionPrueba guion;
  guion->EsperarMsgBoxQueContiene(QStringLiteral("error 62 en la rutina FormLoad"),
                                  ui::vbAbortRetryIgnore + ui::vbCritical, ui::TituloAplicacion(),
                                  ui::vbIgnore);
  frmAcceso f;
  Testigo testigo([&] {
    return Entradas(f.lstBases).join(u'|') + u'@' + QString::number(f.lstBases->currentRow());
  });
  f.Cargar();
  EXPECT_EQ(testigo.Vistos(), QStringList{QStringLiteral("VENTAS / SRV01@-1")});
  EXPECT_EQ(Entradas(f.lstBases), QStringList({"VENTAS / SRV01", "W / T"}));
  EXPECT_EQ(f.lstBases->currentRow(), 0);
}

class EntregaConServidor : public acceso_apoyo::PruebaAcceso {
 protected:
  void SetUp() override {
    acceso_apoyo::PruebaAcceso::SetUp();
    servidor_ = CrearServidor(QStringLiteral("srv"), {QStringLiteral("ventas")});
    RegistrarDialogoAcceso();
  }
  // The operator accepts a database the server does not have.
  std::function<int(QDialog&)> AceptarUnaBaseQueNoExiste() const {
    return [this](QDialog& d) {
      auto& f = static_cast<frmAcceso&>(d);
      Teclear(f.TxtDbName, QStringLiteral("noexiste"));
      Teclear(f.TxtServidor, servidor_);
      f.bcAceptar->click();
      return 0;
    };
  }
  QString servidor_;
};

TEST_F(EntregaConServidor, AceptarEntregaLasCajasYUnaSugerenciaComoValorVacio) {
  DB_Dll& db = gDB_Dll();
  db.gDBName = QStringLiteral("anterior");
  db.gUsuario = QStringLiteral("ana");

  GuionPrueba guion;
  guion->EsperarModal(kTitulo, [&](QDialog& d) {
    auto& f = static_cast<frmAcceso&>(d);
    // The opener's values are in the boxes, and SQL Server is chosen.
    EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("anterior"));
    EXPECT_EQ(f.TxtUserId->text(), QStringLiteral("ana"));
    EXPECT_EQ(f.TxtServidor->text(), kSugerenciaServidor);
    EXPECT_EQ(f.CboPlataformaDB->currentIndex(), 0);
    f.TxtDbName->selectAll();
    Teclear(f.TxtDbName, QStringLiteral("ventas"));
    Teclear(f.TxtServidor, servidor_);
    f.TxtUserId->clear();
    Enfocar(f.TxtUserId);  // the user box now shows its hint
    EXPECT_EQ(f.TxtUserId->text(), kSugerenciaUsuario);
    f.bcAceptar->click();
    return QDialog::Rejected;  // ignored: the dialog closed itself
  });

  db.OpenServerADODB(true, ado::adUseClient, QStringLiteral("given string"), false, true);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gDBName, QStringLiteral("ventas"));
  EXPECT_EQ(db.gServidor, servidor_);
  EXPECT_EQ(db.gUsuario, QString());  // not "Ingrese el usuario"
  EXPECT_EQ(db.gUserPassWord, QString());
  EXPECT_EQ(db.gProveedor, QStringLiteral("SQLOLEDB"));
  EXPECT_EQ(db.gCnn->State(), ado::adStateOpen);
}

TEST_F(EntregaConServidor, CancelarTerminaElPrograma) {
  GuionPrueba guion;
  guion
      ->EsperarModal(kTitulo,
                     [&](QDialog& d) {
                       static_cast<frmAcceso&>(d).bcCancelar->click();
                       return QDialog::Accepted;
                     })
      .EsperarFin();
  EXPECT_THROW(gDB_Dll().OpenServerADODB(true, ado::adUseClient, {}, true, true),
               ui::ProgramaTerminado);
}

TEST_F(EntregaConServidor, UnaConexionFallidaRespondidaSiMuestraElDialogoOtraVez) {
  GuionPrueba guion;
  guion->EsperarModal(kTitulo, AceptarUnaBaseQueNoExiste())
      .EsperarMsgBoxQueContiene(QStringLiteral(" Estado de Sql: "), ui::vbYesNo + ui::vbCritical,
                                QStringLiteral(" Error de Conexion a Base de Datos"), ui::vbYes)
      .EsperarModal(kTitulo, [&](QDialog& d) {
        auto& f = static_cast<frmAcceso&>(d);
        // Shown again with what was typed, to be corrected.
        EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("noexiste"));
        EXPECT_EQ(f.TxtServidor->text(), servidor_);
        f.TxtDbName->setText(QStringLiteral("ventas"));
        f.bcAceptar->click();
        return 0;
      });

  DB_Dll& db = gDB_Dll();
  db.OpenServerADODB(true, ado::adUseClient, {}, true, true);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gDBName, QStringLiteral("ventas"));
  EXPECT_EQ(db.gCnn->State(), ado::adStateOpen);
}

TEST_F(EntregaConServidor, UnaConexionFallidaRespondidaNoDejaLaConexionSinAbrir) {
  GuionPrueba guion;
  guion->EsperarModal(kTitulo, AceptarUnaBaseQueNoExiste())
      .EsperarMsgBoxQueContiene(QStringLiteral(" Estado de Sql: "), ui::vbYesNo + ui::vbCritical,
                                QStringLiteral(" Error de Conexion a Base de Datos"), ui::vbNo);

  DB_Dll& db = gDB_Dll();
  db.OpenServerADODB(true, ado::adUseClient, {}, true, true);
  EXPECT_FALSE(db.gOpenFlag);
  EXPECT_NE(db.gCnn->State(), ado::adStateOpen);
}

TEST_F(EntregaConServidor, OracleElegidoEnLaListaDePlataformasLlegaAlAbridor) {
  GuionPrueba guion;
  guion->EsperarModal(kTitulo, [&](QDialog& d) {
    auto& f = static_cast<frmAcceso&>(d);
    Teclear(f.TxtDbName, QStringLiteral("ORCL"));
    Teclear(f.TxtServidor, QStringLiteral("srvora"));
    f.CboPlataformaDB->setCurrentIndex(1);
    f.bcAceptar->click();
    return 0;
  });
  DB_Dll& db = gDB_Dll();
  db.OpenServerADODB(true, ado::adUseClient, {}, false, false);
  EXPECT_EQ(db.gServidor, QStringLiteral("#srvora"));
  EXPECT_EQ(db.gProveedor, QStringLiteral("OraOLEDB.Oracle.1"));
}

TEST_F(EntregaConServidor, LaCajaDeCierreNoAceptaNiTerminaElPrograma) {
  GuionPrueba guion;
  guion->EsperarModal(kTitulo, [&](QDialog& d) {
    auto& f = static_cast<frmAcceso&>(d);
    Teclear(f.TxtDbName, QStringLiteral("ventas"));
    Teclear(f.TxtServidor, servidor_);
    EnviarTecla(&f, Qt::Key_Escape);  // Escape does not close it
    EXPECT_TRUE(f.isVisible());
    f.close();
    return 0;
  });
  DB_Dll& db = gDB_Dll();
  db.OpenServerADODB(true, ado::adUseClient, {}, false, true);
  EXPECT_FALSE(db.gOpenFlag);
  EXPECT_EQ(db.gServidor, QString());
}

}  // namespace
