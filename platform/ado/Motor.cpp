/*
 * A FalloMotor's message is its first entry's Description, empty when there are no entries.
 */
#include "platform/ado/Motor.h"

namespace ado {

FalloMotor::FalloMotor(long numero, std::vector<Error> entradas)
    : std::runtime_error(entradas.empty() ? std::string()
                                          : entradas.front().Description.toStdString()),
      numero(numero),
      entradas(std::move(entradas)) {}

}  // namespace ado
