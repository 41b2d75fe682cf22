#pragma once
// The wizard's tests: every test in a folder of its own (program folder and TEMP there) with a
// copy of the demo database open as the main connection, fresh shared objects, and the scripted
// operator bound.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <ostream>

#include "core/ModGlobal.h"
#include "data/BaseDemo.h"
#include "db/DB_Dll.h"
#include "db/DialogoAcceso.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "lookup/ModeloConsulta.h"
#include "platform/ado/Ado.h"
#include "platform/tarnelo/Tarnelo.h"
#include "tests/support/BaseDemoPrueba.h"
#include "tests/support/CarpetaPrueba.h"
#include "tests/support/GuionPrueba.h"
#include "tests/support/ReinicioWizard.h"
#include "wizard/CasillasLineas.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/ReporteInterface.h"

namespace apoyo {

// The rows of a recordset, columns joined by "|", Null shown as "<null>".
inline QStringList FilasTexto(const ado::RecordsetPtr& rs) {
  QStringList filas;
  for (; rs->State() == ado::adStateOpen && !rs->EOF(); rs->MoveNext()) {
    QStringList celdas;
    for (int i = 0; i < rs->GetFields().Count(); ++i) {
      const vb::Variant v = rs->Fields(i).Value();
      celdas << (v.IsNull() ? Q("<null>") : v.ToString());
    }
    filas << celdas.join(u'|');
  }
  return filas;
}

// Opens a list's drop-down with the mouse.
inline void AbrirConRaton(QComboBox* lista) {
  QTest::mouseClick(lista, Qt::LeftButton, {}, QPoint(lista->width() - 5, lista->height() / 2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return lista->view()->isVisible(); }));
}

// Opens a list's drop-down with the mouse and clicks item `i` of it.
inline void ElegirConRaton(QComboBox* lista, int i) {
  AbrirConRaton(lista);
  if (::testing::Test::HasFatalFailure()) return;
  QAbstractItemView* vista = lista->view();
  // A release right after the drop-down opened is taken as the end of the opening click.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QPoint centro = vista->visualRect(lista->model()->index(i, 0)).center();
  QTest::mouseMove(vista->viewport(), centro);
  QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, centro);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !vista->isVisible(); }));
}

// The first column of the rows a list dialog shows.
inline QStringList FilasLista(lookup::Lib_FrmCons3& frm) {
  QStringList filas;
  const lookup::ModeloConsulta& m = frm.Lista().Modelo();
  for (int f = 0; f < m.Filas(); ++f) filas << m.Texto(f, 0);
  return filas;
}

// The lines of the editor of step `paso` (1, 3 or 4) that hold anything, "n:text|text|..." as
// its boxes show them.
inline QStringList Escritas(const asistente::FrmTA_Interfaces& w, int paso) {
  QStringList l;
  const auto de = [&l](const auto& lineas) {
    for (int r = 1; r <= asistente::UBound(lineas); ++r) {
      QStringList textos;
      for (const asistente::VistaCasilla& c : asistente::VistaDeLinea(lineas, r)) textos << c.texto;
      if (!textos.join(QString()).trimmed().isEmpty())
        l << QString::number(r) + u':' + textos.join(u'|');
    }
  };
  if (paso == 1) de(w.aDetalle);
  if (paso == 3) de(w.aEquivalencias);
  if (paso == 4) de(w.aAsignaciones);
  return l;
}

