// The settings of the configuration table: single reads on either connection, the one write on
// the statistics connection, and the load of the module's settings at start-up.

#include "core/ModGlobal.h"
#include "db/DB_Dll.h"
#include "platform/ado/Lexico.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Texto.h"

namespace ModGlobal {

namespace {

// The suite's sales programs, which show quantities with the decimals of CantidadDecimalesVentas.
const char* const kProgramasVentas[] = {
    "V_MV_CPTE",      "V_MV_CPTEPOS", "V_MV_PRESUPUESTOS", "V_MV_PEDIDOS",      "V_MV_REMITOS",
    "V_MV_PROFORMAS", "V_MV_CAJA",    "V_MV_NOTASCREDITO", "V_MV_DEVOLUCIONES",
};

// Compares the name with each entry of kProgramasVentas through vb::Iguales and stops at the first
// match. CargarConfiguracion passes NombreEjecutable() here.
bool EsProgramaVentas(const QString& nombre) {
  for (const char* p : kProgramasVentas) {
    if (vb::Iguales(nombre, QString::fromLatin1(p))) return true;
  }
  return false;
}

// The key is trimmed before it is compared with the two bracketed date keys. A match makes
// LeerClave upper-case its whole statement.
bool EsFecha(const QString& clave) {
  const QString c = vb::Trim(clave);
  return vb::Iguales(c, QStringLiteral("[FECHA HASTA]")) ||
         vb::Iguales(c, QStringLiteral("[FECHA DESDE]"));
}

// Cfg and CfgQV: the same read on either instance.
QString LeerClave(DB_Dll& base, const QString& Clave, QString& ValorAux, const QString& rutina) {
  // The answer has three forms. It is the value when a row is found, a single blank when no row
  // matches, and an empty string when the steps are abandoned.
  QString respuesta;
  QString sql;
  ado::RecordsetPtr rs;
  // A failed BOF test falls into the no-row branch, as the answer Ignore does in the suite's code.
  bool sinFila = true;
  // The routine name goes to ManejoError, so a failure is reported as coming from Cfg or from
  // CfgQV.
  const auto informar = [&](const vb::Error& e) {
    // Only Ignore goes on; Retry leaves like Abort, since a failed read would fail again.
    const int r = ManejoError(e, std::nullopt, rutina);
    return r == vb::kRespuestaIgnorar ? r : 0;
  };
  // The steps run in order, and each one depends on the one before. The table name must be settled
  // before the statement is built, and the statement must be built before the open, which must
  // happen before the BOF test.
  const vb::Resultado resultado = vb::EjecutarInformando(
      informar,
      {
          [&] {
            // The table name goes into the FROM clause, so a blank name is replaced first.
            // CargarConfiguracion sets "ta_configuracion" itself before any read.
            if (vb::Trim(gTablaConfiguracion).isEmpty())
              gTablaConfiguracion = QStringLiteral("TA_CONFIGURACION");
          },
          [&] {
            // The key is the program's own text, yet a quote in it must not end the literal.
            sql = QStringLiteral("SELECT VALOR, valoraux FROM ") + gTablaConfiguracion +
                  QStringLiteral(" with(nolock)  WHERE CLAVE = '") +
                  ado::lexico::DoblarComillas(vb::Trim(Clave)) + QStringLiteral("'");
            // For the two date keys, the entire statement is upper-cased, including the quoted
            // key. Every other key keeps its case in the literal.
            if (EsFecha(Clave)) sql = vb::UCase(sql);
          },
          [&] {
            // The recordset is forward-only and read-only because the single row is read once and
            // never changed.
            base.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1,
                                true);
          },
          [&] { sinFila = rs->BOF(); },
          [&] {
            // A missing row gives a single blank, not an empty string. Rules that trim see it as
            // empty, and rules that do not trim see it as a blank.
            respuesta = sinFila ? QStringLiteral(" ")
                                : tarnelo::gUtil().ValorCampo(rs->Fields("Valor").Value());
          },
          [&] {
            // ValorAux is overwritten on every pass that gets this far. It is emptied when no row
            // matches, so a value left by an earlier call never survives.
            ValorAux =
                sinFila ? QString() : tarnelo::gUtil().ValorCampo(rs->Fields("ValorAux").Value());
          },
          [&] { base.CierraRecordset(rs); },
          [&] {
            // Both a blank THEME value and a missing THEME row become "1", because the blank left
            // by a missing row trims to empty.
            if (vb::Iguales(Clave, QStringLiteral("THEME")) && vb::Trim(respuesta).isEmpty())
              respuesta = QStringLiteral("1");
          },
      });
  // The recordset is closed again here, and a failure of that close is skipped. The empty return
  // is what tells the caller the read was abandoned rather than the key being missing.
  if (resultado == vb::Resultado::Abandonado) {
    vb::EjecutarSaltando({[&] { base.CierraRecordset(rs); }});
    return {};
  }
  return respuesta;
}

// The rules by which CargarConfiguracion turns an answer of Cfg into a setting.
QString Leer(const char* clave) {
  // The auxiliary value is discarded. Every rule reads through Cfg, so it uses the main connection
  // only and gets an empty string while that connection is closed.
  QString aux;
  return Cfg(QString::fromLatin1(clave), aux);
}
// This rule does not trim, so " SI" or "SI " read as false.
bool ReglaSi(const char* clave) {
  return vb::Iguales(Leer(clave), QStringLiteral("SI"));
}
// The answer is trimmed first, so "SI " counts as yes.
bool ReglaSiRecortado(const char* clave) {
  return vb::Iguales(vb::Trim(Leer(clave)), QStringLiteral("SI"));
}
// Only a trimmed "NO" gives false. A missing key (the single blank) gives true.
bool ReglaNoEsNo(const char* clave) {
  return !vb::Iguales(vb::Trim(Leer(clave)), QStringLiteral("NO"));
}
// The key is queried twice. The blank test is trimmed and the NO test is not. For example, a
// missing key gives false, "NO" gives false, and "NO " gives true.
bool ReglaSiSalvoNo(const char* clave) {
  if (vb::Trim(Leer(clave)).isEmpty()) return false;
  return !vb::Iguales(Leer(clave), QStringLiteral("NO"));
}
// A missing key gives an empty string, because the single blank is trimmed away.
QString ReglaTextoRecortado(const char* clave) {
  return vb::Trim(Leer(clave));
}
// The answer is passed through vb::Val and then vb::CInt to get the 16-bit value.
std::int16_t ReglaNumero(const char* clave) {
  return vb::CInt(vb::Val(Leer(clave)));
}
// The answer is trimmed before it is converted to currency.
vb::Moneda ReglaMoneda(const char* clave) {
  return tarnelo::gUtil().TextoAMoneda(vb::Trim(Leer(clave)));
}
// The untrimmed answer is passed to TextoAEntero.
std::int32_t ReglaColor(const char* clave) {
  return tarnelo::gUtil().TextoAEntero(Leer(clave));
}

}  // namespace

