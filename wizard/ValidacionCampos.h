#pragma once
// Validation and storing of one edited box of the wizard: the box names its grid by the control's
// Name and its column by its DataField (both compared without regard to case); the value is
// checked by the column's rules and stored into the definition's line arrays. No widget: the
// window passes what the control holds and acts on the answer (redraw, focus, modes).

#include <QString>
#include <optional>

#include "platform/ado/Ado.h"
#include "wizard/Modelo.h"
#include "wizard/Paginacion.h"

namespace asistente {

// The grids and combos whose boxes are validated here, told apart by the control's Name.
enum class ControlValidado {
  Otro,  // any other control: accepted, nothing stored
  Cabecera,
  Estructura,
  Equivalencias,
  Asignaciones,
  FiltroCombo,  // CmbFltCampos, CmbFltOperadores, CmbFltOperadoresLogicos
};
ControlValidado ControlPorNombre(const QString& nombreControl);

// Texts of the refusals, as the operator reads them.
namespace aviso {
inline const QString kTitulo = QStringLiteral("Aviso al Operador");
inline const QString kNombreInterface = QStringLiteral("Debe informar un Nombre");
inline const QString kNombreRepetido = QStringLiteral("El nombre de este campo ya fue informado");
inline const QString kTipoDato = QStringLiteral("Debe informar el tipo de dato");
inline const QString kLongitud = QStringLiteral("Debe informar la longitud");
inline const QString kLongitudCero = QStringLiteral("La longitud del campo debe ser mayor a Cero");
inline const QString kLongitudMayor =
    QStringLiteral("La longitud del campo no puede ser mayor a 9999");
inline const QString kOperador = QStringLiteral(" Debe informar el operador ");
inline const QString kCampoFiltro = QStringLiteral("Debe Informar el Campo");
}  // namespace aviso

// The box as the window's handler sees it.
struct CajaEditada {
  QString Name;       // the control's Name: "brwtxt", "EquivTxt", "CmbFltCampos"...
  QString DataField;  // the column the box edits
  QString Text;       // what the box holds
  int index = 0;      // index in its control array (the grids only)
};

// What the window redraws after a box was stored.
enum class Redibujo { Nada, Linea, Pagina };

// Outcome of the name box: the window sets its modes and loads or resets from it.
struct ResultadoNombre {
  bool existe = false;        // stored definition: modify mode; else new mode
  bool soloTerminar = false;  // a predefined name that offers only the finishing button
  bool fallo = false;         // the look-up could not be made (the database class told why)
};

struct ResultadoValidacion {
  bool bErrorValidacion = false;
  QString mensaje;  // the refusal's text (shown already when the call asked for it)
  Redibujo redibujo = Redibujo::Nada;
  int linea = 0;  // the line of the box (grids, refused or not), to redraw with Redibujo::Linea
  std::optional<ResultadoNombre> nombre;  // set when the name box was looked up
};

// The three predefined names after which only the finishing button is offered.
bool EsNombreSoloTerminar(const QString& nombre);

// The name box: "" refuses with "Debe informar un Nombre"; otherwise whether the trimmed name is
// stored in V_TA_INTERFACES (through gDB_Dll, into `rsInterface`, created when unset) and whether
// it is one of the three predefined names. A failed lookup answers "not stored", as the database
// class leaves it, and says it failed: during a validation the box is then refused.
ResultadoValidacion ValidarNombreInterface(const QString& texto, ado::RecordsetPtr& rsInterface);

class ValidacionCampos {
 public:
  ValidacionCampos(ArregloLineas<TDetalleCampo>& aDetalle,
                   ArregloLineas<TEquivalencia>& aEquivalencias,
                   ArregloLineas<TAsignacionCampo>& aAsignaciones)
      : aDetalle_(aDetalle), aEquivalencias_(aEquivalencias), aAsignaciones_(aAsignaciones) {}
  explicit ValidacionCampos(DefinicionInterface& d)
      : ValidacionCampos(d.aDetalle, d.aEquivalencias, d.aAsignaciones) {}

  // Checks and stores `caja`. `pagina` is the current page of the box's grid; `validar` shows a
  // refusal's warning ("Aviso al Operador", exclamation, OK); `bValidando` is the window's flag.
  // The header name is looked up through `rsInterface` when given (the window's recordset).
  ResultadoValidacion Campo_Valida(const CajaEditada& caja, int pagina, bool validar,
                                   bool bValidando);

  // True when at least two structure lines carry the name (trimmed, case ignored).
  bool NombreCampo_Repetido(const QString& nombre) const;
  // The first structure line from 1 whose name (trimmed, case ignored) a line before it already
  // carries, in one pass; 0 when no name is repeated. Lines without a name are not looked at.
  static int PrimerNombreRepetido(const ArregloLineas<TDetalleCampo>& aDetalle);

  // Insert on a structure name box: an empty line at the box's line, the lines from there moving
  // down. Nothing happens at the editor's capacity. True when a line was inserted (redraw the
  // page).
  bool InsertarLineaDetalle(int indice, int pagina);

  ado::RecordsetPtr* rsInterface = nullptr;

 private:
  ResultadoValidacion Estructura(const QString& columna, const QString& valor, int linea,
                                 bool bValidando);
  ResultadoValidacion Equivalencia(const QString& columna, const QString& valor, int linea,
                                   bool validar, bool bValidando);
  ResultadoValidacion Asignacion(const QString& columna, const QString& valor, int linea);

  ArregloLineas<TDetalleCampo>& aDetalle_;
  ArregloLineas<TEquivalencia>& aEquivalencias_;
  ArregloLineas<TAsignacionCampo>& aAsignaciones_;
};

// A length is a whole number of one to four digits greater than zero. The refusal's text for
// `valor` (trimmed): "" when it is one, kLongitud when empty, kLongitudMayor for more than four
// digits, kLongitudCero for anything else (zero, a sign, a letter).
QString AvisoLongitud(const QString& valor);
inline bool LongitudValida(const QString& valor) {
  return AvisoLongitud(valor).isEmpty();
}

// An equivalence's operator as stored (its four characters, trimmed) is "=", "<>" or none: the
// refusal's text, "" when it is one of them.
QString AvisoOperadorEquivalencia(const QString& operador);

}  // namespace asistente
