// The demo databases, built once into a temporary folder through the database layer and read
// back the way the program reads them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "data/BaseDemo.h"
#include "platform/ado/Ado.h"
#include "platform/vb/Error.h"

namespace {

using ado::ConnectionPtr;

// The demo is built once for the whole suite into a single temporary folder, and every test reads
// the same files through carpeta_ and fallo_, so no test here may change the data another test
// counts.
class BaseDemo : public ::testing::Test {
 protected:
  // A vb::Error from the build is stored rather than thrown, so that SetUp reports its description
  // in every test instead of the suite stopping with no message; other exception types are not
  // caught here.
  static void SetUpTestSuite() {
    carpeta_ = new QTemporaryDir();
    try {
      datos::CrearBasesDemo(carpeta_->path());
    } catch (const vb::Error& e) {
      fallo_ = e.Description();
    }
  }
  // Deleting the QTemporaryDir removes the folder and the databases in it; resetting the pointer
  // keeps a second SetUpTestSuite from seeing a dangling one.
  static void TearDownTestSuite() {
    delete carpeta_;
    carpeta_ = nullptr;
  }
  // ASSERT in SetUp ends the test before its body, so no test queries a folder that was not made
  // or a demo that failed to build.
  void SetUp() override {
    ASSERT_TRUE(carpeta_->isValid());
    ASSERT_TRUE(fallo_.isEmpty()) << fallo_.toStdString();
  }

  // Each call opens a new connection from the connection string built for that folder and base
  // name, so Principal in two tests gives two independent connections.
  static ConnectionPtr Abrir(const QString& base) {
    ConnectionPtr c = ado::Connection::Crear();
    c->Open(datos::CadenaConexionDemo(carpeta_->path(), base));
    return c;
  }
  static ConnectionPtr Principal() { return Abrir(QString::fromLatin1(datos::kBasePrincipal)); }

  // The first column of the first row.
  static vb::Variant Valor(const ConnectionPtr& c, const QString& sql) {
    ado::RecordsetPtr rs = c->Execute(sql);
    // An empty result gives Null instead of reading a field past the end.
    if (rs->EOF()) return vb::Variant::Null();
    return rs->Fields(0).Value();
  }
  // desde is appended as it stands after FROM, so it may carry a WHERE clause or a derived table
  // with its alias: "ta_usuarios WHERE Administrador = 1" becomes "SELECT COUNT(*) FROM
  // ta_usuarios WHERE Administrador = 1".
  static long Contar(const ConnectionPtr& c, const QString& desde) {
    return Valor(c, QStringLiteral("SELECT COUNT(*) FROM ") + desde).ToLong();
  }

