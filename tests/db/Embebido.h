/*
 * Each test of this fixture first gets fresh shared instances from PruebaDB, then points the
 * program folder at a temporary folder of its own and builds a database named demo there as an
 * embedded-engine file with a few seeded tables. The helpers open connections through the same
 * connection string builder the database class uses: Ejecutar runs statements, Leer reads one
 * value on a separate connection, and Abrir opens a DB_Dll the way the suite's start-up does.
 * Every connection these helpers open is closed before they return, so each test sees only what it
 * committed.
 */
#pragma once
// A small database of the embedded engine in a temporary folder, with the tables the database
// class's own checks read (TA_USUARIOS), a table and its confidentiality synonym, customers and
// articles.

#include <QTemporaryDir>
#include <initializer_list>

#include "db/DB_Dll.h"
#include "db/SentenciasDB.h"
#include "platform/ado/MotorSqlite.h"
#include "platform/vb/Programa.h"
#include "tests/db/Apoyo.h"

namespace apoyo {

class Embebido : public PruebaDB {
 protected:
  void SetUp() override {
    PruebaDB::SetUp();
    ASSERT_TRUE(carpeta_.isValid());
    // Error dialogs log beside the program: keep it in the test's folder.
    vb::EstablecerCarpetaPrograma(carpeta_.path());
    // The Administrador values are texts in several spellings, blank and NULL, and one name
    // carries an apostrophe; the view SS_MA_CUENTAS shows only code 1 of the two accounts, and
    // article codes start with a zero or a space.
    CrearBase("demo",
              {
                  "CREATE TABLE TA_USUARIOS (nombre VARCHAR(20), Administrador VARCHAR(10))",
                  "INSERT INTO TA_USUARIOS VALUES ('ana', '1')",
                  "INSERT INTO TA_USUARIOS VALUES ('beto', '1.0')",
                  "INSERT INTO TA_USUARIOS VALUES ('  carla ', '  1')",
                  "INSERT INTO TA_USUARIOS VALUES ('dani', 'a')",
                  "INSERT INTO TA_USUARIOS VALUES ('eva', '')",
                  "INSERT INTO TA_USUARIOS VALUES ('fede', NULL)",
                  "INSERT INTO TA_USUARIOS VALUES ('o''hara', '1')",
                  "CREATE TABLE MA_CUENTAS (codigo VARCHAR(10), nombre VARCHAR(30))",
                  "INSERT INTO MA_CUENTAS VALUES ('1', 'Caja')",
                  "INSERT INTO MA_CUENTAS VALUES ('2', 'Reservada')",
                  "CREATE VIEW SS_MA_CUENTAS AS SELECT * FROM MA_CUENTAS WHERE codigo = '1'",
                  "CREATE TABLE CLIENTES (codigo INT, nombre VARCHAR(20), nota VARCHAR(5))",
                  "INSERT INTO CLIENTES VALUES (1, ' ana ', NULL)",
                  "INSERT INTO CLIENTES VALUES (2, 'Luis', 'x')",
                  "CREATE TABLE V_MA_ARTICULOS (idarticulo VARCHAR(10), precio FLOAT)",
                  "INSERT INTO V_MA_ARTICULOS VALUES ('0999', 1.5)",
                  "INSERT INTO V_MA_ARTICULOS VALUES (' 123', 2.5)",
                  "INSERT INTO V_MA_ARTICULOS VALUES ('045', 0.5)",
              });
  }

  QString Carpeta() const { return carpeta_.path(); }
  // The folder takes the server's place and the base name the database's, so every base of a test
  // is a file in carpeta_; user and password are fixed.
  QString Cadena(const char* base = "demo") const {
    return db::CadenaSqlServer(QStringLiteral("SQLOLEDB"), carpeta_.path(), QString::fromUtf8(base),
                               QStringLiteral("u"), QStringLiteral("p"), {});
  }

  // demo becomes demo.sqlite in the test's folder; the file is created before the statements run
  // on it.
  void CrearBase(const char* base, std::initializer_list<const char*> sentencias) {
    ado::CrearBaseEmbebida(carpeta_.filePath(QString::fromUtf8(base) + QStringLiteral(".sqlite")));
    Ejecutar(base, sentencias);
  }
  // Statements run in the given order on one connection, closed afterwards; a failing one raises
  // out of the loop and leaves the rest unrun.
  void Ejecutar(const char* base, std::initializer_list<const char*> sentencias) {
    const ado::ConnectionPtr c = ado::Connection::Crear();
    c->Open(Cadena(base));
    for (const char* s : sentencias) c->Execute(QString::fromUtf8(s));
    c->Close();
  }
  // A value read on a connection of its own.
  vb::Variant Leer(const char* sql) {
    const ado::ConnectionPtr c = ado::Connection::Crear();
    c->Open(Cadena());
    const ado::RecordsetPtr rs = c->Execute(QString::fromUtf8(sql));
    // An empty result gives a default Variant, not the Null that a stored NULL would give.
    const vb::Variant v = rs->EOF() ? vb::Variant() : rs->Fields(0).Value();
    rs->Close();
    c->Close();
    return v;
  }

  // Opens `db` on the test database as the suite's start-up does, as `usuario`.
  DB_Dll& Abrir(const QString& usuario, DB_Dll& db, bool muestraError = true,
                const char* base = "demo") {
    // The same folder and base name Cadena uses, so the class reaches the files CrearBase wrote;
    // the password is fixed for every user.
    db.gServidor = carpeta_.path();
    db.gDBName = QString::fromUtf8(base);
    db.gUsuario = usuario;
    db.gUserPassWord = QStringLiteral("clave");
    db.OpenServerADODB(false, ado::adUseClient, {}, true, muestraError);
    return db;
  }
  // Uses the shared gDB_Dll instance, which the reset in PruebaDB renews for every test.
  DB_Dll& Abrir(const char* usuario) { return Abrir(QString::fromUtf8(usuario), gDB_Dll()); }

 private:
  // Created with the fixture and removed with it, after TearDown has reset the shared instances.
  QTemporaryDir carpeta_;
};

}  // namespace apoyo
