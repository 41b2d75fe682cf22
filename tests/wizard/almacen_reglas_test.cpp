// The plain rules of the store: statements by name, the list of tables, the split of a database
// field, the header row built from the window's controls and the control values of a loaded one.

#include <gtest/gtest.h>

#include "wizard/AlmacenInterfaces.h"

using namespace asistente;

namespace {
QString Q(const char* s) {
  return QString::fromUtf8(s);
}
}  // namespace

// A quote in a name never ends the literal: each statement still selects or removes that name.
TEST(SentenciasAlmacen, NombreEntreComillasConSusComillasDobladas) {
  const QString nombre = Q("a'; DELETE FROM V_TA_INTERFACES --");
  const QString n = Q("a''; DELETE FROM V_TA_INTERFACES --");
  EXPECT_EQ(
      SentenciasBorrado(nombre),
      QStringList({
          Q("DELETE V_TA_INTERFACES_DETALLE WHERE RTRIM(LTRIM(INTERFACE)) = '") + n + "'",
          Q("DELETE V_TA_INTERFACES_EQUIVALENCIA WHERE RTRIM(LTRIM(INTERFACE)) = '") + n + "'",
          Q("DELETE V_TA_INTERFACES_ASIGNACIONCAMPOS WHERE RTRIM(LTRIM(INTERFACE)) = '") + n + "'",
          Q("DELETE V_TA_INTERFACES_FILTROS WHERE RTRIM(LTRIM(NOMBRE_INTERFACE)) = '") + n + "'",
          Q("DELETE V_TA_INTERFACES WHERE RTRIM(LTRIM(nombre)) = '") + n + "'",
      }));
  const QString o = Q("x'' OR ''1''=''1");
  for (bool clave : {false, true}) {
    EXPECT_EQ(
        SentenciasCarga(Q("x' OR '1'='1"), clave),
        QStringList({
            Q("SELECT * FROM V_TA_INTERFACES_DETALLE WHERE RTRIM(LTRIM(INTERFACE)) = '") + o +
                "' ORDER BY SECUENCIA",
            Q("SELECT * FROM V_TA_INTERFACES_EQUIVALENCIA WHERE RTRIM(LTRIM(INTERFACE)) = '") + o +
                "' ORDER BY SECUENCIA",
            Q("SELECT * FROM V_TA_INTERFACES_ASIGNACIONCAMPOS WHERE RTRIM(LTRIM(INTERFACE)) = '") +
                o + "' ORDER BY SECUENCIA",
            Q("SELECT * FROM V_TA_INTERFACES_Filtros WHERE RTRIM(LTRIM(Nombre_INTERFACE)) = '") +
                o + "'" + (clave ? " ORDER BY ID" : ""),
        }));
  }
  // The header row is reached by this condition (the look-up at Enter, the load, the report)
  // and, inside a save, by this statement.
  EXPECT_EQ(CondicionNombre(Q("x' OR '1'='1")), Q(" WHERE RTRIM(LTRIM(NOMBRE)) = '") + o + "'");
  EXPECT_EQ(SentenciaNombreBloqueado(Q("x' OR '1'='1")),
            Q("SELECT NOMBRE FROM V_TA_INTERFACES WITH (UPDLOCK, HOLDLOCK) WHERE "
              "RTRIM(LTRIM(NOMBRE)) = '") +
                o + "'");
}

TEST(CadenaDeTablas, BarrasAlrededorDeCadaNombreNoVacio) {
  EXPECT_EQ(CadenaDeTablas({}), Q("|"));
  EXPECT_EQ(CadenaDeTablas({Q(""), Q("   ")}), Q("|"));
  EXPECT_EQ(CadenaDeTablas({Q(" T1 "), Q(""), Q("T2")}), Q("|T1|T2|"));
}

TEST(Desgloza_Campo, PartidoEnElPrimerPunto) {
  struct Caso {
    const char* entrada;
    const char* tabla;
    const char* campo;
  } casos[] = {
      {"T.C", "T", "C"}, {"T.C.D", "T", "C.D"}, {"sinpunto", "", ""},
      {".C", "", "C"},   {"T.", "T", ""},       {" T . C ", " T ", " C "},
  };
  for (const auto& c : casos) {
    QString t = Q("x"), k = Q("y");
    Desgloza_Campo(Q(c.entrada), t, k);
    EXPECT_EQ(t, Q(c.tabla)) << c.entrada;
    EXPECT_EQ(k, Q(c.campo)) << c.entrada;
  }
}

namespace {
ValoresCabecera Controles() {
  ValoresCabecera v;
  v.cajas = {{Q("nombre"), Q("  Mi interface  ")},
             {Q("Nombre_Archivo"), Q(" C:\\X.TXT ")},
             {Q("SEPARADOR"), Q(" | ")},
             {Q("SQLAvanzado"), Q(" SELECT 1 ")},
             {Q("Calificador"), Q("\"")}};
  v.tagTipoArchivo = Q("D");
  v.exporta = true;
  v.txtAvanzado = Q(" WHERE A = 1 ");
  v.tablasSeleccionadas = {Q("T1"), Q("T2")};
  return v;
}
}  // namespace

