// The Oracle batch runner, on a connection whose string names Oracle (an embedded database called
// "oracle"), with the calls it makes counted.

#include <gtest/gtest.h>

#include "platform/ado/Fallos.h"
#include "tests/db/Embebido.h"
#include "tests/support/GuionPrueba.h"

namespace {

using ado::Operacion;

QString Q(const char* s) {
  return QString::fromUtf8(s);
}

class LoteOracle : public apoyo::Embebido {
 protected:
  void SetUp() override {
    Embebido::SetUp();
    CrearBase("oracle", {"CREATE TABLE NOTAS (id INT, texto VARCHAR(60))",
                         "INSERT INTO NOTAS VALUES (1, 'uno')"});
    DB_Dll& db = Abrir(Q("ana"), gDB_Dll(), true, "oracle");
    ASSERT_TRUE(db.gOpenFlag);
    contador_ = std::make_shared<ado::GuionFallos>();
    ado::InstalarGuion(*db.gCnn, contador_);
  }
  const ado::GuionFallos& Llamadas() const { return *contador_; }
  ado::GuionFallos& Guion() { return *contador_; }
  long Filas(int id) {
    const ado::ConnectionPtr c = ado::Connection::Crear();
    c->Open(Cadena("oracle"));
    const long n = c->Execute(QStringLiteral("SELECT COUNT(*) FROM NOTAS WHERE id = %1").arg(id))
                       ->Fields(0)
                       .Value()
                       .ToLong();
    c->Close();
    return n;
  }
  QString Texto(int id) {
    const ado::ConnectionPtr c = ado::Connection::Crear();
    c->Open(Cadena("oracle"));
    const ado::RecordsetPtr rs =
        c->Execute(QStringLiteral("SELECT texto FROM NOTAS WHERE id = %1").arg(id));
    const QString t = rs->EOF() ? QStringLiteral("<ninguna>") : rs->Fields(0).Value().ToString();
    c->Close();
    return t;
  }

