// Saving, loading and deleting definitions on a copy of the embedded demo database, the five
// tables compared row by row; faults injected at each statement of a save and of a delete.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>

#include "db/SentenciasDB.h"
#include "platform/ado/Dialecto.h"
#include "platform/ado/Fallos.h"
#include "platform/ado/FuncionesSqlite.h"
#include "platform/ui/Operador.h"
#include "platform/ui/OperadorGuion.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/Error.h"
#include "tests/support/DefinicionesPrueba.h"
#include "tests/wizard/ApoyoAlmacen.h"
#include "wizard/AlmacenInterfaces.h"
#include "wizard/ReporteInterface.h"

using namespace asistente;
using apoyo::Q;
using definiciones::DefinicionCompleta;

namespace {

template <typename T>
void Linea(ArregloLineas<T>& a, int i, T l) {
  if (UBound(a) < i) RedimPreserve(a, i);
  a[static_cast<std::size_t>(i)] = l;
}

QStringList Guardada(const QString& n) {
  return {
      n + Q("|D|||C:\\DATOS\\VENTAS.TXT|\"|1||V_MA_ARTICULOS|VT_CLIENTES||WHERE IdArticulo > '0'"),
      n + Q("|CODIGO|Texto|10||1"),
      n + Q("|FECHA|Fecha|8|DDMMAAAA|3"),
      n + Q("|CODIGO|X|CODIGO|=|A|1"),
      n + Q("|CODIGO|IdArticulo|V_MA_ARTICULOS||||1"),
      n + Q("|FECHA|||CODIGO|<>|0|2"),
      n + Q("|CODIGO|C.D|T||||4"),
      n + Q("|ZETA|=|1|(Y)"),
      n + Q("|ALFA|>|20240101|(O)"),
      n + Q("|MEDIO|<>||(Fin Condición)"),
  };
}

// Guardada(n) loaded, its file name changed to NUEVO.TXT and saved again: as any loaded
// definition, its lines renumbered from 1 (lines 3 and 4 become 2 and 3).
QStringList Modificada(const QString& n) {
  QStringList m = Guardada(n);
  m[0].replace(Q("C:\\DATOS\\VENTAS.TXT"), Q("NUEVO.TXT"));
  m[2].chop(1);
  m[2] += u'2';
  m[6].chop(1);
  m[6] += u'3';
  return m;
}

class Almacen : public apoyo::PruebaAlmacen {
 protected:
  void SetUp() override {
    apoyo::PruebaAlmacen::SetUp();
    almacen.emplace(gDB_Dll(), *sinAvisos);
  }
  // The main connection opened anew, and the store on it.
  void Reabrir() {
    almacen.reset();
    AbrirPrincipal();
    almacen.emplace(gDB_Dll(), *sinAvisos);
  }
  QStringList De(const QString& nombre) const {
    QStringList r;
    for (const QString& f : Guardadas()) {
      if (f.startsWith(nombre + u'|')) r << f;
    }
    return r;
  }
  // Nothing is shown but what a test's own script expects; those scripts are given to a store of
  // their own.
  GuionPrueba sinAvisos;
  std::optional<AlmacenInterfaces> almacen;
};

}  // namespace

TEST_F(Almacen, IdaYVueltaNuevaModificadaYBorrada) {
  const QStringList antes = Guardadas();
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Completa")), ModoGrabacion::Nuevo).fallo);
  // The separator column holds "|", which the join below cannot tell from the column break.
  QStringList esperado = Guardada(Q("Completa"));
  EXPECT_EQ(De(Q("Completa")), esperado);

  ResultadoCarga c = almacen->Cargar(Q(" completa "));
  ASSERT_EQ(c.estado, ResultadoCarga::Estado::Cargada);
  const DefinicionInterface& d = c.definicion;
  EXPECT_EQ(d.cabecera.Nombre, Q("Completa"));
  EXPECT_EQ(d.cabecera.Separador, Q("|"));
  EXPECT_EQ(d.cabecera.Nombre_Archivo, Q("C:\\DATOS\\VENTAS.TXT"));
  EXPECT_EQ(d.cabecera.Calificador, Q("\""));
  EXPECT_TRUE(EsExporta(d.cabecera.Exporta));
  EXPECT_EQ(d.cabecera.SQLAvanzado, Q("WHERE IdArticulo > '0'"));
  // Lines renumbered from 1, one blank line after them.
  ASSERT_EQ(UBound(d.aDetalle), 3);
  EXPECT_EQ(d.aDetalle[1], (TDetalleCampo{Q("CODIGO"), Q("Texto"), Q("10"), Q("")}));
  EXPECT_EQ(d.aDetalle[2], (TDetalleCampo{Q("FECHA"), Q("Fecha"), Q("8"), Q("DDMMAAAA")}));
  EXPECT_EQ(d.aDetalle[3], TDetalleCampo{});
  ASSERT_EQ(UBound(d.aEquivalencias), 2);
  EXPECT_EQ(d.aEquivalencias[1].Nuevo_Valor.Recortado(), Q("X"));
  ASSERT_EQ(UBound(d.aAsignaciones), 4);
  EXPECT_EQ(d.aAsignaciones[1].Campo_Base.Recortado(), Q("V_MA_ARTICULOS.IdArticulo"));
  EXPECT_EQ(d.aAsignaciones[2].Campo_Base.Recortado(), Q("."));
  EXPECT_EQ(d.aAsignaciones[2].Operador.Recortado(), Q("<>"));
  EXPECT_EQ(d.aAsignaciones[3].Campo_Base.Recortado(), Q("T.C.D"));
  EXPECT_EQ(d.aAsignaciones[4], TAsignacionCampo{});
  // Filters in the order they were saved, not in the order of their texts.
  ASSERT_EQ(d.filtros.size(), 3u);
  EXPECT_EQ(d.filtros[0].Campo, Q("ZETA"));
  EXPECT_EQ(d.filtros[1].Campo, Q("ALFA"));
  EXPECT_EQ(d.filtros[2].Operador_Logico, Q("(Fin Condición)"));

  // Modified: lines deleted in the wizard disappear, the numbers are the current ones.
  DefinicionInterface m = c.definicion;
  m.cabecera.Separador = Q(";");
  Redim(m.aDetalle, 1);
  Linea(m.aDetalle, 2, {Q("OTRO"), Q("Numérico"), Q("15"), Q("S.Dec(Punto)")});
  RedimPreserve(m.aDetalle, 3);
  Redim(m.aEquivalencias, 1);
  m.filtros.resize(1);
  ASSERT_FALSE(almacen->Grabar(m, ModoGrabacion::Modifica).fallo);
  EXPECT_EQ(De(Q("Completa")),
            QStringList({
                Q("Completa|D|;|C:\\DATOS\\VENTAS.TXT|\"|1||V_MA_ARTICULOS|VT_CLIENTES||WHERE "
                  "IdArticulo > '0'"),
                Q("Completa|OTRO|Numérico|15|S.Dec(Punto)|2"),
                Q("Completa|CODIGO|IdArticulo|V_MA_ARTICULOS||||1"),
                Q("Completa|FECHA|||CODIGO|<>|0|2"),
                Q("Completa|CODIGO|C.D|T||||3"),
                Q("Completa|ZETA|=|1|(Y)"),
            }));

  ASSERT_FALSE(almacen->Grabar(m, ModoGrabacion::Borra).fallo);
  EXPECT_EQ(Guardadas(), antes);
}