// The save's visit of the header controls: precedence of a standard separator, the SQL text from
// the advanced box or the filter clause, hidden boxes written empty.
TEST(ArmarCabecera, ReglasDeLosControles) {
  ValoresCabecera v = Controles();
  CabeceraInterface c = ArmarCabecera(v);
  EXPECT_EQ(c.Nombre, Q("Mi interface"));
  EXPECT_EQ(c.Nombre_Archivo, Q("C:\\X.TXT"));
  EXPECT_EQ(c.Separador, Q("|"));  // no standard option: the free box
  EXPECT_EQ(c.SQLAvanzado, Q("WHERE A = 1"));
  EXPECT_EQ(c.Calificador, Q("\""));
  EXPECT_EQ(c.Tipo_Archivo, Q("D"));
  EXPECT_TRUE(c.Exporta.ToBool());
  EXPECT_EQ(c.Tablas_Que_Actualiza, Q("|T1|T2|"));

  for (auto [tag, sep] : {std::pair{"9", "\t"}, {"59", ";"}, {"44", ","}}) {
    v = Controles();
    v.tagSeparador = Q(tag);
    EXPECT_EQ(ArmarCabecera(v).Separador, Q(sep)) << tag;
    std::reverse(v.cajas.begin(), v.cajas.end());  // whatever the order of the controls
    EXPECT_EQ(ArmarCabecera(v).Separador, Q(sep)) << tag;
  }

  v = Controles();
  v.chkAvanzado = 1;
  v.tablasSeleccionadas.clear();
  c = ArmarCabecera(v);
  EXPECT_EQ(c.SQLAvanzado, Q("SELECT 1"));
  EXPECT_EQ(c.Tablas_Que_Actualiza, Q("|"));

  v = Controles();
  v.cajas[2].Visible = false;
  v.cajas[3].Visible = false;
  v.exporta = false;
  c = ArmarCabecera(v);
  EXPECT_EQ(c.Separador, Q(""));
  EXPECT_EQ(c.SQLAvanzado, Q(""));
  EXPECT_FALSE(c.Exporta.ToBool());
}

// What the save stores of an SQL text is loaded back as the same kind: a clause of the filter step
// as a clause, a statement of advanced mode as a statement, whatever white space an Enter or a
// paste left around it. A clause after a line break or a tab was stored so and loaded as a whole
// statement in advanced mode, the filter step's box empty.
TEST(ArmarCabecera, ElTextoSQLVuelveComoLoQueEra) {
  struct Caso {
    const char* texto;
    int chkAvanzado;  // the box it was typed in: 1 advanced mode's, 0 the filter step's
    const char* guardado;
  } casos[] = {
      {"\nWHERE IdRubro = 3", 0, "WHERE IdRubro = 3"},
      {"\tWHERE IdRubro = 2", 0, "WHERE IdRubro = 2"},
      {"\r\n  WHERE IdRubro = 1\r\n", 0, "WHERE IdRubro = 1"},
      {"\v\f where a = 1\u2029", 0, "where a = 1"},
      {"\u00a0WHERE a = 1\u0085", 0, "WHERE a = 1"},
      {"\n\tSELECT * FROM T\n", 1, "SELECT * FROM T"},
      {" SELECT 1 ", 1, "SELECT 1"},
  };
  for (const auto& c : casos) {
    ValoresCabecera v = Controles();
    v.chkAvanzado = c.chkAvanzado;
    (c.chkAvanzado == 1 ? v.cajas[3].Text : v.txtAvanzado) = Q(c.texto);
    const CabeceraInterface guardada = ArmarCabecera(v);
    EXPECT_EQ(guardada.SQLAvanzado, Q(c.guardado)) << c.texto;
    const EstadoCabecera e = EstadoDeCabecera(guardada);
    EXPECT_EQ(e.chkAvanzado, c.chkAvanzado) << c.texto;
    EXPECT_EQ(e.txtAvanzado, c.chkAvanzado == 1 ? Q("") : Q(c.guardado)) << c.texto;
  }
}

// The control values of a loaded header row.
// The option a save reads a separator from is the option a load of that separator selects.
TEST(SeparadoresEstandar, LaOpcionGrabadaEsLaQueSeCarga) {
  for (const SeparadorEstandar& s : SeparadoresEstandar()) {
    ValoresCabecera v = Controles();
    v.tagSeparador = s.Tag();
    const CabeceraInterface c = ArmarCabecera(v);
    EXPECT_EQ(c.Separador, QString(s.caracter)) << s.titulo;
    const EstadoCabecera e = EstadoDeCabecera(c);
    EXPECT_FALSE(e.otroSeparador) << s.titulo;
    EXPECT_EQ(e.opcionSeparador, s.opcion) << s.titulo;
  }
}

