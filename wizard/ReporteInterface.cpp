/*
 * Builds the HTML report of a stored definition as a list of lines, writes it as a file beside the
 * program and then hands it to an opener. ReporteInterface loads the definition through the
 * caller's store and passes it to LineasReporte. LineasReporte lays out the head and one table per
 * non-empty section through Encabezado, Seccion and Fila. The lines are written under the name
 * NombreArchivoReporte makes, with every value that reaches the page passed through EscaparHTML
 * and every cell through ValorHTML. The opener bound by EstablecerAbridorReportes lives in one
 * function-local static that AbridorReportes reads, so binding it affects every later call.
 */
#include "wizard/ReporteInterface.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "platform/tarnelo/Sistema.h"
#include "platform/tarnelo/Utilidades.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/Error.h"
#include "platform/vb/NombreArchivo.h"
#include "platform/vb/Texto.h"
#include "wizard/AlmacenInterfaces.h"

namespace asistente {

namespace {

// The opener lives in a function-local static, built empty on the first call and shared by
// EstablecerAbridorReportes and AbridorReportes.
std::function<bool(const QString&)>& Abridor() {
  static std::function<bool(const QString&)> abridor;
  return abridor;
}

const QChar kComilla = u'"';

// The heading step of a section: title, table and one heading cell per column.
void Encabezado(QStringList& l, const QString& titulo,
                std::initializer_list<const char*> columnas) {
  l << QStringLiteral("<br>")
    << QStringLiteral("<H3 ALIGN = CENTER>") + titulo + QStringLiteral("</H3>")
    << QStringLiteral("<br>") << QStringLiteral("<TR>")
    << QStringLiteral("<TABLE Border=2 ALIGN = CENTER>");
  // Each column name is trimmed and padded with six "&nbsp;" on each side, so "Nombre Campo" sits
  // between two runs of 36 characters.
  for (const char* c : columnas)
    l << QStringLiteral("<TH bgcolor = ") + kComilla + QStringLiteral("yellow") + kComilla +
             QStringLiteral(">") + EspaciosHTML(6) + vb::Trim(QString::fromUtf8(c)) +
             EspaciosHTML(6);
}

// Each cell goes through ValorHTML, so a blank value still yields a cell and every value is
// trimmed and escaped.
QString Fila(std::initializer_list<QString> celdas) {
  QString f = QStringLiteral("<TR>");
  for (const QString& c : celdas) f += QStringLiteral("<TD>") + ValorHTML(c);
  return f;
}

// A section of lines 1 to n, one row each; none when the array holds no line before its blank
// last one.
template <typename Linea, typename FilaDe>
void Seccion(QStringList& l, const QString& titulo, std::initializer_list<const char*> columnas,
             const ArregloLineas<Linea>& a, FilaDe fila) {
  const int lineas = UBound(a) - 1;
  if (lineas < 1) return;
  Encabezado(l, titulo, columnas);
  for (int i = 1; i <= lineas; ++i) l << fila(a[static_cast<std::size_t>(i)]);
  l << QStringLiteral("</TABLE>");
}

}  // namespace

QString ValorHTML(const QString& Valor) {
  const QString v = vb::Trim(Valor);
  return v.isEmpty() ? QStringLiteral("&nbsp") : EscaparHTML(v);
}

QString EspaciosHTML(int n) {
  // A negative count gives an empty string rather than failing; EspaciosHTML(6) is 36 characters.
  return QStringLiteral("&nbsp;").repeated(n < 0 ? 0 : n);
}

QString EscaparHTML(const QString& texto) {
  // Each character is mapped on its own, so the '&' of an entity already written is never escaped
  // again: "a<b & c" becomes "a&lt;b &amp; c".
  static const std::pair<QChar, QString> kEntidades[] = {{u'&', QStringLiteral("&amp;")},
                                                         {u'<', QStringLiteral("&lt;")},
                                                         {u'>', QStringLiteral("&gt;")},
                                                         {u'"', QStringLiteral("&quot;")},
                                                         {u'\'', QStringLiteral("&#39;")}};
  QString r;
  // The reserve is only the input's size; entities make the result grow past it.
  r.reserve(texto.size());
  for (QChar c : texto) {
    const auto e = std::find_if(std::begin(kEntidades), std::end(kEntidades),
                                [c](const auto& par) { return par.first == c; });
    if (e == std::end(kEntidades))
      r += c;
    else
      r += e->second;
  }
  return r;
}

QString NombreArchivoReporte(const QString& nombre) {
  QString n = vb::Trim(nombre);
  // ".." is replaced before single characters are looked at, so "a..b" becomes "a_b"; the
  // characters vb::ProhibidoEnNombreDeArchivo flags then become "_" one by one.
  n.replace(QStringLiteral(".."), QStringLiteral("_"));
  for (QChar& c : n)
    if (vb::ProhibidoEnNombreDeArchivo(c)) c = u'_';
  const QString inicio = QStringLiteral("Definición de ");
  const QString fin = QStringLiteral(".htm");
  // A file name holds at most 255 bytes: the name is cut, at a whole character, to fit.
  qsizetype libres = 255 - (inicio + fin).toUtf8().size();
  // "Definición de " and ".htm" take 19 bytes in UTF-8, the accented letter taking two, which
  // leaves 236 for the name; a 300-letter ASCII name keeps its first 236 letters.
  qsizetype corte = 0;
  while (corte < n.size()) {
    // A surrogate pair is weighed as one character of four bytes so the cut never splits it; a
    // high surrogate in the last position counts alone.
    const qsizetype largo = n[corte].isHighSurrogate() && corte + 1 < n.size() ? 2 : 1;
    const qsizetype bytes = n.mid(corte, largo).toUtf8().size();
    if (bytes > libres) break;
    libres -= bytes;
    corte += largo;
  }
  return inicio + n.left(corte) + fin;
}

QStringList LineasReporte(const QString& nombre, const QString& empresa, const QString& carpeta,
                          const DefinicionInterface* d) {
  const QString n = vb::Trim(nombre);
  QStringList l;
  l << QStringLiteral("<html>") << QStringLiteral("<head>")
    << QStringLiteral("<H3 ALIGN = Left>") + EscaparHTML(empresa) + QStringLiteral("</H3>")
    << QStringLiteral("</head>")
    << QStringLiteral("<body background=") + kComilla + EscaparHTML(carpeta) +
           QStringLiteral("/stone.jpg") + kComilla + QStringLiteral(" text=") + kComilla +
           QStringLiteral("navy") + kComilla + QStringLiteral(">")
    << QStringLiteral("<br>")
    << QStringLiteral("<H1 ALIGN = CENTER>Definición de: ") + EscaparHTML(n) +
           QStringLiteral("</H1>")
    << QStringLiteral("<HR>") << QStringLiteral("<br>") << QStringLiteral("<br>");
  // Without a definition the report is only its head: company, background and title.
  if (d == nullptr) return l;

  const CabeceraInterface& c = d->cabecera;
  QString tipo;
  // After trimming, a type equal to "F" under vb::Iguales marks a fixed-width file; any other type
  // is read as delimited.
  if (vb::Iguales(vb::Trim(c.Tipo_Archivo), QStringLiteral("F"))) {
    tipo = QStringLiteral("Tipo de Archivo: De Ancho Fijo");
  } else {
    const QString sep = vb::Trim(c.Separador);
    // An empty separator has no character code: the text stays empty.
    if (!sep.isEmpty())
      tipo = QStringLiteral("Tipo de Archivo: Delimitado por ") + sep +
             QStringLiteral(" Caracter Ascii (") + QString::number(vb::Asc(sep)) + u')';
  }
  // The type heading is written even when its text stayed empty.
  l << QStringLiteral("<H3 ALIGN = LEFT>") + EscaparHTML(vb::Trim(tipo)) + QStringLiteral("</H3>");

  QString tablas = vb::Trim(c.Tablas_Que_Actualiza);
  // "|CLIENTES|VENTAS|" becomes "CLIENTES,VENTAS": one bar is stripped at each end and the
  // remaining bars turn into commas.
  if (tablas.startsWith(u'|')) tablas.remove(0, 1);
  if (tablas.endsWith(u'|')) tablas.chop(1);
  tablas.replace(u'|', u',');
  l << QStringLiteral("<H3 ALIGN = LEFT>") +
           EscaparHTML(vb::Trim(QStringLiteral("Tablas que Actualiza: ") + vb::Trim(tablas))) +
           QStringLiteral("</H3>");
  l << QStringLiteral("<H3 ALIGN = LEFT>Archivo por Default: ") + EscaparHTML(c.Nombre_Archivo) +
           QStringLiteral("</H3>");

  // Lines 1 to n; the element after them is the blank line waiting to be filled.
  Seccion(l, QStringLiteral("Definición de Campos del Archivo"),
          {"Nombre Campo", "Tipo de Dato", "Formato", "Longitud"}, d->aDetalle,
          [](const TDetalleCampo& x) {
            return Fila({x.Nombre_Campo.Texto(), x.Tipo_Dato.Texto(), x.Formato.Texto(),
                         x.Longitud.Texto()});
          });
  Seccion(l, QStringLiteral("Equivalencias"),
          {"Campo Origen", "Tomará el Valor", "Cuando el Campo", "Sea", "Al Valor"},
          d->aEquivalencias, [](const TEquivalencia& x) {
            return Fila({x.Campo_Origen.Texto(), x.Nuevo_Valor.Texto(), x.Campo.Texto(),
                         x.Operador.Texto(), x.Valor});
          });
  Seccion(l, QStringLiteral("Asignación de Campos"),
          {"El Campo", "Se asignará a", "Cuando el Campo", "Sea", "Al Valor"}, d->aAsignaciones,
          [](const TAsignacionCampo& x) {
            return Fila({x.Campo_Origen.Texto(), x.Campo_Base.Texto(), x.Campo.Texto(),
                         x.Operador.Texto(), x.Valor});
          });
  // The filters are a plain vector with no blank last line, so every row is shown, and the section
  // is left out only when there are none.
  if (!d->filtros.empty()) {
    Encabezado(l, QStringLiteral("Definición de Filtros"),
               {"Campo", "Debe ser", "Al Valor", "Operador Lógico"});
    for (const FilaFiltro& f : d->filtros)
      l << Fila({f.Campo, f.Operador, f.Valor, f.Operador_Logico});
    l << QStringLiteral("</TABLE>");
  }
  // The advanced filter section is always written; a blank text shows a single "&nbsp" cell.
  Encabezado(l, QStringLiteral("Filtros Avanzados"), {"Descripcion"});
  l << QStringLiteral("<TABLE>")
    << QStringLiteral("<TD>") + ValorHTML(c.SQLAvanzado) + QStringLiteral("</TD>")
    << QStringLiteral("</TABLE>");
  return l;
}

QString ReporteInterface(const QString& Nombre, const EntornoReporte& entorno,
                         const QString& cargada) {
  QString carpeta = entorno.carpeta;
  while (carpeta.size() > 1 && (carpeta.endsWith(u'/') || carpeta.endsWith(u'\\'))) carpeta.chop(1);
  const tarnelo::Utilidades util;
  const QString ruta = util.RutaConBarra(carpeta) + NombreArchivoReporte(Nombre);
  // The operator is taken before the try so that both catch blocks can tell them.
  ui::Operador& op = entorno.op;
  try {
    // Cargar runs first and the company name is asked for only after it returns; a vb::Error from
    // either, or from building the lines, reaches the outer catch, which shows the standard
    // message for its number.
    const ResultadoCarga carga = entorno.almacen.Cargar(Nombre, cargada);
    const QString empresa = entorno.empresa();
    const DefinicionInterface* d =
        carga.estado == ResultadoCarga::Estado::Cargada ? &carga.definicion : nullptr;
    // A failed load still yields the head of the report, since d is null for every state but
    // Cargada.
    const QStringList lineas = LineasReporte(Nombre, empresa, carpeta, d);
    try {
      vb::EscribirLineas(ruta, lineas, vb::Modo::Crear);
    } catch (const vb::Error& e) {
      // The error's standard message, followed by what is wrong with the file when the write
      // refused it (a link or a FIFO another user left under the report's name).
      op.MsgBox(e.Description(), ui::vbOKOnly, ui::TituloAplicacion());
      // "" tells the caller that no file was written and no opener ran.
      return {};
    }
    if (carga.estado == ResultadoCarga::Estado::Fallo) {
      // The store could not be read whole: the head of the report stays, unopened.
      op.MsgBox(carga.mensaje, ui::vbOKOnly, ui::TituloAplicacion());
      return {};
    }
  } catch (const vb::Error& e) {
    op.MsgBox(vb::MensajeEstandar(e.Number()), ui::vbOKOnly, ui::TituloAplicacion());
    return {};
  }
  // With no program for HTML files the report still stands: the operator learns where.
  if (!entorno.abrir(ruta))
    op.MsgBox(QStringLiteral("No se pudo abrir el reporte. Quedó guardado en:\r\n") + ruta,
              ui::vbExclamation, QStringLiteral("Aviso al Operador"));
  // The path is returned even when no viewer opened the report.
  return ruta;
}

void EstablecerAbridorReportes(std::function<bool(const QString&)> abridor) {
  // Moving in an empty function clears the binding.
  Abridor() = std::move(abridor);
}

std::function<bool(const QString&)> AbridorReportes(const tarnelo::Sistema& sistema) {
  if (Abridor()) return Abridor();
  // The lambda holds sistema by reference, so the returned opener must not be called once that
  // Sistema is gone.
  return [&sistema](const QString& ruta) { return sistema.AbrirDocumento(ruta); };
}

}  // namespace asistente
