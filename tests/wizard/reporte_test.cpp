// The HTML report of a stored definition, compared byte for byte with expected files (Windows-1252,
// CR LF; the program folder stands as {CARPETA} in them).

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <functional>

#include "core/ModGlobal.h"
#include "platform/vb/Archivo1252.h"
#include "tests/support/SinBloqueo.h"
#include "tests/wizard/ApoyoAlmacen.h"
#include "wizard/AlmacenInterfaces.h"
#include "wizard/ReporteInterface.h"

using namespace asistente;
using apoyo::Q;

namespace {

QByteArray Esperado(const char* nombre) {
  QFile f(Q(CARPETA_ESPERADOS "/") + Q(nombre));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
  return f.readAll();
}

class Reporte : public apoyo::PruebaAlmacen {
 protected:
  // The report as the window asks for it, on the test's database and program folder, telling
  // `op`; the files that would have opened are kept in `abiertos`.
  QString Escribir(const QString& nombre, ui::Operador& op) {
    AlmacenInterfaces almacen(gDB_Dll(), op);
    return ReporteInterface(
        nombre, {almacen, op, Carpeta(), [] { return ModGlobal::Cfg(Q("EMPRESA")); }, abrir});
  }
  QString Escribir(const QString& nombre) { return Escribir(nombre, *sinAvisos); }
  // The written file with the program folder put back as {CARPETA}.
  QByteArray Escrito(const QString& ruta) const {
    QByteArray b = CarpetaPrueba::Contenido(ruta);
    return b.replace(vb::A1252(Carpeta()), QByteArray("{CARPETA}"));
  }
  QStringList abiertos;
  std::function<bool(const QString&)> abrir = [this](const QString& ruta) {
    abiertos << ruta;
    return true;
  };
  // Nothing is shown but what a test's own script expects.
  GuionPrueba sinAvisos;
};

}  // namespace

TEST(ValorHTML, BlancoEsNbspYElRestoRecortadoYEscapado) {
  EXPECT_EQ(ValorHTML(Q("")), Q("&nbsp"));
  EXPECT_EQ(ValorHTML(Q("   ")), Q("&nbsp"));
  EXPECT_EQ(ValorHTML(Q(" a<b>&\"c'\" ")), Q("a&lt;b&gt;&amp;&quot;c&#39;&quot;"));
  EXPECT_EQ(EspaciosHTML(2), Q("&nbsp;&nbsp;"));
  EXPECT_EQ(EspaciosHTML(0), Q(""));
}