TEST(EstadoDeCabecera, SeparadorAvanzadoTiposYTablas) {
  struct Caso {
    const char* separador;
    bool otro;
    int opcion;
    const char* texto;
  } separadores[] = {
      {";", false, 1, ""},    {",", false, 2, ""},    {"\t", false, 0, ""},
      {" ; ", false, -1, ""},  // a leading blank: its code is none of the three
      {"|", true, -1, "|"},   {";;", true, -1, ";;"}, {"", true, -1, ""},
  };
  for (const auto& s : separadores) {
    EstadoCabecera e;
    ElegirSeparador(Q(s.separador), e);
    EXPECT_EQ(e.otroSeparador, s.otro) << s.separador;
    EXPECT_EQ(e.opcionSeparador, s.opcion) << s.separador;
    EXPECT_EQ(e.textoSeparador, Q(s.texto)) << s.separador;
  }

  struct Avanzado {
    const char* sql;
    int chk;
    const char* txt;
  } avanzados[] = {
      {"", 0, ""},
      {"WHERE", 0, ""},
      {"  SELECT  ", 0, ""},  // six characters once trimmed
      {"where a = 1", 0, "where a = 1"},
      {" WHERE X=1 ", 0, " WHERE X=1 "},
      {"SELECT * FROM T", 1, ""},
      // White space of any kind around the text does not change its kind; a clause is kept whole.
      {"\nWHERE IdRubro = 4", 0, "\nWHERE IdRubro = 4"},
      {"\r\n\tWHERE X=1\r\n", 0, "\r\n\tWHERE X=1\r\n"},
      {"\n\n\nWHERE", 0, ""},
      {"\u00a0\u2028where x = 1", 0, "\u00a0\u2028where x = 1"},
      {"\tSELECT * FROM T", 1, ""},
  };
  for (const auto& a : avanzados) {
    EstadoCabecera e;
    e.txtAvanzado = Q("de la definición anterior");
    InferirAvanzado(Q(a.sql), e);
    EXPECT_EQ(e.chkAvanzado, a.chk) << a.sql;
    EXPECT_EQ(e.txtAvanzado, Q(a.txt)) << a.sql;
  }

  EXPECT_TRUE(EsAnchoFijo(Q(" f ")));
  EXPECT_FALSE(EsAnchoFijo(Q("D")));
  EXPECT_FALSE(EsAnchoFijo(Q("")));
  EXPECT_FALSE(EsExporta(vb::Variant::Null()));
  EXPECT_FALSE(EsExporta(vb::Variant(false)));
  EXPECT_TRUE(EsExporta(vb::Variant(true)));
  EXPECT_TRUE(EsExporta(vb::Variant(std::int32_t{-1})));

  EXPECT_EQ(TablasDeCadena(Q("|T1|T2|")), QStringList({Q("T1"), Q("T2")}));
  EXPECT_EQ(TablasDeCadena(Q("T1|T2|")), QStringList({Q("T1"), Q("T2")}));
  EXPECT_EQ(TablasDeCadena(Q("|T1|T2")), QStringList({Q("T1"), Q("T2")}));
  EXPECT_EQ(TablasDeCadena(Q("|")), QStringList());
  EXPECT_EQ(TablasDeCadena(Q("")), QStringList());
  EXPECT_EQ(SeleccionTablas({Q("V_MA_ARTICULOS"), Q("VT_CLIENTES"), Q("X")},
                            {Q("vt_clientes"), Q("NO_LISTADA"), Q(" v_ma_articulos ")}),
            std::vector<bool>({true, true, false}));
}

// The file type's option and the window's list of updated tables a loaded header gives (a header
// naming no table still leaves one empty entry), and the list a save leaves: the selection and,
// last, an empty entry.
TEST(EstadoDeCabecera, OpcionDeTipoYTablasActualiza) {
  struct Caso {
    const char* tipo;
    const char* tablas;
    int opcion;
    QStringList actualiza;
  };
  const Caso casos[] = {
      {"F", "|T1|T2|", 1, {Q("T1"), Q("T2")}},
      {"D", "|T1|", 0, {Q("T1")}},
      {"", "", 0, {QString()}},
      {" f ", "|", 1, {QString()}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.tablas);
    CabeceraInterface cab;
    cab.Tipo_Archivo = Q(c.tipo);
    cab.Tablas_Que_Actualiza = Q(c.tablas);
    const EstadoCabecera e = EstadoDeCabecera(cab);
    EXPECT_EQ(e.OpcionTipoDatos(), c.opcion);
    EXPECT_EQ(e.TablasActualiza(), c.actualiza);
  }
  ValoresCabecera v = Controles();
  EXPECT_EQ(v.TablasActualiza(), (QStringList{Q("T1"), Q("T2"), QString()}));
  v.tablasSeleccionadas.clear();
  EXPECT_EQ(v.TablasActualiza(), QStringList{QString()});
}