// When the main connection is closed, the function returns empty at once and ValorAux is left
// untouched. That differs from a missing row, which empties ValorAux.
QString Cfg(const QString& Clave, QString& ValorAux) {
  DB_Dll& principal = gDB_Dll();
  if (!principal.gOpenFlag) return {};
  return LeerClave(principal, Clave, ValorAux, QStringLiteral("Cfg"));
}

// The auxiliary value is discarded.
QString Cfg(const QString& Clave) {
  QString aux;
  return Cfg(Clave, aux);
}

// Unlike Cfg, this read does not check whether the statistics connection is open before querying
// it.
QString CfgQV(const QString& Clave, QString& ValorAux) {
  return LeerClave(gDB_DllEstadisticas(), Clave, ValorAux, QStringLiteral("CfgQV"));
}

// The function updates the row for the key if one exists, or adds one if none does, on the
// statistics connection. The fields are written one step at a time, and Update runs only after all
// of them are set.
void GrabaCfgQV(const QString& Clave, const vb::Variant& Valor, const QString& ValorAux,
                bool PoliticaNegocio, const QString& Grupo, bool RecortarValor) {
  DB_Dll& estadisticas = gDB_DllEstadisticas();
  const tarnelo::Utilidades& util = tarnelo::gUtil();
  QString sql;
  ado::RecordsetPtr rs;
  bool nuevo = true;
  vb::EjecutarSaltando({
      [&] {
        // The table name is used as it stands, with no default. The key is matched untrimmed in
        // the WHERE clause, but it is stored trimmed and upper-cased, so a key with blanks around
        // it adds a new row on every call.
        sql = QStringLiteral("SELECT * FROM ") + gTablaConfiguracion +
              QStringLiteral(" with(nolock)  WHERE CLAVE = '") +
              ado::lexico::DoblarComillas(Clave) + QStringLiteral("'");
      },
      [&] {
        // The recordset is dynamic with optimistic locking so that its row can be edited or added
        // and then written back by Update.
        estadisticas.AbrirRecordset(sql, rs, estadisticas.gCnn, ado::adOpenDynamic,
                                    ado::adLockOptimistic, -1, true);
      },
      [&] { nuevo = rs->BOF(); },
      [&] {
        // BOF on a freshly opened recordset means no row matched the key, so a new row is added.
        // Otherwise the first matching row is edited.
        if (nuevo)
          rs->AddNew();
        else
          rs->MoveFirst();
      },
      [&] { rs->Fields("Grupo").SetValue(util.ValorCampo(Grupo)); },
      [&] { rs->Fields("Clave").SetValue(vb::UCase(vb::Trim(Clave))); },
      [&] {
        const QString valor = util.ValorCampo(Valor);
        // RecortarValor decides whether blanks around the value are stored.
        rs->Fields("Valor").SetValue(RecortarValor ? vb::Trim(valor) : valor);
      },
      [&] { rs->Fields("PoliticaNegocio").SetValue(PoliticaNegocio); },
      [&] {
        // An empty ValorAux leaves the stored auxiliary value as it was instead of clearing it.
        if (!ValorAux.isEmpty()) rs->Fields("ValorAux").SetValue(vb::Trim(ValorAux));
      },
      [&] { rs->Update(); },
      [&] { estadisticas.CierraRecordset(rs); },
  });
}