// No name writes outside the program folder; row 5's "/" no longer stops its report.
TEST(NombreArchivoReporte, SinSeparadoresNiCaracteresProhibidos) {
  struct Caso {
    const char* nombre;
    const char* archivo;
  } casos[] = {
      {"AFIP (CITI Ventas) - RG 1672/04 ", "Definición de AFIP (CITI Ventas) - RG 1672_04.htm"},
      {"../../etc/passwd", "Definición de ____etc_passwd.htm"},
      {"a\\b:c*d?e\"f<g>h|i", "Definición de a_b_c_d_e_f_g_h_i.htm"},
      {"  Ventas  ", "Definición de Ventas.htm"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(NombreArchivoReporte(Q(c.nombre)), Q(c.archivo)) << c.nombre;
  EXPECT_EQ(NombreArchivoReporte(Q("x") + QChar(9) + Q("y")), Q("Definición de x_y.htm"));
}

TEST_F(Reporte, ConDetallesSeparadorTabYValoresHostiles) {
  Ejecutar(Q("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EMPRESA'"));
  Ejecutar(
      Q("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('EMPRESA', 'Pérez & Hijos <SA>')"));
  DefinicionInterface d;
  d.cabecera.Nombre = Q("Ventas \"A&B\" <x>");
  d.cabecera.Tipo_Archivo = Q("D");
  d.cabecera.Separador = Q("\t");
  d.cabecera.Nombre_Archivo = Q(" /datos/v.txt");
  d.cabecera.Calificador = Q("'");
  d.cabecera.Exporta = vb::Variant(true);
  d.cabecera.Tablas_Que_Actualiza = Q("|V_MA_ARTICULOS|VT_CLIENTES|");
  d.cabecera.SQLAvanzado = Q("SELECT * FROM T WHERE A < 'x' & B > 1");
  Redim(d.aDetalle, 3);
  d.aDetalle[1] = {Q("CODIGO"), Q("Texto"), Q("10"), Q("")};
  d.aDetalle[2] = {Q("<script>"), Q("Fecha"), Q("8"), Q("DDMMAAAA")};
  Redim(d.aEquivalencias, 2);
  d.aEquivalencias[1] = {Q("CODIGO"), Q("A&B"), Q("CODIGO"), Q("="), Q("\"q\"")};
  Redim(d.aAsignaciones, 3);
  d.aAsignaciones[1] = {Q("CODIGO"), Q("V_MA_ARTICULOS.IdArticulo"), Q(""), Q(""), Q("")};
  d.aAsignaciones[2] = {Q("FECHA"), Q("sinpunto"), Q("CODIGO"), Q("<>"), Q("0")};
  d.filtros = {{Q("CODIGO"), Q("="), Q("1"), Q("(Y)")},
               {Q("FECHA"), Q(">"), Q("2024"), Q("(Fin Condición)")}};
  AlmacenInterfaces almacen(gDB_Dll(), *sinAvisos);
  ASSERT_FALSE(almacen.Grabar(d, ModoGrabacion::Nuevo).fallo);

  const QString ruta = Escribir(d.cabecera.Nombre);
  EXPECT_EQ(ruta, Carpeta() + Q("/Definición de Ventas _A&B_ _x_.htm"));
  EXPECT_EQ(Escrito(ruta), Esperado("con_detalles_tab.htm"));
  EXPECT_EQ(abiertos, QStringList({ruta}));
  // Reported again: the file is replaced, not appended to.
  EXPECT_EQ(Escribir(d.cabecera.Nombre), ruta);
  EXPECT_EQ(Escrito(ruta), Esperado("con_detalles_tab.htm"));
}

TEST_F(Reporte, PredefinidaSinDetallesConBarraEnElNombre) {
  Ejecutar(Q("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EMPRESA'"));
  Ejecutar(Q("DELETE FROM V_TA_INTERFACES WHERE NOMBRE = 'AFIP (CITI Ventas) - RG 1672/04 '"));
  Ejecutar(
      Q("INSERT INTO V_TA_INTERFACES (NOMBRE,TIPO_ARCHIVO,SEPARADOR,NOMBRE_ARCHIVO,"
        "CALIFICADOR,EXPORTA,TABLAS_QUE_ACTUALIZA) VALUES ('AFIP (CITI Ventas) - RG "
        "1672/04 ','D',';','A:\\DGI.TXT','',1,'')"));
  const QString ruta = Escribir(Q("AFIP (CITI Ventas) - RG 1672/04"));
  EXPECT_EQ(ruta, Carpeta() + Q("/Definición de AFIP (CITI Ventas) - RG 1672_04.htm"));
  EXPECT_EQ(Escrito(ruta), Esperado("sin_detalles_punto_y_coma.htm"));
  EXPECT_EQ(abiertos.size(), 1);
}

TEST_F(Reporte, SinCabeceraSoloLasDiezLineasYSeAbre) {
  Ejecutar(Q("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EMPRESA'"));
  const QString ruta = Escribir(Q("No guardada"));
  EXPECT_EQ(Escrito(ruta), Esperado("sin_cabecera.htm"));
  EXPECT_EQ(abiertos, QStringList({ruta}));
}

// A name that reaches no stored definition (empty, or longer than the name column) gives the
// report of a definition never saved: the ten lines, written and opened, whatever the store holds
// under names that begin like it. Before, the empty name failed the load ("object closed") and a
// name of 497 characters the look for stored names with control characters (the engine's
// expression depth): a message, and the report left unopened.
TEST_F(Reporte, NombreQueNoAlcanzaNingunaDaElReporteSinCuerpo) {
  Ejecutar(Q("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EMPRESA'"));
  Ejecutar(Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO) VALUES ('x' + CHAR(9), 'D')"));
  Ejecutar(Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO) VALUES ('', 'F')"));
  const QByteArray sinCabecera = Esperado("sin_cabecera.htm");
  for (const QString& nombre : {Q(""), QString(497, u'x'), QString(101, u'x')}) {
    SCOPED_TRACE(nombre.size());
    abiertos.clear();
    const QString ruta = Escribir(nombre);
    EXPECT_EQ(ruta, Carpeta() + u'/' + NombreArchivoReporte(nombre));
    QByteArray esperado = sinCabecera;
    esperado.replace("No guardada", vb::A1252(nombre));
    EXPECT_EQ(Escrito(ruta), esperado);
    EXPECT_EQ(abiertos, QStringList({ruta}));
  }
  EXPECT_TRUE(QFile::exists(Carpeta() + Q("/Definición de .htm")));
}

// A name of characters that take several bytes ("€" three, an emoji four) gave a file name over
// the 255 bytes a file name may hold, and the report failed: the name is cut, at a whole
// character, so that the file name fits.
TEST(NombreArchivoReporte, CabeEn255BytesSinPartirUnCaracter) {
  const QString euro(QChar(0x20AC));
  const QString cara = QString::fromUcs4(U"\U0001F600");
  const QString inicio = Q("Definición de "), fin = Q(".htm");  // 19 bytes
  struct Caso {
    QString nombre;
    QString archivo;
  } casos[] = {
      {euro.repeated(80), inicio + euro.repeated(78) + fin},  // 78 x 3 = 234 of 236 bytes
      {cara.repeated(60), inicio + cara.repeated(59) + fin},  // 59 x 4 = 236
      {Q("a") + cara.repeated(59), inicio + Q("a") + cara.repeated(58) + fin},
      {QString(236, u'x'), inicio + QString(236, u'x') + fin},
  };
  for (const auto& c : casos) {
    const QString archivo = NombreArchivoReporte(c.nombre);
    EXPECT_EQ(archivo, c.archivo);
    EXPECT_LE(archivo.toUtf8().size(), 255);
  }
}

TEST_F(Reporte, NombreLargoEnBytesSeEscribeYSeAbre) {
  const QString nombre = QString(QChar(0x20AC)).repeated(80);
  DefinicionInterface d;
  d.cabecera.Nombre = nombre;
  d.cabecera.Tipo_Archivo = Q("D");
  AlmacenInterfaces almacen(gDB_Dll(), *sinAvisos);
  ASSERT_FALSE(almacen.Grabar(d, ModoGrabacion::Nuevo).fallo);
  const QString ruta = Escribir(nombre);
  EXPECT_TRUE(QFile::exists(ruta)) << ruta.toStdString();
  EXPECT_EQ(abiertos, QStringList({ruta}));
}

// With no desktop handler for HTML files the report is written all the same, and the operator is
// told where it is: its full path. Catches a failed opening that said nothing.
TEST_F(Reporte, SinProgramaQueLoAbraSeDiceDondeQuedo) {
  abrir = [this](const QString& ruta) {
    abiertos << ruta;
    return false;
  };
  const QString ruta = Carpeta() + Q("/Definición de No guardada.htm");
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("No se pudo abrir el reporte. Quedó guardado en:\r\n") + ruta,
                         ui::vbExclamation, Q("Aviso al Operador"), ui::vbOK);
    EXPECT_EQ(Escribir(Q("No guardada"), *guion), ruta);
  }
  EXPECT_EQ(abiertos, QStringList({ruta}));
  EXPECT_TRUE(QFile::exists(ruta));
}