 private:
  std::shared_ptr<ado::GuionFallos> contador_;
};

TEST_F(LoteOracle, TransaccionDeTresLineas) {
  GuionPrueba guion;
  // The literal holds a keyword: it stays inside its INSERT and never runs on its own.
  QString sql =
      Q("BEGIN TRANSACTION\r\nINSERT INTO NOTAS VALUES (2, 'DELETE FROM NOTAS')\r\n"
        "COMMIT TRANSACTION");
  long afectados = 0;
  gDB_Dll().EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(Llamadas().Llamadas(Operacion::IniciarTransaccion), 1);
  EXPECT_EQ(Llamadas().Llamadas(Operacion::Ejecutar), 1);
  EXPECT_EQ(Llamadas().Llamadas(Operacion::ConfirmarTransaccion), 1);
  EXPECT_EQ(Llamadas().Llamadas(Operacion::DeshacerTransaccion), 0);
  EXPECT_EQ(Texto(2), Q("DELETE FROM NOTAS"));
  EXPECT_EQ(Texto(1), Q("uno"));
  EXPECT_EQ(afectados, 1);
  // The caller keeps the whole adapted batch.
  EXPECT_EQ(sql, Q("BEGIN TRANSACTION\r\nINSERT INTO NOTAS VALUES (2, 'DELETE FROM NOTAS')\r\n"
                   "COMMIT TRANSACTION"));
}

TEST_F(LoteOracle, SeparadoresYSentenciasDescartadas) {
  GuionPrueba guion;
  QString sql =
      Q("SET NOCOUNT ON\r\nSELECT * FROM NOTAS\r\n"
        "UPDATE NOTAS SET texto = 'GO COMMIT ROLLBACK' WHERE id = 1\r\nGO\r\n"
        "IF NOT EXISTS (SELECT 1 FROM NOTAS) INSERT INTO NOTAS VALUES (9, 'x')\r\n"
        "INSERT INTO NOTAS VALUES (3, 'linea\r\nsegunda')");
  long afectados = 0;
  gDB_Dll().EjecutaConsultaSQL(sql, afectados);
  // The SELECT before the first keyword never runs; the IF NOT EXISTS statement is dropped; the
  // INSERT after it is a statement of its own.
  EXPECT_EQ(Llamadas().Llamadas(Operacion::Ejecutar), 3);
  EXPECT_EQ(afectados, 3);
  EXPECT_EQ(Texto(1), Q("GO COMMIT ROLLBACK"));
  EXPECT_EQ(Texto(3), Q("linea\r\nsegunda"));
  EXPECT_EQ(Texto(9), Q("x"));
}

TEST_F(LoteOracle, ValoresConPalabrasDeDescarteSeGuardan) {
  // The discard test looked at the values too: these two statements were dropped without a word
  // while the COMMIT went through.
  GuionPrueba guion;
  QString sql =
      Q("BEGIN TRANSACTION\r\nINSERT INTO NOTAS VALUES (4, 'IF NOT EXISTS')\r\n"
        "UPDATE NOTAS SET texto = 'set nocount off' WHERE id = 1\r\nCOMMIT TRANSACTION");
  long afectados = 0;
  gDB_Dll().EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(Llamadas().Llamadas(Operacion::Ejecutar), 2);
  EXPECT_EQ(Llamadas().Llamadas(Operacion::ConfirmarTransaccion), 1);
  EXPECT_EQ(afectados, 2);
  EXPECT_EQ(Texto(4), Q("IF NOT EXISTS"));
  EXPECT_EQ(Texto(1), Q("set nocount off"));
}

TEST_F(LoteOracle, ComentariosYNombresNoCortanElLote) {
  // A comment or a quoted name that holds a keyword is no statement of its own, and a comment
  // cannot swallow the statements on the lines after it once the line breaks are gone.
  GuionPrueba guion;
  QString sql =
      Q("BEGIN TRANSACTION\r\n-- DELETE the old notes, don't forget\r\n"
        "INSERT INTO NOTAS VALUES (5, 'cinco')\r\n"
        "UPDATE NOTAS SET \"texto\" = 'uno bis' WHERE id = 1 /* UPDATE once */\r\n"
        "COMMIT TRANSACTION");
  long afectados = 0;
  gDB_Dll().EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(Llamadas().Llamadas(Operacion::Ejecutar), 2);
  EXPECT_EQ(Llamadas().Llamadas(Operacion::ConfirmarTransaccion), 1);
  EXPECT_EQ(afectados, 2);
  EXPECT_EQ(Texto(5), Q("cinco"));
  EXPECT_EQ(Texto(1), Q("uno bis"));
}

TEST_F(LoteOracle, EnlacePerdidoSeRetomaEnLaSentenciaQueFallo) {
  // The repeat after the re-open ran the whole batch again: the first row stored twice.
  GuionPrueba guion;  // the re-open is silent
  Guion().Agregar(ado::GuionFallos::EnlacePerdido(Operacion::Ejecutar, 2));
  QString sql =
      Q("INSERT INTO NOTAS VALUES (2, 'dos')\r\nINSERT INTO NOTAS VALUES (3, 'tres')\r\n"
        "UPDATE NOTAS SET texto = 'UNO' WHERE id = 1");
  long afectados = 0;
  DB_Dll& db = gDB_Dll();
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(Llamadas().Llamadas(Operacion::Abrir), 1);
  EXPECT_EQ(Llamadas().Llamadas(Operacion::Ejecutar), 4);
  EXPECT_EQ(db.gCnn->Errors().Count(), 0);
  EXPECT_EQ(Filas(2), 1);
  EXPECT_EQ(Filas(3), 1);
  EXPECT_EQ(Texto(1), Q("UNO"));
  EXPECT_EQ(afectados, 3);
}

TEST_F(LoteOracle, SinPalabrasClaveNoEjecutaNada) {
  GuionPrueba guion;
  QString sql = Q("SELECT * FROM NOTAS");
  long afectados = 0;
  ado::RecordsetPtr rs = ado::Recordset::Crear();
  gDB_Dll().EjecutaConsultaSQL(sql, afectados, rs);
  EXPECT_EQ(Llamadas().Llamadas(Operacion::Ejecutar), 0);
}

TEST_F(LoteOracle, ConsultasReescritasSalvoSinConversion) {
  GuionPrueba guion;
  const QString titulo = Q("Motor embebido (SQLite) - AbrirRecordset Aviso al operador!!! - 5 ");
  const int botones = ui::vbAbortRetryIgnore + ui::vbCritical;
  guion->EsperarMsgBoxQueContiene(Q("ROWNUM"), botones, titulo, ui::vbAbort);
  // The lookup rewrites for Oracle with or without the caller's recordset.
  guion->EsperarMsgBoxQueContiene(Q("ROWNUM"), botones, Q("Aviso al Operador"), ui::vbAbort);
  guion->EsperarMsgBoxQueContiene(Q("ROWNUM"), botones, Q("Aviso al Operador"), ui::vbAbort);
  DB_Dll& db = gDB_Dll();
  ado::RecordsetPtr rs;
  QString sql = Q("SELECT TOP 1 * FROM NOTAS");
  db.AbrirRecordset(sql, rs);
  EXPECT_EQ(rs->State(), ado::adStateClosed);
  EXPECT_EQ(sql, Q("SELECT TOP 1 * FROM NOTAS"));  // the caller keeps the SQL Server text

  db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, false);
  ASSERT_EQ(rs->State(), ado::adStateOpen);
  EXPECT_EQ(rs->RecordCount(), 1);

  const vb::Variant texto(std::int32_t{8});
  EXPECT_FALSE(db.ExisteEnTabla(Q("NOTAS"), Q("uno"), Q("texto"), rs, texto, {}, true));
  EXPECT_FALSE(db.ExisteEnTabla(Q("NOTAS"), Q("uno"), Q("texto"), nullptr, texto, {}, true));
}

}  // namespace
