#pragma once
// The tree dialog's tests: the demo database opened as the main connection, a tree dialog's
// logic to drive (in its window, for the keys that draw before they reload), and ways to read its
// nodes by key.

#include <gtest/gtest.h>

#include <QStringList>

#include "lookup/ArbolConsulta.h"
#include "lookup/Lib_FrmCons3Tree.h"
#include "platform/ui/Dimensiones.h"
#include "platform/vb/Error.h"
#include "tests/lookup/Apoyo.h"

namespace arbol_apoyo {

using apoyo::Q;

class PruebaArbol : public apoyo::PruebaLookup {
 protected:
  void SetUp() override {
    apoyo::PruebaLookup::SetUp();
    AbrirDemo();
    // A user without confidentiality rights, unless a test says otherwise.
    gDB_Dll().gEsAdmin = false;
  }

  // Loads the tree of `sql` as the service leaves the dialog before showing it.
  void Cargar(const QString& sql, const char* campo = "", bool marcas = false) {
    arbol_.Sql = sql;
    arbol_.CampoDevuelto = Q(campo);
    arbol_.CheckBoxes = marcas;
    arbol_.Form_Load();
  }

  lookup::ArbolConsulta& Arbol() { return frm_.Arbol(); }
  lookup::Lib_FrmCons3Tree& Ventana() { return frm_; }
  const lookup::ArbolCodigos& Nodos() const { return arbol_.Nodos(); }

  // The node of a key; fails the test when there is none.
  int Nodo(const char* clave) const {
    const int n = Nodos().Buscar(Q(clave));
    EXPECT_GE(n, 0) << "no node " << clave;
    return n;
  }
  // The parent's key, "" for the root.
  QString Padre(const char* clave) const {
    const int n = Nodo(clave);
    if (n < 0) return Q("?");
    const int p = Nodos().Item(n).Padre;
    return p < 0 ? QString() : Nodos().Key(p);
  }
  QStringList Claves() const {
    QStringList claves;
    for (int n = 0; n < Nodos().Count(); ++n) claves << Nodos().Key(n);
    return claves;
  }
  QStringList Marcadas() const {
    QStringList claves;
    for (int n = 0; n < Nodos().Count(); ++n)
      if (Nodos().Item(n).Checked) claves << Nodos().Key(n);
    return claves;
  }
  // The operator's click on a node's check box.
  void MarcarConClick(const char* clave, bool marca) {
    lookup::ArbolModelo& m = arbol_.Modelo();
    ASSERT_TRUE(m.setData(m.IndiceDe(Nodo(clave)), marca ? Qt::Checked : Qt::Unchecked,
                          Qt::CheckStateRole));
  }
  long Contar(const QString& sql) {
    return static_cast<long>(gDB_Dll().gCnn->Execute(sql)->Fields(0).Value().ToDouble());
  }

  // The title of the core's error report for a routine.
  static QString TituloError(const char* rutina) {
    return vb::NombrePrograma() + Q(" - ") + Q(rutina) + Q(" Aviso al operador!!! - 2 ");
  }

 private:
  lookup::Lib_FrmCons3Tree frm_;
  lookup::ArbolConsulta& arbol_ = frm_.Arbol();
};

}  // namespace arbol_apoyo
