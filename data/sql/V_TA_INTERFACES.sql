-- The five tables that hold the interface definitions of the wizard, for an installation's
-- SQL Server database. Safe to run again: a table that exists is left as it is, and a filter
-- table made before its identity key existed gets the key (the wizard reads filter rows in the
-- order of that key, which is the order they were saved in). The header table gets a unique key
-- on the name, so that a name holds one definition; while some name is stored twice the key is
-- not added, and the script says which names they are.

IF OBJECT_ID(N'dbo.V_TA_INTERFACES', N'U') IS NULL
CREATE TABLE dbo.V_TA_INTERFACES (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  NOMBRE varchar(100) NOT NULL,
  TIPO_ARCHIVO varchar(1) NOT NULL DEFAULT ('D'),
  SEPARADOR varchar(10) NULL,
  NOMBRE_ARCHIVO varchar(255) NULL,
  CALIFICADOR varchar(5) NULL,
  EXPORTA bit NULL,
  TABLAS_QUE_ACTUALIZA varchar(2000) NULL,
  SQLAvanzado varchar(max) NULL
)
GO

IF OBJECT_ID(N'dbo.V_TA_INTERFACES_DETALLE', N'U') IS NULL
CREATE TABLE dbo.V_TA_INTERFACES_DETALLE (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  INTERFACE varchar(100) NOT NULL,
  Nombre_Campo varchar(100) NOT NULL,
  Tipo_Dato varchar(20) NULL,
  LONGITUD varchar(4) NULL,
  Formato varchar(20) NULL,
  Secuencia smallint NOT NULL
)
GO

IF OBJECT_ID(N'dbo.V_TA_INTERFACES_EQUIVALENCIA', N'U') IS NULL
CREATE TABLE dbo.V_TA_INTERFACES_EQUIVALENCIA (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  INTERFACE varchar(100) NOT NULL,
  Campo_Origen varchar(200) NULL,
  Nuevo_Valor varchar(200) NULL,
  Campo varchar(200) NULL,
  Operador varchar(4) NULL,
  Valor varchar(max) NULL,
  Secuencia smallint NOT NULL
)
GO

IF OBJECT_ID(N'dbo.V_TA_INTERFACES_ASIGNACIONCAMPOS', N'U') IS NULL
CREATE TABLE dbo.V_TA_INTERFACES_ASIGNACIONCAMPOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  INTERFACE varchar(100) NOT NULL,
  Campo_Origen varchar(100) NULL,
  Campo_Tabla varchar(100) NULL,
  Tabla_Origen varchar(100) NULL,
  Campo varchar(100) NULL,
  Operador varchar(4) NULL,
  Valor varchar(max) NULL,
  Secuencia smallint NOT NULL
)
GO

IF OBJECT_ID(N'dbo.V_TA_INTERFACES_FILTROS', N'U') IS NULL
CREATE TABLE dbo.V_TA_INTERFACES_FILTROS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Nombre_INTERFACE varchar(100) NOT NULL,
  Campo varchar(100) NULL,
  Operador varchar(4) NULL,
  Valor varchar(255) NULL,
  Operador_Logico varchar(20) NULL
)
GO

IF COL_LENGTH(N'dbo.V_TA_INTERFACES_FILTROS', N'ID') IS NULL
ALTER TABLE dbo.V_TA_INTERFACES_FILTROS ADD ID int IDENTITY(1,1) NOT NULL PRIMARY KEY
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE object_id = OBJECT_ID(N'dbo.V_TA_INTERFACES')
               AND name = N'UQ_V_TA_INTERFACES_NOMBRE')
BEGIN
  DECLARE @repetidos nvarchar(2000);
  SELECT @repetidos = COALESCE(@repetidos + N', ', N'') + N'"' + NOMBRE + N'"'
  FROM (SELECT MIN(NOMBRE) AS NOMBRE FROM dbo.V_TA_INTERFACES GROUP BY NOMBRE
        HAVING COUNT(*) > 1) AS r;
  IF @repetidos IS NULL
    CREATE UNIQUE INDEX UQ_V_TA_INTERFACES_NOMBRE ON dbo.V_TA_INTERFACES (NOMBRE);
  ELSE
    RAISERROR(N'No se agrega la clave unica del nombre a V_TA_INTERFACES: estos nombres estan grabados mas de una vez: %s. Deje una definicion por nombre y ejecute el guion otra vez.', 16, 1, @repetidos);
END
GO

-- The wizard selects and removes a definition's rows by the trimmed name
-- (RTRIM(LTRIM(NOMBRE)) = '...'). A computed column of that very expression, indexed, is matched
-- by SQL Server to the comparison, so a look-up costs the same however many definitions are
-- stored; the detail indexes also give the rows in the order they are read. The options are the
-- ones an index on a computed column needs.
SET ANSI_NULLS ON
SET QUOTED_IDENTIFIER ON
SET ANSI_PADDING ON
SET ANSI_WARNINGS ON
SET ARITHABORT ON
SET CONCAT_NULL_YIELDS_NULL ON
SET NUMERIC_ROUNDABORT OFF
GO

