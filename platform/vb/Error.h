#pragma once
// The runtime error object: a failure carries a number, a description and a source, and the
// last one raised stays readable through Err() until cleared.

#include <QString>
#include <cstdint>
#include <exception>
#include <string>

namespace vb {

// Error numbers the system raises or decides on.
namespace err {
// An HRESULT as the runtime's 32-bit Long holds it: &H80004005 is negative.
constexpr long Hr(std::uint32_t v) { return static_cast<std::int32_t>(v); }

inline constexpr long ArgumentoNoValido = 5;
inline constexpr long Desbordamiento = 6;
inline constexpr long SubindiceFueraDeIntervalo = 9;
inline constexpr long DivisionPorCero = 11;
inline constexpr long TiposNoCoinciden = 13;
inline constexpr long NumeroArchivoIncorrecto = 52;
inline constexpr long ArchivoNoEncontrado = 53;
inline constexpr long ArchivoYaAbierto = 55;
inline constexpr long ErrorEntradaSalida = 57;
inline constexpr long AccesoDenegado = 70;
inline constexpr long ErrorAccesoRuta = 75;
inline constexpr long RutaNoEncontrada = 76;
inline constexpr long ObjetoNoEstablecido = 91;
inline constexpr long UsoNoValidoDeNull = 94;
// ADO
inline constexpr long AdoSinRegistroActual = 3021;
inline constexpr long AdoNoEncontradoEnColeccion = 3265;
inline constexpr long AdoOperacionNoPermitida = 3219;
inline constexpr long AdoObjetoCerrado = 3704;
inline constexpr long AdoObjetoAbierto = 3705;
inline constexpr long AdoConexionNoValida = 3709;
inline constexpr long AdoFalloProveedor = vb::err::Hr(0x80004005);
inline constexpr long AdoErrorSintaxis = vb::err::Hr(0x80040E14);
inline constexpr long AdoObjetoNoExiste = vb::err::Hr(0x80040E37);
inline constexpr long AdoViolacionIntegridad = vb::err::Hr(0x80040E2F);
inline constexpr long AdoTiempoAgotado = vb::err::Hr(0x80040E31);
}  // namespace err

// The standard Spanish message of a runtime or ADO error number ("" when it has none).
QString MensajeEstandar(long numero);

// What a handler receives: thrown by Raise, caught by the step runner.
class Error : public std::exception {
 public:
  Error(long numero, QString descripcion, QString origen);
  long Number() const { return numero_; }
  const QString& Description() const { return descripcion_; }
  const QString& Source() const { return origen_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  long numero_;
  QString descripcion_;
  QString origen_;
  std::string what_;
};

// The runtime's Err object: the last error raised, until Clear.
class ErrObject {
 public:
  long Number = 0;
  QString Description;
  QString Source;
  void Clear();
  void Establecer(const Error& e);
};
ErrObject& Err();

// Raises error `numero`: fills Err() and throws vb::Error. An empty description takes the
// standard message of the number; an empty source takes the program's name.
[[noreturn]] void Raise(long numero, const QString& origen = {}, const QString& descripcion = {});

// The program's name as error sources and message titles show it (the title of the application).
const QString& NombrePrograma();
void EstablecerNombrePrograma(const QString& nombre);

}  // namespace vb
