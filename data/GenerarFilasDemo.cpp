// generar_filas_demo <file>: writes the bulk rows of the demo database (families, articles,
// stock, clients and suppliers, vouchers, VAT books, journal entries...) as plain SQL Server
// INSERT statements, to run after demo/TARNELO_DEMO.sql. The output is the same on every run and
// every machine: a fixed-seed generator of our own and integer arithmetic only.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using std::string;
using std::vector;

// ---------------------------------------------------------------------------------------------
// Deterministic randomness, text and numbers

class Azar {
 public:
  // The whole generator state is this one 64-bit word, so two Azar objects built with the same
  // seed yield the same sequence of draws, which is what makes every run write identical rows.
  explicit Azar(std::uint64_t semilla) : estado_(semilla) {}
  std::uint32_t Siguiente() {
    // A 64-bit linear congruential step: the multiplication and addition wrap modulo 2^64 through
    // unsigned overflow, so no masking is needed.
    estado_ = estado_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Only the top 31 bits (the state shifted right by 33) are returned, because the low bits of a
    // linear congruential generator with a power-of-two modulus repeat with short periods.
    return static_cast<std::uint32_t>(estado_ >> 33);
  }
  // A whole number in [desde, hasta].
  long long Entre(long long desde, long long hasta) {
    // Requires desde <= hasta and a span below 2^32. Each call consumes exactly one Siguiente
    // draw; e.g. Entre(1, 100) takes the draw modulo 100, giving 0..99, then adds 1.
    return desde +
           static_cast<long long>(Siguiente() % static_cast<std::uint32_t>(hasta - desde + 1));
  }
  // True when the draw in 1..100 is at most porCiento, e.g. for 40 of the 100 possible values when
  // porCiento is 40. Probabilidad(100) always holds, but it still consumes a draw, so even a
  // certain test shifts every later value.
  bool Probabilidad(int porCiento) { return Entre(1, 100) <= porCiento; }
  template <typename T>
  const T& Uno(const vector<T>& v) {
    // Picks one element with a single draw; v must not be empty. The returned reference points
    // into v, so it is only valid while v is neither destroyed nor resized.
    return v[static_cast<std::size_t>(Entre(0, static_cast<long long>(v.size()) - 1))];
  }

 private:
  std::uint64_t estado_;
};

// Builds a T-SQL string literal by wrapping the text in single quotes and doubling each embedded
// quote, e.g. O'HIGGINS becomes 'O''HIGGINS'. All other bytes, including those of multi-byte
// characters, are copied unchanged.
string Texto(const string& s) {
  string r = "'";
  for (char c : s) {
    r += c;
    if (c == '\'') r += '\'';
  }
  return r + "'";
}

// Optional columns go through here, so an empty value is written as an unquoted NULL instead of an
// empty string.
string TextoONulo(const string& s) {
  return s.empty() ? "NULL" : Texto(s);
}

// Left-pads the decimal form with zeros to at least ancho characters; longer numbers come back
// whole, e.g. Relleno(7, 3) is "007" and Relleno(12345, 3) is "12345".
string Relleno(long long n, int ancho) {
  string s = std::to_string(n);
  while (static_cast<int>(s.size()) < ancho) s = "0" + s;
  return s;
}

// Amounts and quantities are kept in hundredths.
string Centesimos(long long c) {
  // The sign is removed first so that c / 100 and c % 100 both work on a non-negative value; e.g.
  // -1234 gives "-12.34" and 5 gives "0.05".
  const bool negativo = c < 0;
  if (negativo) c = -c;
  return (negativo ? "-" : "") + std::to_string(c / 100) + "." + Relleno(c % 100, 2);
}

// Applies a rate in basis points (2100 is 21%) and rounds to the nearest hundredth, halves up for
// non-negative amounts: 12345 × 2100 = 25924500, plus 5000 is 25929500, and dividing by 10000
// gives 2592, so 123.45 at 21% is 25.92.
long long Porcentaje(long long importe, long long puntosBasicos) {
  return (importe * puntosBasicos + 5000) / 10000;
}

// Lower case without accents, for e-mail addresses.
string Llano(const string& s) {
  // The accented letters are multi-byte strings in the source encoding, so they are matched as
  // substrings before any single-byte test; without this table their bytes would fall to the tests
  // below and be dropped.
  static const vector<std::pair<string, string>> acentos = {
      {"Á", "a"}, {"É", "e"}, {"Í", "i"}, {"Ó", "o"}, {"Ú", "u"}, {"Ñ", "n"}, {"Ü", "u"},
      {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"ñ", "n"}, {"ü", "u"}};
  string r;
  // The index advances inside the body, by the length of a matched accent or by one byte. Capitals
  // are lowered, small letters and digits kept, and everything else (spaces, dots, ampersands)
  // dropped; e.g. "GÓMEZ Y CÍA." becomes "gomezycia".
  for (std::size_t i = 0; i < s.size();) {
    bool hecho = false;
    for (const auto& [con, sin] : acentos) {
      // std::string::compare clamps a length that runs past the end, so a partial accent at the
      // tail of s simply fails to match instead of reading beyond it.
      if (s.compare(i, con.size(), con) == 0) {
        r += sin;
        i += con.size();
        hecho = true;
        break;
      }
    }
    if (hecho) continue;
    const char c = s[i++];
    if (c >= 'A' && c <= 'Z')
      r += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
      r += c;
  }
  return r;
}

// Days since 1970-01-01 to a civil date, and back.
long long Dias(int a, int m, int d) {
  // Years are counted from March so the leap day falls at the end of the counted year; January and
  // February are moved to the previous year.
  a -= m <= 2;
  // Floor division by 400 that also works for negative years, giving the 400-year era of 146097
  // days.
  const long long era = (a >= 0 ? a : a - 399) / 400;
  const long long ano = a - era * 400;
  // Day within the March-based year: (153 × month index + 2) / 5 gives the days of the preceding
  // 30- and 31-day months, e.g. 0 for March, 31 for April and 306 for January (index 10).
  const long long diaAno = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long diaEra = ano * 365 + ano / 4 - ano / 100 + diaAno;
  // The final subtraction makes the first day of 1970 day zero: Dias(1970, 1, 1) works out as era
  // 4, year-of-era 369, day-of-year 306, day-of-era 135080, and 584388 + 135080 - 719468 = 0.
  return era * 146097 + diaEra - 719468;
}

// Inverse of Dias: recovers the era and day-of-era, then the year-of-era with the leap-day
// corrections, then the March-based month and the day; Civil(0) gives 1970, 1, 1 and Civil(Dias(a,
// m, d)) gives back a, m, d.
std::tuple<int, int, int> Civil(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long diaEra = z - era * 146097;
  const long long ano = (diaEra - diaEra / 1460 + diaEra / 36524 - diaEra / 146096) / 365;
  const long long diaAno = diaEra - (365 * ano + ano / 4 - ano / 100);
  const long long mp = (5 * diaAno + 2) / 153;
  const int d = static_cast<int>(diaAno - (153 * mp + 2) / 5 + 1);
  // mp counts months from March (0) to February (11); it is mapped back to 1..12, and the year is
  // raised by one for January and February to undo the shift made in Dias.
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(ano + era * 400 + (m <= 2)), m, d};
}

bool EsDomingo(long long dia) {
  // Day 0 is a Thursday, so Sundays are the days where dia + 4 is a multiple of 7; e.g. day 3
  // gives 3 + 4 = 7.
  return (dia + 4) % 7 == 0;
}  // 1970-01-01 was a Thursday

// A datetime literal SQL Server reads the same under any language setting.
string Fecha(long long dia, int hora = 0, int minuto = 0) {
  // Writes yyyy-mm-ddThh:mm:ss; hours and minutes are not range-checked, and every caller here
  // keeps them within 0..23 and 0..59. E.g. Fecha(Dias(2025, 1, 2), 9, 5) gives
  // '2025-01-02T09:05:00'.
  const auto [a, m, d] = Civil(dia);
  return "'" + std::to_string(a) + "-" + Relleno(m, 2) + "-" + Relleno(d, 2) + "T" +
         Relleno(hora, 2) + ":" + Relleno(minuto, 2) + ":00'";
}

// Month 1..12 of a day count; the sales step uses it to add each voucher's cost of goods to its
// month.
int Mes(long long dia) {
  return std::get<1>(Civil(dia));
}

// EAN-13 check digit.
string Ean13(const string& doce) {
  // Weights alternate 1 and 3, weight 1 on the first digit; doce must hold at least twelve ASCII
  // digits. E.g. 779410000001 sums to 7 + 21 + 9 + 12 + 1 + 3 = 53, so the check digit is (10 - 3)
  // % 10 = 7.
  int suma = 0;
  for (int i = 0; i < 12; ++i) suma += (doce[i] - '0') * (i % 2 ? 3 : 1);
  // The outer % 10 turns a sum that is already a multiple of 10 into check digit 0 rather than 10.
  return doce + std::to_string((10 - suma % 10) % 10);
}

