// Lookups: does a row exist, one column of the first row found, largest and smallest values.

#include "db/DB_Dll.h"
#include "db/SentenciasDB.h"
#include "platform/tarnelo/Utilidades.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Texto.h"

// Error handler shared by the lookups. When the main connection's first error has native number 11
// and RecuperarConexion restores the connection, it answers retry without asking. Otherwise the
// operator picks Abort, Retry or Ignore, and that answer goes back to EjecutarInformando.
int DB_Dll::AvisoBusqueda(const vb::Error& e, int& contador, Patron patron) {
  // The errors are read from the shared main instance, not from this one, so a failure on this
  // instance's own connection is judged by the main connection's Errors.
  ado::Errors& errores = gDB_Dll().Conexion().Errors();
  // contador lives in the calling lookup, so its count survives every retry of that lookup's
  // steps.
  if (errores.Count() > 0 && errores.Item(0).NativeError == 11 &&
      RecuperarConexion(contador, patron))
    return vb::kRespuestaReintentar;
  return ui::MsgBox(e.Description(), ui::vbAbortRetryIgnore + ui::vbCritical,
                    QStringLiteral("Aviso al Operador"));
}

namespace {

// Opens `rs` on `sql` for the caller: read-only forward when asked, else with the cursor and
// lock the recordset already carries.
void AbrirParaLlamador(ado::Recordset& rs, const QString& sql, const ado::ConnectionPtr& cn,
                       bool soloLectura) {
  // A recordset the caller left open is closed first so it can be opened again.
  if (rs.State() != ado::adStateClosed) rs.Close();
  // Without SoloLectura the caller's own CursorType and LockType are kept; for example, a keyset
  // cursor set up for editing stays keyset.
  const long cursor = soloLectura ? long{ado::adOpenForwardOnly} : rs.CursorType();
  const long bloqueo = soloLectura ? long{ado::adLockReadOnly} : rs.LockType();
  rs.Open(sql, cn, cursor, bloqueo, -1);
}

// Opens a private recordset and answers whether it has a row.
bool HayFila(const QString& sql, const ado::ConnectionPtr& cn) {
  const ado::RecordsetPtr rs = ado::Recordset::Crear();
  rs->Open(sql, cn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1);
  // Just after Open, BOF is true only when the result has no rows, so one test answers the
  // question without reading a field.
  const bool hay = !rs->BOF();
  rs->Close();
  return hay;
}

}  // namespace

// Runs its steps through EjecutarInformando with AvisoBusqueda as handler. Unlike ExisteEnTabla,
// it skips the synonym and Oracle rewrites and always queries the main instance's connection,
// whichever instance is called.
bool DB_Dll::ExisteEnTablaST(const QString& Tabla, const QString& ValorBuscado,
                             const QString& Campo, const ado::RecordsetPtr& Lrcs,
                             const vb::Variant& Tipodato, const QString& Condicion,
                             bool SoloLectura) {
  bool encontrado = false;
  int contador = 0;
  QString sql;
  vb::EjecutarInformando([&](const vb::Error& e) { return AvisoBusqueda(e, contador, Patron::A); },
                         {
                             [&] {
                               sql = db::SentenciaExisteEnTablaST(Tabla, ValorBuscado, Campo,
                                                                  Tipodato, Condicion);
                             },
                             [&] {
                               DB_Dll& principal = gDB_Dll();
                               // Called for its side effect: it recreates the main gCnn if a
                               // holder dropped it, before gCnn is passed on.
                               principal.Conexion();
                               if (!Lrcs) {
                                 encontrado = HayFila(sql, principal.gCnn);
                                 return;
                               }
                               // The caller's recordset stays open on the first row, so the caller
                               // closes it.
                               AbrirParaLlamador(*Lrcs, sql, principal.gCnn, SoloLectura);
                               encontrado = !Lrcs->BOF();
                             },
                         });
  return encontrado;
}

// Builds the statement, applies this instance's confidentiality synonyms and then the Oracle form,
// and queries this instance's own connection.
bool DB_Dll::ExisteEnTabla(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                           const ado::RecordsetPtr& Lrcs, const vb::Variant& Tipodato,
                           const QString& Condicion, bool SoloLectura) {
  bool encontrado = false;
  int contador = 0;
  QString sql;
  vb::EjecutarInformando(
      [&](const vb::Error& e) { return AvisoBusqueda(e, contador, Patron::A); },
      {
          [&] {
            sql = db::SentenciaExisteEnTabla(Tabla, ValorBuscado, Campo, Tipodato, Condicion);
          },
          [&] { sql = SS_TSinonimos(sql); },
          // Also for a caller's recordset: the wizard's name check runs on Oracle too.
          [&] { sql = ORACLE_Dicc(sql); },
          [&] {
            // Ensures gCnn exists before it is handed to Open.
            Conexion();
            if (!Lrcs) {
              encontrado = HayFila(sql, gCnn);
              return;
            }
            AbrirParaLlamador(*Lrcs, sql, gCnn, SoloLectura);
            encontrado = !Lrcs->BOF();
          },
      });
  return encontrado;
}

