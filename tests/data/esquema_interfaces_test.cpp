// The installation script of the definition tables builds the same tables as the demo database,
// and runs again harmlessly.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace {

QString Leer(const QString& ruta) {
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
  return QString::fromUtf8(f.readAll());
}

// The column list of a CREATE TABLE of the script.
QString Columnas(const QString& guion, const QString& tabla) {
  const QRegularExpression re(
      QStringLiteral("CREATE TABLE (?:dbo\\.)?") + tabla + QStringLiteral(" \\((.*?)\\n\\)\\n"),
      QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = re.match(guion);
  return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

TEST(EsquemaInterfaces, ElGuionDeInstalacionCreaLasMismasTablasQueLaDemo) {
  const QString demo = Leer(QStringLiteral(":/demo/TARNELO_DEMO.sql"));
  const QString guion = Leer(QStringLiteral(FUENTES "/data/sql/V_TA_INTERFACES.sql"));
  for (const char* t :
       {"V_TA_INTERFACES", "V_TA_INTERFACES_DETALLE", "V_TA_INTERFACES_EQUIVALENCIA",
        "V_TA_INTERFACES_ASIGNACIONCAMPOS", "V_TA_INTERFACES_FILTROS"}) {
    const QString tabla = QString::fromLatin1(t);
    const QString columnas = Columnas(demo, tabla);
    ASSERT_FALSE(columnas.isEmpty()) << t;
    EXPECT_EQ(Columnas(guion, tabla), columnas) << t;
    // Each table is created only when missing.
    EXPECT_TRUE(guion.contains(QStringLiteral("IF OBJECT_ID(N'dbo.") + tabla +
                               QStringLiteral("', N'U') IS NULL\nCREATE TABLE dbo.") + tabla +
                               QStringLiteral(" (")))
        << t;
    // The identity key keeps the filter rows in the order they were saved.
    EXPECT_TRUE(columnas.contains(QStringLiteral("ID int IDENTITY(1,1) NOT NULL PRIMARY KEY")))
        << t;
  }
  EXPECT_TRUE(guion.contains(
      QStringLiteral("IF COL_LENGTH(N'dbo.V_TA_INTERFACES_FILTROS', N'ID') IS NULL\nALTER TABLE "
                     "dbo.V_TA_INTERFACES_FILTROS ADD ID int IDENTITY(1,1) NOT NULL PRIMARY KEY")));

  // The unique key on the name, in both; the script adds it only when no name is stored twice,
  // and otherwise names the names.
  EXPECT_TRUE(demo.contains(
      QStringLiteral("CREATE UNIQUE INDEX UQ_V_TA_INTERFACES_NOMBRE ON V_TA_INTERFACES (NOMBRE)")));
  const qsizetype repetidos = guion.indexOf(QStringLiteral("HAVING COUNT(*) > 1"));
  const qsizetype clave = guion.indexOf(
      QStringLiteral("IF @repetidos IS NULL\n    CREATE UNIQUE INDEX UQ_V_TA_INTERFACES_NOMBRE ON "
                     "dbo.V_TA_INTERFACES (NOMBRE);\n  ELSE\n    RAISERROR("));
  EXPECT_GT(repetidos, 0);
  EXPECT_GT(clave, repetidos);
}
