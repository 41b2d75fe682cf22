#pragma once
// Validation and storing of one edited box of the wizard: a box of a line editor (named by its
// editor, column and line), the header's name box or a filter combo. The value is checked by the
// column's rules and stored into the definition's line arrays. No widget and no message: the
// window passes what the control holds, shows the refusal the answer carries and acts on the
// rest (redraw, focus, modes).

#include <QString>
#include <functional>
#include <optional>

#include "platform/ado/Ado.h"
#include "wizard/CasillasLineas.h"
#include "wizard/Modelo.h"

namespace asistente {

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
  QString mensaje;  // the refusal's text, for the caller to show ("Aviso al Operador")
  Redibujo redibujo = Redibujo::Nada;
  int linea = 0;  // the line of the box (grids, refused or not), to redraw with Redibujo::Linea
  std::optional<ResultadoNombre> nombre;  // set when the name box was looked up
};

// The three predefined names after which only the finishing button is offered.
bool EsNombreSoloTerminar(const QString& nombre);

// Whether the name reaches a stored definition, its header row read into `rs`: the caller's
// AlmacenInterfaces::BuscarNombre, on the caller's connection. Nothing when the lookup failed.
using BuscaNombreGuardado =
    std::function<std::optional<bool>(const QString& nombre, const ado::RecordsetPtr& rs)>;

// The name box: its text becomes a name by the one rule of every road (NombreInterface: control
// characters out, blanks trimmed). "" refuses with "Debe informar un Nombre"; otherwise whether
// the name reaches a stored definition (through `buscar`, into `rsInterface`, created when unset)
// and whether it is one of the three predefined names. A failed lookup answers "not stored", as the
// database class leaves it, and says it failed: during a validation the box is then refused.
ResultadoValidacion ValidarNombreInterface(const QString& texto, ado::RecordsetPtr& rsInterface,
                                           const BuscaNombreGuardado& buscar);

// Whether the definition's file is fixed-width (else delimited), asked each time a length is
// judged: the file type may change between two boxes.
using AnchoFijoDelArchivo = std::function<bool()>;

class ValidacionCampos {
 public:
  // `buscar` answers the name box's lookup on the caller's connection; `anchoFijo` the file type
  // the length rule judges by.
  ValidacionCampos(ArregloLineas<TDetalleCampo>& aDetalle,
                   ArregloLineas<TEquivalencia>& aEquivalencias,
                   ArregloLineas<TAsignacionCampo>& aAsignaciones, BuscaNombreGuardado buscar,
                   AnchoFijoDelArchivo anchoFijo)
      : aDetalle_(aDetalle),
        aEquivalencias_(aEquivalencias),
        aAsignaciones_(aAsignaciones),
        buscar_(std::move(buscar)),
        anchoFijo_(std::move(anchoFijo)) {}

  // Checks `valor` (trimmed) for the box `casilla` and stores it into its line, which the arrays
  // grow to first. `validar` says the operator's key (or a save) validates the box and will see
  // the refusal: only then does an emptied equivalence origin take its line out. `bValidando` is
  // the window's flag of a whole validation before a save.
  ResultadoValidacion Campo_Valida(const CasillaLinea& casilla, const QString& valor, bool validar,
                                   bool bValidando);
  // The header's name box, looked up into the caller's recordset `rs` (created when unset).
  ResultadoValidacion NombreInterface(const QString& texto, bool bValidando, ado::RecordsetPtr& rs);
  // A filter grid combo (field, operator, logical operator): empty is refused outside a whole
  // validation.
  static ResultadoValidacion ComboFiltro(const QString& texto, bool bValidando);

  // True when at least two structure lines carry the name (trimmed, case ignored). A name the
  // blank test calls empty (CampoFijo::EnBlanco) is none and repeats nothing.
  bool NombreCampo_Repetido(const QString& nombre) const;
  // The first structure line from 1 whose name (trimmed, case ignored) a line before it already
  // carries, in one pass; 0 when no name is repeated. Lines without a name are not looked at.
  static int PrimerNombreRepetido(const ArregloLineas<TDetalleCampo>& aDetalle);

  // Insert on a structure name box: an empty line at `linea`, the lines from there moving down.
  // Nothing happens at the editor's capacity. True when a line was inserted (redraw the page).
  bool InsertarLineaDetalle(int linea);

 private:
  ResultadoValidacion Guardar(ColumnaEstructura columna, const QString& valor, int linea,
                              bool validar, bool bValidando);
  ResultadoValidacion Guardar(ColumnaEquivalencia columna, const QString& valor, int linea,
                              bool validar, bool bValidando);
  ResultadoValidacion Guardar(ColumnaAsignacion columna, const QString& valor, int linea,
                              bool validar, bool bValidando);

  ArregloLineas<TDetalleCampo>& aDetalle_;
  ArregloLineas<TEquivalencia>& aEquivalencias_;
  ArregloLineas<TAsignacionCampo>& aAsignaciones_;
  BuscaNombreGuardado buscar_;
  AnchoFijoDelArchivo anchoFijo_;
};

// The rule a line editor's box applies to a value of its column before it takes it, on Enter as
// when it is left, and the whole check before a save to every column of every saved line: the
// refusal's text for `valor` (trimmed), "" when the box takes it. Only these decide that a value
// is refused; whether a name repeats another line's is NombreCampo_Repetido's.
// Structure: an empty type is refused (kTipoDato); in a fixed-width file (`anchoFijo`) a length
// is a whole number of one to four digits greater than zero: kLongitud when empty,
// kLongitudMayor for more than four digits, kLongitudCero for anything else (zero, a sign, a
// letter). A delimited file uses no lengths: any length its stored column holds (four characters
// at most, none included) is taken as it is; a longer one is judged as in a fixed-width file.
// Equivalences: the operator, judged as stored (its first four characters, trimmed), is "=", "<>"
// or none, else kOperador. The assignment editor refuses nothing: it offers its operators in a
// list (an operator outside it, from a stored row, is refused by the check before a save alone).
QString AvisoDeColumna(ColumnaEstructura columna, const QString& valor, bool anchoFijo);
QString AvisoDeColumna(ColumnaEquivalencia columna, const QString& valor);
QString AvisoDeColumna(ColumnaAsignacion columna, const QString& valor);

}  // namespace asistente