// A definition with every line the editors hold comes back line for line, in its order: no line
// lost or moved at capacity, one empty line after each editor's last.
TEST_F(Almacen, LlenaHastaLaCapacidadVuelveLineaPorLinea) {
  const DefinicionInterface llena = definiciones::DefinicionLlena(Q("Llena"));
  ASSERT_FALSE(almacen->Grabar(llena, ModoGrabacion::Nuevo).fallo);
  const ResultadoCarga c = almacen->Cargar(Q("Llena"));
  ASSERT_EQ(c.estado, ResultadoCarga::Estado::Cargada);
  const DefinicionInterface& d = c.definicion;
  EXPECT_EQ(d.cabecera.Tablas_Que_Actualiza, llena.cabecera.Tablas_Que_Actualiza);
  // The built arrays end in the empty line a load adds, so the whole arrays compare.
  const auto mismas = [](const auto& cargadas, const auto& guardadas) {
    ASSERT_EQ(UBound(cargadas), UBound(guardadas));
    for (int i = 1; i <= UBound(guardadas); ++i)
      ASSERT_EQ(cargadas[static_cast<std::size_t>(i)], guardadas[static_cast<std::size_t>(i)])
          << "line " << i;
  };
  mismas(d.aDetalle, llena.aDetalle);
  mismas(d.aEquivalencias, llena.aEquivalencias);
  mismas(d.aAsignaciones, llena.aAsignaciones);
  EXPECT_EQ(d.filtros, llena.filtros);
}

// A name holding quotes and SQL loads, saves, deletes only the definition of that name.
TEST_F(Almacen, NombresConComillasSoloTocanLaSuya) {
  const QString nombres[] = {Q("x' OR '1'='1"), Q("a'; DELETE FROM V_TA_INTERFACES --"),
                             Q("Normal")};
  for (const QString& n : nombres)
    ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(n), ModoGrabacion::Nuevo).fallo);
  const QStringList todas = Guardadas();
  for (const QString& n : nombres) {
    const ResultadoCarga c = almacen->Cargar(n);
    ASSERT_EQ(c.estado, ResultadoCarga::Estado::Cargada) << n.toStdString();
    EXPECT_EQ(c.definicion.cabecera.Nombre, n);
    EXPECT_EQ(UBound(c.definicion.aDetalle), 3);
    EXPECT_TRUE(almacen->NombreGuardado(n));
  }
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(nombres[0]), ModoGrabacion::Modifica).fallo);
  EXPECT_EQ(Guardadas(), todas);
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(nombres[1]), ModoGrabacion::Borra).fallo);
  for (const QString& f : todas) {
    if (!f.startsWith(nombres[1] + u'|')) {
      EXPECT_TRUE(Guardadas().contains(f)) << f.toStdString();
    }
  }
  EXPECT_FALSE(almacen->NombreGuardado(nombres[1]));
  EXPECT_EQ(almacen->Cargar(nombres[1]).estado, ResultadoCarga::Estado::NoEncontrada);
}

// Character 0 reaches no column. Character 255 ("ÿ", a letter in the suite's code page) goes
// only from the columns of field names, operators and compared values; free text keeps it: an
// "ÿ" in the SQL text, the file name, the qualifier or a filter value was lost without a word.
TEST_F(Almacen, CaracterCeroDeTodasLasColumnasY255SoloDeLasSuyas) {
  const QString sucio = QString(QChar(0)) + Q("A") + QChar(0xFF) + Q("B");
  DefinicionInterface d;
  d.cabecera.Nombre = Q("Sucia");
  d.cabecera.Tipo_Archivo = Q("D");
  d.cabecera.Separador = sucio;
  d.cabecera.Nombre_Archivo = sucio;
  d.cabecera.Calificador = sucio;
  d.cabecera.Tablas_Que_Actualiza = sucio;
  d.cabecera.SQLAvanzado = sucio;
  Linea(d.aDetalle, 1, {sucio, sucio, sucio, sucio});
  Linea(d.aEquivalencias, 1, {sucio, sucio, sucio, sucio, sucio});
  Linea(d.aAsignaciones, 1, {sucio, sucio + Q(".") + sucio, sucio, sucio, sucio});
  d.filtros = {{sucio, sucio, sucio, sucio}};
  ASSERT_FALSE(almacen->Grabar(d, ModoGrabacion::Nuevo).fallo);
  const QString y = Q("AÿB");
  // Per row, the columns after the name, in the order they are written.
  const QStringList esperadas = {
      Q("Sucia|D|") + QStringList({y, y, y, Q("0"), y, y}).join(u'|'),
      Q("Sucia|") + QStringList({y, y, y, Q("AB"), Q("1")}).join(u'|'),
      Q("Sucia|") + QStringList({Q("AB"), y, Q("AB"), Q("AB"), Q("AB"), Q("1")}).join(u'|'),
      Q("Sucia|") + QStringList({y, y, y, Q("AB"), Q("AB"), Q("AB"), Q("1")}).join(u'|'),
      Q("Sucia|") + QStringList({y, y, y, y}).join(u'|'),
  };
  EXPECT_EQ(De(Q("Sucia")), esperadas);
}

// A line whose key the blank test calls empty (NUL, "ÿ", blanks around them) stores no row, in
// each of the three line tables, whatever else it holds; the lines around it keep their numbers.
// Stored, such a key lost its NUL and "ÿ" on the way and left a row with an empty key.
TEST_F(Almacen, ClaveSinValorNoGuardaFila) {
  const QString nul(QChar(0));
  const QStringList sinValor{nul, Q("ÿ"), Q(" ÿ ÿ "), nul + Q("ÿ")};
  DefinicionInterface d;
  d.cabecera.Nombre = Q("Claves");
  d.cabecera.Tipo_Archivo = Q("F");
  Linea(d.aDetalle, 1, {Q("CODIGO"), Q("Texto"), Q("5"), Q("")});
  Linea(d.aEquivalencias, 1, {Q("CODIGO"), Q("X"), Q(""), Q(""), Q("")});
  Linea(d.aAsignaciones, 1, {Q("CODIGO"), Q("T.C"), Q(""), Q(""), Q("")});
  for (int i = 0; i < sinValor.size(); ++i) {
    Linea(d.aDetalle, i + 2, {sinValor[i], Q("Texto"), Q("3"), Q("")});
    Linea(d.aEquivalencias, i + 2, {sinValor[i], Q("Y"), Q(""), Q("="), Q("")});
    Linea(d.aAsignaciones, i + 2, {sinValor[i], Q("T.D"), Q(""), Q(""), Q("")});
  }
  Linea(d.aDetalle, 6, {Q("ÿA"), Q("Texto"), Q("4"), Q("")});
  Linea(d.aEquivalencias, 6, {Q("A") + nul, Q("Z"), Q(""), Q(""), Q("")});
  Linea(d.aAsignaciones, 6, {Q("ÿA"), Q("T.E"), Q(""), Q(""), Q("")});
  ASSERT_FALSE(almacen->Grabar(d, ModoGrabacion::Nuevo).fallo);
  EXPECT_EQ(De(Q("Claves")), (QStringList{
                                 Q("Claves|F||||0||"),
                                 Q("Claves|CODIGO|Texto|5||1"),
                                 Q("Claves|ÿA|Texto|4||6"),
                                 Q("Claves|CODIGO|X||||1"),
                                 Q("Claves|A|Z||||6"),
                                 Q("Claves|CODIGO|C|T||||1"),
                                 Q("Claves|ÿA|E|T||||6"),
                             }));
}

TEST_F(Almacen, BorrarSinNombreOSinDefinicionNoBorraNada) {
  const QStringList antes = Guardadas();
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Debe informar un Nombre"), ui::vbExclamation, Q("Aviso al Operador"),
                         ui::vbOK);
    EXPECT_TRUE(AlmacenInterfaces(gDB_Dll(), *guion)
                    .Grabar(DefinicionCompleta(Q("  ")), ModoGrabacion::Borra)
                    .fallo);
  }
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("No existe una Interface grabada con el nombre: Nadie"),
                         ui::vbExclamation, Q("Aviso al Operador"), ui::vbOK);
    EXPECT_TRUE(AlmacenInterfaces(gDB_Dll(), *guion)
                    .Grabar(DefinicionCompleta(Q("Nadie")), ModoGrabacion::Borra)
                    .fallo);
  }
  EXPECT_EQ(Guardadas(), antes);
}