  // Created in SetUpTestSuite and deleted in TearDownTestSuite; null outside the suite's run.
  static QTemporaryDir* carpeta_;
  // Empty when the build succeeded; otherwise the description of the vb::Error it raised.
  static QString fallo_;
};
QTemporaryDir* BaseDemo::carpeta_ = nullptr;
QString BaseDemo::fallo_;

// Each table and view the program reads or writes, with the columns it names in its statements.
// A missing one would only show as a failing lookup or save in the running program.
TEST_F(BaseDemo, EveryTableTheProgramUsesExistsWithTheColumnsItNames) {
  // The map is keyed by table name, so tables are checked in QString order and each table appears
  // once with its list of required columns.
  const std::map<QString, QStringList> tablas = {
      {"TA_CONFIGURACION", {"CLAVE", "VALOR", "valoraux", "Grupo", "PoliticaNegocio"}},
      {"ta_usuarios", {"Nombre", "Administrador", "UNegocio", "verproforma"}},
      {"TA_TAREAS", {"USUARIO", "TAREA"}},
      {"TA_MENU", {"Clave", "Proceso", "Nombre"}},
      {"Control_Acceso", {"Maquina", "Usuario", "Formulario", "Tarea", "Ingreso", "NombreUsuario"}},
      {"AUX_ERR", {"Proceso", "Fecha", "Error", "Descripcion", "Sql", "PC", "Usuario"}},
      {"V_MV_FALTANTES", {"FechaHora", "IdArticulo", "Descripcion", "Usuario"}},
      {"V_TA_INTERFACES",
       {"NOMBRE", "TIPO_ARCHIVO", "SEPARADOR", "NOMBRE_ARCHIVO", "CALIFICADOR", "EXPORTA",
        "TABLAS_QUE_ACTUALIZA", "SQLAvanzado"}},
      {"V_TA_INTERFACES_DETALLE",
       {"INTERFACE", "Nombre_Campo", "Tipo_Dato", "LONGITUD", "Formato", "Secuencia"}},
      {"V_TA_INTERFACES_EQUIVALENCIA",
       {"INTERFACE", "Campo_Origen", "Nuevo_Valor", "Campo", "Operador", "Valor", "Secuencia"}},
      {"V_TA_INTERFACES_ASIGNACIONCAMPOS",
       {"INTERFACE", "Campo_Origen", "Campo_Tabla", "Tabla_Origen", "Campo", "Operador", "Valor",
        "Secuencia"}},
      {"V_TA_INTERFACES_FILTROS",
       {"Nombre_INTERFACE", "Campo", "Operador", "Valor", "Operador_Logico"}},
      {"V_MA_ARTICULOS",
       {"IdArticulo", "Descripcion", "IdFamilia", "PUNTOPEDIDO", "SUSPENDIDO", "PRECIO1",
        "PRECIO8"}},
      {"VT_MA_ARTICULOS", {"IDARTICULO", "DESCRIPCION", "SUSPENDIDO", "PUNTOPEDIDO", "Stock"}},
      {"Stk_Ma_Articulos", {"IdArticulo", "IdDeposito", "Stock", "PUNTOPEDIDO"}},
      {"V_TA_FAMILIAS", {"IdFamilia", "Descripcion"}},
      {"VT_CLIENTES", {"RAZON_SOCIAL", "CODIGO", "CONTACTO", "Dada_De_Baja"}},
      {"VT_PROVEEDORES", {"RAZON_SOCIAL", "CODIGO", "Dada_De_Baja"}},
      {"MA_CONTACTOS", {"Nombre_y_Apellido", "Domicilio", "Localidad", "Telefono"}},
      {"V_TA_Vendedores", {"NOMBRE", "IDVENDEDOR"}},
      {"V_TA_Tecnicos", {"NOMBRE", "IDTECNICO"}},
      {"V_MA_MANTENIMIENTOS", {"DESCRIPCION", "CODIGO"}},
      {"MA_CUENTAS", {"DESCRIPCION", "CODIGO"}},
      {"V_TA_Tareas", {"Descripcion", "IdTarea"}},
      {"V_TA_UnidadNegocio", {"Descripcion", "Codigo"}},
      {"V_TA_DEPOSITO", {"Descripcion", "IdDeposito", "UnidadNegocio"}},
      {"MA_POSICIONES", {"IDPOSICION", "Descripcion"}},
      {"TA_CCOSTO", {"CODIGO", "DESCRIPCION"}},
      {"V_TA_CAJAS", {"Descripcion"}},
      {"MV_ASIENTOS", {"CODIGO"}},
      {"AC_CUENTASDIARIO", {"CODIGO"}},
      {"AC_CUENTASDIARIO_CCOSTO", {"CODIGO"}},
      {"v_mv_mutuales", {"ID", "FECHAHORA_GRABACION", "FECHAHORA_MODIFICACION"}},
      {"V_MV_TROPA_STOCK", {"ID"}},
      {"V_MA_CLIENTES", {"CODIGO", "RAZON_SOCIAL"}},
  };
  // The wizard's catalogue of tables an interface may update: it reads their columns.
  const QStringList catalogo = {
      "VT_CLIENTES",       "VT_PROVEEDORES",      "V_TA_Vendedores",     "MA_CUENTAS",
      "V_MA_ARTICULOS",    "V_MA_MANTENIMIENTOS", "MA_CONTACTOS",        "V_MA_INSUMOS",
      "MV_ASIENTOS",       "V_MV_CPTE",           "V_MV_CPTEINSUMOS",    "C_MV_CPTE",
      "C_MV_CPTEINSUMOS",  "V_MV_STOCK",          "MV_INVENTARIOS",      "V_TA_Rubros",
      "V_TA_TipoArticulo", "V_TA_FAMILIAS",       "TA_TIPODOCUMENTO",    "V_TA_Unidad",
      "TA_Estados",        "TA_Paises",           "V_TA_Bancos",         "V_TA_Origen",
      "V_TA_Destino",      "V_TA_Categoria",      "V_TA_TarifaFlete",    "V_TA_Tecnicos",
      "V_TA_Cpra_Vta",     "V_TA_Tareas",         "V_TA_MotivoCpra",     "V_TA_MotivoVta",
      "V_MA_Precios",      "Stk_Ma_Articulos",    "LibroIvaVentas_AFIP", "LibroIvaCompras_AFIP",
      "VT_AFIP_01",        "VT_AFIP_02",          "VT_AFIP_CITI_Compras"};

  // The catalogue reads table and column definitions over a connection to the main database.
  ado::adox::Catalog esquema;
  esquema.SetActiveConnection(Principal());
  // A vb::Error from looking up one table becomes a failure naming it, and the loop goes on with
  // the next table instead of ending the test.
  for (const auto& [tabla, columnas] : tablas) {
    SCOPED_TRACE(tabla.toStdString());
    try {
      const ado::adox::Table t = esquema.Tables(tabla);
      for (const QString& columna : columnas) {
        SCOPED_TRACE(columna.toStdString());
        // Item raising an error for a name means the column is missing; the trace above names both
        // the table and the column in the message.
        EXPECT_NO_THROW(t.Columns().Item(columna));
      }
    } catch (const vb::Error& e) {
      ADD_FAILURE() << e.Description().toStdString();
    }
  }
  // Catalogue tables only have to exist with at least two columns, since the wizard lists whatever
  // columns it finds.
  for (const QString& tabla : catalogo) {
    SCOPED_TRACE(tabla.toStdString());
    try {
      EXPECT_GE(esquema.Tables(tabla).Columns().Count(), 2);
    } catch (const vb::Error& e) {
      ADD_FAILURE() << e.Description().toStdString();
    }
  }
}

// The default query masks list these columns of these tables, in statements of this shape.
TEST_F(BaseDemo, TheDefaultQueryMasksRunAndListRows) {
  // Each pair is a table and the comma-separated column list of its mask, in the order the
  // statement names them.
  const std::vector<std::pair<QString, QString>> mascaras = {
      {"VT_MA_ARTICULOS", "DESCRIPCION,IDARTICULO"},
      {"VT_CLIENTES", "RAZON_SOCIAL,CODIGO,CONTACTO"},
      {"VT_PROVEEDORES", "RAZON_SOCIAL,CODIGO"},
      {"MA_CONTACTOS", "Nombre_y_Apellido,Domicilio,Localidad,Telefono"},
      {"V_TA_VENDEDORES", "NOMBRE,IDVENDEDOR"},
      {"V_TA_TECNICOS", "NOMBRE,IDTECNICO"},
      {"V_MA_MANTENIMIENTOS", "DESCRIPCION,CODIGO"},
      {"MA_CUENTAS", "DESCRIPCION,CODIGO"},
      {"V_TA_Tareas", "Descripcion,IdTarea"},
      {"V_TA_UnidadNegocio", "Descripcion,Codigo"},
      {"V_TA_DEPOSITO", "Descripcion,IdDeposito"},
  };
  const ConnectionPtr c = Principal();
  for (const auto& [tabla, campos] : mascaras) {
    SCOPED_TRACE(tabla.toStdString());
    // Articles skip suspended rows, other VT_ tables (VT_CLIENTES, VT_PROVEEDORES) skip rows
    // marked Dada_De_Baja, and every other table gets no filter.
    const QString filtro = tabla == "VT_MA_ARTICULOS" ? " WHERE SUSPENDIDO = 0"
                           : tabla.startsWith("VT_")  ? " WHERE Dada_De_Baja = 0"
                                                      : "";
    // For MA_CUENTAS this gives "SELECT TOP 1000 DESCRIPCION,CODIGO FROM MA_CUENTAS  with(nolock)
    // ORDER BY DESCRIPCION": section takes the first listed column as the sort key.
    const QString sql = "SELECT TOP 1000 " + campos + " FROM " + tabla + "  with(nolock) " +
                        filtro + " ORDER BY " + campos.section(',', 0, 0);
    try {
      ado::RecordsetPtr rs = c->Execute(sql);
      // Each mask must list at least one row, and its result must have one field per listed
      // column: three commas in the MA_CONTACTOS list mean four fields.
      EXPECT_FALSE(rs->EOF());
      EXPECT_EQ(rs->GetFields().Count(), campos.count(',') + 1);
    } catch (const vb::Error& e) {
      ADD_FAILURE() << e.Description().toStdString();
    }
  }
}

// The login's administrator check reads Administrador through the lookup statement's shape.
TEST_F(BaseDemo, UsersWithAndWithoutAdministrador) {
  const ConnectionPtr c = Principal();
  // The demo must hold at least one administrator and one non-administrator, so both branches of
  // the check can be tried.
  EXPECT_GT(Contar(c, "ta_usuarios WHERE Administrador = 1"), 0);
  EXPECT_GT(Contar(c, "ta_usuarios WHERE Administrador = 0"), 0);
  // The name is pasted between quotes without escaping, which holds for the fixed names passed
  // below; the stored name is trimmed on both sides before comparing.
  const auto administrador = [&](const char* usuario) {
    return Valor(c, QStringLiteral("SELECT TOP 1 Administrador FROM ta_usuarios with(nolock)  "
                                   "WHERE LTRIM(RTRIM(nombre)) ='%1' ")
                        .arg(QLatin1String(usuario)))
        .ToLong();
  };
  EXPECT_EQ(administrador("SUPERVISOR"), 1);
  EXPECT_EQ(administrador("supervisor"), 1);  // the server ignores case
  EXPECT_EQ(administrador("MGONZALEZ"), 0);
}

// The tree dialog hangs each family under the relative that this statement computes; the
// hierarchy must make that relative the family's own parent, at least four levels down.
TEST_F(BaseDemo, FamiliesFormACodedHierarchyThatTheFamilyTreeReads) {
  const ConnectionPtr c = Principal();
  // For each family b, relative is the largest code that sorts below b and is shorter once
  // trimmed; roots have no such code and get Null.
  ado::RecordsetPtr rs = c->Execute(
      "SELECT     TOP 100 PERCENT IdFamilia, Descripcion, "
      "(SELECT     TOP 1 idfamilia FROM v_ta_familias a  "
      " Where a.IdFamilia < b.IdFamilia And (Len(LTrim(RTrim(a.IdFamilia))) < "
      "Len(LTrim(RTrim(b.IdFamilia)))) "
      " ORDER BY idfamilia DESC) AS [relative] FROM dbo.V_TA_FAMILIAS b Where IdFamilia<>'' "
      "ORDER BY IdFamilia");
  // Depth of each code seen so far, roots at 1.
  std::map<QString, int> nivel;
  int maximo = 0;
  for (; !rs->EOF(); rs->MoveNext()) {
    const QString codigo = rs->Fields("IdFamilia").Value().ToString().trimmed();
    const vb::Variant relativo = rs->Fields("relative").Value();
    SCOPED_TRACE(codigo.toStdString());
    // Codes grow two characters per level, so an odd length cannot belong to the hierarchy.
    ASSERT_EQ(codigo.size() % 2, 0);
    if (codigo.size() == 2) {
      EXPECT_TRUE(relativo.IsNull());
      nivel[codigo] = 1;
    } else {
      ASSERT_FALSE(relativo.IsNull());
      const QString padre = relativo.ToString().trimmed();
      // For code 0102 the statement must return 01: the largest shorter code below it has to be
      // its own prefix, which fails if a code of another branch sorts between them.
      EXPECT_EQ(padre, codigo.left(codigo.size() - 2));
      // Rows come ordered by IdFamilia, and a prefix sorts before every code that extends it, so
      // the parent's depth is already known.
      ASSERT_TRUE(nivel.count(padre)) << "the parent comes first in code order";
      // Depth is the parent's plus one: 01 gives 1, 0102 gives 2, 010203 gives 3.
      nivel[codigo] = nivel[padre] + 1;
    }
    maximo = std::max(maximo, nivel[codigo]);
  }
  // Four levels means codes of eight characters exist.
  EXPECT_GE(maximo, 4);
  // Articles hang on existing families of the deepest level.
  EXPECT_EQ(Contar(c,
                   "V_MA_ARTICULOS a WHERE NOT EXISTS (SELECT 1 FROM V_TA_FAMILIAS f "
                   "WHERE f.IdFamilia = a.IdFamilia AND LEN(f.IdFamilia) = 8)"),
            0);
}

TEST_F(BaseDemo, ThousandsOfArticlesWithStockAndClients) {
  const ConnectionPtr c = Principal();
  // Minimum sizes, so lists and paging in the program meet real volumes.
  EXPECT_GE(Contar(c, "V_MA_ARTICULOS"), 2000);
  EXPECT_GE(Contar(c, "VT_CLIENTES"), 300);
  EXPECT_GT(Contar(c, "VT_PROVEEDORES"), 0);
  // Every stock colour of the article lists occurs: with stock and no reorder point, above it,
  // below it, and none.
  EXPECT_GT(Contar(c, "VT_MA_ARTICULOS WHERE PUNTOPEDIDO = 0 AND Stock > 0"), 0);
  EXPECT_GT(Contar(c, "VT_MA_ARTICULOS WHERE PUNTOPEDIDO > 0 AND Stock > PUNTOPEDIDO"), 0);
  EXPECT_GT(Contar(c, "VT_MA_ARTICULOS WHERE PUNTOPEDIDO > 0 AND Stock < PUNTOPEDIDO"), 0);
  EXPECT_GT(Contar(c, "VT_MA_ARTICULOS WHERE Stock <= 0"), 0);
}

// Generated rows and hand-written reference rows meet on codes: a drift between the two shows
// here rather than as empty joins in the program.
TEST_F(BaseDemo, RowsReferToExistingRows) {
  const ConnectionPtr c = Principal();
  // Each entry is the FROM part of a count of rows whose referenced code has no match; category
  // and cost centre are only checked where they are not null, and accounts and cost centres must
  // also be imputable.
  const QStringList huerfanos = {
      "Stk_Ma_Articulos s WHERE NOT EXISTS (SELECT 1 FROM V_MA_ARTICULOS a "
      "WHERE a.IdArticulo = s.IdArticulo)",
      "Stk_Ma_Articulos s WHERE NOT EXISTS (SELECT 1 FROM V_TA_DEPOSITO d "
      "WHERE d.IdDeposito = s.IdDeposito)",
      "V_MA_ARTICULOS a WHERE NOT EXISTS (SELECT 1 FROM VT_PROVEEDORES p "
      "WHERE p.CODIGO = a.CodigoProveedor)",
      "V_MA_ARTICULOS a WHERE NOT EXISTS (SELECT 1 FROM V_TA_Unidad u WHERE u.IdUnidad = "
      "a.IdUnidad)",
      "V_MA_ARTICULOS a WHERE NOT EXISTS (SELECT 1 FROM V_TA_Rubros r WHERE r.IdRubro = a.IdRubro)",
      "V_MV_CPTEINSUMOS i WHERE NOT EXISTS (SELECT 1 FROM V_MV_CPTE v WHERE v.ID = i.IdCpte)",
      "V_MV_CPTE v WHERE NOT EXISTS (SELECT 1 FROM V_MA_CLIENTES c WHERE c.CODIGO = v.CODIGO)",
      "V_MA_CLIENTES c WHERE IdCategoria IS NOT NULL AND NOT EXISTS "
      "(SELECT 1 FROM V_TA_Categoria t WHERE t.IdCategoria = c.IdCategoria)",
      "MV_ASIENTOS m WHERE NOT EXISTS (SELECT 1 FROM MA_CUENTAS c "
      "WHERE c.CODIGO = m.CODIGO AND c.Imputable = 1)",
      "MV_ASIENTOS m WHERE CCOSTO IS NOT NULL AND NOT EXISTS (SELECT 1 FROM TA_CCOSTO c "
      "WHERE c.CODIGO = m.CCOSTO AND c.Imputable = 1)",
      "TA_TAREAS t WHERE NOT EXISTS (SELECT 1 FROM TA_MENU m WHERE m.Clave = t.TAREA)",
      "TA_TAREAS t WHERE NOT EXISTS (SELECT 1 FROM TA_USUARIOS u WHERE u.Nombre = t.USUARIO)",
  };
  for (const QString& desde : huerfanos) {
    SCOPED_TRACE(desde.toStdString());
    // Any orphan row counts above zero, and the trace names the statement that found it.
    EXPECT_EQ(Contar(c, desde), 0);
  }
  // Every journal entry balances.
  EXPECT_EQ(Contar(c,
                   "(SELECT NroAsiento FROM MV_ASIENTOS GROUP BY NroAsiento "
                   "HAVING ABS(SUM(Debe) - SUM(Haber)) >= 0.01) x"),
            0);
  // Accounts, cost centres and positions are coded trees like the families.
  for (const char* arbol :
       {"MA_CUENTAS h WHERE LEN(h.CODIGO) > 1 AND NOT EXISTS (SELECT 1 FROM "
        "MA_CUENTAS p WHERE p.CODIGO = SUBSTRING(h.CODIGO, 1, "
        "CASE WHEN LEN(h.CODIGO) = 2 THEN 1 ELSE LEN(h.CODIGO) - 2 END))",
        "TA_CCOSTO h WHERE LEN(h.CODIGO) > 2 AND NOT EXISTS (SELECT 1 FROM "
        "TA_CCOSTO p WHERE p.CODIGO = SUBSTRING(h.CODIGO, 1, LEN(h.CODIGO) - 2))",
        "MA_POSICIONES h WHERE LEN(h.IDPOSICION) > 1 AND NOT EXISTS (SELECT 1 "
        "FROM MA_POSICIONES p WHERE p.IDPOSICION = SUBSTRING(h.IDPOSICION, 1, "
        "LEN(h.IDPOSICION) - 2))"}) {
    SCOPED_TRACE(arbol);
    // The literals are UTF-8 text turned into QString for Contar.
    EXPECT_EQ(Contar(c, QString::fromUtf8(arbol)), 0);
  }
}

// A user without confidentiality rights reads these views instead of the tables; each answers,
// and each confidential table keeps something back.
TEST_F(BaseDemo, TheConfidentialitySynonymsAnswer) {
  // Each synonym paired with the table it stands for.
  const std::vector<std::pair<QString, QString>> sinonimos = {
      {"SS_MA_CUENTAS", "MA_CUENTAS"},
      {"SS_V_TA_DEPOSITO", "V_TA_DEPOSITO"},
      {"SS_MV_ASIENTOS", "MV_ASIENTOS"},
      {"SS_V_TA_FAMILIAS", "V_TA_FAMILIAS"},
      {"SS_V_TA_CAJAS", "V_TA_CAJAS"},
      {"SS_AC_CUENTASDIARIO", "AC_CUENTASDIARIO"},
      {"SS_AC_CUENTAS_DIARIO_CCOSTO", "AC_CUENTASDIARIO_CCOSTO"},
  };
  const ConnectionPtr c = Principal();
  ado::adox::Catalog esquema;
  esquema.SetActiveConnection(c);
  // Column names in catalogue order, upper-cased, so the comparison ignores letter case but not
  // order or count.
  const auto columnas = [&](const QString& nombre) {
    QStringList nombres;
    const ado::adox::Table t = esquema.Tables(nombre);
    const ado::adox::Columns& cs = t.Columns();
    for (int i = 0; i < cs.Count(); ++i) nombres << cs.Item(i).Name.toUpper();
    return nombres;
  };
  for (const auto& [sinonimo, tabla] : sinonimos) {
    SCOPED_TRACE(sinonimo.toStdString());
    try {
      // The synonym replaces the table's name inside the program's statements: every column
      // they name must be there.
      EXPECT_EQ(columnas(sinonimo), columnas(tabla));
      // The synonym must show some rows but fewer than its table, otherwise it hides nothing.
      const long visibles = Contar(c, sinonimo);
      EXPECT_GT(visibles, 0);
      EXPECT_LT(visibles, Contar(c, tabla));
    } catch (const vb::Error& e) {
      ADD_FAILURE() << e.Description().toStdString();
    }
  }
}

// Every setting the program reads has a row, so that the demo shows configured behaviour.
TEST_F(BaseDemo, TheSettingsTheProgramReadsAreSet) {
  const QStringList claves = {"EMPRESA",
                              "TopConsArt",
                              "MostrarStockenConsultas",
                              "Stk_Nivel1",
                              "Stk_Nivel2",
                              "Stk_Nivel3",
                              "Stk_Nivel4",
                              "UsaConsultaLike",
                              "NOM_PCLASE1",
                              "NOM_PCLASE8",
                              "TituloClientes",
                              "TituloProveedores",
                              "EXIGECLAVECONSULTALIKEARTICULOS",
                              "CantidadDecimales",
                              "SS_CONFIDENCIALIDAD",
                              "CantidadDecimalesVentas",
                              "UsaMultilesMonedas",
                              "UsaFacturaProforma",
                              "USACCOSTO",
                              "USA_STK_STOCK_UDKG",
                              "UNIDADDEMEDIDA_M3",
                              "UNIDADDEMEDIDA_BL",
                              "UNIDADDEMEDIDA_KG",
                              "PERIODO",
                              "RazonSocialPorUneg",
                              "VALIDACODIGOBARRA",
                              "CFondo",
                              "CLetra",
                              "ModuloOrdenDeTrabajo",
                              "V_ModificaCPrecio",
                              "C_ModificaCPrecio",
                              "MADERERA",
                              "MAD_TIRAS",
                              "MAD_P2",
                              "MAD_ML",
                              "MAD_M2",
                              "MAD_HOJAS",
                              "MAD_ML_P2",
                              "MAD_M2_P2",
                              "MAD_ML_M2",
                              "CuentaCtroDist",
                              "MaxDto",
                              "MaxDtoProforma",
                              "PideClave_StockNeg",
                              "PideClave_MarkUpBase",
                              "PideClave_LimiteCredito",
                              "SS_BloqueoActivo",
                              "UTILIZARFECHADIA",
                              "AsignacionAutomaticaDeLoteING",
                              "AsignacionAutomaticaDeLoteINGOP",
                              "CONDIVAEMPRESA",
                              "CONDIVA",
                              "Top_Default"};
  const ConnectionPtr c = Principal();
  for (const QString& clave : claves) {
    SCOPED_TRACE(clave.toStdString());
    // Valor returns only the first column, VALOR; a missing key gives Null and fails the first
    // check, and a blank value fails the second.
    const vb::Variant v =
        Valor(c, "SELECT VALOR, valoraux FROM ta_configuracion with(nolock)  WHERE CLAVE = '" +
                     clave + "'");
    EXPECT_FALSE(v.IsNull());
    EXPECT_FALSE(v.ToString().trimmed().isEmpty());
  }
}

// The statistics connection reads its time-out from its own settings table, by a key written in
// another letter case than the stored one.
TEST_F(BaseDemo, TheStatisticsDatabaseHasItsSettingsTable) {
  // The statistics database is a separate file in the same folder, opened by its own base name.
  const ConnectionPtr c = Abrir(QString::fromLatin1(datos::kBaseEstadisticas));
  ado::adox::Catalog catalogo;
  catalogo.SetActiveConnection(c);
  const ado::adox::Table t = catalogo.Tables("TA_CONFIGURACION");
  // ValorAux is named here in this letter case; a missing column makes Item raise an error and the
  // expectation fails.
  for (const char* columna : {"CLAVE", "VALOR", "ValorAux", "Grupo", "PoliticaNegocio"})
    EXPECT_NO_THROW(t.Columns().Item(QString::fromLatin1(columna))) << columna;
  // The value is compared as text, so it must be stored exactly as 90.
  EXPECT_EQ(Valor(c,
                  "SELECT VALOR, valoraux FROM TA_CONFIGURACION with(nolock)  WHERE CLAVE = "
                  "'TimeOut'")
                .ToString(),
            "90");
}

// Building again over an existing demo replaces it: nothing doubled, nothing left over.
TEST(CrearBasesDemo, RebuildsFromScratch) {
  // A folder of its own, so rebuilding does not touch the suite's shared demo.
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString cadena = datos::CadenaConexionDemo(carpeta.path(), datos::kBasePrincipal);
  datos::CrearBasesDemo(carpeta.path());
  long articulos = 0;
  {
    ConnectionPtr c = ado::Connection::Crear();
    c->Open(cadena);
    // A row the build never writes: if it survives the rebuild, the tables were not recreated.
    c->Execute("INSERT INTO V_TA_INTERFACES (NOMBRE) VALUES ('Definición de prueba')");
    articulos = c->Execute("SELECT COUNT(*) FROM V_MA_ARTICULOS")->Fields(0).Value().ToLong();
  }
  datos::CrearBasesDemo(carpeta.path());
  ConnectionPtr c = ado::Connection::Crear();
  c->Open(cadena);
  EXPECT_EQ(c->Execute("SELECT COUNT(*) FROM V_MA_ARTICULOS")->Fields(0).Value().ToLong(),
            articulos);
  // Zero interfaces means the inserted row is gone and the demo itself defines none.
  EXPECT_EQ(c->Execute("SELECT COUNT(*) FROM V_TA_INTERFACES")->Fields(0).Value().ToLong(), 0);
}

// A folder that cannot be made is reported, and no database is left half-built.
TEST(CrearBasesDemo, ReportsAFolderItCannotMake) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  // A plain file named ocupado stands where a folder would be needed, so ocupado/demo cannot be
  // created.
  QFile archivo(carpeta.filePath("ocupado"));
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.close();
  EXPECT_THROW(datos::CrearBasesDemo(carpeta.filePath("ocupado/demo")), vb::Error);
}

