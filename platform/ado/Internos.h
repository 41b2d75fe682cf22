#pragma once
// What the objects of Ado.h hold, shared by the files that implement them.

#include <QString>
#include <optional>
#include <type_traits>

#include "platform/ado/Ado.h"
#include "platform/ado/CadenaConexion.h"
#include "platform/ado/Fallos.h"
#include "platform/ado/Motor.h"
#include "platform/vb/Error.h"

namespace ado {

inline const QString kConexion = QStringLiteral("ADODB.Connection");
inline const QString kRecordset = QStringLiteral("ADODB.Recordset");
inline const QString kCampos = QStringLiteral("ADODB.Fields");
inline const QString kErrores = QStringLiteral("ADODB.Errors");
inline const QString kCatalogo = QStringLiteral("ADOX.Catalog");

[[noreturn]] inline void ErrorAdo(long numero, const QString& origen) {
  vb::Raise(numero, origen);
}

inline bool Igual(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Connection::Impl {
  Connection* self = nullptr;
  QString cadena;
  long cursorLocation = adUseServer;
  long commandTimeout = 30;
  long connectionTimeout = 15;
  long aislamiento = adXactReadCommitted;
  QString baseDefecto;
  std::unique_ptr<Motor> motor;
  bool abierto = false;
  ado::Errors errores;
  long nivel = 0;  // transactions begun through BeginTrans
  GuionFallosPtr guion = GuionGlobal();
  std::vector<QString> secretos;  // the password of the last open: never shown in a text

  QString Limpiar(QString texto) const {
    texto = OcultarClave(texto);
    for (const QString& s : secretos)
      if (s.size() >= 3) texto.replace(s, QStringLiteral("****"));
    return texto;
  }

  [[noreturn]] void ErrorProveedor(const FalloMotor& f) {
    std::vector<Error> entradas = f.entradas;
    for (Error& e : entradas) e.Description = Limpiar(e.Description);
    if (entradas.empty())
      entradas.push_back(Error{f.numero, 0, QStringLiteral("HY000"),
                               Limpiar(QString::fromStdString(f.what())), kConexion});
    errores.Establecer(entradas);
    vb::Raise(f.numero, entradas.front().Source.isEmpty() ? kConexion : entradas.front().Source,
              entradas.front().Description);
  }

  [[noreturn]] void Disparar(const FalloGuionado& f) {
    if (f.cierraEnlace && motor) motor->Cerrar();
    if (!f.deProveedor) {
      if (f.descripcion.isEmpty()) ErrorAdo(f.numero, kConexion);
      vb::Raise(f.numero, kConexion, f.descripcion);
    }
    ErrorProveedor(FalloMotor(f.numero, {Error{f.numero, f.nativo, f.sqlState, f.descripcion,
                                               QStringLiteral("Guion de fallos")}}));
  }

  // A connection whose engine went away answers every call as a lost link until it is opened again.
  void ComprobarEnlace() {
    if (motor && motor->Abierto()) return;
    ErrorProveedor(FalloMotor(
        vb::err::AdoFalloProveedor,
        {Error{vb::err::AdoFalloProveedor, 11, QStringLiteral("08S01"),
               QStringLiteral("[DBNETLIB][ConnectionRead (recv()).]General network error. "
                              "Check your network documentation."),
               kConexion}}));
  }

  // Runs one call of the engine under the test script, turning its failure into ADO's error.
  template <typename F>
  // Calls that are no operation of a test script (setting a property) pass no operation.
  auto Llamar(std::optional<Operacion> op, F&& f) -> decltype(f()) {
    std::optional<FalloGuionado> fallo = guion && op ? guion->Consultar(*op) : std::nullopt;
    if (fallo && !fallo->tras) Disparar(*fallo);
    if (op != Operacion::Abrir) ComprobarEnlace();
    try {
      if constexpr (std::is_void_v<decltype(f())>) {
        f();
        if (fallo) Disparar(*fallo);
      } else {
        auto r = f();
        if (fallo) Disparar(*fallo);
        return r;
      }
    } catch (const FalloMotor& e) {
      ErrorProveedor(e);
    }
  }

  void ExigirAbierta() const {
    if (!abierto) ErrorAdo(vb::err::AdoConexionNoValida, kConexion);
  }
};

struct Recordset::Impl {
  Recordset* self = nullptr;
  bool abierto = false;
  QString fuente;
  ConnectionPtr conexion;
  long cursorType = adOpenForwardOnly;
  long lockType = adLockReadOnly;
  std::vector<Columna> columnas;
  ValoresCompactos valores;
  std::size_t filas = 0;
  long pos = 0;  // the current row; -1 before the first, filas after the last
  // Editing: the new or changed values until Update.
  long editMode = 0;
  std::vector<Variant> pendiente;
  std::vector<bool> asignado;
  long posAntes = 0;
  QString tabla;  // the table an edit writes to; "" when the recordset cannot be updated
  ado::Fields campos;
  // Opened on a bare table name: the table's rows are read at the first call that needs them
  // (until then `valores` holds only the rows appended since the open), so a recordset opened to
  // append rows reads none.
  bool diferido = false;
  QString sentenciaDiferida;

  void Cargar(Resultado r, const QString& origen, ConnectionPtr c, long cursor, long lock);
  void Liberar();
  // Reads the table's rows when they were left for later.
  void Traer();
  // Whether the current row is one this recordset appended while its table was left unread.
  bool EnAgregada() const { return pos >= 0 && pos < static_cast<long>(filas); }
  bool EnBOF() const { return filas == 0 || pos < 0; }
  bool EnEOF() const { return filas == 0 || pos >= static_cast<long>(filas); }
  void ExigirAbierto() const {
    if (!abierto) ErrorAdo(vb::err::AdoObjetoCerrado, kRecordset);
  }
  Variant Valor(int columna);
  void Asignar(int columna, const Variant& v);
};

}  // namespace ado