// A delete runs only its statements (the check of the name, the five removals, the commit): it
// opens none of the five tables' recordsets, which it never writes (about 40 % of its time
// before), so a recordset that could not be opened does not stop it.
TEST_F(Almacen, BorrarNoAbreLosRecordsets) {
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Nuevo).fallo);
  auto fallos = std::make_shared<ado::GuionFallos>();
  ado::FalloGuionado f =
      ado::GuionFallos::Numero(ado::Operacion::AbrirRecordset, 1, vb::err::AdoFalloProveedor);
  f.veces = 5;
  fallos->Agregar(f);
  ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
  const ResultadoGrabacion r =
      almacen->Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Borra);
  ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
  EXPECT_FALSE(r.fallo);
  EXPECT_EQ(fallos->Llamadas(ado::Operacion::AbrirRecordset), 0);
  EXPECT_TRUE(De(Q("Vieja")).isEmpty());
}

// A store given its connection and operator tells that operator, not the one in force.
TEST_F(Almacen, ElOperadorDadoEsElQueRecibeLosAvisos) {
  GuionPrueba enVigor;  // expects nothing
  ui::OperadorGuion propio;
  propio
      .EsperarMsgBox(Q("Debe informar un Nombre"), ui::vbOKOnly + ui::vbExclamation,
                     Q("Aviso al Operador"), ui::vbOK)
      .EsperarMsgBox(Q("Ya existe una Interface grabada con el nombre: Dada"),
                     ui::vbOKOnly + ui::vbExclamation, ui::TituloAplicacion(), ui::vbOK);
  AlmacenInterfaces dado(gDB_Dll(), propio);
  EXPECT_TRUE(dado.Grabar(DefinicionCompleta(Q("  ")), ModoGrabacion::Nuevo).fallo);
  ASSERT_FALSE(dado.Grabar(DefinicionCompleta(Q("Dada")), ModoGrabacion::Nuevo).fallo);
  EXPECT_TRUE(dado.Grabar(DefinicionCompleta(Q("Dada")), ModoGrabacion::Nuevo).yaExiste);
  EXPECT_EQ(propio.Fallos(), QStringList());
  EXPECT_EQ(propio.Pendientes(), QStringList());
}

TEST_F(Almacen, CargaSinCabeceraDevuelveUnaDefinicionVacia) {
  const ResultadoCarga c = almacen->Cargar(Q("No existe"));
  EXPECT_EQ(c.estado, ResultadoCarga::Estado::NoEncontrada);
  EXPECT_EQ(UBound(c.definicion.aDetalle), 1);
  EXPECT_EQ(UBound(c.definicion.aEquivalencias), 1);
  EXPECT_EQ(UBound(c.definicion.aAsignaciones), 1);
  EXPECT_TRUE(c.definicion.filtros.empty());
}

// A predefined row as seeded: no lines, tables "", Exporta 1.
TEST_F(Almacen, CargaUnaPredefinida) {
  Ejecutar(Q("DELETE FROM V_TA_INTERFACES WHERE NOMBRE = 'AFIP (CITI Ventas) - RG 1672/04 '"));
  Ejecutar(
      Q("INSERT INTO V_TA_INTERFACES (NOMBRE,TIPO_ARCHIVO,SEPARADOR,NOMBRE_ARCHIVO,"
        "CALIFICADOR,EXPORTA,TABLAS_QUE_ACTUALIZA) VALUES ('AFIP (CITI Ventas) - RG "
        "1672/04 ','D',';','A:\\DGI.TXT','',1,'')"));
  const ResultadoCarga c = almacen->Cargar(Q("AFIP (CITI Ventas) - RG 1672/04"));
  ASSERT_EQ(c.estado, ResultadoCarga::Estado::Cargada);
  const EstadoCabecera e = EstadoDeCabecera(c.definicion.cabecera);
  EXPECT_FALSE(e.anchoFijo);
  EXPECT_TRUE(e.exporta);
  EXPECT_EQ(e.opcionSeparador, 1);
  EXPECT_FALSE(e.otroSeparador);
  EXPECT_EQ(e.chkAvanzado, 0);
  EXPECT_TRUE(e.tablas.isEmpty());
  EXPECT_EQ(UBound(c.definicion.aDetalle), 1);
  EXPECT_TRUE(c.definicion.filtros.empty());
}

// A load that fails part way gives no definition to save over the stored one, and the message.
TEST_F(Almacen, CargaQueFallaAMitadNoDevuelveNadaParcial) {
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Rota")), ModoGrabacion::Nuevo).fallo);
  Ejecutar(Q("DROP TABLE V_TA_INTERFACES_EQUIVALENCIA"));
  Ejecutar(
      Q("CREATE TABLE V_TA_INTERFACES_EQUIVALENCIA (INTERFACE varchar(100), Campo_Origen "
        "varchar(200), Secuencia smallint)"));
  Ejecutar(Q("INSERT INTO V_TA_INTERFACES_EQUIVALENCIA VALUES ('Rota', 'A', 1)"));
  const ResultadoCarga c = almacen->Cargar(Q("Rota"));
  EXPECT_EQ(c.estado, ResultadoCarga::Estado::Fallo);
  EXPECT_EQ(c.numero, vb::err::AdoNoEncontradoEnColeccion);
  EXPECT_EQ(c.mensaje, vb::MensajeEstandar(vb::err::AdoNoEncontradoEnColeccion));
  EXPECT_TRUE(c.definicion.cabecera.Nombre.isEmpty());
  EXPECT_EQ(UBound(c.definicion.aDetalle), 1);
}

// Without the identity key the filter rows are read in the database's order.
TEST_F(Almacen, FiltrosSinClaveSeLeenIgual) {
  EXPECT_TRUE(almacen->FiltrosConClave());
  Ejecutar(Q("DROP TABLE V_TA_INTERFACES_FILTROS"));
  Ejecutar(
      Q("CREATE TABLE V_TA_INTERFACES_FILTROS (Nombre_INTERFACE varchar(100) NOT NULL, Campo "
        "varchar(100) NULL, Operador varchar(4) NULL, Valor varchar(255) NULL, "
        "Operador_Logico varchar(20) NULL)"));
  // The answer is kept for the connection string while the program runs: a program started on
  // this database asks again.
  OlvidarFiltrosConClave();
  AlmacenInterfaces otro(gDB_Dll(), *sinAvisos);
  EXPECT_FALSE(otro.FiltrosConClave());
  ASSERT_FALSE(otro.Grabar(DefinicionCompleta(Q("SinClave")), ModoGrabacion::Nuevo).fallo);
  const ResultadoCarga c = otro.Cargar(Q("SinClave"));
  ASSERT_EQ(c.estado, ResultadoCarga::Estado::Cargada);
  EXPECT_EQ(c.definicion.filtros.size(), 3u);
}

// The filter table's key is asked once per connection string, not once per store: the window
// builds a store for every load, and every load read the schema again.
TEST_F(Almacen, LaClaveDeLosFiltrosSePreguntaUnaVezPorConexion) {
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Con filtros")), ModoGrabacion::Nuevo).fallo);
  auto cuenta = std::make_shared<ado::GuionFallos>();
  ado::InstalarGuion(*gDB_Dll().gCnn, cuenta);
  for (int i = 0; i < 3; ++i) {
    AlmacenInterfaces otro(gDB_Dll(), *sinAvisos);
    const ResultadoCarga c = otro.Cargar(Q("Con filtros"));
    ASSERT_EQ(c.estado, ResultadoCarga::Estado::Cargada);
    EXPECT_EQ(c.definicion.filtros[0].Campo, Q("ZETA"));  // in the key's order
  }
  ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
  EXPECT_EQ(cuenta->Llamadas(ado::Operacion::Esquema), 1);
}