// The steps run in order under EjecutarSaltando. Setting the table name comes first because every
// later read builds its statement from it.
void CargarConfiguracion(const QString& Carpeta) {
  AjustesCargados& a = Ajustes;
  ado::RecordsetPtr usuario;
  bool hayUsuario = false;
  QString sqlUsuario;
  std::int16_t condIva = 0;

  // Order matters here: CantidadDecimales and UsaFacturaProforma are read before later steps
  // narrow them, and CONDIVAEMPRESA is read before its fallback.
  vb::EjecutarSaltando({
      [&] { gTablaConfiguracion = QStringLiteral("ta_configuracion"); },
      [&] {
        // This answer goes through ValorCampo before the untrimmed comparison with "SI".
        a.MostrarStockenConsultas = vb::Iguales(
            tarnelo::gUtil().ValorCampo(Leer("MostrarStockenConsultas")), QStringLiteral("SI"));
      },
      [&] { a.TituloClientes = ReglaTextoRecortado("TituloClientes"); },
      [&] { a.TituloProveedores = ReglaTextoRecortado("TituloProveedores"); },
      [&] { gArchivoDocTareas = Carpeta + QStringLiteral("QVDOCTareas.zrk"); },
      [&] { a.EXIGECLAVECONSULTALIKEARTICULOS = ReglaSi("EXIGECLAVECONSULTALIKEARTICULOS"); },
      [&] { a.UsaConsultaLike = ReglaSi("UsaConsultaLike"); },
      [&] { a.CantidadDecimales = Leer("CantidadDecimales"); },
      [&] { gConfidencialidad() = ReglaSi("SS_CONFIDENCIALIDAD"); },
      [&] {
        // The key is read twice. The general value is replaced only for a sales program when
        // CantidadDecimalesVentas is above zero.
        const bool mayorQueCero = vb::Val(Leer("CantidadDecimalesVentas")) > 0;
        if (EsProgramaVentas(NombreEjecutable()) && mayorQueCero)
          a.CantidadDecimales = Leer("CantidadDecimalesVentas");
      },
      [&] { a.UsaMultilesMonedas = ReglaSi("UsaMultilesMonedas"); },
      [&] { a.UsaFacturaProforma = ReglaSi("UsaFacturaProforma"); },
      [&] { a.USACCOSTO = ReglaSi("USACCOSTO"); },
      [&] { a.USA_STK_STOCK_UDKG = ReglaSi("USA_STK_STOCK_UDKG"); },
      // The signed-in user's own row narrows two settings.
      [&] {
        // The user name is gUsuarioLogeado as it stands when this runs, with its quotes doubled.
        sqlUsuario = QStringLiteral("Select * from ta_usuarios  with(nolock)  where Nombre = '") +
                     ado::lexico::DoblarComillas(gUsuarioLogeado) + QStringLiteral("'");
        gDB_Dll().AbrirRecordset(sqlUsuario, usuario, nullptr, ado::adOpenForwardOnly,
                                 ado::adLockReadOnly, -1, true);
      },
      [&] { hayUsuario = !usuario->BOF(); },
      [&] {
        // UNegocio is set from the user's row only when such a row exists.
        if (hayUsuario)
          a.UNegocio = tarnelo::gUtil().ValorCampo(usuario->Fields("UNegocio").Value());
      },
      [&] {
        // A Null flag cannot be read as one: the setting keeps its key's value.
        if (hayUsuario && a.UsaFacturaProforma)
          a.UsaFacturaProforma = usuario->Fields("verproforma").Value().ToBool();
      },
      [&] {
        // Without a user row, or with an empty value in it, the unit falls back to "   1": three
        // blanks followed by 1.
        if (a.UNegocio.isEmpty()) a.UNegocio = QStringLiteral("   1");
      },
      [&] { usuario.reset(); },
      [&] { a.UNIDADDEMEDIDA_M3 = ReglaTextoRecortado("UNIDADDEMEDIDA_M3"); },
      [&] { a.UNIDADDEMEDIDA_BL = ReglaTextoRecortado("UNIDADDEMEDIDA_BL"); },
      [&] { a.UNIDADDEMEDIDA_KG = ReglaTextoRecortado("UNIDADDEMEDIDA_KG"); },
      [&] { a.PERIODO = ReglaNumero("PERIODO"); },
      [&] { a.RazonSocialPorUneg = ReglaSiRecortado("RazonSocialPorUneg"); },
      [&] {
        // The key is read twice: once to reject a blank value, and once for the trimmed "SI" test.
        a.VALIDACODIGOBARRA =
            !vb::Trim(Leer("VALIDACODIGOBARRA")).isEmpty() && ReglaSiRecortado("VALIDACODIGOBARRA");
      },
      [&] {
        const std::int32_t fondo = ReglaColor("CFondo");
        // A colour of zero is replaced by the fixed default 16776960.
        gColorFondo = fondo == 0 ? 16776960 : fondo;
      },
      [&] { gColorLetra = ReglaColor("CLetra"); },
      [&] { a.ModuloOrdenDeTrabajo = ReglaNoEsNo("ModuloOrdenDeTrabajo"); },
      [&] { a.V_ModificaCPrecio = ReglaSiSalvoNo("V_ModificaCPrecio"); },
      [&] { a.C_ModificaCPrecio = ReglaSiSalvoNo("C_ModificaCPrecio"); },
      [&] { a.MADERERA = ReglaSiSalvoNo("MADERERA"); },
      [&] { a.MAD_TIRAS = ReglaTextoRecortado("MAD_TIRAS"); },
      [&] { a.MAD_P2 = ReglaTextoRecortado("MAD_P2"); },
      [&] { a.MAD_ML = ReglaTextoRecortado("MAD_ML"); },
      [&] { a.MAD_M2 = ReglaTextoRecortado("MAD_M2"); },
      [&] { a.MAD_HOJAS = ReglaTextoRecortado("MAD_HOJAS"); },
      [&] { a.MAD_ML_P2 = ReglaTextoRecortado("MAD_ML_P2"); },
      [&] { a.MAD_M2_P2 = ReglaTextoRecortado("MAD_M2_P2"); },
      [&] { a.MAD_ML_M2 = ReglaTextoRecortado("MAD_ML_M2"); },
      [&] { a.CuentaCtroDist = ReglaTextoRecortado("CuentaCtroDist"); },
      [&] { a.MaxDto = ReglaMoneda("MaxDto"); },
      [&] { a.MaxDtoProforma = ReglaMoneda("MaxDtoProforma"); },
      [&] { a.PideClave_StockNeg = ReglaSiSalvoNo("PideClave_StockNeg"); },
      [&] { a.PideClave_MarkUpBase = ReglaSiSalvoNo("PideClave_MarkUpBase"); },
      [&] { a.PideClave_LimiteCredito = ReglaSiSalvoNo("PideClave_LimiteCredito"); },
      [&] { a.SS_BloqueoActivo = ReglaSi("SS_BloqueoActivo"); },
      [&] { a.UTILIZARFECHADIA = ReglaSi("UTILIZARFECHADIA"); },
      [&] { a.AsignacionAutomaticaDeLoteING = ReglaSi("AsignacionAutomaticaDeLoteING"); },
      [&] { a.AsignacionAutomaticaDeLoteINGOP = ReglaSi("AsignacionAutomaticaDeLoteINGOP"); },
      [&] { a.CONDIVAEMPRESA = ReglaNumero("CONDIVAEMPRESA"); },
      [&] {
        // If CONDIVAEMPRESA is "" and CONDIVA is "3", the result is 3. If both are missing or
        // zero, the result is 1.
        if (a.CONDIVAEMPRESA == 0) condIva = ReglaNumero("CONDIVA");
        if (a.CONDIVAEMPRESA == 0) a.CONDIVAEMPRESA = condIva == 0 ? 1 : condIva;
      },
      [&] {
        const QString top = Leer("Top_Default");
        // Only a blank value falls back to "1000". Any other value is kept untrimmed.
        a.Top_Default = vb::Trim(top).isEmpty() ? QStringLiteral("1000") : top;
      },
  });
}

}  // namespace ModGlobal
