#include <gtest/gtest.h>

#include "platform/ado/Fallos.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "tests/support/GuionPrueba.h"
#include "tests/wizard/edicion_apoyo.h"
#include "wizard/ListasCampos.h"

using namespace asistente;
using edicion::Q;

// Items follow the structure lines, blank names left out (those the blank test calls empty, a
// NUL or "ÿ" alone, as well: their lines are not saved), repeated names kept; element 0 counts
// like any other element.
TEST(CamposArchivo, NombresDeLasLineasEnOrden) {
  ArregloLineas<TDetalleCampo> a =
      edicion::Estructura({"", "FECHA", "   ", "ÿ", "importe", "FECHA", " ÿ ÿ"});
  a[0].Nombre_Campo = Q(" CERO ");
  a[1].Nombre_Campo = QString(QChar(0));
  EXPECT_EQ(CamposArchivo(a, true),
            (QStringList{"            ", "CERO", "FECHA", "importe", "FECHA"}));
  EXPECT_EQ(CamposArchivo(a, false), (QStringList{"CERO", "FECHA", "importe", "FECHA"}));
  EXPECT_EQ(CamposArchivo(ArregloLineas<TDetalleCampo>(1), true), QStringList{kItemSinCampo});
  EXPECT_TRUE(CamposArchivo(ArregloLineas<TDetalleCampo>(1), false).isEmpty());
  EXPECT_EQ(kItemSinCampo.size(), 12);
}

TEST(CamposArchivo, TablasSeleccionadasEnElOrdenDeLaLista) {
  const std::vector<TTablaSistema> t{{Q("VT_CLIENTES"), Q("Maestro de Clientes")},
                                     {Q("VT_PROVEEDORES"), Q("Maestro de Proveedores")},
                                     {Q("V_TA_Vendedores"), Q("Maestro de Vendedores")}};
  EXPECT_EQ(TablasSeleccionadas(t, {true, false, true}),
            (QStringList{"VT_CLIENTES", "V_TA_Vendedores"}));
  EXPECT_TRUE(TablasSeleccionadas(t, {false, false, false}).isEmpty());
}

class CamposBaseDemo : public edicion::PruebaBaseDemo {
 protected:
  ado::adox::Catalog& Catalogo() {
    catBase_.SetActiveConnection(gDB_Dll().gCnn);
    return catBase_;
  }
  ado::adox::Catalog catBase_;
};

// The two customer views come from the schema rowset, the other tables from the catalog; each
// item is the table, a point and the column, in the database's column order.
TEST_F(CamposBaseDemo, TablaPuntoColumnaDeCadaTablaElegida) {
  DB_Dll& db = AbrirDemo();
  GuionPrueba sinAvisos;
  const QStringList items = CamposBase({Q("VT_CLIENTES"), Q("V_TA_FAMILIAS"), Q("vt_proveedores")},
                                       Catalogo(), db, *sinAvisos);
  ASSERT_GE(items.size(), 1 + 20 + 4 + 16);
  EXPECT_EQ(items[0], kItemSinCampo);
  EXPECT_EQ(items.mid(1, 3), (QStringList{"VT_CLIENTES.CODIGO", "VT_CLIENTES.RAZON_SOCIAL",
                                          "VT_CLIENTES.NombreFantasia"}));
  EXPECT_EQ(items[20], "VT_CLIENTES.Dada_De_Baja");
  EXPECT_EQ(items.mid(21, 4),
            (QStringList{"V_TA_FAMILIAS.IdFamilia", "V_TA_FAMILIAS.Descripcion",
                         "V_TA_FAMILIAS.MargenSugerido", "V_TA_FAMILIAS.Reservada"}));
  EXPECT_EQ(items[25], "vt_proveedores.CODIGO");
  EXPECT_EQ(items.size(), 1 + 20 + 4 + 16);
  EXPECT_EQ(CamposBase({}, Catalogo(), db, *sinAvisos), QStringList{kItemSinCampo});
}

// A table the database lacks is reported once; the list keeps the blank item and what was read
// before it, and nothing ends the program.
TEST_F(CamposBaseDemo, TablaInexistenteInformadaSinPerderLaLista) {
  DB_Dll& db = AbrirDemo();
  GuionPrueba guion;
  guion->EsperarMsgBox(vb::MensajeEstandar(vb::err::AdoNoEncontradoEnColeccion) + "\r\nNO_ESTA",
                       ui::vbOKOnly + ui::vbExclamation, ui::TituloAplicacion(), ui::vbOK);
  const QStringList items =
      CamposBase({Q("V_TA_FAMILIAS"), Q("NO_ESTA"), Q("VT_CLIENTES")}, Catalogo(), db, *guion);
  EXPECT_EQ(items,
            (QStringList{kItemSinCampo, "V_TA_FAMILIAS.IdFamilia", "V_TA_FAMILIAS.Descripcion",
                         "V_TA_FAMILIAS.MargenSugerido", "V_TA_FAMILIAS.Reservada"}));
}

