// The column-widths file CONSULTASLEN.ZRK. Any file is read. Saving a table's widths over any
// file either refuses that table (the runtime's error, or the file left as it was) or writes a
// record that reads back, and the tables saved before and after it still read back: no table's
// record spoils the file. Any other table of the file reads after the saves as it read before.
// Reading never takes back a width: read behind a record of the table that sets every column, the
// file ends with that record's widths wherever it sets none itself (a width it cannot read ends
// the reading, keeping what was applied). Fields: any file, the table's name, its widths (two bytes
// each, in twips), another table.

#include <QFile>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/Apoyo.h"
#include "lookup/AnchosConsulta.h"
#include "platform/vb/Texto.h"

namespace {

const QString kAntes = QStringLiteral("FZ_ANTES");
const QString kDespues = QStringLiteral("FZ_DESPUES");

QByteArray Contenido(const QString& ruta) {
  QFile archivo(ruta);
  return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

std::vector<double> Leer(const QString& ruta, const QString& tabla, std::size_t columnas,
                         QString* leida = nullptr, double previo = -1.0) {
  std::vector<double> anchos(columnas, previo);
  QString nombre = tabla;
  if (leida != nullptr) *leida = nombre;
  fuzz::Exigir(fuzz::Correr([&] { lookup::LeerAnchos(ruta, nombre, anchos); }),
               "los anchos se leen");
  if (leida != nullptr) *leida = nombre;
  return anchos;
}

void Vuelve(const QString& ruta, const QString& tabla, const std::vector<double>& anchos) {
  const std::vector<double> leidos = Leer(ruta, tabla, anchos.size());
  if (leidos == anchos) return;
  QFile archivo(ruta);
  (void)archivo.open(QIODevice::ReadOnly);
  fuzz::Romper(
      "los anchos grabados de una tabla vuelven",
      QStringLiteral("tabla «%1», archivo:\n%2")
          .arg(tabla, QString::fromLatin1(archivo.readAll().toPercentEncoding(" ,|\"\r\n"))));
}

// The file at `archivo` read for `tabla` after a record of that table (saved under `leida`, the
// name reading knows it by) that sets every column to 1, 2, 3...: each column ends with the
// file's own width where the file sets one, and with the record's where it sets none.
void NadaSeDeshace(const QString& archivo, const QString& tabla, const QString& leida,
                   std::size_t columnas) {
  const QString ruta = fuzz::Carpeta() + QStringLiteral("DETRAS.ZRK");
  QFile::remove(ruta);
  std::vector<double> previos;
  for (std::size_t i = 0; i < columnas; ++i) previos.push_back(static_cast<double>(i + 1));
  // A name the file cannot hold keeps no record, and there is nothing to read behind.
  if (!fuzz::Correr([&] { lookup::GrabarAnchos(ruta, leida, previos); })) return;
  const QByteArray registro = Contenido(ruta);
  if (registro.isEmpty()) return;
  {
    QFile detras(ruta);
    fuzz::Exigir(detras.open(QIODevice::WriteOnly | QIODevice::Truncate), "el archivo se escribe");
    detras.write(registro + Contenido(archivo));
  }
  // Two starts tell a width the file sets from one it leaves.
  const std::vector<double> uno = Leer(archivo, tabla, columnas, nullptr, -1.0);
  const std::vector<double> dos = Leer(archivo, tabla, columnas, nullptr, -2.0);
  std::vector<double> esperados = previos;
  for (std::size_t i = 0; i < columnas; ++i)
    if (uno[i] == dos[i]) esperados[i] = uno[i];
  if (Leer(ruta, tabla, columnas) != esperados)
    fuzz::Romper("leer no deshace un ancho ya aplicado", tabla);
  QFile::remove(ruta);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const auto campos = fuzz::Campos(datos, largo, 4);
  const QString ruta = fuzz::Carpeta() + QStringLiteral("CONSULTASLEN.ZRK");
  {
    QFile archivo(ruta);
    fuzz::Exigir(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate), "el archivo se escribe");
    archivo.write(campos[0]);
  }
  const QString tabla = fuzz::Texto(campos[1]);
  std::vector<double> anchos;
  for (qsizetype i = 0; i + 1 < campos[2].size() && anchos.size() < 40; i += 2)
    anchos.push_back(static_cast<unsigned char>(campos[2][i]) * 256 +
                     static_cast<unsigned char>(campos[2][i + 1]));
  if (anchos.empty()) anchos.push_back(1440);

  QString leida;
  (void)Leer(ruta, tabla, anchos.size(), &leida);
  NadaSeDeshace(ruta, tabla, leida, anchos.size());
  QString otra;
  const std::vector<double> otraAntes = Leer(ruta, fuzz::Texto(campos[3]), 3, &otra);

  // A list of the stock is saved under its own name but read under the article view's.
  if (vb::Iguales(tabla, kAntes) || vb::Iguales(tabla, kDespues) ||
      vb::Iguales(tabla, QStringLiteral("Stk_ma_articulos")))
    return 0;
  const std::vector<double> antes = {100, 2000.5, 3};
  const std::vector<double> despues = {7, 8};
  fuzz::Exigir(fuzz::Correr([&] { lookup::GrabarAnchos(ruta, kAntes, antes); }),
               "se graban los anchos de una tabla corriente");
  const QByteArray previo = Contenido(ruta);
  const bool grabada =
      fuzz::Correr([&] { lookup::GrabarAnchos(ruta, tabla, anchos); }) && Contenido(ruta) != previo;
  fuzz::Exigir(fuzz::Correr([&] { lookup::GrabarAnchos(ruta, kDespues, despues); }),
               "se graban los anchos de una tabla corriente");
  Vuelve(ruta, kAntes, antes);
  if (grabada) Vuelve(ruta, tabla, anchos);
  Vuelve(ruta, kDespues, despues);
  if (!vb::Iguales(otra, kAntes) && !vb::Iguales(otra, kDespues) && !vb::Iguales(otra, tabla))
    fuzz::Exigir(Leer(ruta, otra, 3) == otraAntes, "las otras tablas se leen como antes", otra);
  return 0;
}