TEST_F(Almacen, ErrorDeConversionNombraElCampoYSeDeshace) {
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Nuevo).fallo);
  const QStringList antes = Guardadas();
  const QString texto =
      Q("Verifique las siguientes opciones: \r\n\r\n1) Ha ingresado letras donde debe ingresar "
        "numeros\r\n\r\n2) Debe ingresar una fecha y el formato es incorrecto\r\n\r\nEn el campo: "
        "V_TA_INTERFACES_DETALLE/3");
  struct Caso {
    long numero;
    long nativo;
    const char* titulo;
  } casos[] = {{3421, 0, "Error en conversion de datos"},
               {vb::err::AdoFalloProveedor, 1010, "Error en conversion de datos "}};
  for (const auto& c : casos) {
    auto guionFallos = std::make_shared<ado::GuionFallos>();
    // The header is the first row inserted, detail line 1 the second, line 3 the third.
    guionFallos->Agregar(ado::GuionFallos::Numero(ado::Operacion::Insertar, 3, c.numero, c.nativo));
    ado::InstalarGuion(*gDB_Dll().gCnn, guionFallos);
    ResultadoGrabacion r;
    {
      GuionPrueba guion;
      guion->EsperarMsgBox(texto, ui::vbCritical, Q(c.titulo), ui::vbOK);
      r = AlmacenInterfaces(gDB_Dll(), *guion)
              .Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Modifica);
    }
    ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
    EXPECT_TRUE(r.fallo);
    EXPECT_EQ(r.campo, Q("V_TA_INTERFACES_DETALLE/3"));
    EXPECT_EQ(r.cajaFoco, Q("nombre"));
    EXPECT_EQ(Guardadas(), antes);
    if (c.nativo == 1010) {
      EXPECT_EQ(gDB_Dll().gCnn->Errors().Count(), 0);
    }
  }
}

// Each statement of a save and of a delete fails in its turn, a lost link among them: the store
// holds the old definition whole and the operator is told once.
TEST_F(Almacen, FalloEnCadaSentenciaDejaLaDefinicionAnterior) {
  DefinicionInterface nueva = DefinicionCompleta(Q("Vieja"));
  nueva.cabecera.Separador = Q(",");
  nueva.filtros.push_back({Q("OTRO"), Q("="), Q("9"), Q("(Fin Condición)")});
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Nuevo).fallo);

  // How many calls of each kind a save and a delete make.
  auto contar = [&](ModoGrabacion modo) {
    auto cuenta = std::make_shared<ado::GuionFallos>();
    ado::InstalarGuion(*gDB_Dll().gCnn, cuenta);
    EXPECT_FALSE(almacen->Grabar(nueva, modo).fallo);
    ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
    std::vector<std::pair<ado::Operacion, int>> llamadas;
    for (ado::Operacion op : {ado::Operacion::IniciarTransaccion, ado::Operacion::Ejecutar,
                              ado::Operacion::Insertar, ado::Operacion::ConfirmarTransaccion})
      for (int vez = 1; vez <= cuenta->Llamadas(op); ++vez) llamadas.push_back({op, vez});
    return llamadas;
  };
  const auto guardar = contar(ModoGrabacion::Modifica);
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Modifica).fallo);
  // Begin, the check of the name, five removals, eleven rows, commit.
  ASSERT_EQ(guardar.size(), 1u + 1u + 5u + 11u + 1u);
  const auto borrar = contar(ModoGrabacion::Borra);
  ASSERT_EQ(borrar.size(), 1u + 1u + 5u + 1u);
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Nuevo).fallo);
  const QStringList antes = Guardadas();
  ASSERT_EQ(De(Q("Vieja")), Guardada(Q("Vieja")));

  for (auto [modo, llamadas] :
       {std::pair{ModoGrabacion::Modifica, guardar}, std::pair{ModoGrabacion::Borra, borrar}}) {
    for (auto [op, vez] : llamadas) {
      for (bool enlace : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << "modo " << static_cast<int>(modo) << " operacion " << static_cast<int>(op)
                     << " vez " << vez << " enlace " << enlace);
        auto fallos = std::make_shared<ado::GuionFallos>();
        fallos->Agregar(enlace ? ado::GuionFallos::EnlacePerdido(op, vez)
                               : ado::GuionFallos::Numero(op, vez, vb::err::AdoFalloProveedor));
        ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
        ResultadoGrabacion r;
        {
          GuionPrueba guion;
          // A link lost at the commit: the store is read again and the operator told it holds
          // the old definition (the delete was not done).
          if (enlace && op == ado::Operacion::ConfirmarTransaccion)
            guion->EsperarMsgBoxQueContiene(
                modo == ModoGrabacion::Borra ? Q("no quedó borrada: Vieja")
                                             : Q("no quedó grabada: Vieja"),
                ui::vbOKOnly + ui::vbExclamation, ui::TituloAplicacion(), ui::vbOK);
          else
            guion->EsperarMsgBox(Q("Error no especificado Grabación abortada! "), ui::vbOKOnly,
                                 ui::TituloAplicacion(), ui::vbOK);
          r = AlmacenInterfaces(gDB_Dll(), *guion).Grabar(nueva, modo);
        }
        EXPECT_TRUE(r.fallo);
        EXPECT_TRUE(r.mostrado);
        EXPECT_EQ(fallos->Disparados(), 1);
        EXPECT_EQ(Guardadas(), antes);
        Reabrir();
      }
    }
  }
}

// A commit that raises after it was done is not a failed save: no "Grabación abortada!", the new
// definition stands.
TEST_F(Almacen, ErrorTrasConfirmarNoEsUnaGrabacionAbortada) {
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Nuevo).fallo);
  DefinicionInterface nueva = DefinicionCompleta(Q("Vieja"));
  nueva.cabecera.Nombre_Archivo = Q("NUEVO.TXT");
  auto fallos = std::make_shared<ado::GuionFallos>();
  ado::FalloGuionado f =
      ado::GuionFallos::Numero(ado::Operacion::ConfirmarTransaccion, 1, vb::err::AdoFalloProveedor);
  f.tras = true;
  fallos->Agregar(f);
  ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
  const ResultadoGrabacion r = almacen->Grabar(nueva, ModoGrabacion::Modifica);
  ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
  EXPECT_EQ(fallos->Disparados(), 1);
  EXPECT_FALSE(r.fallo);
  EXPECT_FALSE(r.mostrado);
  EXPECT_EQ(De(Q("Vieja"))[0].section(u'|', 4, 4), Q("NUEVO.TXT"));
}

// A stored definition saved as new (the window's look-up had failed, or another operator was
// faster): nothing is written and the operator is told; the old definition stands alone.
TEST_F(Almacen, NuevaConNombreGuardadoNoEscribeNada) {
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Nuevo).fallo);
  const QStringList antes = Guardadas();
  DefinicionInterface otra = DefinicionCompleta(Q("vieja"));
  otra.cabecera.Nombre_Archivo = Q("OTRO.TXT");
  ResultadoGrabacion r;
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Ya existe una Interface grabada con el nombre: vieja"),
                         ui::vbOKOnly + ui::vbExclamation, ui::TituloAplicacion(), ui::vbOK);
    r = AlmacenInterfaces(gDB_Dll(), *guion).Grabar(otra, ModoGrabacion::Nuevo);
  }
  EXPECT_TRUE(r.fallo);
  EXPECT_TRUE(r.yaExiste);
  EXPECT_EQ(r.cajaFoco, Q("nombre"));
  EXPECT_EQ(Guardadas(), antes);
}