// A folder whose name holds the connection string's separators still reaches its own files.
TEST(CadenaConexionDemo, KeepsTheFolderOneValue) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  // The name holds a semicolon, an equals sign, spaces and double quotes, all of which a
  // connection string uses as syntax.
  const QString raro = carpeta.filePath("a;Database=otra;b \"c\"");
  datos::CrearBasesDemo(raro);
  EXPECT_TRUE(QFile::exists(raro + "/TARNELO_DEMO.sqlite"));
  EXPECT_TRUE(QFile::exists(raro + "/QV_ESTADISTICAS.sqlite"));
  // No folder a means the path was not cut at the semicolon.
  EXPECT_FALSE(QFile::exists(carpeta.filePath("a")));
}

TEST(Lotes, CutsAtGoLinesAndSkipsBatchesOfCommentsOnly) {
  const std::vector<datos::Lote> lotes = datos::Lotes(
      "-- header\r\nCREATE TABLE T (A int)\r\nGO\r\n  go  \r\n-- only a comment\nGO\n"
      "INSERT INTO T (A) VALUES (1)\n-- GO inside a comment stays\nSELECT 'GO'\n");
  ASSERT_EQ(lotes.size(), 2u);
  // linea is the line where the batch starts, counting from 1.
  EXPECT_EQ(lotes[0].linea, 1);
  // The Windows line ends of the input come out as single newlines, and the leading comment stays
  // inside the batch.
  EXPECT_EQ(lotes[0].texto, "-- header\nCREATE TABLE T (A int)\n");
  EXPECT_EQ(lotes[1].linea, 7);
  EXPECT_TRUE(lotes[1].texto.startsWith("INSERT INTO T"));
  EXPECT_TRUE(lotes[1].texto.contains("SELECT 'GO'"));
}

}  // namespace
