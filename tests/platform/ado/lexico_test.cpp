// The reading of a statement that every rewriting shares: nothing inside a literal, a quoted or
// bracketed name or a comment is found, replaced or cut.

#include "platform/ado/Lexico.h"

#include <gtest/gtest.h>

namespace ado::lexico {
namespace {

QString Q(const char* s) {
  return QString::fromUtf8(s);
}

TEST(Lexico, SoloEncuentraLoQueEstaEnElCodigo) {
  const struct {
    const char* texto;
    const char* buscado;
    qsizetype posicion;
  } casos[] = {
      {"SELECT A FROM T ORDER BY A", "order by", 16},
      {"SELECT A FROM T WHERE A = 'x order by y'", "order by", -1},
      {"SELECT A FROM T WHERE A = N'x order by y' ORDER BY A", "order by", 42},
      {"SELECT A FROM T WHERE A = 'it''s order by' ORDER BY A", "order by", 43},
      {"SELECT [order by] FROM T", "order by", -1},
      {"SELECT \"order by\" FROM T", "order by", -1},
      {"SELECT [a]]order by] FROM T", "order by", -1},
      {"SELECT A FROM T -- order by A\nGROUP BY A", "order by", -1},
      {"SELECT A FROM T /* x /* order by */ order by */ GROUP BY A", "order by", -1},
      // Whatever follows a quote that is never closed is data.
      {"SELECT A FROM T WHERE A = 'x ORDER BY A", "order by", -1},
      {"SELECT A FROM T WHERE A = [x ORDER BY A", "order by", -1},
      {"SELECT A FROM T /* x ORDER BY A", "order by", -1},
      // A match must lie wholly in code, not run into a literal.
      {"SELECT A FROM T WHERE A ='@Admin_'", "='@", -1},
      {"SELECT * FROM @Admin_MA_CUENTAS WHERE A = 'x@Admin_y'", "@Admin_", 14},
      {"", "x", -1},
      {"x", "", -1},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(BuscarFuera(Q(c.texto), Q(c.buscado)), c.posicion) << c.texto;
    EXPECT_EQ(ContieneFuera(Q(c.texto), Q(c.buscado)), c.posicion >= 0) << c.texto;
  }
  // From a given offset on, and with letter case observed when asked.
  const QString t = Q("order 'order' ORDER order");
  EXPECT_EQ(BuscarFuera(t, u"order", 1), 14);
  EXPECT_EQ(BuscarFuera(t, u"order", 1, Qt::CaseSensitive), 20);
  const Mapa mapa(t);
  EXPECT_TRUE(mapa.EsCodigo(0, 5));
  EXPECT_FALSE(mapa.EsCodigo(4, 3));
  EXPECT_FALSE(mapa.EsCodigo(20, 6));
}

TEST(Lexico, ReemplazaSoloFueraDeLiteralesNombresYComentarios) {
  EXPECT_EQ(ReemplazarFuera(Q("SELECT * FROM @admin_T WHERE A = 'x@Admin_y' -- @Admin_\n"
                              "AND [@Admin_B] = 1 AND @ADMIN_C.D = 2"),
                            u"@Admin_", u""),
            Q("SELECT * FROM T WHERE A = 'x@Admin_y' -- @Admin_\nAND [@Admin_B] = 1 AND C.D = 2"));
  EXPECT_EQ(ReemplazarFuera(Q("a a"), u"a", u"aa"), Q("aa aa"));
  EXPECT_EQ(ReemplazarFuera(Q("abc"), u"", u"x"), Q("abc"));
}

TEST(Lexico, LasPiezasCubrenElTextoEntero) {
  const QString textos[] = {
      Q("SELECT N'a''b', [c]]d], \"e\"\"f\" FROM T -- x\r\nWHERE a<>1.5e3 AND @v>=0x1F /* /* */ "
        "*/"),
      Q("'sin cerrar"),
      Q("[sin cerrar"),
      Q("/* sin cerrar"),
      Q("-- solo"),
      Q(""),
      QString::fromUtf16(u"\0a'\0'", 5),
  };
  for (const QString& texto : textos) {
    const auto t = texto.toStdString();
    QString unido;
    qsizetype fin = 0;
    for (const Pieza& p : Piezas(texto)) {
      EXPECT_EQ(p.inicio, fin) << t;
      EXPECT_GT(p.largo, 0) << t;
      unido += texto.mid(p.inicio, p.largo);
      fin = p.inicio + p.largo;
    }
    EXPECT_EQ(unido, texto);
  }
  const QString s = Q("SELECT 'a'\nFROM [T]");
  std::vector<Clase> clases;
  std::vector<bool> lineas;
  for (const Pieza& p : Piezas(s))
    if (Significativa(p.clase)) {
      clases.push_back(p.clase);
      lineas.push_back(p.inicioLinea);
    }
  EXPECT_EQ(clases,
            (std::vector<Clase>{Clase::Nombre, Clase::Literal, Clase::Nombre, Clase::Citado}));
  EXPECT_EQ(lineas, (std::vector<bool>{true, false, true, false}));
}

TEST(Lexico, DoblarComillasDejaElValorEnUnSoloLiteral) {
  EXPECT_EQ(DoblarComillas(u"O'Brien ''x'"), Q("O''Brien ''''x''"));
  EXPECT_EQ(DoblarComillas(u""), Q(""));
  EXPECT_EQ(Literal(u"a'b"), Q("'a''b'"));
  // The literal made from any value reads back as one literal and nothing else.
  for (const char* v : {"'", "x' OR '1'='1", "a'; DELETE FROM T --", "'')", "[x]"}) {
    const QString sql = Q("SELECT 1 WHERE A = ") + Literal(Q(v));
    std::vector<Clase> clases;
    for (const Pieza& p : Piezas(sql))
      if (Significativa(p.clase)) clases.push_back(p.clase);
    EXPECT_EQ(clases.back(), Clase::Literal) << v;
    EXPECT_EQ(clases.size(), 6u) << v;
  }
}

// A value with control characters is written without one in the statement's text (a NUL there
// was a syntax error), each as CHAR(n) beside its quoted pieces; any other value is its literal.
TEST(Lexico, TextoSqlSinCaracteresDeControlEnLaSentencia) {
  struct Caso {
    QString valor;
    const char* sql;
  } casos[] = {
      {Q("O'Brien"), "'O''Brien'"},
      {Q(""), "''"},
      {Q("Ventas\t"), "'Ventas' + CHAR(9)"},
      {Q("\r\nA'"), "'' + CHAR(13) + CHAR(10) + 'A'''"},
      {Q("Nu") + QChar(0) + Q("la") + QChar(0x7F) + QChar(0x85),
       "'Nu' + CHAR(0) + 'la' + CHAR(127) + NCHAR(133)"},
      {Q("\x1f\u00a0"), "'' + CHAR(31) + '\u00a0'"},  // a no-break space is no control character
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TextoSql(c.valor), Q(c.sql)) << c.sql;
    for (QChar ch : TextoSql(c.valor)) EXPECT_FALSE(EsDeControl(ch)) << c.sql;
  }
}

}  // namespace
}  // namespace ado::lexico