// Lines left under a name that has no header row (another program, an old fault) are removed
// by the save of that name, new or not: they never join the new definition.
TEST_F(Almacen, LineasHuerfanasNoSeMezclanConLaNueva) {
  for (ModoGrabacion modo : {ModoGrabacion::Nuevo, ModoGrabacion::Modifica}) {
    Ejecutar(Q("DELETE FROM V_TA_INTERFACES WHERE NOMBRE = 'Huerfana'"));
    Ejecutar(
        Q("INSERT INTO V_TA_INTERFACES_FILTROS (Nombre_INTERFACE, Campo, Operador, Valor, "
          "Operador_Logico) VALUES (' Huerfana', 'VIEJO', '=', '1', '(Y)')"));
    Ejecutar(
        Q("INSERT INTO V_TA_INTERFACES_DETALLE (INTERFACE, Nombre_Campo, Secuencia) VALUES "
          "('Huerfana', 'VIEJO', 9)"));
    Ejecutar(
        Q("INSERT INTO V_TA_INTERFACES_ASIGNACIONCAMPOS (INTERFACE, Campo_Origen, "
          "Secuencia) VALUES ('Huerfana ', 'VIEJO', 9)"));
    ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Huerfana")), modo).fallo);
    EXPECT_EQ(De(Q("Huerfana")), Guardada(Q("Huerfana")));
    EXPECT_TRUE(
        Filas(Q("SELECT Campo FROM V_TA_INTERFACES_FILTROS WHERE Campo = 'VIEJO'")).isEmpty());
  }
}

// A name holding control characters (pasted) is stored, found and removed without them: before,
// a NUL was stored and every later look-up of the name refused it.
TEST_F(Almacen, NombreConCaracteresDeControlSeAlcanzaOtraVez) {
  const QString pegado = Q("Nu") + QChar(0) + Q("la\t") + QChar(0x85);
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(pegado), ModoGrabacion::Nuevo).fallo);
  EXPECT_EQ(De(Q("Nula")), Guardada(Q("Nula")));
  for (const QString& n : {pegado, Q("Nula")}) {
    EXPECT_TRUE(almacen->NombreGuardado(n));
    const ResultadoCarga c = almacen->Cargar(n);
    ASSERT_EQ(c.estado, ResultadoCarga::Estado::Cargada);
    EXPECT_EQ(c.definicion.cabecera.Nombre, Q("Nula"));
  }
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(pegado), ModoGrabacion::Borra).fallo);
  EXPECT_TRUE(De(Q("Nula")).isEmpty());
  EXPECT_EQ(NombreInterface(Q(" \ta b\r\n ")), Q("a b"));
}

// The link is lost right after the commit took effect: the store is read again on a link opened
// anew, and the operator is told the definition is stored; nothing is taken for a failure.
// Lost before it took effect: told it is not.
TEST_F(Almacen, EnlacePerdidoAlConfirmarSeComprueba) {
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Nuevo).fallo);
  const QStringList antes = Guardadas();
  DefinicionInterface nueva = DefinicionCompleta(Q("Vieja"));
  nueva.cabecera.Nombre_Archivo = Q("NUEVO.TXT");
  for (bool hecha : {false, true}) {
    SCOPED_TRACE(hecha);
    auto fallos = std::make_shared<ado::GuionFallos>();
    ado::FalloGuionado f = ado::GuionFallos::EnlacePerdido(ado::Operacion::ConfirmarTransaccion);
    f.tras = hecha;
    fallos->Agregar(f);
    ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
    ResultadoGrabacion r;
    {
      GuionPrueba guion;
      if (hecha)
        guion->EsperarMsgBox(Q("Se perdió la conexión con la base de datos al confirmar la "
                               "grabación. La Interface quedó grabada: Vieja"),
                             ui::vbOKOnly + ui::vbInformation, ui::TituloAplicacion(), ui::vbOK);
      else
        guion->EsperarMsgBox(Q("Se perdió la conexión con la base de datos al confirmar la "
                               "grabación. La Interface no quedó grabada: Vieja"),
                             ui::vbOKOnly + ui::vbExclamation, ui::TituloAplicacion(), ui::vbOK);
      r = AlmacenInterfaces(gDB_Dll(), *guion).Grabar(nueva, ModoGrabacion::Modifica);
    }
    ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
    EXPECT_EQ(fallos->Disparados(), 1);
    EXPECT_EQ(r.fallo, !hecha);
    EXPECT_TRUE(gDB_Dll().gOpenFlag);
    if (hecha)
      EXPECT_EQ(De(Q("Vieja"))[0].section(u'|', 4, 4), Q("NUEVO.TXT"));  // the separator is "|"
    else
      EXPECT_EQ(Guardadas(), antes);
  }
}

// A commit that fails after the work took effect, or before, or whose outcome cannot be read
// back: the operator is told what became of the save or the delete, in its own words, and never
// that it was aborted when that could not be checked. Before, a delete whose link was lost said
// "quedó grabada" / "no quedó grabada" (the opposite of the truth for a definition gone or still
// stored), and a provider error at the commit with a read-back that failed said "Grabación
// abortada!" while the new definition was stored.
TEST_F(Almacen, ConfirmacionFallidaDiceQueFueDeLaGrabacionODelBorrado) {
  enum class Lectura { Hecha, ReconexionFallida, LecturaFallida };
  struct Caso {
    const char* que;
    ModoGrabacion modo;
    bool enlace;  // the link is lost at the commit; else the provider raises an error
    bool hecha;   // the commit took effect
    Lectura lectura;
    const char* mensaje;  // "" none
    int icono;
    bool fallo;
  } casos[] = {
      {"delete done, link lost", ModoGrabacion::Borra, true, true, Lectura::Hecha,
       "Se perdió la conexión con la base de datos al confirmar el borrado. La Interface quedó "
       "borrada: Vieja",
       ui::vbInformation, false},
      {"delete not done, link lost", ModoGrabacion::Borra, true, false, Lectura::Hecha,
       "Se perdió la conexión con la base de datos al confirmar el borrado. La Interface no quedó "
       "borrada: Vieja",
       ui::vbExclamation, true},
      {"delete done, link lost and not opened again", ModoGrabacion::Borra, true, true,
       Lectura::ReconexionFallida,
       "Se perdió la conexión con la base de datos al confirmar el borrado y no se pudo comprobar "
       "si la Interface quedó borrada: Vieja",
       ui::vbExclamation, true},
      {"delete done, provider error", ModoGrabacion::Borra, false, true, Lectura::Hecha, "", 0,
       false},
      {"delete done, provider error, read-back failed", ModoGrabacion::Borra, false, true,
       Lectura::LecturaFallida,
       "Error al confirmar el borrado: Error no especificado. No se pudo comprobar si la "
       "Interface quedó borrada: Vieja",
       ui::vbExclamation, true},
      {"save done, provider error, read-back failed", ModoGrabacion::Modifica, false, true,
       Lectura::LecturaFallida,
       "Error al confirmar la grabación: Error no especificado. No se pudo comprobar si la "
       "Interface quedó grabada: Vieja",
       ui::vbExclamation, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Nuevo).fallo);
    const QStringList antes = Guardadas();
    DefinicionInterface nueva = DefinicionCompleta(Q("Vieja"));
    nueva.cabecera.Nombre_Archivo = Q("NUEVO.TXT");
    auto fallos = std::make_shared<ado::GuionFallos>();
    ado::FalloGuionado f =
        c.enlace ? ado::GuionFallos::EnlacePerdido(ado::Operacion::ConfirmarTransaccion)
                 : ado::GuionFallos::Numero(ado::Operacion::ConfirmarTransaccion, 1,
                                            vb::err::AdoFalloProveedor);
    f.tras = c.hecha;
    fallos->Agregar(f);
    if (c.lectura == Lectura::ReconexionFallida)
      fallos->Agregar(
          ado::GuionFallos::Numero(ado::Operacion::Abrir, 1, vb::err::AdoFalloProveedor));
    // The check of the name and the five removals come before the commit; the read-back after.
    if (c.lectura == Lectura::LecturaFallida)
      fallos->Agregar(
          ado::GuionFallos::Numero(ado::Operacion::Ejecutar, 7, vb::err::AdoFalloProveedor));
    ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
    ResultadoGrabacion r;
    {
      GuionPrueba guion;
      if (*c.mensaje)
        guion->EsperarMsgBox(Q(c.mensaje), ui::vbOKOnly + c.icono, ui::TituloAplicacion(),
                             ui::vbOK);
      r = AlmacenInterfaces(gDB_Dll(), *guion).Grabar(nueva, c.modo);
    }
    ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
    EXPECT_EQ(fallos->Disparados(), c.lectura == Lectura::Hecha ? 1 : 2);
    EXPECT_EQ(r.fallo, c.fallo);
    EXPECT_EQ(r.mostrado, *c.mensaje != 0);
    if (!c.hecha) {
      EXPECT_EQ(Guardadas(), antes);
    } else if (c.modo == ModoGrabacion::Borra) {
      EXPECT_TRUE(De(Q("Vieja")).isEmpty());
    } else {
      EXPECT_EQ(De(Q("Vieja"))[0].section(u'|', 4, 4), Q("NUEVO.TXT"));
    }
    Reabrir();
    if (almacen->NombreGuardado(Q("Vieja"))) {
      ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Vieja")), ModoGrabacion::Borra).fallo);
    }
  }
}

