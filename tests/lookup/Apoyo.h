#pragma once
// The lookup tests: every test in a folder of its own (program folder and TEMP there) with a copy
// of the embedded demo database opened as the main connection, and fresh shared objects.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <ostream>

#include "core/ModGlobal.h"
#include "data/BaseDemo.h"
#include "db/DB_Dll.h"
#include "db/DialogoAcceso.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/ado/Ado.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/Programa.h"
#include "tests/support/BaseDemoPrueba.h"
#include "tests/support/CarpetaPrueba.h"
#include "tests/support/ReinicioLookup.h"

namespace apoyo {

class PruebaLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    ReiniciarLookup();
    carpeta_.Usar();
    const QString base = Q(datos::kBasePrincipal) + Q(".sqlite");
    ASSERT_TRUE(QFile::copy(QDir(CarpetaDemo()).filePath(base), carpeta_.filePath(base)));
  }
  void TearDown() override {
    ReiniciarLookup();
    carpeta_.Soltar();
  }

  QString Carpeta() const { return carpeta_.path(); }
  QString Ruta(const char* nombre) const { return carpeta_.filePath(Q(nombre)); }

  // The main connection on the demo database, as start-up leaves it.
  DB_Dll& AbrirDemo() { return AbrirDemoPrincipal(carpeta_.path()); }
  void Ejecutar(std::initializer_list<QString> sentencias) {
    for (const QString& s : sentencias) gDB_Dll().gCnn->Execute(s);
  }
  void Ajuste(const char* clave, const QString& valor) {
    Ejecutar({Q("DELETE FROM TA_CONFIGURACION WHERE CLAVE = '") + Q(clave) + Q("'"),
              Q("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('") + Q(clave) + Q("', '") +
                  valor + Q("')")});
  }

  static void Escribir(const QString& ruta, const QByteArray& bytes) {
    CarpetaPrueba::Escribir(ruta, bytes);
  }
  static QByteArray Contenido(const QString& ruta) { return CarpetaPrueba::Contenido(ruta); }

 private:
  CarpetaPrueba carpeta_;
};

// Sizes that do not depend on the machine's fonts and screen: an "X" is 100 twips, the screen
// 15360 twips wide.
inline void MedidasFijas(lookup::ListaConsulta& l) {
  l.MedirLetras = [](int letras) { return 100.0 * letras; };
  l.AnchoPantalla = [] { return 15360.0; };
}

// The texts of a list, row by row, cells joined by "|".
inline QStringList Filas(const lookup::ModeloConsulta& m) {
  QStringList filas;
  for (int f = 0; f < m.Filas(); ++f) {
    QStringList celdas;
    for (int c = 0; c < m.CeldasPorFila(); ++c) celdas << m.Texto(f, c);
    filas << celdas.join(u'|');
  }
  return filas;
}

}  // namespace apoyo
