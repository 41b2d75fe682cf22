// The list's own sort: the order of letters as an operator reads them, one direction for the
// whole list, equal texts in the order they were loaded, on short and long keys and large lists.

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <numeric>
#include <random>

#include "lookup/ModeloConsulta.h"
#include "lookup/OrdenTexto.h"

namespace {

using lookup::ModeloConsulta;

QString Q(const char* s) {
  return QString::fromUtf8(s);
}

// A model whose rows are the texts of column 0 and their load position in column 1; with
// `prefijos`, the loader gives the key starts of column 0, as the list's load does.
void Cargar(ModeloConsulta& m, const QStringList& textos, bool prefijos = false) {
  QString bloque;
  std::vector<ModeloConsulta::Tramo> celdas;
  std::vector<ModeloConsulta::Prefijo> claves;
  for (qsizetype i = 0; i < textos.size(); ++i) {
    for (const QString& t : {textos[i], QString::number(i)}) {
      celdas.push_back({static_cast<quint32>(bloque.size()), static_cast<quint32>(t.size())});
      bloque += t;
    }
    claves.push_back(ModeloConsulta::PrefijoOrden(textos[i]));
  }
  m.CargarFilas(std::move(bloque), std::move(celdas), 2,
                std::vector<bool>(static_cast<std::size_t>(textos.size())), {}, prefijos ? 0 : -1,
                prefijos ? std::move(claves) : std::vector<ModeloConsulta::Prefijo>());
}

// The load positions of the rows, in the list's order.
std::vector<int> Posiciones(const ModeloConsulta& m) {
  std::vector<int> p;
  for (int f = 0; f < m.Filas(); ++f) p.push_back(m.Texto(f, 1).toInt());
  return p;
}

TEST(OrdenLista, LettersCaseAccentsEnieDigitsAndTies) {
  struct Caso {
    const char* nombre;
    QStringList textos;
    std::vector<int> ascendente;
    std::vector<int> descendente;
  };
  const Caso casos[] = {
      {"case and accents count for nothing; equal texts keep their load order",
       {Q("b"), Q("a"), Q("B"), Q("á"), Q("A")},
       {1, 3, 4, 0, 2},
       {0, 2, 1, 3, 4}},
      {"ñ is a letter of its own between n and o",
       {Q("ñu"), Q("nz"), Q("oa"), Q("Ña"), Q("no")},
       {4, 1, 3, 0, 2},
       {2, 0, 3, 1, 4}},
      {"digits before letters; a shorter text before a longer one that starts with it",
       {Q("a1"), Q("1a"), Q("A"), Q(""), Q("10")},
       {3, 4, 1, 2, 0},
       {0, 2, 1, 4, 3}},
      {"texts equal in their first eight letters go by the rest",
       {Q("Artículo de ferretería 10"), Q("ARTICULO DE FERRETERIA 9"),
        Q("Artículo de ferretería 10"), Q("Articulo"), Q("Artículo de ferretería 1"),
        Q("articulo")},
       {3, 5, 4, 0, 2, 1},
       {1, 0, 2, 4, 3, 5}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ModeloConsulta m;
    Cargar(m, c.textos);
    m.EstablecerOrden(true, 0, false);
    EXPECT_EQ(Posiciones(m), c.ascendente);
    m.EstablecerOrden(true, 0, true);
    EXPECT_EQ(Posiciones(m), c.descendente);
  }
}

TEST(OrdenLista, KeysGivenByTheLoaderFollowTextsChangedLater) {
  ModeloConsulta m;
  Cargar(m, {Q("c"), Q("a"), Q("b")}, true);
  m.EstablecerOrden(true, 0, false);
  EXPECT_EQ(Posiciones(m), (std::vector<int>{1, 2, 0}));
  m.EstablecerTexto(0, 0, Q("z"));  // "a" becomes "z"
  m.EstablecerOrden(true, 0, false);
  EXPECT_EQ(Posiciones(m), (std::vector<int>{2, 0, 1}));
  m.AgregarFila(Q("0"), false);
  m.EstablecerOrden(true, 0, false);
  EXPECT_EQ(m.Texto(0, 0), Q("0"));
}

TEST(OrdenLista, AColumnTheRowsLackKeepsTheLoadOrder) {
  ModeloConsulta m;
  Cargar(m, {Q("c"), Q("a"), Q("b")});
  m.EstablecerOrden(true, 5, true);
  EXPECT_EQ(Posiciones(m), (std::vector<int>{0, 1, 2}));
}

// Large lists of random texts against a plain stable sort on the same weights: short codes,
// texts sharing long beginnings, and letters from several alphabets, whose keys differ in many
// places at once.
TEST(OrdenLista, LargeListsMatchAPlainStableSort) {
  const std::uint16_t* pesos = lookup::PesosOrden();
  const auto menor = [&](const QString& a, const QString& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](QChar x, QChar y) { return pesos[x.unicode()] < pesos[y.unicode()]; });
  };
  struct Caso {
    const char* nombre;
    QString letras;
    int largoMaximo;
    QString comienzo;
  };
  const Caso casos[] = {
      {"codes", Q("0123456789"), 7, Q("P")},
      {"long beginnings", Q("aAáb ñnNo"), 6, Q("Artículo de ferretería ")},
      {"several alphabets", Q("aZñ9Ωωжß漢字é-"), 12, {}},
  };
  std::mt19937 azar(20240611);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QStringList textos;
    for (int i = 0; i < 5000; ++i) {
      QString t = c.comienzo;
      const int largo = static_cast<int>(azar() % static_cast<unsigned>(c.largoMaximo + 1));
      for (int k = 0; k < largo; ++k) t += c.letras.at(azar() % c.letras.size());
      textos << t;
    }
    std::vector<int> esperado(static_cast<std::size_t>(textos.size()));
    std::iota(esperado.begin(), esperado.end(), 0);
    for (const bool descendente : {false, true}) {
      std::stable_sort(esperado.begin(), esperado.end(), [&](int a, int b) {
        return descendente ? menor(textos[b], textos[a]) : menor(textos[a], textos[b]);
      });
      for (const bool prefijos : {false, true}) {
        ModeloConsulta m;
        Cargar(m, textos, prefijos);
        m.EstablecerOrden(true, 0, descendente);
        EXPECT_EQ(Posiciones(m), esperado)
            << (descendente ? "descending" : "ascending") << (prefijos ? ", keys given" : "");
      }
      std::iota(esperado.begin(), esperado.end(), 0);
    }
  }
}

}  // namespace