// With IgnoraError a failure yields "" instead of the operator dialog; the handler's 0 is its
// answer to EjecutarInformando.
vb::Variant DB_Dll::DatosTabla(const QString& Tabla, const QString& ValorBuscado,
                               const QString& CampoDevuelto, const QString& Campo,
                               const vb::Variant& Tipodato, const QString& Condicion, bool UsaTrim,
                               bool IgnoraError) {
  vb::Variant resultado;
  int contador = 0;
  QString sql;
  ado::RecordsetPtr rs;
  vb::EjecutarInformando(
      [&](const vb::Error& e) -> int {
        if (IgnoraError) {
          resultado = QString();
          return 0;
        }
        return AvisoBusqueda(e, contador, Patron::B);
      },
      {
          [&] {
            sql = db::SentenciaDatosTabla(Tabla, ValorBuscado, Campo, Tipodato, Condicion, UsaTrim);
          },
          [&] {
            Conexion();
            AbrirRecordset(sql, rs, gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
          },
          [&] {
            // AbrirRecordset leaves its outcome in gOpenFlag. When that is false, the remaining
            // steps are skipped and resultado stays Empty.
            if (!gOpenFlag) vb::SalirProcedimiento();
          },
          [&] {
            // No row gives "", which callers can tell apart from the Empty of an unusable
            // connection.
            resultado =
                rs->BOF() ? QString() : mUtil().ValorCampo(rs->Fields(CampoDevuelto).Value());
          },
          [&] { rs->Close(); },
      });
  return resultado;
}

// Loops at most twice. For example, on V_MA_ARTICULOS with Condicion "activo=1" and a largest code
// "0999", the second pass runs with "activo=1 and substring(ltrim(idarticulo),1,1)<>'0'", and that
// condition is written back to the caller.
vb::Variant DB_Dll::BuscaMaximo(const QString& QueTabla, const QString& QueCampo,
                                const std::optional<vb::Variant>& Tipo, vb::Variant* Condicion) {
  std::optional<QString> condicion;
  if (Condicion) condicion = Condicion->ToString();
  const bool articulos = vb::Iguales(QueTabla, QStringLiteral("V_MA_ARTICULOS"));
  bool excluidos = false;
  for (;;) {
    Conexion();
    const ado::RecordsetPtr rs = ado::Recordset::Crear();
    rs->Open(db::SentenciaBuscaMaximo(QueTabla, QueCampo, condicion), gCnn, ado::adOpenForwardOnly,
             ado::adLockReadOnly, -1);
    // No row returns Empty without reading MAYOR.
    if (rs->BOF()) return {};
    rs->MoveFirst();
    const QString mayor = mUtil().ValorCampo(rs->Fields("MAYOR").Value());
    // Codes beginning with "0" are not counted among the articles' codes; the caller keeps the
    // extended condition. Checked once: the exclusion always names idarticulo, so a second
    // maximum beginning with "0" (another column) is returned as found.
    if (articulos && !excluidos && vb::Left(vb::Trim(mayor), 1) == u"0") {
      excluidos = true;
      const QString clausula = QStringLiteral(" substring(ltrim(idarticulo),1,1)<>'0'");
      if (!condicion || condicion->isEmpty())
        condicion = clausula;
      else
        condicion = *condicion + QStringLiteral(" and") + clausula;
      if (Condicion) *Condicion = *condicion;
      rs->Close();
      continue;
    }
    rs->Close();
    // A date type keeps the text as read; any other or absent Tipo becomes a number through Val.
    if (Tipo && db::EsCodigoTipo(*Tipo, db::kTipoFecha)) return mayor;
    return vb::Val(mayor);
  }
}

// Tipo is ignored: the smallest value always comes back as a number through Val, or Empty when no
// row matches.
vb::Variant DB_Dll::BuscaMinimo(const QString& QueTabla, const QString& QueCampo,
                                const std::optional<vb::Variant>& /*Tipo*/,
                                const std::optional<vb::Variant>& Condicion) {
  std::optional<QString> condicion;
  if (Condicion) condicion = Condicion->ToString();
  Conexion();
  const ado::RecordsetPtr rs = ado::Recordset::Crear();
  rs->Open(db::SentenciaBuscaMinimo(QueTabla, QueCampo, condicion), gCnn, ado::adOpenForwardOnly,
           ado::adLockReadOnly, -1);
  vb::Variant resultado;
  if (!rs->BOF()) {
    rs->MoveFirst();
    resultado = vb::Val(mUtil().ValorCampo(rs->Fields("MENOR").Value()));
  }
  rs->Close();
  return resultado;
}

// Same shape as BuscaMinimo, but it reads the MAYOR column of SentenciaBuscaUltimoCodigo; Tipo is
// ignored.
vb::Variant DB_Dll::BuscaUltimoCodigo(const QString& QueTabla, const QString& QueCampo,
                                      const vb::Variant& /*Tipo*/, const QString& Condicion) {
  Conexion();
  const ado::RecordsetPtr rs = ado::Recordset::Crear();
  rs->Open(db::SentenciaBuscaUltimoCodigo(QueTabla, QueCampo, Condicion), gCnn,
           ado::adOpenForwardOnly, ado::adLockReadOnly, -1);
  vb::Variant resultado;
  if (!rs->BOF()) resultado = vb::Val(mUtil().ValorCampo(rs->Fields("MAYOR").Value()));
  rs->Close();
  return resultado;
}