// A value longer than its column fails the save with a message that names the table and the
// column and gives the database's own text, never a bare number; nothing is written.
TEST_F(Almacen, ValorMasLargoQueSuColumnaLoNombra) {
  struct Caso {
    const char* tabla;
    const char* columna;
    std::function<void(DefinicionInterface&)> alargar;
  } casos[] = {
      {"V_TA_INTERFACES", "NOMBRE",
       [](DefinicionInterface& d) { d.cabecera.Nombre = QString(101, u'N'); }},
      // Long enough that a look for it among the stored names would pass the engine's
      // expression depth: refused as any name too long, before any statement is built from it.
      {"V_TA_INTERFACES", "NOMBRE",
       [](DefinicionInterface& d) { d.cabecera.Nombre = QString(497, u'N'); }},
      {"V_TA_INTERFACES", "CALIFICADOR",
       [](DefinicionInterface& d) { d.cabecera.Calificador = Q("\"\"\"\"\"\""); }},
      {"V_TA_INTERFACES_FILTROS", "Valor",
       [](DefinicionInterface& d) { d.filtros[0].Valor = QString(256, u'v'); }},
      // A character outside the Basic Multilingual Plane is one character of its column, as the
      // database counts: an earlier column holding them is not the one named.
      {"V_TA_INTERFACES", "SEPARADOR",
       [](DefinicionInterface& d) {
         d.cabecera.Nombre = Q("\U0001F600").repeated(60);
         d.cabecera.Separador = QString(11, u's');
       }},
      {"V_TA_INTERFACES_FILTROS", "Operador",
       [](DefinicionInterface& d) {
         d.filtros[0].Campo = Q("\U0001F600").repeated(60);
         d.filtros[0].Operador = Q("=====");
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.columna);
    const QStringList antes = Guardadas();
    DefinicionInterface d = DefinicionCompleta(Q("Larga"));
    c.alargar(d);
    ResultadoGrabacion r;
    {
      GuionPrueba guion;
      guion->EsperarMsgBox(Q("El valor de la columna ") + Q(c.columna) + Q(" de la tabla ") +
                               Q(c.tabla) +
                               Q(" es más largo de lo que admite: String or binary data would be "
                                 "truncated. Grabación abortada! "),
                           ui::vbOKOnly, ui::TituloAplicacion(), ui::vbOK);
      r = AlmacenInterfaces(gDB_Dll(), *guion).Grabar(d, ModoGrabacion::Nuevo);
    }
    EXPECT_TRUE(r.fallo);
    EXPECT_EQ(Guardadas(), antes);
  }
}

// The last guard: the header table takes no second row of a name (letter case and trailing
// blanks aside, as the database compares names), and a save the key stops is told as a name
// already stored, not as an abort.
TEST_F(Almacen, LaClaveUnicaDelNombreEsLaUltimaGuardia) {
  Ejecutar(Q("INSERT INTO V_TA_INTERFACES (NOMBRE) VALUES ('Doble')"));
  try {
    Ejecutar(Q("INSERT INTO V_TA_INTERFACES (NOMBRE) VALUES ('DOBLE ')"));
    ADD_FAILURE() << "a second header row of one name was stored";
  } catch (const vb::Error&) {
    EXPECT_EQ(gDB_Dll().gCnn->Errors().Item(0).NativeError, 2627);
  }

  const QStringList antes = Guardadas();
  auto fallos = std::make_shared<ado::GuionFallos>();
  fallos->Agregar(ado::GuionFallos::Numero(ado::Operacion::Insertar, 1,
                                           vb::err::AdoViolacionIntegridad, 2627, Q("23000")));
  ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
  ResultadoGrabacion r;
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Ya existe una Interface grabada con el nombre: Otra"),
                         ui::vbOKOnly + ui::vbExclamation, ui::TituloAplicacion(), ui::vbOK);
    r = AlmacenInterfaces(gDB_Dll(), *guion)
            .Grabar(DefinicionCompleta(Q("Otra")), ModoGrabacion::Nuevo);
  }
  ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
  EXPECT_TRUE(r.yaExiste);
  EXPECT_EQ(Guardadas(), antes);
}

// Every statement that reads or removes a definition by its trimmed name, as the embedded engine
// runs it, finds the rows through an index on that trimmed name (and the detail rows in the order
// they are read), so that it costs the same with ten definitions stored or a hundred thousand.
// Fault caught: a name compared on every row of the table.
TEST_F(Almacen, CadaSentenciaPorNombreBuscaPorIndice) {
  sqlite3* db = nullptr;
  const QByteArray archivo =
      QFile::encodeName(QDir(Carpeta()).filePath(Q(datos::kBasePrincipal) + Q(".sqlite")));
  ASSERT_EQ(sqlite3_open_v2(archivo.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_TRUE(ado::sqlite::Registrar(db));
  // The plan of each step of a statement as the engine runs it, its lines joined.
  const auto plan = [&](const QString& sentencia) {
    QStringList lineas;
    for (const ado::dialecto::Paso& paso : ado::dialecto::Traducir(sentencia)) {
      const QByteArray sql = (Q("EXPLAIN QUERY PLAN ") + paso.sql).toUtf8();
      sqlite3_stmt* st = nullptr;
      EXPECT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr), SQLITE_OK)
          << sqlite3_errmsg(db);
      while (sqlite3_step(st) == SQLITE_ROW)
        lineas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
      sqlite3_finalize(st);
    }
    return lineas.join(Q("; ")).toStdString();
  };
  // A stored name holding control characters is written with CHAR(n), and the look for such
  // names reads ranges of the same index.
  const QStringList sentencias =
      SentenciasCarga(Q("Ventas D'Ana"), true) + SentenciasBorrado(Q("Ventas D'Ana")) +
      SentenciasCarga(Q("Ventas\tD'Ana") + QChar(0x85), true) + SentenciasBorrado(Q("\r\nVentas")) +
      QStringList{db::SentenciaExisteEnTabla(kTablaInterfaces, {}, {}, vb::Variant(8),
                                             CondicionNombre(Q("Ventas D'Ana"))),
                  SentenciaNombreBloqueado(Q("Ventas D'Ana")),
                  SentenciaNombreBloqueado(Q("Ventas\tD'Ana") + QChar(0x85)),
                  SentenciaNombresConControl(Q("Ventas D'Ana"), false),
                  SentenciaNombresConControl(Q("Ventas D'Ana"), true),
                  SentenciaNombresConControl(QString(100, u'x'), true)};
  for (const QString& sentencia : sentencias) {
    const std::string texto = plan(sentencia);
    EXPECT_NE(texto.find("USING INDEX IX_"), std::string::npos) << sentencia.toStdString() << "\n"
                                                                << texto;
    EXPECT_EQ(texto.find("SCAN"), std::string::npos) << sentencia.toStdString() << "\n" << texto;
    EXPECT_EQ(texto.find("TEMP B-TREE"), std::string::npos) << sentencia.toStdString() << "\n"
                                                            << texto;
  }
  // The lookup's list of stored names reads an index of the names in order: no sort of them all.
  const std::string lista =
      plan(Q("SELECT NOMBRE FROM ") + kTablaInterfaces + Q(" GROUP BY NOMBRE"));
  EXPECT_NE(lista.find("USING COVERING INDEX "), std::string::npos) << lista;
  EXPECT_EQ(lista.find("TEMP B-TREE"), std::string::npos) << lista;
  sqlite3_close(db);
}

