/*
 * Looks up the fixed Spanish text for an error number. It covers the runtime's own errors, the
 * entries from 3001 up, and a few large codes built with err::Hr. The table is a function-local
 * static, so it is built once, on the first call, and shared by every later call; the language
 * makes that first build safe across threads. A number with no entry gives an empty, null QString
 * rather than a generic text, so the caller can tell that no standard message exists.
 */
#include "platform/vb/Error.h"

#include <unordered_map>

namespace vb {

// The runtime's and ADO's standard Spanish messages for the numbers the system meets.
QString MensajeEstandar(long numero) {
  // Keys are long, the type of numero, and the err::Hr entries share the table with the small
  // runtime numbers. Each number appears once, so a lookup has a single answer.
  static const std::unordered_map<long, const char*> mensajes = {
      {3, "Return sin GoSub"},
      {5, "Llamada a procedimiento o argumento no válidos"},
      {6, "Desbordamiento"},
      {7, "Memoria insuficiente"},
      {9, "Subíndice fuera del intervalo"},
      {10, "La matriz es fija o está temporalmente bloqueada"},
      {11, "División por cero"},
      {13, "No coinciden los tipos"},
      {14, "Espacio de cadena insuficiente"},
      {28, "Espacio de pila insuficiente"},
      {35, "No se ha definido Sub o Function"},
      {48, "Error al cargar la DLL"},
      {49, "Convención de llamadas a DLL incorrecta"},
      {51, "Error interno"},
      {52, "Nombre o número de archivo incorrecto"},
      {53, "No se ha encontrado el archivo"},
      {54, "Modo de archivo incorrecto"},
      {55, "El archivo ya está abierto"},
      {57, "Error de E/S en el dispositivo"},
      {58, "El archivo ya existe"},
      {59, "Longitud de registro incorrecta"},
      {61, "Disco lleno"},
      {62, "La entrada sobrepasa el final del archivo"},
      {63, "Número de registro incorrecto"},
      {67, "Demasiados archivos"},
      {68, "Dispositivo no disponible"},
      {70, "Permiso denegado"},
      {71, "El disco no está preparado"},
      {74, "No se puede cambiar el nombre con una unidad de disco diferente"},
      {75, "Error de acceso a la ruta o el archivo"},
      {76, "No se ha encontrado la ruta de acceso"},
      {91, "Variable de objeto o bloque With no establecido"},
      {92, "Bucle For no inicializado"},
      {93, "Modelo de cadena no válido"},
      {94, "Uso no válido de Null"},
      {380, "Valor de propiedad no válido"},
      {424, "Se requiere un objeto"},
      {438, "El objeto no admite esta propiedad o método"},
      {440, "Error de automatización"},
      {3001, "Los argumentos son incorrectos, están fuera del intervalo aceptable o están en conflicto con otros."},
      {3021, "No hay registro actual. BOF o EOF es True, o el registro actual se eliminó. La operación solicitada requiere un registro actual."},
      {3219, "La operación no está permitida en este contexto."},
      {3251, "El proveedor actual no admite la operación solicitada."},
      {3265, "No se encontró el elemento en la colección correspondiente al nombre o al ordinal solicitado."},
      {3367, "No se puede anexar. El objeto ya está en la colección."},
      {3704, "No se permite realizar esta operación si el objeto está cerrado."},
      {3705, "No se permite realizar esta operación si el objeto está abierto."},
      {3706, "No se encuentra el proveedor. Es posible que no esté instalado correctamente."},
      {3709, "No se puede usar la conexión para realizar esta operación. Está cerrada o no es válida en este contexto."},
      {vb::err::Hr(0x80004005), "Error no especificado"},
      {vb::err::Hr(0x80040E14), "Error de sintaxis en la instrucción SQL"},
      {vb::err::Hr(0x80040E37), "No se encuentra la tabla o la vista"},
      {vb::err::Hr(0x80040E2F), "Se infringió la restricción de integridad"},
      {vb::err::Hr(0x80040E31), "Tiempo de espera agotado"},
  };
  const auto it = mensajes.find(numero);
  // The texts hold accented letters and are decoded as UTF-8 bytes. For example, 11 gives
  // "División por cero", while 4, which has no entry, gives QString().
  return it == mensajes.end() ? QString() : QString::fromUtf8(it->second);
}

}  // namespace vb