// The report tells the operator it is given, not the one in force.
TEST_F(Reporte, ElOperadorDadoEsElQueRecibeElAviso) {
  abrir = [](const QString&) { return false; };
  GuionPrueba enVigor;  // expects nothing
  ui::OperadorGuion propio;
  const QString ruta = Carpeta() + Q("/Definición de No guardada.htm");
  propio.EsperarMsgBox(Q("No se pudo abrir el reporte. Quedó guardado en:\r\n") + ruta,
                       ui::vbExclamation, Q("Aviso al Operador"), ui::vbOK);
  EXPECT_EQ(Escribir(Q("No guardada"), propio), ruta);
  EXPECT_EQ(propio.Fallos(), QStringList());
  EXPECT_EQ(propio.Pendientes(), QStringList());
}

// The program folder is shared: another operator plants under the report's name a link to a file
// of the victim's, and the victim's F7 overwrote that file; a FIFO of that name froze the window.
// A link is replaced by the report, its target left as it was; a FIFO is refused at once, in
// words about the file.
TEST_F(Reporte, UnEnlaceConSuNombreNoSeSigueYUnaFifoNoLoDetiene) {
  Ejecutar(Q("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EMPRESA'"));
  const QString ruta = Carpeta() + Q("/Definición de No guardada.htm");
  const QString victima = Carpeta() + Q("/victima.txt");
  CarpetaPrueba::Escribir(victima, "de la víctima\r\n");
  ASSERT_TRUE(QFile::link(victima, ruta));
  EXPECT_EQ(Escribir(Q("No guardada")), ruta);
  EXPECT_EQ(CarpetaPrueba::Contenido(victima), QByteArray("de la víctima\r\n"));
  EXPECT_FALSE(QFileInfo(ruta).isSymLink());
  EXPECT_EQ(Escrito(ruta), Esperado("sin_cabecera.htm"));
  EXPECT_EQ(abiertos, QStringList({ruta}));

  ASSERT_TRUE(QFile::remove(ruta));
  ASSERT_TRUE(sin_bloqueo::CrearFifo(ruta));
  abiertos.clear();
  GuionPrueba guion;
  guion->EsperarMsgBox(
      vb::MensajeEstandar(75) + Q(": ") + ruta + Q(" es una tubería (FIFO), no un archivo normal"),
      ui::vbOKOnly, ui::TituloAplicacion(), ui::vbOK);
  QString escrita = Q("sin respuesta");
  EXPECT_TRUE(sin_bloqueo::TerminaAtiempoEnEsteHilo(
      ruta, [&] { escrita = Escribir(Q("No guardada"), *guion); }));
  EXPECT_EQ(escrita, QString());
  EXPECT_EQ(abiertos, QStringList());
  EXPECT_FALSE(QFileInfo(ruta).isFile());
}