namespace {

// The five name columns of `de`'s rows set to `a` with a bound statement, as an earlier version or
// another program left them: the store itself never writes such a name.
void Renombrar(const QString& carpeta, const QString& de, const QString& a) {
  sqlite3* db = nullptr;
  const QByteArray archivo =
      QFile::encodeName(QDir(carpeta).filePath(Q(datos::kBasePrincipal) + Q(".sqlite")));
  ASSERT_EQ(sqlite3_open(archivo.constData(), &db), SQLITE_OK);
  ASSERT_TRUE(ado::sqlite::Registrar(db));
  const QByteArray nuevo = a.toUtf8();
  const QByteArray viejo = de.toUtf8();
  for (const char* sql :
       {"UPDATE V_TA_INTERFACES SET NOMBRE = ?1 WHERE NOMBRE = ?2",
        "UPDATE V_TA_INTERFACES_DETALLE SET INTERFACE = ?1 WHERE INTERFACE = ?2",
        "UPDATE V_TA_INTERFACES_EQUIVALENCIA SET INTERFACE = ?1 WHERE INTERFACE = ?2",
        "UPDATE V_TA_INTERFACES_ASIGNACIONCAMPOS SET INTERFACE = ?1 WHERE "
        "INTERFACE = ?2",
        "UPDATE V_TA_INTERFACES_FILTROS SET Nombre_INTERFACE = ?1 WHERE "
        "Nombre_INTERFACE = ?2"}) {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_bind_text(st, 1, nuevo.constData(), static_cast<int>(nuevo.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, viejo.constData(), static_cast<int>(viejo.size()), SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db);
    EXPECT_GT(sqlite3_changes(db), 0) << sql;
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
}

}  // namespace

// A definition stored under a name holding control characters is reached by the cleaned name
// on every road: the load, the report, a modification (in place, under the stored name: never a
// second header beside it) and the delete take exactly its rows; before, each cleaned the name
// and found nothing, and no control character reaches a statement (a NUL was a syntax error).
TEST_F(Almacen, GuardadaConCaracteresDeControlSeAlcanzaComoEsta) {
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Otra")), ModoGrabacion::Nuevo).fallo);
  struct Caso {
    QString guardado;
    const char* limpio;
  } casos[] = {
      {Q("Ventas\t"), "Ventas"},
      {Q("Caja\r\nDiaria"), "CajaDiaria"},
      {Q("Nu") + QChar(0) + Q("la"), "Nula"},
      {QChar(0x7F) + Q("Ajuste"), "Ajuste"},
      {Q("Cierre ") + QChar(0x90) + Q("Mes"), "Cierre Mes"},  // after a blank of the name
      {Q("Resumen ") + QChar(0x85), "Resumen"},               // after a blank past the name
      {Q("Caf\u00e9 \U0001F600\t\U0001F600"),
       "Caf\u00e9 \U0001F600\U0001F600"},  // two units a character
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.limpio);
    const QString limpio = Q(c.limpio);
    const QStringList antes = Guardadas();
    ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(limpio), ModoGrabacion::Nuevo).fallo);
    Renombrar(Carpeta(), limpio, c.guardado);
    ASSERT_EQ(De(c.guardado).join(u'\n').toStdString(),
              Guardada(c.guardado).join(u'\n').toStdString());
    const int cabeceras = Filas(Q("SELECT NOMBRE FROM V_TA_INTERFACES")).size();

    EXPECT_TRUE(almacen->NombreGuardado(limpio));
    EXPECT_EQ(almacen->BuscarNombre(Q(" ") + limpio.toUpper()).guardado, c.guardado);
    const ResultadoCarga carga = almacen->Cargar(limpio);
    ASSERT_EQ(carga.estado, ResultadoCarga::Estado::Cargada);
    EXPECT_EQ(carga.definicion.cabecera.Nombre, c.guardado);
    EXPECT_EQ(UBound(carga.definicion.aDetalle), 3);
    EXPECT_EQ(UBound(carga.definicion.aAsignaciones), 4);
    EXPECT_EQ(carga.definicion.filtros.size(), 3u);

    const QString ruta =
        ReporteInterface(limpio, {*almacen, *sinAvisos, Carpeta(), [] { return QString(); },
                                  [](const QString&) { return true; }});
    EXPECT_TRUE(vb::De1252(CarpetaPrueba::Contenido(ruta))
                    .contains(Q("<TR><TD>FECHA<TD>Fecha<TD>DDMMAAAA<TD>8\r\n")));

    DefinicionInterface m = carga.definicion;
    m.cabecera.Nombre = limpio;  // as the name box holds it
    m.cabecera.Nombre_Archivo = Q("NUEVO.TXT");
    ASSERT_FALSE(
        almacen->Grabar(m, ModoGrabacion::Modifica, carga.definicion.cabecera.Nombre).fallo);
    EXPECT_EQ(Filas(Q("SELECT NOMBRE FROM V_TA_INTERFACES")).size(), cabeceras);
    EXPECT_EQ(De(c.guardado).join(u'\n').toStdString(),
              Modificada(c.guardado).join(u'\n').toStdString());

    ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(limpio), ModoGrabacion::Borra).fallo);
    EXPECT_EQ(Guardadas(), antes);
    EXPECT_FALSE(almacen->NombreGuardado(limpio));
  }
}

// Two stored headers clean to one name: the one stored exactly under it is reached first, the
// other once that one is gone; a name that only begins like a stored one reaches nothing.
TEST_F(Almacen, ElNombreExactoGanaAlQueTieneCaracteresDeControl) {
  for (const char* n : {"Ventas", "Ventas 2"})
    ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q(n)), ModoGrabacion::Nuevo).fallo);
  Renombrar(Carpeta(), Q("Ventas 2"), Q("Ventas\t"));
  EXPECT_EQ(almacen->BuscarNombre(Q("Ventas")).guardado, Q("Ventas"));
  ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(Q("Ventas")), ModoGrabacion::Borra).fallo);
  EXPECT_EQ(almacen->BuscarNombre(Q("Ventas")).guardado, Q("Ventas\t"));
  for (const char* n : {"Venta", "Ventas2", "entas"})
    EXPECT_EQ(almacen->BuscarNombre(Q(n)).guardado, std::nullopt) << n;
}