// A CUIT with its check digit; empty when the number has none (check 10).
string Cuit(int prefijo, long long numero) {
  // The two-digit prefix and the zero-padded eight-digit number form the ten weighted digits, so
  // numero must have at most eight digits.
  const string base = std::to_string(prefijo) + Relleno(numero, 8);
  static const int pesos[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
  int suma = 0;
  for (int i = 0; i < 10; ++i) suma += (base[i] - '0') * pesos[i];
  // Modulo-11 check: remainder 0 gives 11, mapped to 0, and remainder 1 gives 10, for which the
  // empty string tells callers to draw another number. E.g. Cuit(30, 50000000): 3 × 5 + 5 × 3 =
  // 30, 30 % 11 = 8, check digit 3, result "30-50000000-3".
  int digito = 11 - suma % 11;
  if (digito == 11) digito = 0;
  if (digito == 10) return {};
  return base.substr(0, 2) + "-" + base.substr(2, 8) + "-" + std::to_string(digito);
}

// ---------------------------------------------------------------------------------------------
// Output: INSERT statements of at most 500 rows (SQL Server takes 1000), one batch each.

class Guion {
 public:
  // Rows are buffered for one table at a time and written as multi-row INSERT statements, each
  // followed by GO; the object keeps a reference to the stream, which must outlive it.
  explicit Guion(std::ostream& salida) : salida_(salida) {}

  // Goes to the stream at once, without flushing rows still buffered for the current table.
  void Comentario(const string& texto) { salida_ << "\n-- " << texto << "\n\n"; }

  // Flushes the previous table's pending rows first; setting tabla_ before that would print them
  // under the new table's name and columns.
  void Tabla(const string& tabla, const string& columnas) {
    Vaciar();
    tabla_ = tabla;
    columnas_ = columnas;
  }

  // Each value must already be a SQL literal (quoted by Texto, a number, or NULL); values are
  // joined as given, in the order of the columns passed to Tabla, and nothing checks that their
  // count matches.
  void Fila(const vector<string>& valores) {
    string fila = "(";
    for (std::size_t i = 0; i < valores.size(); ++i) fila += (i ? ", " : "") + valores[i];
    filas_.push_back(fila + ")");
    // A batch is written as soon as it reaches 500 rows, so a long table becomes several INSERT
    // ... GO batches.
    if (filas_.size() == 500) Vaciar();
  }

  void Vaciar() {
    // An empty buffer writes nothing, so calling Vaciar twice in a row, or before any row,
    // produces no empty INSERT.
    if (filas_.empty()) return;
    salida_ << "INSERT INTO " << tabla_ << " (" << columnas_ << ") VALUES\n";
    for (std::size_t i = 0; i < filas_.size(); ++i)
      salida_ << filas_[i] << (i + 1 < filas_.size() ? ",\n" : "\n");
    // GO ends the batch for sqlcmd and SQL Server Management Studio, so each INSERT runs as its
    // own batch.
    salida_ << "GO\n";
    filas_.clear();
  }

 private:
  std::ostream& salida_;
  string tabla_, columnas_;
  vector<string> filas_;
};

// ---------------------------------------------------------------------------------------------
// The business: families and the recipes of their articles

struct Familia {
  // Two digits per level: "01", "0101", "010101" and "01010101" are four levels, and each code
  // begins with its parent's code.
  string codigo;
  string descripcion;
};

// Articles of a fourth-level family: noun, then every combination of the two variant lists,
// then the brand.
struct Receta {
  // A fourth-level family code, copied to every article of the recipe as IdFamilia.
  string familia;
  string sustantivo;
  vector<string> variantesA;
  // An empty list counts as one empty variant, so such a recipe still yields articles, with
  // nothing added to their description.
  vector<string> variantesB;
  vector<string> marcas;
  // Base cost in whole pesos, before the variant and brand factors applied in EscribirArticulos.
  long long costoPesos;
  // The fields from here on have defaults, so a recipe given with six values keeps unit "UN", 21%
  // VAT and type "MR".
  string unidad = "UN";
  int ivaPuntos = 2100;  // basis points
  // Type "IN" gets no bar code and no reorder point, and is never picked for sales, transfers or
  // adjustments; other types only pass through to the article row.
  string tipo = "MR";
};

// The entries are not in code order; EscribirFamilias sorts a copy before writing, so new families
// may be appended anywhere in the list.
const vector<Familia>& Familias() {
  static const vector<Familia> f = {
      {"01", "FERRETERÍA"},
      {"0101", "BULONERÍA Y FIJACIONES"},
      {"010101", "TORNILLOS"},
      {"01010101", "TORNILLOS AUTOPERFORANTES"},
      {"01010102", "TORNILLOS PARA MADERA"},
      {"01010103", "TORNILLOS PARA PLACA DE YESO"},
      {"010102", "BULONES Y TUERCAS"},
      {"01010201", "BULONES"},
      {"01010202", "TUERCAS"},
      {"01010203", "ARANDELAS"},
      {"010103", "TARUGOS Y ANCLAJES"},
      {"01010301", "TARUGOS"},
      {"01010302", "ANCLAJES METÁLICOS"},
      {"0102", "HERRAMIENTAS MANUALES"},
      {"010201", "DESTORNILLADORES Y LLAVES"},
      {"01020101", "DESTORNILLADORES"},
      {"01020102", "LLAVES COMBINADAS"},
      {"01020103", "LLAVES AJUSTABLES"},
      {"010202", "HERRAMIENTAS DE GOLPE Y CORTE"},
      {"01020201", "MARTILLOS"},
      {"01020202", "PINZAS Y ALICATES"},
      {"010203", "MEDICIÓN Y TRAZADO"},
      {"01020301", "CINTAS MÉTRICAS"},
      {"01020302", "NIVELES"},
      {"0103", "HERRAMIENTAS ELÉCTRICAS"},
      {"010301", "PERFORACIÓN"},
      {"01030101", "TALADROS"},
      {"01030102", "ROTOMARTILLOS"},
      {"01030103", "ATORNILLADORES"},
      {"010302", "CORTE Y DESBASTE"},
      {"01030201", "AMOLADORAS"},
      {"01030202", "SIERRAS CIRCULARES"},
      {"010303", "ACCESORIOS PARA HERRAMIENTAS"},
      {"01030301", "MECHAS PARA METAL"},
      {"01030302", "MECHAS PARA HORMIGÓN"},
      {"01030303", "DISCOS ABRASIVOS"},
      {"0104", "CERRAJERÍA"},
      {"010401", "CERRADURAS Y CANDADOS"},
      {"01040101", "CANDADOS"},
      {"01040102", "CERRADURAS"},
      {"02", "ELECTRICIDAD"},
      {"0201", "CABLES Y CONDUCTORES"},
      {"020101", "CABLES"},
      {"02010101", "CABLES UNIPOLARES"},
      {"02010102", "CABLES TALLER"},
      {"02010103", "CABLES SUBTERRÁNEOS"},
      {"0202", "ILUMINACIÓN"},
      {"020201", "LÁMPARAS"},
      {"02020101", "LÁMPARAS LED"},
      {"02020102", "TUBOS LED"},
      {"020202", "ARTEFACTOS DE ILUMINACIÓN"},
      {"02020201", "PLAFONES"},
      {"02020202", "REFLECTORES"},
      {"0203", "TABLEROS Y PROTECCIÓN"},
      {"020301", "PROTECCIÓN ELÉCTRICA"},
      {"02030101", "TERMOMAGNÉTICAS"},
      {"02030102", "DISYUNTORES DIFERENCIALES"},
      {"020302", "LLAVES Y TOMAS"},
      {"02030201", "MÓDULOS"},
      {"02030202", "CAJAS DE EMBUTIR"},
      {"03", "PLOMERÍA Y SANITARIOS"},
      {"0301", "CAÑOS Y CONEXIONES"},
      {"030101", "AGUA FRÍA Y CALIENTE"},
      {"03010101", "CAÑOS DE TERMOFUSIÓN"},
      {"03010102", "CONEXIONES DE TERMOFUSIÓN"},
      {"03010103", "LLAVES DE PASO"},
      {"030102", "DESAGÜE"},
      {"03010201", "CAÑOS DE PVC"},
      {"03010202", "CONEXIONES DE PVC"},
      {"0302", "GRIFERÍA"},
      {"030201", "COCINA Y LAVADERO"},
      {"03020101", "GRIFERÍAS DE COCINA"},
      {"030202", "BAÑO"},
      {"03020201", "JUEGOS DE DUCHA"},
      {"03020202", "GRIFERÍAS DE LAVATORIO"},
      {"0303", "SANITARIOS"},
      {"030301", "ARTEFACTOS SANITARIOS"},
      {"03030101", "INODOROS"},
      {"03030102", "LAVATORIOS"},
      {"03030103", "DEPÓSITOS DE INODORO"},
      {"04", "PINTURERÍA"},
      {"0401", "PINTURAS"},
      {"040101", "LÁTEX"},
      {"04010101", "LÁTEX INTERIOR"},
      {"04010102", "LÁTEX EXTERIOR"},
      {"04010103", "LÁTEX PARA CIELORRASOS"},
      {"040102", "ESMALTES Y BARNICES"},
      {"04010201", "ESMALTES SINTÉTICOS"},
      {"04010202", "BARNICES"},
      {"04010203", "IMPREGNANTES"},
      {"0402", "ACCESORIOS DE PINTURA"},
      {"040201", "PINCELES Y RODILLOS"},
      {"04020101", "PINCELES"},
      {"04020102", "RODILLOS"},
      {"040202", "LIJAS Y ENDUIDOS"},
      {"04020201", "LIJAS"},
      {"04020202", "ENDUIDOS"},
      {"05", "CONSTRUCCIÓN"},
      {"0501", "MATERIALES GRUESOS"},
      {"050101", "CEMENTOS Y CALES"},
      {"05010101", "CEMENTOS"},
      {"05010102", "CALES"},
      {"05010103", "ADHESIVOS CEMENTICIOS"},
      {"050102", "HIERROS"},
      {"05010201", "HIERRO DE CONSTRUCCIÓN"},
      {"05010202", "MALLAS SIMA"},
      {"0502", "CONSTRUCCIÓN EN SECO"},
      {"050201", "PLACAS"},
      {"05020101", "PLACAS DE YESO"},
      {"050202", "PERFILERÍA"},
      {"05020201", "PERFILES GALVANIZADOS"},
      {"06", "JARDÍN"},
      {"0601", "HERRAMIENTAS DE JARDÍN"},
      {"060101", "HERRAMIENTAS MANUALES DE JARDÍN"},
      {"06010101", "PALAS"},
      {"06010102", "TIJERAS DE PODAR"},
      {"06010103", "RASTRILLOS"},
      {"060102", "RIEGO"},
      {"06010201", "MANGUERAS"},
      {"06010202", "ASPERSORES"},
      {"0602", "MÁQUINAS DE JARDÍN"},
      {"060201", "CORTE Y PODA"},
      {"06020101", "CORTADORAS DE CÉSPED"},
      {"06020102", "BORDEADORAS"},
      {"06020103", "MOTOSIERRAS"},
      {"07", "SEGURIDAD E HIGIENE"},
      {"0701", "PROTECCIÓN PERSONAL"},
      {"070101", "ELEMENTOS DE PROTECCIÓN"},
      {"07010101", "GUANTES"},
      {"07010102", "ANTEOJOS DE SEGURIDAD"},
      {"07010103", "CASCOS"},
      {"070102", "CALZADO DE SEGURIDAD"},
      {"07010201", "BOTINES"},
      {"010104", "CLAVOS Y GRAMPAS"},
      {"01010401", "CLAVOS"},
      {"01020104", "JUEGOS DE TUBOS"},
      {"01020203", "SERRUCHOS"},
      {"01020303", "ESCUADRAS"},
      {"01030203", "LIJADORAS"},
      {"01030304", "PUNTAS DE ATORNILLAR"},
      {"010304", "SOLDADURA"},
      {"01030401", "SOLDADORAS"},
      {"010402", "HERRAJES"},
      {"01040201", "BISAGRAS"},
      {"02010104", "CABLES DE DATOS"},
      {"02020103", "LÁMPARAS DE FILAMENTO LED"},
      {"02020203", "APLIQUES"},
      {"02030103", "TABLEROS"},
      {"02030203", "ZAPATILLAS"},
      {"03010203", "REJILLAS"},
      {"03020102", "PILETAS DE COCINA"},
      {"03030104", "ACCESORIOS DE BAÑO"},
      {"040103", "IMPERMEABILIZANTES"},
      {"04010301", "MEMBRANAS LÍQUIDAS"},
      {"04010204", "AEROSOLES"},
      {"04020103", "CINTAS DE ENMASCARAR"},
      {"050203", "AISLACIÓN"},
      {"05020301", "LANA DE VIDRIO"},
      {"060103", "ACCESORIOS DE JARDÍN"},
      {"06010301", "MACETAS"},
      {"06010302", "CARRETILLAS"},
      {"06010203", "ACOPLES PARA MANGUERA"},
      {"07010104", "PROTECCIÓN AUDITIVA Y RESPIRATORIA"},
      {"070103", "PROTECCIÓN CONTRA INCENDIOS"},
      {"07010301", "MATAFUEGOS"},
      {"07010202", "BOTAS DE GOMA"},
      {"0702", "SEÑALIZACIÓN"},
      {"070201", "CARTELERÍA Y DEMARCACIÓN"},
      {"07020101", "CARTELES"},
      {"07020102", "CONOS VIALES"},
      {"90", "USO INTERNO"},
      {"9001", "INSUMOS DE OFICINA"},
      {"900101", "PAPELERÍA"},
      {"90010101", "PAPEL"},
      {"90010102", "ROLLOS TÉRMICOS"},
  };
  return f;
}

// Suggested margin of each first-level family.
long long MargenSugerido(const string& codigo) {
  // Margins are basis points, printed by Centesimos as a percentage (4500 is "45.00"); at() throws
  // std::out_of_range for a first level missing from this map, so a new top family needs an entry
  // here.
  static const std::map<string, long long> m = {{"01", 4500}, {"02", 4000}, {"03", 4000},
                                                {"04", 5000}, {"05", 2500}, {"06", 4500},
                                                {"07", 4500}, {"90", 0}};
  return m.at(codigo.substr(0, 2));
}

string Rubro(const string& familia) {
  const string n1 = familia.substr(0, 2);
  // The first level is split: its "0101" branch gets rubro "0001" and every other "01" family gets
  // "0002"; the other first levels map one to one, and at() throws for one missing from the map.
  if (n1 == "01") return familia.substr(0, 4) == "0101" ? "0001" : "0002";
  static const std::map<string, string> m = {{"02", "0003"}, {"03", "0004"}, {"04", "0005"},
                                             {"05", "0006"}, {"06", "0007"}, {"07", "0008"},
                                             {"90", "0009"}};
  return m.at(n1);
}

// The brand lists are plain locals built on each call, but the static vector is initialised only
// on the first call, copying them in. Each recipe yields |variantesA| × max(|variantesB|, 1) ×
// |marcas| articles, e.g. 3 × 6 × 3 = 54 for the first one.
const vector<Receta>& Recetas() {
  // The order of each brand list matters: the brand's position chooses its cost factor in
  // EscribirArticulos.
  const vector<string> bulones = {"FIXAR", "MEGAFIX", "DURAFER"};
  const vector<string> herramientas = {"KRONOS", "AUSTRAL", "TORKA"};
  const vector<string> electricas = {"VOLTEX", "KRONOS", "SURTEC"};
  const vector<string> electricidad = {"ELECTROSUR", "LUMINA", "ANDINA"};
  const vector<string> plomeria = {"HIDRA", "AQUALINE", "TECNOPLAST"};
  const vector<string> pinturas = {"COLORAL", "PINTEX", "PAMPA"};
  const vector<string> jardin = {"VERDEMAX", "PAMPA", "AUSTRAL"};
  const vector<string> seguridad = {"PROTEK", "ANDINA", "AUSTRAL"};
  // Fields in aggregate order: family, noun, first variants, second variants, brands, cost in
  // pesos, then optionally unit, VAT basis points and type; a rate of 1050 is 10.5%.
  static const vector<Receta> r = {
      {"01010101",
       "TORNILLO AUTOPERFORANTE",
       {"T1 PUNTA AGUJA", "T2 PUNTA MECHA", "CABEZA HEXAGONAL"},
       {"8 X 1/2 CAJA X 100", "8 X 3/4 CAJA X 100", "8 X 1 CAJA X 100", "10 X 1 CAJA X 100",
        "10 X 1 1/2 CAJA X 100", "14 X 2 CAJA X 50"},
       bulones,
       3200,
       "CJ"},
      {"01010102",
       "TORNILLO PARA MADERA",
       {"CABEZA FRESADA", "CABEZA TANQUE"},
       {"3.5 X 20 CAJA X 100", "3.5 X 30 CAJA X 100", "4 X 40 CAJA X 100", "4 X 50 CAJA X 100",
        "5 X 60 CAJA X 50", "5 X 80 CAJA X 50"},
       bulones,
       2800,
       "CJ"},
      {"01010103",
       "TORNILLO PARA PLACA DE YESO",
       {"T1 PUNTA AGUJA", "T2 PUNTA MECHA"},
       {"6 X 1 CAJA X 1000", "6 X 1 1/4 CAJA X 1000", "6 X 1 5/8 CAJA X 500", "8 X 2 CAJA X 500"},
       bulones,
       9800,
       "CJ"},
      {"01010201",
       "BULÓN HEXAGONAL",
       {"1/4 X 1", "1/4 X 2", "5/16 X 1 1/2", "5/16 X 2", "3/8 X 2", "3/8 X 3", "1/2 X 3",
        "1/2 X 4"},
       {"ZINCADO", "GALVANIZADO"},
       {"DURAFER", "TORKA"},
       180},
      {"01010202",
       "TUERCA HEXAGONAL",
       {"1/4", "5/16", "3/8", "1/2", "5/8", "3/4"},
       {"ZINCADA", "AUTOFRENANTE"},
       {"DURAFER", "TORKA", "FIXAR"},
       60},
      {"01010203",
       "ARANDELA",
       {"PLANA", "GROWER"},
       {"1/4", "5/16", "3/8", "1/2", "5/8"},
       {"DURAFER", "TORKA"},
       25},
      {"01010301",
       "TARUGO DE NYLON",
       {"N° 5", "N° 6", "N° 8", "N° 10", "N° 12"},
       {"CON TOPE BOLSA X 100", "SIN TOPE BOLSA X 100"},
       {"FIXAR", "TECNOPLAST", "MEGAFIX"},
       1900,
       "BL"},
      {"01010302",
       "ANCLAJE METÁLICO",
       {"1/4", "5/16", "3/8", "1/2"},
       {"CON GANCHO", "CON ARGOLLA", "CON BULÓN"},
       {"TORKA", "FIXAR"},
       650},
      {"01020101",
       "DESTORNILLADOR",
       {"PLANO", "PHILLIPS", "TORX"},
       {"3 X 75", "5 X 100", "6 X 150", "8 X 200"},
       herramientas,
       4200},
      {"01020102",
       "LLAVE COMBINADA",
       {"8 MM", "10 MM", "12 MM", "13 MM", "14 MM", "17 MM", "19 MM", "22 MM"},
       {"CROMO VANADIO", "ACERO AL CARBONO"},
       herramientas,
       5600},
      {"01020103",
       "LLAVE AJUSTABLE",
       {"6\"", "8\"", "10\"", "12\""},
       {"MANGO PLÁSTICO", "CROMADA"},
       herramientas,
       11500},
      {"01020201",
       "MARTILLO",
       {"CARPINTERO", "BOLITA", "MACETA", "DE GOMA"},
       {"300 G", "500 G", "1000 G"},
       herramientas,
       9800},
      {"01020202",
       "PINZA",
       {"UNIVERSAL", "DE PUNTA", "DE CORTE", "PICO DE LORO"},
       {"6\"", "7\"", "8\""},
       herramientas,
       10400},
      {"01020301",
       "CINTA MÉTRICA",
       {"3 M", "5 M", "8 M", "10 M"},
       {"CARCASA ABS", "ENGOMADA"},
       herramientas,
       6900},
      {"01020302",
       "NIVEL DE ALUMINIO",
       {"30 CM", "40 CM", "60 CM", "80 CM", "100 CM"},
       {"2 GOTAS", "3 GOTAS"},
       herramientas,
       12800},
      {"01030101",
       "TALADRO PERCUTOR",
       {"500 W", "650 W", "750 W", "850 W", "1000 W"},
       {"MANDRIL 10 MM", "MANDRIL 13 MM"},
       electricas,
       68000,
       "UN",
       1050},
      {"01030102",
       "ROTOMARTILLO SDS PLUS",
       {"800 W", "900 W", "1500 W"},
       {"2 J", "3 J", "5 J"},
       electricas,
       145000,
       "UN",
       1050},
      {"01030103",
       "ATORNILLADOR INALÁMBRICO",
       {"12 V", "18 V", "20 V"},
       {"1 BATERÍA", "2 BATERÍAS"},
       electricas,
       98000,
       "UN",
       1050},
      {"01030201",
       "AMOLADORA ANGULAR",
       {"115 MM", "125 MM", "180 MM", "230 MM"},
       {"720 W", "850 W", "2200 W"},
       electricas,
       59000,
       "UN",
       1050},
      {"01030202",
       "SIERRA CIRCULAR",
       {"185 MM", "210 MM", "235 MM"},
       {"1200 W", "1500 W", "2000 W"},
       electricas,
       112000,
       "UN",
       1050},
      {"01030301",
       "MECHA ACERO RÁPIDO",
       {"2 MM", "3 MM", "4 MM", "5 MM", "6 MM", "8 MM", "10 MM", "12 MM"},
       {"CORTA", "LARGA"},
       {"TORKA", "FIXAR", "KRONOS"},
       1500},
      {"01030302",
       "MECHA WIDIA",
       {"5 MM", "6 MM", "8 MM", "10 MM", "12 MM"},
       {"X 110", "X 160"},
       {"TORKA", "FIXAR", "KRONOS"},
       2300},
      {"01030303",
       "DISCO DE CORTE",
       {"115 X 1 MM", "115 X 1.6 MM", "180 X 1.6 MM", "230 X 2 MM"},
       {"METAL", "INOX", "PIEDRA"},
       {"TORKA", "SURTEC", "KRONOS"},
       1300},
      {"01040101",
       "CANDADO",
       {"30 MM", "40 MM", "50 MM", "60 MM"},
       {"BRONCE", "ACERO LAMINADO", "ARCO LARGO"},
       {"ANDINA", "PROTEK"},
       7400},
      {"01040102",
       "CERRADURA",
       {"DE EMBUTIR", "DE SOBREPONER", "DE SEGURIDAD"},
       {"PUERTA INTERIOR", "PUERTA EXTERIOR", "PORTÓN"},
       {"ANDINA", "PROTEK"},
       21000},
      {"02010101",
       "CABLE UNIPOLAR",
       {"1 MM", "1.5 MM", "2.5 MM", "4 MM", "6 MM", "10 MM"},
       {"ROJO", "MARRÓN", "CELESTE", "VERDE/AMARILLO", "NEGRO"},
       {"ELECTROSUR", "ANDINA", "VOLTEX"},
       420,
       "MT",
       2100,
       "FR"},
      {"02010102",
       "CABLE TALLER TPR",
       {"2 X 1 MM", "2 X 1.5 MM", "2 X 2.5 MM", "3 X 1.5 MM", "3 X 2.5 MM", "4 X 2.5 MM"},
       {"NEGRO", "BLANCO"},
       {"ELECTROSUR", "ANDINA"},
       980,
       "MT",
       2100,
       "FR"},
      {"02010103",
       "CABLE SUBTERRÁNEO",
       {"2 X 4 MM", "2 X 6 MM", "4 X 4 MM", "4 X 6 MM", "4 X 10 MM"},
       {},
       {"ELECTROSUR", "ANDINA"},
       3900,
       "MT",
       2100,
       "FR"},
      {"02020101",
       "LÁMPARA LED",
       {"5 W", "7 W", "9 W", "12 W", "15 W", "20 W"},
       {"LUZ FRÍA", "LUZ CÁLIDA", "LUZ NEUTRA"},
       electricidad,
       1700},
      {"02020102",
       "TUBO LED T8",
       {"60 CM 9 W", "120 CM 18 W"},
       {"LUZ FRÍA", "LUZ CÁLIDA"},
       electricidad,
       4300},
      {"02020201",
       "PLAFÓN LED",
       {"REDONDO", "CUADRADO"},
       {"12 W", "18 W", "24 W"},
       electricidad,
       8900},
      {"02020202",
       "REFLECTOR LED",
       {"10 W", "20 W", "50 W", "100 W", "200 W"},
       {"IP65", "CON SENSOR"},
       electricidad,
       9600},
      {"02030101",
       "INTERRUPTOR TERMOMAGNÉTICO",
       {"1 X 10 A", "1 X 16 A", "1 X 20 A", "1 X 25 A", "2 X 16 A", "2 X 20 A", "2 X 25 A",
        "2 X 32 A", "4 X 40 A"},
       {},
       {"ELECTROSUR", "VOLTEX", "PROTEK"},
       7200},
      {"02030102",
       "INTERRUPTOR DIFERENCIAL",
       {"2 X 25 A", "2 X 40 A", "2 X 63 A", "4 X 40 A"},
       {"30 MA", "300 MA"},
       {"ELECTROSUR", "VOLTEX", "PROTEK"},
       31000},
      {"02030201",
       "MÓDULO",
       {"PUNTO", "COMBINACIÓN", "PULSADOR", "TOMA 10 A", "TOMA 20 A", "TOMA USB"},
       {"BLANCO", "NEGRO", "GRIS"},
       {"ELECTROSUR", "LUMINA"},
       1350},
      {"02030202",
       "CAJA DE EMBUTIR",
       {"RECTANGULAR", "OCTOGONAL", "CUADRADA"},
       {"PVC", "CHAPA"},
       {"TECNOPLAST", "ELECTROSUR"},
       650},
      {"03010101",
       "CAÑO TERMOFUSIÓN X 4 M",
       {"20 MM", "25 MM", "32 MM", "40 MM", "50 MM"},
       {"AGUA FRÍA", "AGUA CALIENTE"},
       plomeria,
       5400},
      {"03010102",
       "CONEXIÓN TERMOFUSIÓN",
       {"CODO 90°", "CODO 45°", "TEE", "CUPLA", "BUJE REDUCCIÓN", "TAPA"},
       {"20 MM", "25 MM", "32 MM"},
       plomeria,
       420},
      {"03010103",
       "LLAVE DE PASO",
       {"1/2\"", "3/4\"", "1\""},
       {"ESFÉRICA", "DE BRONCE", "TERMOFUSIÓN"},
       plomeria,
       8900},
      {"03010201",
       "CAÑO PVC DESAGÜE",
       {"40 MM", "50 MM", "63 MM", "110 MM"},
       {"X 1 M", "X 2 M", "X 4 M"},
       plomeria,
       2600},
      {"03010202",
       "CONEXIÓN PVC",
       {"CODO 90°", "CODO 45°", "RAMAL Y", "CUPLA", "PILETA DE PATIO"},
       {"40 MM", "63 MM", "110 MM"},
       plomeria,
       1100},
      {"03020101",
       "GRIFERÍA DE COCINA",
       {"MONOCOMANDO", "DE PARED", "DE MESADA"},
       {"CROMO", "ACERO"},
       {"AQUALINE", "HIDRA", "AUSTRAL"},
       58000},
      {"03020201",
       "JUEGO DE DUCHA",
       {"CON TRANSFERENCIA", "SIN TRANSFERENCIA", "MONOCOMANDO"},
       {"CROMO", "BLANCO"},
       {"AQUALINE", "HIDRA", "AUSTRAL"},
       64000},
      {"03020202",
       "GRIFERÍA DE LAVATORIO",
       {"MONOCOMANDO", "PICO ALTO", "JUEGO DOS LLAVES"},
       {"CROMO", "NEGRO MATE"},
       {"AQUALINE", "HIDRA", "AUSTRAL"},
       47000},
      {"03030101",
       "INODORO",
       {"CORTO", "LARGO", "ALTO"},
       {"BLANCO", "HUESO"},
       {"GRANITO", "AUSTRAL"},
       88000},
      {"03030102",
       "LAVATORIO",
       {"1 AGUJERO", "3 AGUJEROS", "DE APOYO"},
       {"BLANCO", "HUESO"},
       {"GRANITO", "AUSTRAL"},
       52000},
      {"03030103",
       "DEPÓSITO DE INODORO",
       {"DE COLGAR", "DE APOYAR", "DE EMBUTIR"},
       {"DOBLE DESCARGA", "DESCARGA SIMPLE"},
       {"GRANITO", "HIDRA"},
       39000},
      {"04010101",
       "LÁTEX INTERIOR",
       {"BLANCO", "BLANCO MATE", "SATINADO"},
       {"1 LT", "4 LT", "10 LT", "20 LT"},
       pinturas,
       6200},
      {"04010102",
       "LÁTEX EXTERIOR",
       {"BLANCO", "COLOR"},
       {"1 LT", "4 LT", "10 LT", "20 LT"},
       pinturas,
       7400},
      {"04010103",
       "LÁTEX PARA CIELORRASOS ANTIHONGOS",
       {"BLANCO", "BLANCO MATE"},
       {"1 LT", "4 LT", "10 LT", "20 LT"},
       pinturas,
       6900},
      {"04010201",
       "ESMALTE SINTÉTICO",
       {"BLANCO", "NEGRO", "ROJO", "AZUL", "VERDE", "GRIS", "AMARILLO"},
       {"1/4 LT", "1/2 LT", "1 LT", "4 LT"},
       pinturas,
       4100},
      {"04010202",
       "BARNIZ MARINO",
       {"BRILLANTE", "SATINADO"},
       {"1/2 LT", "1 LT", "4 LT"},
       pinturas,
       6600},
      {"04010203",
       "IMPREGNANTE PARA MADERA",
       {"NATURAL", "CEDRO", "NOGAL", "ROBLE"},
       {"1 LT", "4 LT"},
       pinturas,
       9200},
      {"04020101",
       "PINCEL",
       {"N° 5", "N° 10", "N° 15", "N° 20", "N° 25", "N° 30"},
       {"CERDA BLANCA", "CERDA NEGRA"},
       {"PINTEX", "AUSTRAL", "PAMPA"},
       1200},
      {"04020102",
       "RODILLO",
       {"LANA", "ANTIGOTA", "ESPUMA", "EPOXI"},
       {"9 CM", "17 CM", "22 CM"},
       {"PINTEX", "AUSTRAL", "PAMPA"},
       3100},
      {"04020201",
       "LIJA AL AGUA",
       {"GRANO 80", "GRANO 120", "GRANO 180", "GRANO 220", "GRANO 320", "GRANO 400", "GRANO 600",
        "GRANO 1000"},
       {"HOJA", "PACK X 10"},
       {"PINTEX", "AUSTRAL"},
       450},
      {"04020202",
       "ENDUIDO PLÁSTICO",
       {"INTERIOR", "EXTERIOR"},
       {"1 KG", "4 KG", "8 KG", "16 KG", "32 KG"},
       pinturas,
       3300},
      {"05010101",
       "CEMENTO PORTLAND",
       {"NORMAL", "DE ALBAÑILERÍA"},
       {"25 KG", "50 KG"},
       {"GRANITO", "ANDINA"},
       5900,
       "BL"},
      {"05010102",
       "CAL",
       {"HIDRÁULICA", "AÉREA"},
       {"20 KG", "25 KG", "30 KG"},
       {"GRANITO", "ANDINA"},
       3100,
       "BL"},
      {"05010103",
       "ADHESIVO CEMENTICIO",
       {"PARA CERÁMICOS", "PARA PORCELANATOS", "FLEXIBLE"},
       {"10 KG", "30 KG"},
       {"GRANITO", "ANDINA"},
       4800,
       "BL"},
      {"05010201",
       "HIERRO DE CONSTRUCCIÓN X 12 M",
       {"6 MM", "8 MM", "10 MM", "12 MM", "16 MM", "20 MM"},
       {"NERVADO", "LISO"},
       {"ANDINA", "DURAFER"},
       5200},
      {"05010202",
       "MALLA SIMA 2 X 6 M",
       {"15 X 15 4.2 MM", "15 X 25 5 MM", "15 X 15 6 MM"},
       {},
       {"ANDINA", "DURAFER"},
       36000},
      {"05020101",
       "PLACA DE YESO",
       {"ESTÁNDAR", "RESISTENTE A LA HUMEDAD", "RESISTENTE AL FUEGO"},
       {"9.5 MM", "12.5 MM", "15 MM"},
       {"GRANITO", "ANDINA"},
       11800},
      {"05020201",
       "PERFIL GALVANIZADO",
       {"SOLERA 35 MM", "SOLERA 70 MM", "MONTANTE 34 MM", "MONTANTE 69 MM", "OMEGA"},
       {"X 2.6 M", "X 3 M"},
       {"ANDINA", "DURAFER"},
       3900},
      {"06010101",
       "PALA",
       {"PUNTA", "ANCHA", "CORAZÓN", "JARDINERA"},
       {"MANGO MADERA", "MANGO FIBRA"},
       jardin,
       14500},
      {"06010102",
       "TIJERA DE PODAR",
       {"BYPASS", "YUNQUE", "DE CERCO"},
       {"8\"", "10\""},
       jardin,
       11200},
      {"06010103",
       "RASTRILLO",
       {"12 DIENTES", "14 DIENTES", "16 DIENTES", "ESCOBA"},
       {"MANGO MADERA", "MANGO FIBRA"},
       jardin,
       7900},
      {"06010201",
       "MANGUERA REFORZADA",
       {"1/2\"", "3/4\""},
       {"X 15 M", "X 25 M", "X 50 M"},
       {"VERDEMAX", "TECNOPLAST", "HIDRA"},
       16000,
       "ROL"},
      {"06010202",
       "ASPERSOR",
       {"OSCILANTE", "CIRCULAR", "DE IMPACTO", "PISTOLA 7 CHORROS"},
       {"PLÁSTICO", "METÁLICO"},
       {"VERDEMAX", "TECNOPLAST", "HIDRA"},
       5200},
      {"06020101",
       "CORTADORA DE CÉSPED",
       {"ELÉCTRICA 1200 W", "ELÉCTRICA 1800 W", "NAFTERA 140 CC", "NAFTERA 173 CC"},
       {"CON RECOLECTOR", "SIN RECOLECTOR"},
       {"VERDEMAX", "SURTEC"},
       185000,
       "UN",
       1050},
      {"06020102",
       "BORDEADORA",
       {"ELÉCTRICA 500 W", "ELÉCTRICA 1000 W", "NAFTERA 26 CC", "NAFTERA 43 CC"},
       {"CON TANZA", "CON CUCHILLA"},
       {"VERDEMAX", "SURTEC"},
       89000,
       "UN",
       1050},
      {"06020103",
       "MOTOSIERRA",
       {"ELÉCTRICA 2000 W", "NAFTERA 45 CC", "NAFTERA 52 CC", "NAFTERA 62 CC"},
       {"ESPADA 16\"", "ESPADA 18\"", "ESPADA 20\""},
       {"VERDEMAX", "SURTEC"},
       210000,
       "UN",
       1050},
      {"07010101",
       "GUANTE",
       {"MOTEADO", "NITRILO", "VAQUETA", "ANTICORTE", "DIELÉCTRICO"},
       {"TALLE 8", "TALLE 9", "TALLE 10"},
       seguridad,
       2100,
       "PAR"},
      {"07010102",
       "ANTEOJO DE SEGURIDAD",
       {"CLARO", "OSCURO", "ANTIEMPAÑANTE"},
       {"CON PATILLAS", "TIPO ANTIPARRA"},
       seguridad,
       3400},
      {"07010103",
       "CASCO DE SEGURIDAD",
       {"BLANCO", "AMARILLO", "AZUL", "ROJO"},
       {"CON ARNÉS", "SIN ARNÉS"},
       seguridad,
       8700},
      {"07010201",
       "BOTÍN DE SEGURIDAD",
       {"PUNTERA DE ACERO", "PUNTERA COMPOSITE"},
       {"TALLE 38", "TALLE 39", "TALLE 40", "TALLE 41", "TALLE 42", "TALLE 43", "TALLE 44"},
       seguridad,
       42000,
       "PAR"},
      {"01010401",
       "CLAVO PUNTA PARÍS",
       {"1\"", "1 1/2\"", "2\"", "2 1/2\"", "3\"", "4\""},
       {"X 1 KG", "X 5 KG"},
       bulones,
       2600,
       "KG"},
      {"01020104",
       "JUEGO DE TUBOS",
       {"1/4\" X 20 PIEZAS", "3/8\" X 32 PIEZAS", "1/2\" X 24 PIEZAS", "1/2\" X 40 PIEZAS"},
       {"MILIMÉTRICO", "EN PULGADAS"},
       herramientas,
       38000,
       "JGO"},
      {"01020203",
       "SERRUCHO",
       {"CARPINTERO 18\"", "CARPINTERO 20\"", "COSTILLA 12\"", "DE PODAR 14\""},
       {"DIENTE TEMPLADO", "DIENTE TRABADO"},
       herramientas,
       13200},
      {"01020303",
       "ESCUADRA",
       {"DE CARPINTERO 20 CM", "DE CARPINTERO 30 CM", "DE ALBAÑIL 40 CM", "FALSA ESCUADRA"},
       {},
       herramientas,
       7600},
      {"01030203",
       "LIJADORA",
       {"ORBITAL 200 W", "ORBITAL 300 W", "ROTOORBITAL 300 W", "DE BANDA 800 W"},
       {},
       electricas,
       61000,
       "UN",
       1050},
      {"01030304",
       "PUNTA DE ATORNILLAR",
       {"PH1", "PH2", "PH3", "PZ2", "TORX T20", "TORX T25", "PLANA 6 MM"},
       {"25 MM", "50 MM", "BLISTER X 10"},
       {"TORKA", "FIXAR", "KRONOS"},
       900},
      {"01030401",
       "SOLDADORA INVERTER",
       {"120 A", "160 A", "200 A", "250 A"},
       {"ELECTRODO", "MIG SIN GAS"},
       electricas,
       158000,
       "UN",
       1050},
      {"01040201",
       "BISAGRA",
       {"FICHA 3\"", "FICHA 4\"", "CAZOLETA RECTA", "CAZOLETA CODO", "MUNICIÓN 3\""},
       {"BRONCEADA", "NIQUELADA", "NEGRA"},
       {"ANDINA", "PROTEK"},
       1400},
      {"02010104",
       "CABLE UTP",
       {"CATEGORÍA 5E", "CATEGORÍA 6"},
       {"INTERIOR", "EXTERIOR"},
       {"ELECTROSUR", "ANDINA"},
       650,
       "MT",
       2100,
       "FR"},
      {"02020103",
       "LÁMPARA LED FILAMENTO",
       {"GOTA", "PERA", "VELA", "GLOBO G95"},
       {"4 W", "6 W", "8 W"},
       electricidad,
       3900},
      {"02020203",
       "APLIQUE DE PARED",
       {"INTERIOR 1 LUZ", "INTERIOR 2 LUCES", "EXTERIOR 1 LUZ", "TORTUGA OVAL"},
       {"NEGRO", "BLANCO", "GRIS"},
       electricidad,
       15800},
      {"02030103",
       "TABLERO DE EMBUTIR",
       {"2 MÓDULOS", "4 MÓDULOS", "8 MÓDULOS", "12 MÓDULOS", "24 MÓDULOS"},
       {"PUERTA BLANCA", "PUERTA FUMÉ"},
       {"ELECTROSUR", "PROTEK"},
       9800},
      {"02030203",
       "ZAPATILLA",
       {"3 TOMAS", "4 TOMAS", "5 TOMAS", "6 TOMAS"},
       {"CABLE 1.5 M", "CABLE 3 M", "CON INTERRUPTOR"},
       electricidad,
       6400},
      {"03010203",
       "REJILLA DE PISO",
       {"10 X 10", "12 X 12", "15 X 15", "20 X 20"},
       {"ACERO INOXIDABLE", "BRONCE", "PLÁSTICA"},
       plomeria,
       3300},
      {"03020102",
       "PILETA DE COCINA DE ACERO INOXIDABLE",
       {"SIMPLE 52 X 32", "SIMPLE 60 X 37", "DOBLE 72 X 37", "DOBLE 80 X 40"},
       {"PROFUNDIDAD 18 CM", "PROFUNDIDAD 20 CM"},
       {"AQUALINE", "HIDRA", "AUSTRAL"},
       69000},
      {"03030104",
       "ACCESORIO DE BAÑO",
       {"PORTARROLLOS", "TOALLERO", "JABONERA", "PERCHA", "VASERA"},
       {"CROMO", "ACERO", "BLANCO"},
       {"AQUALINE", "HIDRA", "AUSTRAL"},
       5800},
      {"04010301",
       "MEMBRANA LÍQUIDA",
       {"BLANCA", "ROJA", "GRIS", "CON FIBRAS"},
       {"4 KG", "10 KG", "20 KG"},
       pinturas,
       11500},
      {"04010204",
       "PINTURA EN AEROSOL",
       {"BLANCO", "NEGRO", "ROJO", "AZUL", "VERDE", "PLATA", "ORO", "TRANSPARENTE"},
       {"BRILLANTE", "MATE"},
       pinturas,
       3700},
      {"04020103",
       "CINTA DE ENMASCARAR",
       {"18 MM", "24 MM", "36 MM", "48 MM"},
       {"X 40 M", "X 50 M"},
       {"PINTEX", "AUSTRAL", "PAMPA"},
       1100,
       "ROL"},
      {"05020301",
       "LANA DE VIDRIO",
       {"50 MM", "75 MM", "100 MM"},
       {"CON FOIL DE ALUMINIO", "SIN FOIL"},
       {"GRANITO", "ANDINA"},
       42000,
       "ROL"},
      {"06010301",
       "MACETA",
       {"14 CM", "20 CM", "30 CM", "40 CM", "50 CM"},
       {"PLÁSTICA", "CERÁMICA", "DE TERRACOTA"},
       jardin,
       2300},
      {"06010302",
       "CARRETILLA",
       {"60 LT", "80 LT", "90 LT"},
       {"RUEDA NEUMÁTICA", "RUEDA MACIZA"},
       jardin,
       52000},
      {"06010203",
       "ACOPLE PARA MANGUERA",
       {"RÁPIDO 1/2\"", "RÁPIDO 3/4\"", "PARA CANILLA 1/2\"", "PARA CANILLA 3/4\"", "UNIÓN DOBLE"},
       {"PLÁSTICO", "DE BRONCE"},
       {"VERDEMAX", "TECNOPLAST", "HIDRA"},
       1300},
      {"07010104",
       "PROTECTOR",
       {"AUDITIVO DE COPA", "AUDITIVO ENDOAURAL", "RESPIRADOR DESCARTABLE",
        "SEMIMÁSCARA CON FILTRO"},
       {"UNIDAD", "PACK X 10"},
       seguridad,
       2900},
      {"07010301",
       "MATAFUEGO",
       {"ABC 1 KG", "ABC 2.5 KG", "ABC 5 KG", "ABC 10 KG", "CO2 3.5 KG"},
       {"CON SOPORTE"},
       seguridad,
       36000},
      {"07010202",
       "BOTA DE GOMA",
       {"CAÑA ALTA", "CAÑA MEDIA"},
       {"TALLE 38", "TALLE 39", "TALLE 40", "TALLE 41", "TALLE 42", "TALLE 43", "TALLE 44",
        "TALLE 45"},
       seguridad,
       19000,
       "PAR"},
      {"07020101",
       "CARTEL",
       {"SALIDA DE EMERGENCIA", "MATAFUEGO", "RIESGO ELÉCTRICO", "USO OBLIGATORIO DE CASCO",
        "PROHIBIDO FUMAR"},
       {"20 X 30 CM", "30 X 40 CM"},
       seguridad,
       2400},
      {"07020102",
       "CONO VIAL",
       {"45 CM", "75 CM", "90 CM"},
       {"CON REFLECTIVO", "SIN REFLECTIVO"},
       seguridad,
       8800},
      {"90010101",
       "RESMA",
       {"A4 70 G", "A4 75 G", "OFICIO 75 G"},
       {},
       {"AUSTRAL"},
       6100,
       "UN",
       2100,
       "IN"},
      {"90010102",
       "ROLLO TÉRMICO",
       {"57 MM X 30 M", "80 MM X 70 M"},
       {},
       {"AUSTRAL"},
       980,
       "ROL",
       2100,
       "IN"},
  };
  return r;
}

// Margins of the eight price lists, in hundredths of a per cent (as V_MA_Precios).
const long long kMargenLista[8] = {6500, 4500, 3000, 4000, 5500, 2000, 3500, 5000};

// One generated article; amounts and quantities are in hundredths, like every amount in this
// program.
struct Articulo {
  string codigo;
  string descripcion;
  string familia;
  string unidad;
  string tipo;
  // The brand selects the supplier through the generator's brand-to-supplier map.
  string marca;
  string proveedor;
  long long costo = 0;  // hundredths
  // One price per list, indexed 0..7 and written as PRECIO1..PRECIO8; sales pick the index from
  // the client's category.
  long long precio[8] = {};
  // VAT rate in basis points, 2100 or 1050 as the recipe sets it.
  int iva = 2100;
  long long puntoPedido = 0;  // hundredths
  // Suspended articles are skipped by sales, purchases, transfers, adjustments and the shortage
  // report.
  bool suspendido = false;
};

// One row per article and deposit, kept after writing so that the stock counts and the shortage
// report reuse the same quantities.
struct Stock {
  string articulo;
  string deposito;
  // Hundredths of the article's unit; may be negative.
  long long cantidad = 0;
  long long puntoPedido = 0;
};

// Used for both clients and suppliers; esCliente tells them apart when both are written into the
// same table.
struct Cliente {
  string codigo;
  string razonSocial;
  bool esCliente = true;
  bool empresa = false;
  // A formatted CUIT, or for people without one the bare DNI digits; empty only for the final
  // consumer.
  string cuit;
  // 80 goes with a CUIT, 96 with a DNI and 99 with the final consumer, who has no document.
  int tipoDocumento = 80;
  // 1 makes a client's sales letter A and allows perception; every other value gives letter B.
  int condicionIva = 1;
  // Chooses the sales price list, and for "EMP" also a 2% discount and its own cost centre.
  string categoria;
  bool percibe = false;
  // Clients with baja set are written but never chosen for sales.
  bool baja = false;
  string localidad;
  string domicilio;
  string marca;                 // suppliers: the brand they sell
  long long percepcionIva = 0;  // suppliers: basis points of VAT perception they charge
};

// A journal entry; every builder in this file gives it lines whose debits add up to its credits.
struct Asiento {
  long long dia;
  // Vouchers use 0 and the month-end entries 1, so after sorting by day and orden a month's
  // closing entries follow that day's vouchers.
  int orden;  // keeps entries of one day in the order they were made
  string detalle;
  // Each line sets either debe or haber and leaves the other zero; an empty ccosto keeps the line
  // out of the per-cost-centre daily totals.
  struct Linea {
    string cuenta;
    string ccosto;
    long long debe = 0;
    long long haber = 0;
  };
  vector<Linea> lineas;
};

// caracteristica is the telephone area code used by Telefono; estado is written as IdEstado.
struct Localidad {
  string nombre;
  string codigoPostal;
  int estado;
  string caracteristica;
};

const vector<Localidad>& Localidades() {
  // LocalidadDe falls back to the first entry, and Uno draws by position, so the order of this
  // list affects the generated data.
  static const vector<Localidad> l = {
      {"LANÚS", "1824", 1, "11"},           {"LANÚS OESTE", "1824", 1, "11"},
      {"AVELLANEDA", "1870", 1, "11"},      {"QUILMES", "1878", 1, "11"},
      {"BERNAL", "1876", 1, "11"},          {"LOMAS DE ZAMORA", "1832", 1, "11"},
      {"BANFIELD", "1828", 1, "11"},        {"REMEDIOS DE ESCALADA", "1826", 1, "11"},
      {"VALENTÍN ALSINA", "1822", 1, "11"}, {"TEMPERLEY", "1834", 1, "11"},
      {"ADROGUÉ", "1846", 1, "11"},         {"BURZACO", "1852", 1, "11"},
      {"VICENTE LÓPEZ", "1638", 1, "11"},   {"OLIVOS", "1636", 1, "11"},
      {"MUNRO", "1605", 1, "11"},           {"SAN ISIDRO", "1642", 1, "11"},
      {"MARTÍNEZ", "1640", 1, "11"},        {"MORÓN", "1708", 1, "11"},
      {"RAMOS MEJÍA", "1704", 1, "11"},     {"CABA", "C1405", 0, "11"},
      {"LA PLATA", "1900", 1, "221"},       {"CITY BELL", "1896", 1, "221"},
      {"BERISSO", "1923", 1, "221"},        {"ENSENADA", "1925", 1, "221"},
  };
  return l;
}

// These pools are drawn from with Azar::Uno; reordering, adding or removing an entry changes which
// values the fixed seed produces.
const vector<string> kCalles = {"AV. HIPÓLITO YRIGOYEN",
                                "AV. MITRE",
                                "AV. SAN MARTÍN",
                                "AV. BELGRANO",
                                "9 DE JULIO",
                                "25 DE MAYO",
                                "RIVADAVIA",
                                "SARMIENTO",
                                "MORENO",
                                "ALSINA",
                                "LAPRIDA",
                                "ITUZAINGÓ",
                                "CASTELLI",
                                "ALMIRANTE BROWN",
                                "MAIPÚ",
                                "TUCUMÁN",
                                "SALTA",
                                "CÓRDOBA",
                                "PERÚ",
                                "ESPAÑA",
                                "ITALIA",
                                "COLÓN",
                                "LAVALLE",
                                "PUEYRREDÓN",
                                "AV. CALCHAQUÍ",
                                "AV. EVA PERÓN",
                                "GARIBALDI",
                                "CALLE 7",
                                "CALLE 12",
                                "CALLE 44"};
// NombresDePila treats the first 20 entries as men's names and the rest as women's, so a new name
// must go into the matching half, and its constant must follow any change to the first half.
const vector<string> kNombres = {
    "JUAN",     "CARLOS",   "JOSÉ",    "LUIS",     "JORGE",     "MIGUEL",   "DANIEL",  "RICARDO",
    "ROBERTO",  "SERGIO",   "MARCELO", "PABLO",    "GUSTAVO",   "FERNANDO", "DIEGO",   "ALEJANDRO",
    "MARTÍN",   "NICOLÁS",  "MATÍAS",  "FEDERICO", "MARÍA",     "ANA",      "LAURA",   "SILVIA",
    "PATRICIA", "GABRIELA", "CLAUDIA", "MÓNICA",   "ANDREA",    "CAROLINA", "VALERIA", "LORENA",
    "NATALIA",  "ROMINA",   "SOFÍA",   "LUCÍA",    "FLORENCIA", "PAULA"};
// Surnames also build company names and e-mail domains; client names must be unique, so a shorter
// list makes the redraw loops in ArmarClientes repeat more often.
const vector<string> kApellidos = {
    "GONZÁLEZ", "RODRÍGUEZ", "GÓMEZ",   "FERNÁNDEZ", "LÓPEZ",     "DÍAZ",    "MARTÍNEZ",
    "PÉREZ",    "GARCÍA",    "SÁNCHEZ", "ROMERO",    "SOSA",      "TORRES",  "ÁLVAREZ",
    "RUIZ",     "RAMÍREZ",   "FLORES",  "BENÍTEZ",   "ACOSTA",    "MEDINA",  "HERRERA",
    "SUÁREZ",   "AGUIRRE",   "GIMÉNEZ", "GUTIÉRREZ", "PEREYRA",   "ROJAS",   "MOLINA",
    "CASTRO",   "ORTIZ",     "SILVA",   "NÚÑEZ",     "LUNA",      "JUÁREZ",  "CABRERA",
    "RÍOS",     "FERREYRA",  "GODOY",   "MORALES",   "DOMÍNGUEZ", "MORENO",  "PERALTA",
    "VEGA",     "CARRIZO",   "QUIROGA", "CASTILLO",  "LEDESMA",   "MUÑOZ",   "OJEDA",
    "PONCE",    "VERA",      "VÁZQUEZ", "VILLALBA",  "CARDOZO",   "NAVARRO", "RAMOS",
    "ARIAS",    "CORONEL",   "CÓRDOBA", "FIGUEROA"};
// Company activities, combined with a surname or a place and a legal form into client company
// names.
const vector<string> kRubrosEmpresa = {"CONSTRUCTORA",
                                       "CONSTRUCCIONES",
                                       "INSTALACIONES ELÉCTRICAS",
                                       "SANITARIOS",
                                       "PINTURERÍA",
                                       "CORRALÓN",
                                       "METALÚRGICA",
                                       "HERRERÍA",
                                       "CARPINTERÍA",
                                       "MANTENIMIENTO INTEGRAL",
                                       "DESARROLLOS INMOBILIARIOS",
                                       "SERVICIOS INDUSTRIALES",
                                       "ELECTRICIDAD",
                                       "TALLERES"};
// Place names for the second form of company name.
const vector<string> kLugares = {"DEL SUR",     "DEL OESTE",   "PLATENSE", "BONAERENSE",
                                 "RIOPLATENSE", "DEL LITORAL", "PAMPEANA", "ATLÁNTICA"};
// "S.R.L." appears twice, so it is drawn in half of the cases. Dominio stops at the first word
// containing a dot, so every form here keeps the legal form out of e-mail domains.
const vector<string> kFormas = {"S.A.", "S.R.L.", "S.A.S.", "S.R.L."};
// Job titles given to the contacts of client and supplier companies.
const vector<string> kCargos = {"COMPRAS",      "ADMINISTRACIÓN",      "GERENCIA",
                                "JEFE DE OBRA", "PAGOS A PROVEEDORES", "VENTAS"};

// Business units: code, sales point, deposit, cash registers, sellers, users, cost centre.
struct Unidad {
  // Written as it stands, leading spaces included, as UnidadNegocio.
  string codigo;
  // Also sets the starting value of the unit's voucher numbers: 1000 × puntoVenta plus 200 for
  // letter A or 800 for letter B.
  int puntoVenta;
  string deposito;
  // Cash registers of in-store sales; web sales are written with register 5.
  vector<int> cajas;
  // Seller codes; web sales are written with seller "0008", and clients are assigned a seller from
  // a random unit.
  vector<string> vendedores;
  vector<string> usuarios;
  // Cost centre of the unit's sales revenue lines, unless the sale is web or to an "EMP" client.
  string ccosto;
};

// Sales choose unit 0 for 55 of 100 draws, unit 1 for 25 and unit 2 for 20, and only unit 0 has
// web sales.
const vector<Unidad> kUnidades = {
    {"   1", 1, "0001", {1, 2}, {"0001", "0002", "0003"}, {"MGONZALEZ", "JPEREZ"}, "010101"},
    {"   2", 2, "0002", {3}, {"0004", "0005"}, {"LRODRIGUEZ"}, "010201"},
    {"   3", 3, "0003", {4}, {"0006", "0007"}, {"CSANCHEZ"}, "010301"},
};

// ---------------------------------------------------------------------------------------------

class Generador {
 public:
  // All data comes from this single seeded Azar, so changing the seed, or adding, removing or
  // reordering any draw, changes every row written after that point.
  explicit Generador(std::ostream& salida) : g_(salida), azar_(20250601) {}

  // The order is required: suppliers exist before articles look up their brand's supplier,
  // articles before stock, sales and purchases, and clients before sales; sales and purchases fill
  // the movements, journal entries and monthly costs that the later steps write out.
  void Todo() {
    EscribirFamilias();
    ArmarProveedores();
    EscribirArticulos();
    EscribirPosicionesYStock();
    ArmarClientes();
    EscribirClientesYContactos();
    EscribirVentas();
    EscribirCompras();
    EscribirMovimientosDeStock();
    EscribirInventariosYFaltantes();
    EscribirGastosMensuales();
    EscribirAsientos();
    // Writes the last table's remaining rows, which no later Tabla call would flush.
    g_.Vaciar();
  }

 private:
  // Families ------------------------------------------------------------------------------------

  void EscribirFamilias() {
    g_.Comentario("Families: a coded hierarchy four levels deep.");
    g_.Tabla("V_TA_FAMILIAS", "IdFamilia, Descripcion, MargenSugerido, Reservada");
    // Sorting a copy puts each parent before its children, because a code compares less than any
    // longer code it is a prefix of: "01" < "0101" < "010101".
    vector<Familia> familias = Familias();
    std::sort(familias.begin(), familias.end(),
              [](const Familia& x, const Familia& y) { return x.codigo < y.codigo; });
    // Families under "90" are written with Reservada = 1, all others with 0.
    for (const Familia& f : familias)
      g_.Fila({Texto(f.codigo), Texto(f.descripcion), Centesimos(MargenSugerido(f.codigo)),
               f.codigo.substr(0, 2) == "90" ? "1" : "0"});
  }

  // Suppliers: one maker per brand, then distributors and services --------------------------------

  void ArmarProveedores() {
    // The set holds each brand once, in byte order of the names, so the maker suppliers get codes
    // from 20001 in that order.
    std::set<string> marcas;
    for (const Receta& r : Recetas()) marcas.insert(r.marcas.begin(), r.marcas.end());
    int n = 20001;
    for (const string& marca : marcas) {
      Cliente p = NuevaEmpresa(std::to_string(n++), false);
      // Each maker draws its company data, then a name suffix on half the draws, then a 3% (300
      // basis points) VAT perception in 40 of 100.
      p.razonSocial = marca + (azar_.Probabilidad(50) ? " ARGENTINA S.A." : " INDUSTRIAL S.R.L.");
      p.marca = marca;
      p.percepcionIva = azar_.Probabilidad(40) ? 300 : 0;
      // Articles find their supplier through this map; EscribirArticulos uses at(), which would
      // throw for a recipe brand missing here.
      proveedorDeMarca_[marca] = p.codigo;
      proveedores_.push_back(p);
    }
    // Six more suppliers follow, with codes after the makers'; they sell no brand, so
    // EscribirCompras never chooses them and their perception stays 0.
    const vector<string> otros = {
        "DISTRIBUIDORA FERRETERA DEL SUR S.A.",  "MAYORISTA ELÉCTRICO BONAERENSE S.R.L.",
        "TRANSPORTES RÁPIDO LANÚS S.R.L.",       "ENERGÍA DEL PLATA S.A.",
        "SERVICIOS DE LIMPIEZA INTEGRAL S.R.L.", "PAPELERA RIOPLATENSE S.A."};
    for (const string& nombre : otros) {
      Cliente p = NuevaEmpresa(std::to_string(n++), false);
      p.razonSocial = nombre;
      proveedores_.push_back(p);
    }
  }

  // Articles --------------------------------------------------------------------------------------

  void EscribirArticulos() {
    g_.Comentario("Articles: every variant of the recipe of each fourth-level family.");
    g_.Tabla("V_MA_ARTICULOS",
             "IdArticulo, Descripcion, IdFamilia, IdRubro, IdTipoArticulo, IdUnidad, Marca, "
             "CodigoBarra, CodigoProveedor, Costo, PRECIO1, PRECIO2, PRECIO3, PRECIO4, PRECIO5, "
             "PRECIO6, PRECIO7, PRECIO8, AlicuotaIVA, PUNTOPEDIDO, SUSPENDIDO, "
             "FECHAHORA_GRABACION, FECHAHORA_MODIFICACION");
    // Maker codes are given on a brand's first appearance: 4100, then 4137, 4174 and so on in
    // steps of 37.
    std::map<string, int> fabricante;  // brand -> maker code of the bar code
    // Article codes run consecutively from 100001 in loop order: recipes by family, then first
    // variant, second variant and brand.
    int numero = 100001;
    vector<Receta> recetas = Recetas();
    // The stable sort keeps recipes of one family in list order, so the codes do not depend on how
    // ties are ordered.
    std::stable_sort(recetas.begin(), recetas.end(),
                     [](const Receta& x, const Receta& y) { return x.familia < y.familia; });
    for (const Receta& r : recetas) {
      // An empty second-variant list stands for one empty variant, so the loops still run once and
      // the description gets no extra space.
      const vector<string> variantesB = r.variantesB.empty() ? vector<string>{""} : r.variantesB;
      for (std::size_t i = 0; i < r.variantesA.size(); ++i) {
        for (std::size_t j = 0; j < variantesB.size(); ++j) {
          for (std::size_t k = 0; k < r.marcas.size(); ++k) {
            Articulo a;
            a.codigo = std::to_string(numero++);
            a.descripcion = r.sustantivo + " " + r.variantesA[i] +
                            (variantesB[j].empty() ? "" : " " + variantesB[j]) + " " + r.marcas[k];
            a.familia = r.familia;
            a.unidad = r.unidad;
            a.tipo = r.tipo;
            a.marca = r.marcas[k];
            a.proveedor = proveedorDeMarca_.at(a.marca);
            a.iva = r.ivaPuntos;
            // Brand factors in thousandths: the first brand costs the base, the second 12% more,
            // the third 8% less; k % 3 repeats them for longer brand lists.
            static const long long kFactorMarca[3] = {1000, 1120, 920};
            // Each step truncates: +30% per first-variant index, +20% per second-variant index,
            // then the brand factor, then a cut to whole pesos with a floor of one peso. E.g. 3200
            // pesos with i = 1, j = 2, k = 1: 320000 → 416000 → 582400 → 652288 → 652200
            // (6522.00).
            long long costo = r.costoPesos * 100;
            costo = costo * static_cast<long long>(1000 + 300 * i) / 1000;
            costo = costo * static_cast<long long>(1000 + 200 * j) / 1000;
            costo = costo * kFactorMarca[k % 3] / 1000;
            a.costo = std::max<long long>(costo / 100, 1) * 100;
            // Each list price adds that list's margin (basis points) to the cost and rounds to
            // whole pesos, halves up: with 6500, 652200 × 16500 / 10000 = 1076130, plus 50 is
            // 1076180, and /100 × 100 leaves 1076100 (10761.00).
            for (int l = 0; l < 8; ++l)
              a.precio[l] = (a.costo * (10000 + kMargenLista[l]) / 10000 + 50) / 100 * 100;
            // Internal articles get no reorder point; others get one in 70 of 100 draws: 6 to 60
            // units under a cost of 5000 pesos (500000 hundredths), 2 to 8 units from there up.
            if (a.tipo != "IN" && azar_.Probabilidad(70))
              a.puntoPedido = (a.costo < 500000 ? azar_.Entre(6, 60) : azar_.Entre(2, 8)) * 100;
            a.suspendido = azar_.Probabilidad(3);
            if (!fabricante.count(a.marca))
              fabricante[a.marca] = 4100 + static_cast<int>(fabricante.size()) * 37;
            // "779", the four-digit maker code and five digits of the counter make the twelve
            // digits for Ean13. numero was already incremented for the code, so the five digits
            // are those of the next code: article 100001 gets 00002.
            const string barra =
                Ean13("779" + std::to_string(fabricante[a.marca]) + Relleno(numero % 100000, 5));
            // Creation falls within five years of days after the first date, and the modification,
            // written in 60 of 100 cases, within 150 days of the second.
            const long long alta = Dias(2019, 1, 2) + azar_.Entre(0, 5 * 365);
            const long long cambio = Dias(2025, 1, 2) + azar_.Entre(0, 150);
            // A braced list evaluates its elements left to right, so the draws inside it (the
            // minute, then the 60% test) happen in a fixed order with any compiler.
            g_.Fila({Texto(a.codigo),
                     Texto(a.descripcion),
                     Texto(a.familia),
                     Texto(Rubro(a.familia)),
                     Texto(a.tipo),
                     Texto(a.unidad),
                     Texto(a.marca),
                     a.tipo == "IN" ? "NULL" : Texto(barra),
                     Texto(a.proveedor),
                     Centesimos(a.costo),
                     Centesimos(a.precio[0]),
                     Centesimos(a.precio[1]),
                     Centesimos(a.precio[2]),
                     Centesimos(a.precio[3]),
                     Centesimos(a.precio[4]),
                     Centesimos(a.precio[5]),
                     Centesimos(a.precio[6]),
                     Centesimos(a.precio[7]),
                     Centesimos(a.iva),
                     Centesimos(a.puntoPedido),
                     a.suspendido ? "1" : "0",
                     Fecha(alta, 9, static_cast<int>(azar_.Entre(0, 59))),
                     azar_.Probabilidad(60) ? Fecha(cambio, 17, 30) : "NULL"});
            // Stock, sales, purchases and shortages all read this vector, and sales and purchases
            // hold pointers into it, so it must not grow after this step.
            articulos_.push_back(a);
          }
        }
      }
    }
  }

  // Storage positions and stock
  // --------------------------------------------------------------------

  void EscribirPosicionesYStock() {
    g_.Comentario("Storage positions: aisle, shelf, level.");
    g_.Tabla("MA_POSICIONES", "IDPOSICION, Descripcion, IdDeposito");
    // Each deposit has aisles named by letter, each with numbered shelves, each with numbered
    // levels; all three are written as positions, but only level codes such as "A0103" are kept
    // for stock.
    struct Pasillos {
      string deposito;
      string letras;
      int estanterias;
      int niveles;
    };
    // Deposit 0001 gets 6 × 6 × 4 = 144 level positions, 0002 and 0003 get 2 × 4 × 3 = 24 each.
    const vector<Pasillos> pasillos = {
        {"0001", "ABCDEF", 6, 4}, {"0002", "GH", 4, 3}, {"0003", "JK", 4, 3}};
    for (const Pasillos& p : pasillos) {
      for (char letra : p.letras) {
        const string a(1, letra);
        g_.Fila({Texto(a), Texto("PASILLO " + a), Texto(p.deposito)});
        for (int e = 1; e <= p.estanterias; ++e) {
          const string es = a + Relleno(e, 2);
          g_.Fila({Texto(es), Texto("PASILLO " + a + " - ESTANTERÍA " + Relleno(e, 2)),
                   Texto(p.deposito)});
          for (int n = 1; n <= p.niveles; ++n) {
            const string ni = es + Relleno(n, 2);
            g_.Fila({Texto(ni),
                     Texto("PASILLO " + a + " - ESTANTERÍA " + Relleno(e, 2) + " - NIVEL " +
                           Relleno(n, 2)),
                     Texto(p.deposito)});
            posiciones_[p.deposito].push_back(ni);
          }
        }
      }
    }

    g_.Comentario("Stock of each article in each deposit.");
    g_.Tabla("Stk_Ma_Articulos",
             "IdArticulo, IdDeposito, Stock, StockComprometido, PUNTOPEDIDO, IdPosicion, "
             "FechaUltimoMovimiento");
    for (const Articulo& a : articulos_) {
      struct Parte {
        string deposito;
        int probabilidad;
        long long puntoPedidoPorMil;
      };
      // Deposit 0001 holds every article, 0002 and 0003 hold it in 70 and 60 of 100 draws, 0009 in
      // 1; the per-mille factor scales the article's reorder point: 600 centrally, 200 in
      // branches, 0 in 0009.
      const vector<Parte> partes = {
          {"0001", 100, 600}, {"0002", 70, 200}, {"0003", 60, 200}, {"0009", 1, 0}};
      for (const Parte& p : partes) {
        if (!azar_.Probabilidad(p.probabilidad)) continue;
        Stock s;
        s.articulo = a.codigo;
        s.deposito = p.deposito;
        // Scaled, then cut to whole units: a reorder point of 2000 (20 units) becomes 1200 in 0001
        // and 400 in a branch.
        s.puntoPedido = a.puntoPedido * p.puntoPedidoPorMil / 1000 / 100 * 100;
        const int suerte = static_cast<int>(azar_.Entre(1, 100));
        // Positive stock goes up to three times the reorder point in units, at least 12: a reorder
        // point of 12 units gives a cap of 36.
        const long long tope = std::max<long long>(s.puntoPedido / 100 * 3, 12);
        // Of 100 outcomes, 8 give zero stock, 2 a negative stock of 1 to 3 units, and 90 a
        // positive amount up to the cap.
        if (suerte <= 8)
          s.cantidad = 0;
        else if (suerte <= 10)
          s.cantidad = -azar_.Entre(1, 3) * 100;  // sold before received
        else
          s.cantidad = azar_.Entre(1, tope) * 100;
        // Goods sold by the metre get ten times the units, plus half a metre in half the draws:
        // 500 becomes 5000 or 5050 (50.50 m).
        if (a.unidad == "MT" && s.cantidad > 0)
          s.cantidad = s.cantidad * 10 + azar_.Entre(0, 1) * 50;
        const long long comprometido = azar_.Probabilidad(10) ? azar_.Entre(1, 4) * 100 : 0;
        // operator[] creates an empty list for a deposit without positions (0009), and that case
        // is written as NULL.
        const auto& pos = posiciones_[p.deposito];
        g_.Fila({Texto(a.codigo), Texto(p.deposito), Centesimos(s.cantidad),
                 Centesimos(comprometido), Centesimos(s.puntoPedido),
                 pos.empty() ? "NULL" : Texto(azar_.Uno(pos)),
                 Fecha(Dias(2025, 1, 2) + azar_.Entre(0, 179), 12, 0)});
        // Kept in the order written, which the stock counts walk through.
        stock_.push_back(s);
      }
    }
  }

  // Clients, suppliers and their contacts
  // ----------------------------------------------------------

  Cliente NuevaEmpresa(const string& codigo, bool esCliente) {
    // Shared by suppliers and client companies: CUIT prefix 30 in 85 of 100 draws, 33 otherwise,
    // redrawn while Cuit returns empty; condicionIva is 1 in 95 of 100 and 4 otherwise, and the
    // address comes from the locality and street pools.
    Cliente c;
    c.codigo = codigo;
    c.esCliente = esCliente;
    c.empresa = true;
    do {
      c.cuit = Cuit(azar_.Probabilidad(85) ? 30 : 33, azar_.Entre(50000000, 71999999));
    } while (c.cuit.empty());
    c.tipoDocumento = 80;
    c.condicionIva = azar_.Probabilidad(95) ? 1 : 4;
    const Localidad& l = azar_.Uno(Localidades());
    c.localidad = l.nombre;
    c.domicilio = azar_.Uno(kCalles) + " " + std::to_string(azar_.Entre(100, 5999));
    return c;
  }

  void ArmarClientes() {
    // Code 10000 is the generic final consumer: document type 99, no CUIT, letter-B sales; sales
    // choose it directly in 40 of 100 cases.
    Cliente global;
    global.codigo = "10000";
    global.razonSocial = "CONSUMIDOR FINAL";
    global.tipoDocumento = 99;
    global.condicionIva = 5;
    global.categoria = "CF";
    global.localidad = "LANÚS";
    clientes_.push_back(global);
    // Holds every name given so far; each do-while redraws until the insert succeeds, so no two
    // clients share a name.
    std::set<string> usados;
    // 620 clients, codes 10001 to 10620, plus the final consumer above.
    for (int n = 10001; n <= 10620; ++n) {
      Cliente c;
      // A company in 45 of 100 draws, otherwise a person.
      if (azar_.Probabilidad(45)) {
        c = NuevaEmpresa(std::to_string(n), true);
        do {
          const int forma = static_cast<int>(azar_.Entre(0, 2));
          c.razonSocial = forma == 0   ? azar_.Uno(kRubrosEmpresa) + " " + azar_.Uno(kApellidos)
                          : forma == 1 ? azar_.Uno(kRubrosEmpresa) + " " + azar_.Uno(kLugares)
                                       : azar_.Uno(kApellidos) + " HNOS.";
          c.razonSocial += " " + azar_.Uno(kFormas);
        } while (!usados.insert(c.razonSocial).second);
        // Categories of client companies: "EMP" for 55 of 100 draws, "GR" for 25, "MAY" for 20.
        const int s = static_cast<int>(azar_.Entre(1, 100));
        c.categoria = s <= 55 ? "EMP" : s <= 80 ? "GR" : "MAY";
        // Perception only for condicionIva 1, in 70 of 100 of those.
        c.percibe = c.condicionIva == 1 && azar_.Probabilidad(70);
      } else {
        c.codigo = std::to_string(n);
        c.empresa = false;
        do {
          c.razonSocial = azar_.Uno(kApellidos) + " " + NombresDePila();
        } while (!usados.insert(c.razonSocial).second);
        // Drawn before the branch, so both branches consume it; moving this draw would change
        // every later value.
        const long long dni = azar_.Entre(12000000, 44999999);
        if (azar_.Probabilidad(40)) {
          c.condicionIva = 6;  // small taxpayer: identified by CUIT
          // Prefix 20 or 27 with equal chance, redrawn while the check digit would be 10.
          do c.cuit = Cuit(azar_.Probabilidad(50) ? 20 : 27, azar_.Entre(12000000, 44999999));
          while (c.cuit.empty());
          c.tipoDocumento = 80;
          c.categoria = "GR";
        } else {
          c.condicionIva = 5;
          // Bare DNI digits without hyphens, under document type 96.
          c.cuit = std::to_string(dni);
          c.tipoDocumento = 96;
          c.categoria = azar_.Probabilidad(15) ? "WEB" : "CF";
        }
        const Localidad& l = azar_.Uno(Localidades());
        c.localidad = l.nombre;
        c.domicilio = azar_.Uno(kCalles) + " " + std::to_string(azar_.Entre(100, 5999));
      }
      // About 5 of 100 clients are written as dropped and left out of sales.
      c.baja = azar_.Probabilidad(5);
      clientes_.push_back(c);
    }
  }

  // Linear search by name, falling back to the first locality when none matches.
  const Localidad& LocalidadDe(const string& nombre) {
    for (const Localidad& l : Localidades())
      if (l.nombre == nombre) return l;
    return Localidades().front();
  }

  string Telefono(const Localidad& l) {
    // Area code 11 gets an eight-digit number starting with 4, e.g. "11 4023-0871"; other codes
    // get seven digits, e.g. "221 457-1234".
    if (l.caracteristica == "11")
      return "11 4" + Relleno(azar_.Entre(0, 999), 3) + "-" + Relleno(azar_.Entre(0, 9999), 4);
    return l.caracteristica + " 4" + Relleno(azar_.Entre(0, 99), 2) + "-" +
           Relleno(azar_.Entre(0, 9999), 4);
  }

  // The name without its legal form, as a company's internet domain; a person's surname.
  static string Dominio(const string& razonSocial) {
    // The loop runs one index past the end so the last word is also flushed. It stops at the first
    // word with a dot, so a legal form or "HNOS." ends the domain: "CORRALÓN DEL SUR S.R.L." gives
    // "corralondelsur", and a person's name without dots gives all words joined, e.g. "gomezjuan".
    string dominio, palabra;
    for (std::size_t i = 0; i <= razonSocial.size(); ++i) {
      if (i < razonSocial.size() && razonSocial[i] != ' ') {
        palabra += razonSocial[i];
        continue;
      }
      if (palabra.find('.') != string::npos) break;
      dominio += Llano(palabra);
      palabra.clear();
    }
    return dominio;
  }

  // One or two given names of the same person: the list holds men's names, then women's.
  string NombresDePila() {
    // The number of men's names at the head of kNombres.
    const long long mujeres = 20;
    const long long total = static_cast<long long>(kNombres.size());
    const long long i = azar_.Entre(0, total - 1);
    string nombres = kNombres[static_cast<std::size_t>(i)];
    if (azar_.Probabilidad(30)) {
      // The second name comes from the same half as the first and is dropped if it repeats it, so
      // two names result in a little under 30 of 100 cases.
      const long long j =
          i < mujeres ? azar_.Entre(0, mujeres - 1) : azar_.Entre(mujeres, total - 1);
      if (j != i) nombres += " " + kNombres[static_cast<std::size_t>(j)];
    }
    return nombres;
  }

  // Given name then surname, with no uniqueness check; contacts take their e-mail from the first
  // word.
  string Persona() { return azar_.Uno(kNombres) + " " + azar_.Uno(kApellidos); }

  void EscribirClientesYContactos() {
    g_.Comentario("Clients and suppliers.");
    g_.Tabla("V_MA_CLIENTES",
             "CODIGO, RAZON_SOCIAL, NombreFantasia, EsCliente, CONTACTO, IdTipoDocumento, CUIT, "
             "CondicionIVA, Domicilio, Localidad, CodigoPostal, IdEstado, IdPais, Telefono, "
             "Email, IdCategoria, IDVENDEDOR, IdCondicion, LimiteCredito, PercibeIIBB, "
             "Dada_De_Baja, FECHAHORA_GRABACION, FECHAHORA_MODIFICACION");
    // Clients and suppliers share one table; suppliers follow clients and are told apart by
    // EsCliente.
    vector<Cliente> todos = clientes_;
    todos.insert(todos.end(), proveedores_.begin(), proveedores_.end());
    struct Contacto {
      string codigo, nombre, cargo, domicilio, localidad, telefono, email;
    };
    // Contacts are collected and written after the client table, because Guion holds one table at
    // a time and switching back and forth would split batches.
    vector<Contacto> contactos;
    for (Cliente& c : todos) {
      const Localidad& l = LocalidadDe(c.localidad);
      // The final consumer gets no telephone, written as NULL; every other party draws one from
      // its locality's area code.
      const string telefono = c.codigo == "10000" ? "" : Telefono(l);
      const string dominio = Dominio(c.razonSocial);
      string email;
      // Client companies get compras@ and supplier companies ventas@ at their domain; people other
      // than the final consumer get a numbered address in 60 of 100 draws, and the rest NULL.
      if (c.empresa)
        email = (c.esCliente ? "compras@" : "ventas@") + dominio + ".com.ar";
      else if (c.codigo != "10000" && azar_.Probabilidad(60))
        email = dominio + std::to_string(azar_.Entre(1, 99)) + "@correo.com.ar";
      string contacto;
      if (c.empresa) {
        const int cuantos = static_cast<int>(azar_.Entre(1, 2));
        for (int i = 0; i < cuantos; ++i) {
          const string persona = Persona();
          if (i == 0) contacto = persona;
          contactos.push_back(
              {c.codigo, persona, azar_.Uno(kCargos), c.domicilio, c.localidad, Telefono(l),
               Llano(persona.substr(0, persona.find(' '))) + "@" + dominio + ".com.ar"});
        }
      }
      // Suppliers get condition 3 or 4, client companies 3 in 70 of 100 and 2 otherwise, people 1
      // in 85 of 100 and 5 otherwise.
      const int condicion = !c.esCliente             ? static_cast<int>(azar_.Entre(3, 4))
                            : c.empresa              ? (azar_.Probabilidad(70) ? 3 : 2)
                            : azar_.Probabilidad(85) ? 1
                                                     : 5;
      // Only client companies have a credit limit: 5 to 80 times 10,000,000 hundredths, i.e.
      // 500,000.00 to 8,000,000.00 in steps of 100,000.00.
      const long long limite = c.empresa && c.esCliente ? azar_.Entre(5, 80) * 10000000 : 0;
      // A random unit is drawn first and then one of its sellers; the inner Entre runs before Uno
      // draws. Suppliers and the final consumer get NULL.
      const string vendedor = c.esCliente && c.codigo != "10000"
                                  ? azar_.Uno(kUnidades[azar_.Entre(0, 2)].vendedores)
                                  : "";
      const long long alta = Dias(2018, 3, 1) + azar_.Entre(0, 6 * 365);
      // NombreFantasia is always NULL, IdPais always 200, the category NULL for suppliers, and the
      // modification time is set in 30 of 100 draws.
      g_.Fila(
          {Texto(c.codigo),
           Texto(c.razonSocial),
           "NULL",
           c.esCliente ? "1" : "0",
           TextoONulo(contacto),
           std::to_string(c.tipoDocumento),
           TextoONulo(c.cuit),
           std::to_string(c.condicionIva),
           TextoONulo(c.domicilio),
           Texto(c.localidad),
           Texto(l.codigoPostal),
           std::to_string(l.estado),
           "200",
           TextoONulo(telefono),
           TextoONulo(email),
           c.esCliente ? Texto(c.categoria) : "NULL",
           TextoONulo(vendedor),
           std::to_string(condicion),
           Centesimos(limite),
           c.percibe ? "1" : "0",
           c.baja ? "1" : "0",
           Fecha(alta, 10, 15),
           azar_.Probabilidad(30) ? Fecha(Dias(2025, 2, 1) + azar_.Entre(0, 120), 11, 5) : "NULL"});
    }
    g_.Comentario("Contacts of client and supplier companies.");
    g_.Tabla("MA_CONTACTOS",
             "CODIGO, Nombre_y_Apellido, Cargo, Domicilio, Localidad, Telefono, Email");
    for (const Contacto& c : contactos)
      g_.Fila({Texto(c.codigo), Texto(c.nombre), Texto(c.cargo), Texto(c.domicilio),
               Texto(c.localidad), Texto(c.telefono), Texto(c.email)});
  }

  // Sales
  // --------------------------------------------------------------------------------------------

  struct Renglon {
    // One voucher line, of a sale or a purchase; articulo points into articulos_.
    const Articulo* articulo;
    long long cantidad;  // hundredths
    long long precio;
    long long descuento;  // hundredths of a per cent
    // Line amount before VAT, in hundredths.
    long long importe;
  };

  // Sales take 5 to 100 metres of cable in 5-metre steps, 1 to 20 bags, or 1 to 6 units; purchases
  // take 100 to 500 metres, 40 to 200 bags, or 10 to 100 units.
  long long Cantidad(const Articulo& a, bool compra) {
    if (a.unidad == "MT") return azar_.Entre(compra ? 20 : 1, compra ? 100 : 20) * 500;
    if (a.unidad == "BL") return azar_.Entre(compra ? 40 : 1, compra ? 200 : 20) * 100;
    return azar_.Entre(compra ? 10 : 1, compra ? 100 : 6) * 100;
  }

  // Draws until an article is neither suspended nor internal; each rejection consumes a draw, and
  // the loop would not end if no such article existed.
  const Articulo& ArticuloVendible() {
    for (;;) {
      const Articulo& a = azar_.Uno(articulos_);
      if (!a.suspendido && a.tipo != "IN") return a;
    }
  }

  // Codes from type and letter: FC, ND and NC of letter A give 1, 2 and 3; letter B adds 5, giving
  // 6, 7 and 8.
  static int TipoAfip(const string& tipo, const string& letra) {
    const int base = tipo == "FC" ? 1 : tipo == "ND" ? 2 : 3;
    return letra == "A" ? base : base + 5;
  }

  void EscribirVentas() {
    // Pointers into clients_, which no later step resizes.
    vector<Cliente*> activos;
    for (Cliente& c : clientes_)
      if (!c.baja && c.codigo != "10000") activos.push_back(&c);
    // Last number used per voucher type, letter and sales point.
    std::map<string, long long> numeros;
    int id = 0;
    vector<vector<string>> cabeceras, renglones, libro;
    // Every day of the half year except Sundays, with 2 to 5 vouchers each.
    for (long long dia = Dias(2025, 1, 2); dia <= Dias(2025, 6, 30); ++dia) {
      if (EsDomingo(dia)) continue;
      const int cuantos = static_cast<int>(azar_.Entre(2, 5));
      for (int v = 0; v < cuantos; ++v) {
        const int u = static_cast<int>(azar_.Entre(1, 100));
        const Unidad& unidad = kUnidades[u <= 55 ? 0 : u <= 80 ? 1 : 2];
        // Web sales happen only in unit 0, in 12 of 100 of its sales.
        const bool web = &unidad == &kUnidades[0] && azar_.Probabilidad(12);
        const Cliente& c = azar_.Probabilidad(40) ? clientes_.front() : *azar_.Uno(activos);
        // Letter A only for condicionIva 1; the final consumer and every other condition get B.
        const string letra = c.condicionIva == 1 ? "A" : "B";
        // NC in 4 of 100 draws; otherwise ND in 2 of 100, else FC. The second test is drawn only
        // when the first fails.
        const string tipo = azar_.Probabilidad(4) ? "NC" : azar_.Probabilidad(2) ? "ND" : "FC";
        const string clave = tipo + letra + std::to_string(unidad.puntoVenta);
        // A new sequence starts at 1000 × sales point plus 200 for A or 800 for B, and is
        // incremented before use: the first FC A of sales point 1 is 1201, the first FC B of sales
        // point 2 is 2801.
        if (!numeros.count(clave))
          numeros[clave] = 1000 * unidad.puntoVenta + (letra == "A" ? 200 : 800);
        const long long numero = ++numeros[clave];
        // Price list index by category: GR 1, MAY 2, EMP 3, WEB 4, anything else (the final
        // consumer's CF) 0.
        const int lista = c.categoria == "GR"    ? 1
                          : c.categoria == "EMP" ? 3
                          : c.categoria == "MAY" ? 2
                          : c.categoria == "WEB" ? 4
                                                 : 0;
        vector<Renglon> lineas;
        std::set<string> elegidos;
        // Invoices get 1 to 6 lines, credit and debit notes one.
        const int n = tipo == "FC" ? static_cast<int>(azar_.Entre(1, 6)) : 1;
        while (static_cast<int>(lineas.size()) < n) {
          const Articulo& a = ArticuloVendible();
          // An article already on the voucher is rejected and drawn again, so lines never repeat
          // an article.
          if (!elegidos.insert(a.codigo).second) continue;
          // "EMP" clients get 200 hundredths of a per cent, i.e. 2%, off each line.
          Renglon r{&a, Cantidad(a, false), a.precio[lista], c.categoria == "EMP" ? 200 : 0, 0};
          // Quantity in hundredths times price gives hundredths of pesos, then the discount: 300 ×
          // 1076100 / 100 = 3228300, × 9800 / 10000 = 3163734, i.e. 3 units at 10761.00 less 2% is
          // 31637.34.
          r.importe = (r.cantidad * r.precio / 100) * (10000 - r.descuento) / 10000;
          lineas.push_back(r);
        }
        long long neto = 0, iva21 = 0, iva105 = 0;
        // VAT is rounded per line; any rate other than 2100 is added into the 10.5% total.
        for (const Renglon& r : lineas) {
          neto += r.importe;
          (r.articulo->iva == 2100 ? iva21 : iva105) += Porcentaje(r.importe, r.articulo->iva);
        }
        // 3% perception on the net, only for a perceiving client on a letter-A voucher.
        const long long percepcion = c.percibe && letra == "A" ? Porcentaje(neto, 300) : 0;
        const long long total = neto + iva21 + iva105 + percepcion;
        // 0 to 540 minutes after 08:00, so vouchers fall between 08:00 and 17:00.
        const int minuto = static_cast<int>(azar_.Entre(0, 9 * 60));
        const string fecha = Fecha(dia, 8 + minuto / 60, minuto % 60);
        const string usuario = web ? "SUPERVISOR" : azar_.Uno(unidad.usuarios);
        // Lines refer to their voucher by this number, the 1-based position of its row among the
        // rows written to V_MV_CPTE.
        ++id;
        // IdCondicion is 1 for the final consumer and 1 to 3 otherwise, and Anulado is 1 in 1 of
        // 100 draws.
        cabeceras.push_back({Texto(tipo),
                             Texto(letra),
                             std::to_string(unidad.puntoVenta),
                             std::to_string(numero),
                             fecha,
                             Texto(c.codigo),
                             Texto(c.razonSocial),
                             TextoONulo(c.cuit),
                             std::to_string(c.condicionIva),
                             Texto(web ? "0008" : azar_.Uno(unidad.vendedores)),
                             c.codigo == "10000" ? "1" : std::to_string(azar_.Entre(1, 3)),
                             std::to_string(web ? 5 : azar_.Uno(unidad.cajas)),
                             Texto(unidad.deposito),
                             Texto(unidad.codigo),
                             Centesimos(neto),
                             Centesimos(iva21 + iva105),
                             Centesimos(percepcion),
                             Centesimos(total),
                             azar_.Probabilidad(1) ? "1" : "0",
                             Texto(usuario)});
        for (std::size_t i = 0; i < lineas.size(); ++i) {
          const Renglon& r = lineas[i];
          renglones.push_back({std::to_string(id), std::to_string(i + 1), Texto(r.articulo->codigo),
                               Texto(r.articulo->descripcion), Centesimos(r.cantidad),
                               Centesimos(r.precio), Centesimos(r.descuento),
                               Centesimos(r.articulo->iva), Centesimos(r.importe)});
          // A credit note brings the goods back into the unit's deposit (positive); invoices and
          // debit notes take them out.
          const long long signo = tipo == "NC" ? 1 : -1;
          movimientos_.push_back(
              {dia, tipo == "NC" ? "DEV" : "VTA", r.articulo->codigo, unidad.deposito,
               signo * r.cantidad, tipo == "NC" ? "DEVOLUCIÓN DE CLIENTE" : "VENTA",
               tipo + " " + letra + " " + Relleno(unidad.puntoVenta, 4) + "-" + Relleno(numero, 8),
               usuario});
        }
        // The book's document number is "0" only for the final consumer, the one party without a
        // CUIT.
        libro.push_back({fecha, std::to_string(TipoAfip(tipo, letra)),
                         std::to_string(unidad.puntoVenta), std::to_string(numero),
                         std::to_string(c.tipoDocumento), Texto(c.cuit.empty() ? "0" : c.cuit),
                         Texto(c.razonSocial), Centesimos(neto), Centesimos(iva21),
                         Centesimos(iva105), Centesimos(percepcion), Centesimos(total)});

        // The journal entry: a credit note reverses the invoice's sides.
        long long costo = 0;
        // Cost of goods at the article's cost: quantity in hundredths × cost in hundredths / 100.
        for (const Renglon& r : lineas) costo += r.cantidad * r.articulo->costo / 100;
        // Credit notes subtract their cost; the month-end entry later books each month's total.
        costoDelMes_[Mes(dia)] += tipo == "NC" ? -costo : costo;
        Asiento as{dia,
                   0,
                   tipo + " " + letra + " " + Relleno(unidad.puntoVenta, 4) + "-" +
                       Relleno(numero, 8) + " " + c.razonSocial,
                   {}};
        // The final consumer's sales go to account 110101, every other client's to 110201.
        const string deudor = c.codigo == "10000" ? "110101" : "110201";
        // Web sales and "EMP" clients each have their own cost centre; other sales use the unit's.
        const string ccosto = web ? "010102" : c.categoria == "EMP" ? "010103" : unidad.ccosto;
        // Zero amounts get no line, and a credit note swaps each line's side, so both kinds of
        // entry balance the same way.
        auto linea = [&](const string& cuenta, const string& cc, long long importe, bool debe) {
          if (importe == 0) return;
          if (tipo == "NC") debe = !debe;
          as.lineas.push_back({cuenta, cc, debe ? importe : 0, debe ? 0 : importe});
        };
        // Debit total against credits of net, VAT and perception; since total is their sum, the
        // entry balances.
        linea(deudor, "", total, true);
        linea("410101", ccosto, neto, false);
        linea("210201", "", iva21 + iva105, false);
        linea("210202", "", percepcion, false);
        asientos_.push_back(as);
      }
    }
    // Headers, lines and book rows were collected separately because Guion writes one table at a
    // time.
    g_.Comentario("Sales vouchers, their lines and the VAT sales book.");
    g_.Tabla("V_MV_CPTE",
             "TipoCpte, Letra, PuntoVenta, Numero, Fecha, CODIGO, RAZON_SOCIAL, CUIT, "
             "CondicionIVA, IDVENDEDOR, IdCondicion, IdCaja, IdDeposito, UnidadNegocio, Neto, IVA, "
             "PercepcionIIBB, Total, Anulado, Usuario");
    for (const auto& f : cabeceras) g_.Fila(f);
    g_.Tabla("V_MV_CPTEINSUMOS",
             "IdCpte, Renglon, IdArticulo, Descripcion, Cantidad, PrecioUnitario, Descuento, "
             "AlicuotaIVA, Importe");
    for (const auto& f : renglones) g_.Fila(f);
    g_.Tabla("LibroIvaVentas_AFIP",
             "Fecha, TipoComprobante, PuntoVenta, Numero, IdTipoDocumento, NroDocumento, "
             "RAZON_SOCIAL, NetoGravado, IVA21, IVA105, PercepcionIIBB, Total");
    for (const auto& f : libro) g_.Fila(f);
  }

  // Purchases
  // --------------------------------------------------------------------------------------

  void EscribirCompras() {
    // Non-suspended articles grouped by supplier code; the six suppliers without a brand get no
    // entry.
    std::map<string, vector<const Articulo*>> porProveedor;
    for (const Articulo& a : articulos_)
      if (!a.suspendido) porProveedor[a.proveedor].push_back(&a);
    vector<const Cliente*> conArticulos;
    // Only suppliers with at least one article can be chosen.
    for (const Cliente& p : proveedores_)
      if (porProveedor.count(p.codigo)) conArticulos.push_back(&p);
    // Per supplier, its own sales point and last invoice number.
    std::map<string, std::pair<int, long long>> numeracion;  // supplier -> sales point, number
    vector<vector<string>> cabeceras, renglones, libro;
    int id = 0;
    // The day advances by 1 or 2 after each voucher; a Sunday is skipped but the step is still
    // drawn.
    for (long long dia = Dias(2025, 1, 3); dia <= Dias(2025, 6, 30); dia += azar_.Entre(1, 2)) {
      if (EsDomingo(dia)) continue;
      const Cliente& p = *azar_.Uno(conArticulos);
      if (!numeracion.count(p.codigo))
        numeracion[p.codigo] = {static_cast<int>(azar_.Entre(1, 12)), azar_.Entre(100, 9000)};
      // References into the map, so the increment below persists for the supplier's next invoice.
      auto& [pv, numero] = numeracion[p.codigo];
      // Each invoice advances the supplier's number by 1 to 40.
      numero += azar_.Entre(1, 40);
      const auto& surtido = porProveedor[p.codigo];
      vector<Renglon> lineas;
      std::set<string> elegidos;
      // 2 to 8 lines, fewer when the supplier sells fewer articles, which keeps the
      // distinct-article loop from running forever.
      const int n = static_cast<int>(std::min<std::size_t>(azar_.Entre(2, 8), surtido.size()));
      while (static_cast<int>(lineas.size()) < n) {
        const Articulo& a = *azar_.Uno(surtido);
        if (!elegidos.insert(a.codigo).second) continue;
        // Purchases are at the article's cost, with no discount.
        Renglon r{&a, Cantidad(a, true), a.costo, 0, 0};
        r.importe = r.cantidad * r.precio / 100;
        lineas.push_back(r);
      }
      long long neto = 0, iva = 0;
      for (const Renglon& r : lineas) {
        neto += r.importe;
        iva += Porcentaje(r.importe, r.articulo->iva);
      }
      // The supplier's perception rate is 0 or 300 basis points, so most invoices carry none.
      const long long percepcion = Porcentaje(neto, p.percepcionIva);
      const long long total = neto + iva + percepcion;
      const string fecha = Fecha(dia, 0, 0);
      const string usuario = azar_.Probabilidad(70) ? "LRODRIGUEZ" : "SUPERVISOR";
      ++id;
      // Always FC A into deposit 0001 with motive 1; IdCondicion is 3 when the supplier code ends
      // in an odd digit and 4 when it ends in an even one.
      cabeceras.push_back({"'FC'", "'A'", std::to_string(pv), std::to_string(numero), fecha,
                           Texto(p.codigo), Texto(p.razonSocial), Texto(p.cuit),
                           std::to_string(p.codigo.back() % 2 ? 3 : 4), "'0001'", "1",
                           Centesimos(neto), Centesimos(iva), Centesimos(percepcion),
                           Centesimos(total), Texto(usuario)});
      const string comprobante = "FC A " + Relleno(pv, 4) + "-" + Relleno(numero, 8);
      for (std::size_t i = 0; i < lineas.size(); ++i) {
        const Renglon& r = lineas[i];
        renglones.push_back({std::to_string(id), std::to_string(i + 1), Texto(r.articulo->codigo),
                             Texto(r.articulo->descripcion), Centesimos(r.cantidad),
                             Centesimos(r.precio), Centesimos(r.articulo->iva),
                             Centesimos(r.importe)});
        // Everything bought enters the central deposit.
        movimientos_.push_back({dia, "ING", r.articulo->codigo, "0001", r.cantidad,
                                "COMPRA A PROVEEDOR", comprobante, usuario});
      }
      libro.push_back({fecha, "1", std::to_string(pv), std::to_string(numero), Texto(p.cuit),
                       Texto(p.razonSocial), Centesimos(neto), Centesimos(iva),
                       Centesimos(percepcion), Centesimos(total)});
      // Debit merchandise 110401 for the net (the account the month-end cost entry credits), VAT
      // 110301 and perception 110302 when present; credit the supplier 210101 for the total, which
      // balances.
      Asiento as{dia, 0, comprobante + " " + p.razonSocial, {}};
      as.lineas.push_back({"110401", "", neto, 0});
      as.lineas.push_back({"110301", "", iva, 0});
      if (percepcion) as.lineas.push_back({"110302", "", percepcion, 0});
      as.lineas.push_back({"210101", "", 0, total});
      asientos_.push_back(as);
    }
    g_.Comentario("Purchase vouchers, their lines and the VAT purchases book.");
    g_.Tabla("C_MV_CPTE",
             "TipoCpte, Letra, PuntoVenta, Numero, Fecha, CODIGO, RAZON_SOCIAL, CUIT, IdCondicion, "
             "IdDeposito, IdMotivo, Neto, IVA, PercepcionIVA, Total, Usuario");
    for (const auto& f : cabeceras) g_.Fila(f);
    g_.Tabla("C_MV_CPTEINSUMOS",
             "IdCpte, Renglon, IdArticulo, Descripcion, Cantidad, CostoUnitario, AlicuotaIVA, "
             "Importe");
    for (const auto& f : renglones) g_.Fila(f);
    g_.Tabla("LibroIvaCompras_AFIP",
             "Fecha, TipoComprobante, PuntoVenta, Numero, CUIT, RAZON_SOCIAL, NetoGravado, IVA, "
             "PercepcionIVA, Total");
    for (const auto& f : libro) g_.Fila(f);
  }

  // Stock movements, counts and shortages ---------------------------------------------------------

  struct Movimiento {
    long long dia;
    string tipo, articulo, deposito;
    long long cantidad;
    string motivo, comprobante, usuario;
  };

  void EscribirMovimientosDeStock() {
    // Transfers from the central deposit to the branches, and count adjustments.
    for (int i = 0; i < 40; ++i) {
      // Transfer days fall within 170 days from the start date.
      const long long dia = Dias(2025, 1, 6) + azar_.Entre(0, 170);
      const Articulo& a = ArticuloVendible();
      const string destino = azar_.Probabilidad(50) ? "0002" : "0003";
      const long long cantidad = Cantidad(a, false) * 2;
      const string remito = "TRF " + Relleno(i + 1, 6);
      // Each transfer writes two rows with the same voucher: out of 0001 and into one branch, for
      // twice a sale quantity.
      movimientos_.push_back({dia, "TRF", a.codigo, "0001", -cantidad, "TRANSFERENCIA A SUCURSAL",
                              remito, "LRODRIGUEZ"});
      movimientos_.push_back({dia, "TRF", a.codigo, destino, cantidad,
                              "TRANSFERENCIA DESDE CENTRAL", remito, "LRODRIGUEZ"});
    }
    for (int i = 0; i < 25; ++i) {
      const Articulo& a = ArticuloVendible();
      // 25 adjustments in a unit's deposit: 1 to 3 units, negative in 70 of 100 draws; the empty
      // voucher is written as NULL.
      movimientos_.push_back(
          {Dias(2025, 1, 6) + azar_.Entre(0, 170), "AJU", a.codigo, azar_.Uno(kUnidades).deposito,
           (azar_.Probabilidad(70) ? -1 : 1) * azar_.Entre(1, 3) * 100,
           azar_.Probabilidad(50) ? "ROTURA" : "DIFERENCIA DE INVENTARIO", "", "LRODRIGUEZ"});
    }
    // The stable sort orders by day only, so rows of one day keep the order they were added:
    // sales, then purchases, transfers and adjustments.
    std::stable_sort(movimientos_.begin(), movimientos_.end(),
                     [](const Movimiento& x, const Movimiento& y) { return x.dia < y.dia; });
    g_.Comentario("Stock movements of the half year.");
    g_.Tabla("V_MV_STOCK",
             "Fecha, TipoMovimiento, IdArticulo, IdDeposito, Cantidad, Motivo, Comprobante, "
             "Usuario");
    for (const Movimiento& m : movimientos_)
      g_.Fila({Fecha(m.dia, 18, 0), Texto(m.tipo), Texto(m.articulo), Texto(m.deposito),
               Centesimos(m.cantidad), Texto(m.motivo), TextoONulo(m.comprobante),
               Texto(m.usuario)});
  }

  void EscribirInventariosYFaltantes() {
    g_.Comentario("Stock counts: the north branch in March, the central deposit in June.");
    g_.Tabla("MV_INVENTARIOS",
             "Fecha, IdDeposito, IdArticulo, CantidadSistema, CantidadContada, Diferencia, "
             "Usuario");
    // Each count names a deposit, the day it was taken and the most rows it may write.
    const vector<std::tuple<string, long long, int>> tomas = {{"0002", Dias(2025, 3, 31), 120},
                                                              {"0001", Dias(2025, 6, 28), 200}};
    for (const auto& [deposito, dia, cuantos] : tomas) {
      int hechos = 0;
      for (const Stock& s : stock_) {
        // Only stock rows of that deposit with positive quantity, each taken in 15 of 100 draws,
        // in the order stock_ holds them.
        if (s.deposito != deposito || s.cantidad <= 0 || !azar_.Probabilidad(15)) continue;
        // 85 of 100 counts agree; the rest differ by -3 to +2 units, never below zero, and
        // Diferencia is counted minus system.
        const long long contada =
            azar_.Probabilidad(85) ? s.cantidad
                                   : std::max<long long>(0, s.cantidad + azar_.Entre(-3, 2) * 100);
        g_.Fila({Fecha(dia, 20, 0), Texto(deposito), Texto(s.articulo), Centesimos(s.cantidad),
                 Centesimos(contada), Centesimos(contada - s.cantidad), "'LRODRIGUEZ'"});
        if (++hechos == cuantos) break;
      }
    }

    g_.Comentario("Stock shortages reported from the article lists.");
    g_.Tabla("V_MV_FALTANTES", "FechaHora, IdArticulo, Descripcion, Usuario");
    std::map<string, long long> total;
    // Total stock over all deposits; an article with no stock row reads as 0 through operator[].
    for (const Stock& s : stock_) total[s.articulo] += s.cantidad;
    const vector<string> usuarios = {"JPEREZ", "MGONZALEZ", "CSANCHEZ"};
    int hechos = 0;
    for (const Articulo& a : articulos_) {
      // Articles without positive total stock that are not suspended, each reported in 25 of 100
      // draws, at most 15 rows.
      if (total[a.codigo] > 0 || a.suspendido || !azar_.Probabilidad(25)) continue;
      const int minuto = static_cast<int>(azar_.Entre(0, 9 * 60));
      // Reports fall within 58 days from the start date, between 08:00 and 17:00.
      g_.Fila({Fecha(Dias(2025, 5, 2) + azar_.Entre(0, 58), 8 + minuto / 60, minuto % 60),
               Texto(a.codigo), Texto(a.descripcion), Texto(azar_.Uno(usuarios))});
      if (++hechos == 15) break;
    }
  }

  // Monthly expenses and the journal -------------------------------------------------------------

  void EscribirGastosMensuales() {
    for (int mes = 1; mes <= 6; ++mes) {
      // The month's last day, moved back when it is a Sunday; mes + 1 stays at most 7, so the
      // month passed to Dias is always valid.
      long long fin = Dias(2025, mes + 1, 1) - 1;
      while (EsDomingo(fin)) --fin;
      // Scale in per cent: 103 in January up to 118 in June. The amounts it scales are multiples
      // of 100, so each product divides exactly and every entry still balances.
      const long long f = 100 + mes * 3;  // salaries follow inflation a little
      auto asiento = [&](const string& detalle, vector<Asiento::Linea> lineas) {
        asientos_.push_back({fin, 1, detalle + " " + Relleno(mes, 2) + "/2025", lineas});
      };
      // Five cost-centre debits of 18,500,000.00, 9,800,000.00, 8,700,000.00, 11,200,000.00 and
      // 7,600,000.00 add up to the single 55,800,000.00 credit before scaling; e.g. January's
      // first line is 1850000000 × 103 / 100 = 1905500000.
      asiento("SUELDOS", {{"520101", "010101", 1850000000 * f / 100, 0},
                          {"520101", "010201", 980000000 * f / 100, 0},
                          {"520101", "010301", 870000000 * f / 100, 0},
                          {"520101", "020101", 1120000000 * f / 100, 0},
                          {"520101", "030101", 760000000 * f / 100, 0},
                          {"210301", "", 0, 5580000000 * f / 100}});
      asiento("CARGAS SOCIALES", {{"520102", "030101", 1506600000 * f / 100, 0},
                                  {"210302", "", 0, 1506600000 * f / 100}});
      asiento("HONORARIOS DE DIRECTORES", {{"520103", "030102", 950000000 * f / 100, 0},
                                           {"210303", "", 0, 950000000 * f / 100}});
      // Rent is not scaled: 420000000 + 365000000 = 785000000, the credit to 110103.
      asiento("ALQUILER SUCURSALES", {{"520104", "010201", 420000000, 0},
                                      {"520104", "010301", 365000000, 0},
                                      {"110103", "", 0, 785000000}});
      // Utilities rise by 31,000.00 a month.
      asiento("SERVICIOS PÚBLICOS", {{"520105", "020101", 98000000 + mes * 3100000, 0},
                                     {"110103", "", 0, 98000000 + mes * 3100000}});
      // operator[] gives 0 for a month without sales, and credit notes can lower the total.
      const long long costo = costoDelMes_[mes];
      asiento("COSTO DE MERCADERÍAS VENDIDAS",
              {{"510101", "", costo, 0}, {"110401", "", 0, costo}});
    }
  }

  void EscribirAsientos() {
    // Sorting by day and then orden keeps the vouchers of a day first and the month-end entries
    // last; the stable sort keeps vouchers of one day in the order they were made.
    std::stable_sort(asientos_.begin(), asientos_.end(), [](const Asiento& x, const Asiento& y) {
      return std::tie(x.dia, x.orden) < std::tie(y.dia, y.orden);
    });
    g_.Comentario("Journal entries: one per voucher, and the month's expenses.");
    g_.Tabla("MV_ASIENTOS", "NroAsiento, Renglon, Fecha, CODIGO, CCOSTO, Detalle, Debe, Haber");
    // Sums per day and account, and per day, account and cost centre; the maps keep keys ordered,
    // so the output runs by date, then account code.
    std::map<std::pair<long long, string>, std::pair<long long, long long>> diario;
    std::map<std::tuple<long long, string, string>, std::pair<long long, long long>> diarioCc;
    long long numero = 0;
    for (const Asiento& a : asientos_) {
      // Entries are numbered 1, 2, 3... in sorted order, and their lines from 1 within each entry.
      ++numero;
      for (std::size_t i = 0; i < a.lineas.size(); ++i) {
        const Asiento::Linea& l = a.lineas[i];
        // Detail is cut to its first 100 bytes.
        g_.Fila({std::to_string(numero), std::to_string(i + 1), Fecha(a.dia), Texto(l.cuenta),
                 TextoONulo(l.ccosto), Texto(a.detalle.substr(0, 100)), Centesimos(l.debe),
                 Centesimos(l.haber)});
        auto& d = diario[{a.dia, l.cuenta}];
        d.first += l.debe;
        d.second += l.haber;
        if (!l.ccosto.empty()) {
          auto& c = diarioCc[{a.dia, l.cuenta, l.ccosto}];
          c.first += l.debe;
          c.second += l.haber;
        }
      }
    }
    g_.Comentario("Daily movements of each account, and of each account and cost centre.");
    g_.Tabla("AC_CUENTASDIARIO", "Fecha, CODIGO, Debe, Haber, Saldo");
    // Saldo is the day's debits minus credits for that account.
    for (const auto& [clave, importes] : diario)
      g_.Fila({Fecha(clave.first), Texto(clave.second), Centesimos(importes.first),
               Centesimos(importes.second), Centesimos(importes.first - importes.second)});
    g_.Tabla("AC_CUENTASDIARIO_CCOSTO", "Fecha, CODIGO, CCOSTO, Debe, Haber, Saldo");
    for (const auto& [clave, importes] : diarioCc)
      g_.Fila({Fecha(std::get<0>(clave)), Texto(std::get<1>(clave)), Texto(std::get<2>(clave)),
               Centesimos(importes.first), Centesimos(importes.second),
               Centesimos(importes.first - importes.second)});
  }

  Guion g_;
  Azar azar_;
  vector<Articulo> articulos_;
  vector<Stock> stock_;
  vector<Cliente> clientes_;
  vector<Cliente> proveedores_;
  std::map<string, string> proveedorDeMarca_;
  std::map<string, vector<string>> posiciones_;
  vector<Movimiento> movimientos_;
  vector<Asiento> asientos_;
  std::map<int, long long> costoDelMes_;
};

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 for wrong usage, 1 for a file error, 0 on success.
  if (argc != 2) {
    std::cerr << "uso: generar_filas_demo <archivo.sql>\n";
    return 2;
  }
  const string destino = argv[1];
  // The script is written beside the target and renamed over it only after a successful write.
  const string temporal = destino + ".tmp";
  {
    // Binary mode writes "\n" unchanged on every platform, keeping the file identical byte for
    // byte; the stream lives in this inner block so it is closed before the rename.
    std::ofstream salida(temporal, std::ios::binary | std::ios::trunc);
    if (!salida) {
      std::cerr << "generar_filas_demo: no se puede escribir " << temporal << "\n";
      return 1;
    }
    salida << "-- Generated by generar_filas_demo: the bulk rows of the demo database, to run "
              "after TARNELO_DEMO.sql.\n";
    Generador generador(salida);
    generador.Todo();
    // A failed write sets the stream's error state, checked here after the buffered data is
    // flushed.
    salida.flush();
    if (!salida) {
      std::cerr << "generar_filas_demo: error al escribir " << temporal << "\n";
      return 1;
    }
  }
  // Replaced whole, so that an interrupted run never leaves half a script behind.
  if (std::rename(temporal.c_str(), destino.c_str()) != 0) {
    std::cerr << "generar_filas_demo: no se puede reemplazar " << destino << "\n";
    return 1;
  }
  return 0;
}
