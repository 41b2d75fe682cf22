-- Statistics database of the suite, beside the main database on the same server. Its settings
-- table has the name and columns of the main database's. Plain SQL Server, UTF-8: run it in an
-- empty database (sqlcmd -f 65001 -d QV_ESTADISTICAS -i QV_ESTADISTICAS.sql).

CREATE TABLE TA_CONFIGURACION (
  CLAVE varchar(60) NOT NULL,
  VALOR varchar(255) NULL,
  ValorAux varchar(255) NOT NULL DEFAULT (''),
  Grupo varchar(50) NULL,
  PoliticaNegocio bit NOT NULL DEFAULT (0),
  Descripcion varchar(255) NULL,
  CONSTRAINT PK_TA_CONFIGURACION PRIMARY KEY (CLAVE)
)
GO

INSERT INTO TA_CONFIGURACION (CLAVE, VALOR, ValorAux, Grupo, PoliticaNegocio, Descripcion) VALUES
('TIMEOUT', '90', '', 'BaseDeDatos', 0, 'Tiempo de espera de las sentencias (segundos)')
GO