// The stored rows of every definition in the demo database of `carpeta`, all five tables, one row
// a line without the identity keys; on a connection of the caller's own, so that a test that broke
// the main one still reads them.
inline QStringList FilasGuardadas(const QString& carpeta) {
  ado::ConnectionPtr c = ado::Connection::Crear();
  c->Open(datos::CadenaConexionDemo(carpeta, Q(datos::kBasePrincipal)));
  QStringList t;
  for (const char* sql :
       {"SELECT NOMBRE, TIPO_ARCHIVO, SEPARADOR, NOMBRE_ARCHIVO, CALIFICADOR, CAST(EXPORTA AS "
        "int), TABLAS_QUE_ACTUALIZA, SQLAvanzado FROM V_TA_INTERFACES ORDER BY NOMBRE",
        "SELECT INTERFACE, Nombre_Campo, Tipo_Dato, LONGITUD, Formato, Secuencia FROM "
        "V_TA_INTERFACES_DETALLE ORDER BY INTERFACE, Secuencia",
        "SELECT INTERFACE, Campo_Origen, Nuevo_Valor, Campo, Operador, Valor, Secuencia FROM "
        "V_TA_INTERFACES_EQUIVALENCIA ORDER BY INTERFACE, Secuencia",
        "SELECT INTERFACE, Campo_Origen, Campo_Tabla, Tabla_Origen, Campo, Operador, Valor, "
        "Secuencia FROM V_TA_INTERFACES_ASIGNACIONCAMPOS ORDER BY INTERFACE, Secuencia",
        "SELECT Nombre_INTERFACE, Campo, Operador, Valor, Operador_Logico FROM "
        "V_TA_INTERFACES_FILTROS ORDER BY Nombre_INTERFACE, ID"}) {
    t << FilasTexto(c->Execute(Q(sql)));
  }
  return t;
}

class PruebaWizard : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    ReiniciarWizard();
    carpeta_.Usar();
    for (const char* b : {datos::kBasePrincipal, "QV_ESTADISTICAS"}) {
      const QString base = Q(b) + Q(".sqlite");
      ASSERT_TRUE(QFile::copy(QDir(CarpetaDemo()).filePath(base), carpeta_.filePath(base)));
    }
    ModGlobal::EstablecerNombreEjecutable(Q("asistente_interfaces"));
    // No prompt may wait for a person: one that a test does not expect fails it.
    guion_ = std::make_unique<GuionPrueba>();
    // A report is never handed to the desktop: the tests read which files would have opened.
    asistente::EstablecerAbridorReportes([this](const QString& ruta) {
      abiertos << ruta;
      return true;
    });
    AbrirDemo();
  }
  void TearDown() override {
    v.reset();
    guion_.reset();
    ReiniciarWizard();
    carpeta_.Soltar();
  }

  // The main connection on the demo database, as the tagged start-up leaves it.
  DB_Dll& AbrirDemo() { return AbrirDemoPrincipal(carpeta_.path()); }
  void Ejecutar(std::initializer_list<QString> sentencias) {
    for (const QString& s : sentencias) gDB_Dll().gCnn->Execute(s);
  }
  QStringList Filas(const QString& sql) {
    const ado::RecordsetPtr rs = gDB_Dll().gCnn->Execute(sql);
    QStringList filas;
    for (; !rs->EOF(); rs->MoveNext()) {
      QStringList valores;
      for (int i = 0; i < rs->GetFields().Count(); ++i) {
        const vb::Variant valor = rs->Fields(i).Value();
        valores << (valor.IsNull() ? QString() : valor.ToString());
      }
      filas << valores.join(u'|');
    }
    return filas;
  }

  // The stored rows of every definition (FilasGuardadas).
  QStringList Guardadas() const { return FilasGuardadas(carpeta_.path()); }
  // The rows of one definition, one a line (as text gtest shows).
  std::string De(const QString& nombre) const {
    QStringList r;
    for (const QString& f : Guardadas())
      if (f.startsWith(nombre + u'|')) r << f;
    return r.join(u'\n').toStdString();
  }

  // The window started as the program starts it.
  asistente::FrmTA_Interfaces& Cargar() {
    v = std::make_unique<asistente::FrmTA_Interfaces>();
    v->Form_Load();
    return *v;
  }

  std::unique_ptr<asistente::FrmTA_Interfaces> v;
  QStringList abiertos;  // the reports the program asked the desktop to open

 private:
  CarpetaPrueba carpeta_;
  std::unique_ptr<GuionPrueba> guion_;
};

}  // namespace apoyo