// A connection closed under the list: both roads report and keep the blank item.
TEST_F(CamposBaseDemo, ConexionPerdidaInformada) {
  DB_Dll& db = AbrirDemo();
  ado::adox::Catalog& cat = Catalogo();
  db.gCnn->Close();
  for (const char* tabla : {"VT_CLIENTES", "V_TA_FAMILIAS"}) {
    GuionPrueba guion;
    guion->EsperarMsgBoxQueContiene(Q(tabla), ui::vbOKOnly + ui::vbExclamation,
                                    ui::TituloAplicacion(), ui::vbOK);
    EXPECT_EQ(CamposBase({Q(tabla)}, cat, db, *guion), QStringList{kItemSinCampo});
  }
}

TEST_F(CamposBaseDemo, CargarCamposTablasTerminaConUnElementoVacio) {
  AbrirDemo();
  GuionPrueba sinAvisos;
  EXPECT_EQ(Cargar_CamposTablas({Q(""), Q(" V_TA_FAMILIAS "), Q("  ")}, Catalogo(), *sinAvisos),
            (QStringList{"V_TA_FAMILIAS - IdFamilia", "V_TA_FAMILIAS - Descripcion",
                         "V_TA_FAMILIAS - MargenSugerido", "V_TA_FAMILIAS - Reservada", ""}));
  EXPECT_EQ(Cargar_CamposTablas({}, Catalogo(), *sinAvisos), QStringList{QString()});
}

// Every list tells the operator it is given, not the one in force.
TEST_F(CamposBaseDemo, ElOperadorDadoEsElQueRecibeLosAvisos) {
  DB_Dll& db = AbrirDemo();
  GuionPrueba enVigor;  // expects nothing
  ui::OperadorGuion propio;
  for (int vez = 0; vez < 3; ++vez)
    propio.EsperarMsgBox(vb::MensajeEstandar(vb::err::AdoNoEncontradoEnColeccion) + "\r\nNO_ESTA",
                         ui::vbOKOnly + ui::vbExclamation, ui::TituloAplicacion(), ui::vbOK);
  EXPECT_EQ(CamposBase({Q("NO_ESTA")}, Catalogo(), db, propio), QStringList{kItemSinCampo});
  EXPECT_EQ(ListaCamposBase().Items({Q("NO_ESTA")}, Catalogo(), db, propio),
            QStringList{kItemSinCampo});
  EXPECT_EQ(Cargar_CamposTablas({Q("NO_ESTA")}, Catalogo(), propio), QStringList{QString()});
  EXPECT_EQ(propio.Fallos(), QStringList());
  EXPECT_EQ(propio.Pendientes(), QStringList());
}

// The list kept for a choice of tables: entering a database-field box again with the same tables
// reads nothing from the database; another choice reads again; a list that failed is read (and
// reported) again. Fault caught: the whole catalogue read at every entry of a box.
TEST_F(CamposBaseDemo, ListaGuardadaNoLeeDeNuevoConLasMismasTablas) {
  DB_Dll& db = AbrirDemo();
  auto lecturas = std::make_shared<ado::GuionFallos>();
  ado::InstalarGuion(*db.gCnn, lecturas);
  ListaCamposBase lista;
  const QStringList dos{Q("V_TA_FAMILIAS"), Q("VT_CLIENTES")};
  {
    GuionPrueba sinAvisos;
    const QStringList items = lista.Items(dos, Catalogo(), db, *sinAvisos);
    EXPECT_EQ(items, CamposBase(dos, Catalogo(), db, *sinAvisos));
    const int leidas = lecturas->Llamadas(ado::Operacion::Esquema);
    EXPECT_GT(leidas, 0);
    EXPECT_EQ(lista.Items(dos, Catalogo(), db, *sinAvisos), items);
    EXPECT_EQ(lecturas->Llamadas(ado::Operacion::Esquema), leidas);
    EXPECT_EQ(lista.Items({Q("V_TA_FAMILIAS")}, Catalogo(), db, *sinAvisos).size(), 1 + 4);
    EXPECT_GT(lecturas->Llamadas(ado::Operacion::Esquema), leidas);
  }
  const QStringList conFalta{Q("V_TA_FAMILIAS"), Q("NO_ESTA")};
  GuionPrueba guion;
  for (int vez = 0; vez < 2; ++vez)
    guion->EsperarMsgBox(vb::MensajeEstandar(vb::err::AdoNoEncontradoEnColeccion) + "\r\nNO_ESTA",
                         ui::vbOKOnly + ui::vbExclamation, ui::TituloAplicacion(), ui::vbOK);
  EXPECT_EQ(lista.Items(conFalta, Catalogo(), db, *guion).size(), 1 + 4);
  EXPECT_EQ(lista.Items(conFalta, Catalogo(), db, *guion).size(), 1 + 4);
  ado::InstalarGuion(*db.gCnn, nullptr);
}
