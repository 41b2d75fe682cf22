#pragma once
// The core's tests: a fresh module and fresh shared objects for every test, the program folder
// and TEMP in the test's own folder, and small embedded databases built there.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

#include "core/ModGlobal.h"
#include "db/DB_Dll.h"
#include "db/DialogoAcceso.h"
#include "db/SentenciasDB.h"
#include "platform/ado/Ado.h"
#include "platform/ado/MotorSqlite.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/OperadorGuion.h"
#include "platform/vb/Programa.h"
#include "tests/support/CarpetaPrueba.h"
#include "tests/support/ReinicioCore.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace apoyo {

inline QString Q(const char* s) {
  return QString::fromUtf8(s);
}

class PruebaCore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    ReiniciarCore();
    carpeta_.Usar();
    ModGlobal::EstablecerNombreEjecutable(Q("asistente_interfaces"));
  }
  void TearDown() override {
    ReiniciarCore();
    carpeta_.Soltar();
  }

  QString Carpeta() const { return carpeta_.path(); }
  QString Ruta(const char* nombre) const { return carpeta_.filePath(Q(nombre)); }
  QString Temp() const { return carpeta_.Temp(); }
  QString RegistroErrores() const { return Temp() + Q("/QVERR.LOG"); }

  static void Escribir(const QString& ruta, const QByteArray& bytes) {
    CarpetaPrueba::Escribir(ruta, bytes);
  }
  static QByteArray Contenido(const QString& ruta) { return CarpetaPrueba::Contenido(ruta); }

  // ---- Embedded databases in the test's folder ----

  QString Cadena(const char* base) const {
    return db::CadenaSqlServer(Q("SQLOLEDB"), carpeta_.path(), Q(base), Q("u"), Q("p"), {});
  }
  void CrearBase(const char* base, std::initializer_list<const char*> sentencias) {
    ado::CrearBaseEmbebida(carpeta_.filePath(Q(base) + Q(".sqlite")));
    Ejecutar(base, sentencias);
  }
  void Ejecutar(const char* base, std::initializer_list<const char*> sentencias) {
    const ado::ConnectionPtr c = ado::Connection::Crear();
    c->Open(Cadena(base));
    for (const char* s : sentencias) c->Execute(Q(s));
    c->Close();
  }
  // Every row of a query on a connection of its own, each row's values as text joined by "|".
  QStringList Filas(const char* base, const QString& sql) {
    const ado::ConnectionPtr c = ado::Connection::Crear();
    c->Open(Cadena(base));
    const ado::RecordsetPtr rs = c->Execute(sql);
    QStringList filas;
    for (; !rs->EOF(); rs->MoveNext()) {
      QStringList valores;
      for (int i = 0; i < rs->GetFields().Count(); ++i) {
        const vb::Variant v = rs->Fields(i).Value();
        valores << (v.IsNull() ? Q("<null>") : v.ToString());
      }
      filas << valores.join(u'|');
    }
    rs->Close();
    c->Close();
    return filas;
  }

  // The main instance opened on `base` as `usuario`.
  DB_Dll& AbrirPrincipal(const char* base, const char* usuario = "ana") {
    DB_Dll& d = gDB_Dll();
    d.gServidor = carpeta_.path();
    d.gDBName = Q(base);
    d.gUsuario = Q(usuario);
    d.gUserPassWord = Q("clave");
    d.OpenServerADODB(false, ado::adUseClient, {}, false, false);
    return d;
  }
  DB_Dll& AbrirEstadisticas(const char* base = "QV_ESTADISTICAS") {
    DB_Dll& d = gDB_DllEstadisticas();
    d.gServidor = carpeta_.path();
    d.gDBName = Q(base);
    d.gUsuario = Q("QV_ESTADISTICAS");
    d.OpenServerADODB(false, ado::adUseClient, {}, false, false);
    return d;
  }

 private:
  CarpetaPrueba carpeta_;
};

// The settings table as the suite declares it, on either database.
inline constexpr const char* kTablaConfiguracion =
    "CREATE TABLE TA_CONFIGURACION (CLAVE varchar(60) NOT NULL PRIMARY KEY, VALOR varchar(255) "
    "NULL, ValorAux varchar(255) NOT NULL DEFAULT (''), Grupo varchar(50) NULL, PoliticaNegocio "
    "bit NOT NULL DEFAULT (0))";

}  // namespace apoyo

namespace apoyo {

// An operator that writes down every message box and answers it through `responder`; for tests
// where the database layer's own dialogs come with texts the test does not fix.
class OperadorAnotador : public ui::OperadorGuion {
 public:
  struct Caja {
    QString texto;
    int botones;
    QString titulo;
  };
  std::function<int(const Caja&)> responder = [](const Caja&) { return ui::vbOK; };
  std::vector<Caja> cajas;
  // Called whenever the program lets waiting events through.
  std::function<void()> alEsperar = [] {};

  int MsgBox(const QString& texto, int botones, const QString& titulo) override {
    cajas.push_back({texto, botones, titulo});
    return responder(cajas.back());
  }
  void DoEvents() override { alEsperar(); }
};

// Binds an OperadorAnotador for one scope.
class AnotadorPrueba {
 public:
  AnotadorPrueba()
      : o_(std::make_shared<OperadorAnotador>()), anterior_(ui::EstablecerOperador(o_)) {}
  ~AnotadorPrueba() { ui::EstablecerOperador(anterior_); }
  OperadorAnotador* operator->() const { return o_.get(); }

 private:
  std::shared_ptr<OperadorAnotador> o_;
  std::shared_ptr<ui::Operador> anterior_;
};

}  // namespace apoyo