// A name that cleans to nothing, or that is longer than the name column, reaches no stored
// definition, and no statement is built from it: the load answers "not found". Before, "" and
// TAB CR LF failed the load with "object closed", and from 497 characters on the look for stored
// names with control characters passed the engine's expression depth ("Expression tree is too
// large"). A name as long as the column is still looked up, through that look too.
TEST_F(Almacen, NombreVacioOMasLargoQueLaColumnaNoAlcanzaNinguna) {
  const QString x99 = QString(99, u'x');
  for (const QString& n : {Q("Ventas"), x99})
    ASSERT_FALSE(almacen->Grabar(DefinicionCompleta(n), ModoGrabacion::Nuevo).fallo);
  Renombrar(Carpeta(), Q("Ventas"), Q("Ventas\t"));
  Renombrar(Carpeta(), x99, x99 + Q("\r"));
  const QStringList antes = Guardadas();
  const QString cara = Q("\U0001F600");
  struct Caso {
    QString nombre;
    std::optional<QString> guardado;
    bool consulta;  // a statement may be built from the name
  } casos[] = {
      {Q(""), std::nullopt, false},
      {Q(" \t\r\n "), std::nullopt, false},
      {QString(QChar(0x85)), std::nullopt, false},
      {QString(101, u'x'), std::nullopt, false},
      {Q("Ventas") + QString(94, u' ') + Q("x"), std::nullopt, false},  // 101 with its blanks
      {Q("Ventas") + QString(491, u'x'), std::nullopt, false},
      {QString(5000, u'x'), std::nullopt, false},
      {QString(50, u'x') + Q("\t") + QString(51, u'x'), std::nullopt, false},
      // The cleaned name counts: 103 characters that clean to 100 are looked up.
      {Q("\t") + QString(100, u'x') + Q("\r\n"), std::nullopt, true},
      {Q("ventas"), Q("Ventas\t"), true},
      {x99 + Q("\t"), x99 + Q("\r"), true},
      {cara.repeated(100), std::nullopt, true},  // 100 characters in 200 UTF-16 units
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.nombre.size() << " " << c.nombre.left(8).toStdString());
    auto cuenta = std::make_shared<ado::GuionFallos>();
    ado::InstalarGuion(*gDB_Dll().gCnn, cuenta);
    EXPECT_EQ(almacen->BuscarNombre(c.nombre).guardado, c.guardado);
    const ResultadoCarga carga = almacen->Cargar(c.nombre);
    ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
    EXPECT_EQ(carga.estado,
              c.guardado ? ResultadoCarga::Estado::Cargada : ResultadoCarga::Estado::NoEncontrada);
    EXPECT_EQ(carga.mensaje, Q(""));
    if (c.guardado) {
      EXPECT_EQ(carga.definicion.cabecera.Nombre, *c.guardado);
    }
    if (!c.consulta) {
      EXPECT_EQ(cuenta->Llamadas(ado::Operacion::AbrirRecordset) +
                    cuenta->Llamadas(ado::Operacion::Ejecutar),
                0);
    }
  }
  EXPECT_EQ(Guardadas(), antes);
}

// A modification replaces exactly the stored definition it loaded, under its name as stored,
// whatever else the name reaches when it is saved. When that one was deleted meanwhile the save
// is decided as a new save of the name: refused "Ya existe" when the name reaches another
// definition by now, stored under the cleaned name otherwise. Before the first rule, the save
// replaced what the name reached at the save (a clean "Ventas" another program stored after the
// load, in place of the loaded "Ventas" + TAB); before the second, the loaded one deleted
// meanwhile was stored again under its loaded name beside the other one, which left two
// definitions of one cleaned name: (a) "Ventas" + TAB loaded, deleted and a new "Ventas" saved by
// another operator; (b) "Ventas" loaded, deleted and "Ventas" + TAB written by another program.
TEST_F(Almacen, LaModificacionYElBorradoAlcanzanSoloLaQueCargo) {
  // Another program's statement, on a connection of its own.
  const auto otro = [&](const QStringList& sentencias) {
    ado::ConnectionPtr c = ado::Connection::Crear();
    c->Open(datos::CadenaConexionDemo(Carpeta(), Q(datos::kBasePrincipal)));
    for (const QString& s : sentencias) c->Execute(s);
  };
  const auto inserta = [](const char* nombre) {
    return Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO) VALUES (%1, 'F')").arg(Q(nombre));
  };
  struct Caso {
    const char* que;
    QStringList guardadas;  // stored as these names before the load
    const char* cargada;    // what the load of "Ventas" reaches
    QStringList otro;       // what another program does before the save
    bool sigue;             // whether the loaded one is still stored at the save
    bool otraLaAlcanza;     // whether the name reaches another definition at the save
  } casos[] = {
      {"a clean name stored after the load",
       {Q("Ventas\t")},
       "Ventas\t",
       {inserta("'Ventas'")},
       true,
       true},
      {"(a) the loaded one deleted, a clean name stored",
       {Q("Ventas\t")},
       "Ventas\t",
       SentenciasBorrado(Q("Ventas\t")) + QStringList{inserta("'Ventas'")},
       false,
       true},
      {"(b) the loaded one deleted, one that cleans to the name stored",
       {Q("Ventas")},
       "Ventas",
       SentenciasBorrado(Q("Ventas")) + QStringList{inserta("'Ventas' + CHAR(9)")},
       false,
       true},
      {"the loaded one deleted beside one that cleans to the name",
       {Q("Ventas"), Q("Ventas\t")},
       "Ventas",
       SentenciasBorrado(Q("Ventas")),
       false,
       true},
      {"the loaded one deleted",
       {Q("Ventas")},
       "Ventas",
       SentenciasBorrado(Q("Ventas")),
       false,
       false},
      {"the loaded one with a TAB deleted",
       {Q("Ventas\t")},
       "Ventas\t",
       SentenciasBorrado(Q("Ventas\t")),
       false,
       false},
      {"nothing meanwhile", {Q("Ventas\r\n"), Q("Ventas 2")}, "Ventas\r\n", {}, true, false},
  };
  const QStringList inicial = Guardadas();
  for (const ModoGrabacion modo : {ModoGrabacion::Modifica, ModoGrabacion::Borra}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.que) + (modo == ModoGrabacion::Borra ? ", deleted" : ", saved"));
      for (const QString& n : c.guardadas) {
        ASSERT_FALSE(
            almacen->Grabar(DefinicionCompleta(Q("Temporal")), ModoGrabacion::Nuevo).fallo);
        Renombrar(Carpeta(), Q("Temporal"), n);
      }
      const ResultadoCarga carga = almacen->Cargar(Q("Ventas"));
      ASSERT_EQ(carga.estado, ResultadoCarga::Estado::Cargada);
      ASSERT_EQ(carga.definicion.cabecera.Nombre, Q(c.cargada));
      otro(c.otro);
      // Read again as the load read it: that one alone, whatever else the name reaches.
      const ResultadoCarga otraVez = almacen->Cargar(Q("Ventas"), Q(c.cargada));
      EXPECT_EQ(otraVez.estado,
                c.sigue ? ResultadoCarga::Estado::Cargada : ResultadoCarga::Estado::NoEncontrada);
      if (c.sigue) {
        EXPECT_EQ(otraVez.definicion.cabecera.Nombre, Q(c.cargada));
      }
      // Only the loaded definition's rows change: replaced, or gone; a modification of one
      // deleted meanwhile is a new definition of the cleaned name, or is refused; a delete of
      // one deleted meanwhile finds none and says so.
      const bool refusada = modo == ModoGrabacion::Modifica && !c.sigue && c.otraLaAlcanza;
      QStringList esperadas;
      for (const QString& f : Guardadas())
        if (!f.startsWith(Q(c.cargada) + u'|')) esperadas << f;
      if (modo == ModoGrabacion::Modifica && !refusada)
        esperadas << Modificada(c.sigue ? Q(c.cargada) : Q("Ventas"));

      DefinicionInterface m = carga.definicion;
      m.cabecera.Nombre = Q("Ventas");  // as the name box holds it
      m.cabecera.Nombre_Archivo = Q("NUEVO.TXT");
      GuionPrueba guion;
      const bool noHay = modo == ModoGrabacion::Borra && !c.sigue;
      if (noHay)
        guion->EsperarMsgBox(Q("No existe una Interface grabada con el nombre: Ventas"),
                             ui::vbExclamation, Q("Aviso al Operador"), ui::vbOK);
      if (refusada)
        guion->EsperarMsgBox(Q("Ya existe una Interface grabada con el nombre: Ventas"),
                             ui::vbOKOnly + ui::vbExclamation, ui::TituloAplicacion(), ui::vbOK);
      const ResultadoGrabacion r =
          AlmacenInterfaces(gDB_Dll(), *guion).Grabar(m, modo, carga.definicion.cabecera.Nombre);
      EXPECT_EQ(r.fallo, noHay || refusada);
      EXPECT_EQ(r.yaExiste, refusada);
      QStringList guardadas = Guardadas();
      guardadas.sort();
      esperadas.sort();
      EXPECT_EQ(guardadas.join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());

      otro(SentenciasBorrado(Q("Ventas")) + SentenciasBorrado(Q("Ventas\t")) +
           SentenciasBorrado(Q("Ventas\r\n")) + SentenciasBorrado(Q("Ventas 2")));
      ASSERT_EQ(Guardadas(), inicial);
    }
  }
}