IF COL_LENGTH(N'dbo.V_TA_INTERFACES', N'NOMBRE_RECORTADO') IS NULL
ALTER TABLE dbo.V_TA_INTERFACES ADD NOMBRE_RECORTADO AS RTRIM(LTRIM(NOMBRE))
GO
IF COL_LENGTH(N'dbo.V_TA_INTERFACES_DETALLE', N'INTERFACE_RECORTADO') IS NULL
ALTER TABLE dbo.V_TA_INTERFACES_DETALLE ADD INTERFACE_RECORTADO AS RTRIM(LTRIM(INTERFACE))
GO
IF COL_LENGTH(N'dbo.V_TA_INTERFACES_EQUIVALENCIA', N'INTERFACE_RECORTADO') IS NULL
ALTER TABLE dbo.V_TA_INTERFACES_EQUIVALENCIA ADD INTERFACE_RECORTADO AS RTRIM(LTRIM(INTERFACE))
GO
IF COL_LENGTH(N'dbo.V_TA_INTERFACES_ASIGNACIONCAMPOS', N'INTERFACE_RECORTADO') IS NULL
ALTER TABLE dbo.V_TA_INTERFACES_ASIGNACIONCAMPOS ADD INTERFACE_RECORTADO AS RTRIM(LTRIM(INTERFACE))
GO
IF COL_LENGTH(N'dbo.V_TA_INTERFACES_FILTROS', N'NOMBRE_INTERFACE_RECORTADO') IS NULL
ALTER TABLE dbo.V_TA_INTERFACES_FILTROS
  ADD NOMBRE_INTERFACE_RECORTADO AS RTRIM(LTRIM(Nombre_INTERFACE))
GO

IF INDEXPROPERTY(OBJECT_ID(N'dbo.V_TA_INTERFACES'), N'IX_V_TA_INTERFACES_NOMBRE',
                 N'IndexID') IS NULL
CREATE INDEX IX_V_TA_INTERFACES_NOMBRE ON dbo.V_TA_INTERFACES (NOMBRE_RECORTADO)
GO
IF INDEXPROPERTY(OBJECT_ID(N'dbo.V_TA_INTERFACES_DETALLE'), N'IX_V_TA_INTERFACES_DETALLE',
                 N'IndexID') IS NULL
CREATE INDEX IX_V_TA_INTERFACES_DETALLE
  ON dbo.V_TA_INTERFACES_DETALLE (INTERFACE_RECORTADO, Secuencia)
GO
IF INDEXPROPERTY(OBJECT_ID(N'dbo.V_TA_INTERFACES_EQUIVALENCIA'), N'IX_V_TA_INTERFACES_EQUIVALENCIA',
                 N'IndexID') IS NULL
CREATE INDEX IX_V_TA_INTERFACES_EQUIVALENCIA
  ON dbo.V_TA_INTERFACES_EQUIVALENCIA (INTERFACE_RECORTADO, Secuencia)
GO
IF INDEXPROPERTY(OBJECT_ID(N'dbo.V_TA_INTERFACES_ASIGNACIONCAMPOS'),
                 N'IX_V_TA_INTERFACES_ASIGNACIONCAMPOS', N'IndexID') IS NULL
CREATE INDEX IX_V_TA_INTERFACES_ASIGNACIONCAMPOS
  ON dbo.V_TA_INTERFACES_ASIGNACIONCAMPOS (INTERFACE_RECORTADO, Secuencia)
GO
IF INDEXPROPERTY(OBJECT_ID(N'dbo.V_TA_INTERFACES_FILTROS'), N'IX_V_TA_INTERFACES_FILTROS',
                 N'IndexID') IS NULL
CREATE INDEX IX_V_TA_INTERFACES_FILTROS
  ON dbo.V_TA_INTERFACES_FILTROS (NOMBRE_INTERFACE_RECORTADO, ID)
GO
-- The list of stored names (SELECT NOMBRE ... GROUP BY NOMBRE) reads the name's unique key in
-- order; on a database whose repeated names kept the key out, this index does.
IF INDEXPROPERTY(OBJECT_ID(N'dbo.V_TA_INTERFACES'), N'UQ_V_TA_INTERFACES_NOMBRE',
                 N'IndexID') IS NULL
   AND INDEXPROPERTY(OBJECT_ID(N'dbo.V_TA_INTERFACES'), N'IX_V_TA_INTERFACES_LISTA',
                     N'IndexID') IS NULL
CREATE INDEX IX_V_TA_INTERFACES_LISTA ON dbo.V_TA_INTERFACES (NOMBRE)
GO
