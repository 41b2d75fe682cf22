#pragma once
// The lookup service: the one way for any part of the program to have the operator pick one or
// several rows of a table, a view or a statement. A caller sets a few variables of gCons3(),
// calls ConsultaSearch (or a picker), and reads ValorDevuelto or Valores back from the same
// object; the service shows one modal dialog and resets itself for the next call.
//
//   gCons3().CampoDevuelto = "nombre";
//   ColeccionPtr ninguna;
//   QString campo, where;
//   gCons3().ConsultaSearch("SELECT NOMBRE FROM V_TA_INTERFACES GROUP BY NOMBRE", ninguna, "",
//                           campo, where, "", false, "");
//   const QString nombre = gCons3().ValorDevuelto.ToString();  // "" when cancelled

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

#include "lookup/DialogoArbol.h"
#include "lookup/ListaConsulta.h"
#include "platform/vb/Variant.h"

namespace lookup {

class Lib_ClsCons3 {
 public:
  // Reads the settings once (stock colours, LIKE search) and takes what start-up handed over.
  Lib_ClsCons3();
  ~Lib_ClsCons3();
  Lib_ClsCons3(const Lib_ClsCons3&) = delete;
  Lib_ClsCons3& operator=(const Lib_ClsCons3&) = delete;

  // Public variables, in the class's declared order.
  vb::Variant StkNivel1;
  vb::Variant StkNivel2;
  vb::Variant StkNivel3;
  vb::Variant StkNivel4;
  QString MuestraStock;
  ColeccionPtr CmpsDevueltos;
  ColeccionPtr Valores;       // out: one value per checked row or requested column; none on cancel
  ColeccionPtr Cantidades;    // out: the list dialog's quantity collection
  bool Checks = false;        // in: the next lookup offers check boxes; reset after it
  vb::Variant ValorDevuelto;  // out: "" after a cancel, Empty when accepted with no row
  QString gConnString;
  QString gRutaMascaraConsultas;
  bool gUsarMascarasConsultas = false;
  bool UsaCantidades = false;
  QString CampoDevuelto;  // in: header of the column returned; reset after each lookup

  // Option pickers. `Opc` holds one option per element; a first element that is itself a list
  // (QStringList or QVariantList) is the list of options.
  // Each option's first character "1" checks its row; the rest is shown. The choice comes back
  // in Valores; the result is always "".
  QString CheckOpciones(const QString& Titulo, const ColeccionPtr& CmpsDevueltos,
                        const QVariantList& Opc);
  // The chosen option's text; "" when cancelled or nothing was selected.
  QString MenuOpciones(const QString& Titulo, const QVariantList& Opc);
  // `Sql`: a SELECT, or a table or view name (listed through its query mask or its own
  // columns). `CampoBusqueda` and `Where` are filled in and rewritten as the statement is built;
  // the caller's `CmpsDevueltos` is emptied and set to none afterwards.
  void ConsultaSearch(QString Sql, ColeccionPtr& CmpsDevueltos, const QString& Clave,
                      QString& CampoBusqueda, QString& Where, const QString& SentenciaOpcional,
                      bool TreeView, const QString& ValoresDefault);
  // The chosen line of a text file; "" when cancelled or the file does not exist.
  QString ConsultaDesdeArchivo(const QString& Titulo, const QString& QueArchivo,
                               const QString& Separador);

 private:
  enum class Eleccion { Marcas, Menu, Archivo };
  QString Elegir(Eleccion modo, const QString& Titulo, const QStringList& filas);
  QString SentenciaPorMascara(const QString& Sql, QString& CampoBusqueda, const QString& Where,
                              long tope, bool& encontrada, bool& sinColumna);
  QString SentenciaPorColumnas(const QString& Sql, QString& CampoBusqueda, const QString& Where,
                               const QString& SentenciaOpcional, long tope);

  bool mUsaConsultaLike = false;
};

// The shared service, created on first use.
Lib_ClsCons3& gCons3();
// Tests: the next use creates a fresh service (which reads the settings again).
void ReiniciarCons3();

}  // namespace lookup
